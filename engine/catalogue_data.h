#pragma once
// The table that the build generates from engine/texts (see tools/textc.cpp).
// Every text lives in static storage for the whole run of the program.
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

// One topic's entries: "Topic/about" and "Topic/<number>" by number.
struct Topic {
  const Entry* about;            // nullptr for a topic without one
  const Entry* const* readings;  // by number; nullptr where there is no entry
  std::size_t readingCount;

  const Entry* Reading(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < readingCount ? readings[number]
                                                                          : nullptr;
  }
  std::u16string_view About() const { return about ? about->text : std::u16string_view(); }
};

// Sorted by key.
extern const Entry kEntries[];
extern const std::size_t kEntryCount;

}  // namespace catalogue_data
