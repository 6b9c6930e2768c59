#pragma once
// Every entry the catalogue must hold, with its shape (catalogue_rows.inc).
#include <cstddef>

struct CatalogueRow {
  const char* key;
  std::size_t pieces;
  const char* joins;
  std::size_t length;
};

inline constexpr CatalogueRow kCatalogueRows[] = {
#include "catalogue_rows.inc"
};
