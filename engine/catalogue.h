#pragma once
// The built-in reading texts, looked up by key ("Birthday/9", "LifePath/about").
// The calculations reach them through the generated per-topic index instead.
#include <string_view>

#include "catalogue_data.h"

// The text of an entry, in the catalogue's static storage; empty for a key
// with no entry.
std::u16string_view CatalogueText(std::string_view key);

// The entry itself, with its pieces and joins; nullptr for a key with no entry.
const catalogue_data::Entry* CatalogueEntry(std::string_view key);
