#pragma once
// The topic table: one row per topic, keyed by its node text, with the
// calculation it runs, its heading and the items of its section.
#include <QString>
#include <variant>
#include <vector>

#include "modVelmora.h"

struct TopicRow {
  enum class Shown { Number, Text, BirthDay, Nothing };
  struct Item {
    const char16_t* prefix;  // a fixed text before the value, or nullptr
    std::variant<modVelmora::Str modVelmora::*, modVelmora::View modVelmora::*> value;
    int lineBreaks;  // after the item; the last item takes the section's ending instead
  };

  const char16_t* node;
  void (modVelmora::*calc)();
  const char16_t* heading;
  Shown shown;
  modVelmora::Int modVelmora::*number;  // for Shown::Number
  modVelmora::Str modVelmora::*text;    // for Shown::Text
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
