#pragma once
// The topic table: one row per topic, keyed by its node text, with the
// calculation it runs, its heading, the value the heading shows and the
// items of its section.
#include <QString>
#include <variant>
#include <vector>

#include "modVelmora.h"

struct TopicRow {
  using Number = modVelmora::Int modVelmora::*;
  using Owned = modVelmora::Str modVelmora::*;
  using Entry = modVelmora::View modVelmora::*;
  struct BirthDay {};  // the birth day as a whole number

  struct Item {
    const char16_t* prefix = nullptr;  // a fixed text before the value
    std::variant<Owned, Entry> value;
    int lineBreaks = 0;  // after the item; the last item takes the section's ending instead
  };

  const char16_t* node;
  modVelmora::Calculation calc;
  const char16_t* heading;
  std::variant<std::monostate, Number, Owned, BirthDay> shown = {};  // after the heading, if any
  std::vector<Item> items;
};

// The 22 rows in the order of the tree.
const std::vector<TopicRow>& TopicTable();
// The rows in the engine's order (kCalculationOrder).
const std::vector<const TopicRow*>& EngineOrder();
// The row of a node text, compared exactly; nullptr for any other text.
const TopicRow* FindTopic(const QString& nodeText);
// The value shown after the heading literal; throws CalcFailure when it
// cannot be formed (the birth day before the first Proceed).
QString ShownValue(const TopicRow& row, const modVelmora& engine);
// The text of one of a section's items.
QString ItemValue(const TopicRow::Item& item, const modVelmora& engine);
