#pragma once
// The one conversion from the engine's UTF-16 texts to the window's strings.
#include <QString>
#include <string_view>

inline QString EngineText(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
