#pragma once
// The built-in reading texts, looked up by key ("Birthday/9", "LifePath/about").
#include <string>
#include <string_view>

#include "catalogue_data.h"

// The text of an entry; empty for a key with no entry.
std::u16string CatalogueText(std::string_view key);

// The entry itself, with its pieces and joins; nullptr for a key with no entry.
const catalogue_data::Entry* CatalogueEntry(std::string_view key);
