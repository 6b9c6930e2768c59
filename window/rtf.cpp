#include "rtf.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Breaking after a space keeps words whole; the hard limit covers text without spaces.
constexpr qsizetype kSoftWrap = 80;
constexpr qsizetype kHardWrap = 120;

constexpr double kFallbackPointSize = 12.0;

// Builds the RTF source. Readers ignore newlines in the source, so lines can be broken at any
// token boundary; only a control word needs care, as a following letter, digit, hyphen or space
// would otherwise be read as part of it.
class RtfOut {
 public:
  void Word(const QByteArray& word) {
    Token(word);
    delimit_ = true;
  }

  // Braces and control symbols end a control word by themselves.
  void Symbol(const QByteArray& symbol) {
    Token(symbol);
    delimit_ = false;
  }

  void Text(QStringView text) {
    bool inUnicodeGroup = false;
    for (QChar ch : text) {
      const char16_t unit = ch.unicode();
      const bool needsUnicode =
          (unit >= 0x80 && unit < 0xA0) || (unit > 0xFF && unit != QChar::LineSeparator);
      if (inUnicodeGroup && !needsUnicode) {
        Symbol("}");
        inUnicodeGroup = false;
      }
      if (needsUnicode) {
        // Braced, so a reader that mishandles the fallback character cannot eat following text.
        if (!inUnicodeGroup) {
          Symbol("{");
          inUnicodeGroup = true;
        }
        Symbol("\\u" + QByteArray::number(static_cast<std::int16_t>(unit)) + '?');
      } else if (unit == '\\' || unit == '{' || unit == '}') {
        Symbol(QByteArray("\\") + static_cast<char>(unit));
      } else if (unit == '\t') {
        Word("\\tab");
      } else if (unit == QChar::LineSeparator) {
        // A soft line break inside a block; RTF has its own word for it.
        Word("\\line");
      } else if (unit < 0x20 || unit >= 0x7F) {
        // Raw control bytes are not text to a reader; Latin-1 matches code page 1252 from 0xA0.
        Symbol("\\'" + QByteArray::number(unit, 16).rightJustified(2, '0'));
      } else {
        Literal(static_cast<char>(unit));
      }
    }
    if (inUnicodeGroup) Symbol("}");
  }

  void LineBreak() {
    if (delimit_) out_ += ' ';
    delimit_ = false;
    out_ += '\n';
    lineStart_ = out_.size();
  }

  QByteArray Take() { return std::move(out_); }

 private:
  qsizetype Column() const { return out_.size() - lineStart_; }

  void Token(const QByteArray& token) {
    if (Column() >= kHardWrap) LineBreak();
    out_ += token;
  }

  void Literal(char c) {
    if (Column() >= kHardWrap) LineBreak();
    const bool joinsWord = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == ' ';
    if (delimit_ && joinsWord) out_ += ' ';
    delimit_ = false;
    out_ += c;
    if (c == ' ' && Column() >= kSoftWrap) LineBreak();
  }

  QByteArray out_;
  qsizetype lineStart_ = 0;
  bool delimit_ = false;
};

QRgb TextColour(const QTextCharFormat& format) {
  const QBrush brush = format.foreground();
  if (brush.style() == Qt::NoBrush) return qRgb(0, 0, 0);
  // Keyed by RGB alone: equal colours held in other colour models must share one entry.
  return brush.color().rgb() & RGB_MASK;
}

bool IsBold(const QTextCharFormat& format, const QFont& documentFont) {
  if (!format.hasProperty(QTextFormat::FontWeight)) return documentFont.bold();
  return format.fontWeight() > QFont::Medium;
}

}  // namespace

QByteArray DocumentToRtf(const QTextDocument& doc) {
  const QFont font = doc.defaultFont();

  // Colour indices start at 1; entry 0 is left empty as the reader's automatic colour.
  QList<QRgb> colours;
  QHash<QRgb, int> colourIndex;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QRgb rgb = TextColour(it.fragment().charFormat());
      if (!colourIndex.contains(rgb)) {
        colours.append(rgb);
        colourIndex.insert(rgb, static_cast<int>(colours.size()));
      }
    }
  }

  RtfOut out;
  out.Word("{\\rtf1");
  out.Word("\\ansi");
  out.Word("\\ansicpg1252");
  out.Word("\\deff0");
  out.Word("\\uc1");

  out.Symbol("{");
  out.Word("\\fonttbl");
  out.Symbol("{");
  out.Word("\\f0");
  out.Word("\\fnil");
  out.Word("\\fcharset0");
  // A semicolon would end the font name early.
  QString family = font.family().remove(u';').trimmed();
  if (family.isEmpty()) family = QStringLiteral("Verdana");
  out.Text(family);
  out.Symbol(";}}");
  out.LineBreak();

  out.Symbol("{");
  out.Word("\\colortbl");
  out.Symbol(";");
  for (QRgb rgb : colours) {
    out.Word("\\red" + QByteArray::number(qRed(rgb)));
    out.Word("\\green" + QByteArray::number(qGreen(rgb)));
    out.Word("\\blue" + QByteArray::number(qBlue(rgb)));
    out.Symbol(";");
  }
  out.Symbol("}");
  out.LineBreak();

  // A pixel-sized font has no point size.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : kFallbackPointSize;
  out.Word("\\f0");
  out.Word("\\fs" + QByteArray::number(std::lround(points * 2)));

  bool bold = false;
  int colour = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block != doc.begin()) {
      out.Word("\\par");
      out.LineBreak();
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const bool fragmentBold = IsBold(format, font);
      if (fragmentBold != bold) {
        out.Word(fragmentBold ? "\\b" : "\\b0");
        bold = fragmentBold;
      }
      const int fragmentColour = colourIndex.value(TextColour(format));
      if (fragmentColour != colour) {
        out.Word("\\cf" + QByteArray::number(fragmentColour));
        colour = fragmentColour;
      }
      out.Text(fragment.text());
    }
  }
  out.Symbol("}");
  return out.Take();
}
