#pragma once
// The table that the build generates from engine/texts (see tools/textc.cpp).
#include <cstddef>
#include <string_view>

namespace catalogue_data {

struct Piece {
  std::u16string_view text;
  std::u16string_view after;  // the join that follows: nothing, or one or two line breaks
};

struct Entry {
  std::string_view key;
  std::u16string_view text;  // the pieces joined
  const Piece* pieces;
  std::size_t pieceCount;
};

// Sorted by key.
extern const Entry kEntries[];
extern const std::size_t kEntryCount;

}  // namespace catalogue_data
