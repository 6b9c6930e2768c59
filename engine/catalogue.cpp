#include "catalogue.h"

#include <algorithm>

const catalogue_data::Entry* CatalogueEntry(std::string_view key) {
  const auto* begin = catalogue_data::kEntries;
  const auto* end = begin + catalogue_data::kEntryCount;
  const auto* it = std::lower_bound(
      begin, end, key,
      [](const catalogue_data::Entry& e, std::string_view k) { return e.key < k; });
  return it != end && it->key == key ? it : nullptr;
}

std::u16string_view CatalogueText(std::string_view key) {
  const auto* e = CatalogueEntry(key);
  return e ? e->text : std::u16string_view();
}
