/*
 * Checks the RTF that DocumentToRtf makes from a QTextDocument by reading it back and comparing
 * text, formatting, colours and font with what went in. The tests fill a document, convert it, and
 * pass the bytes to Decode, a small strict parser that returns a Decoded. Its error has to be
 * checked first, because a failed decode stops early and leaves the other fields half filled.
 * Where several spellings would decode alike, the raw bytes are searched as well. The closing test
 * gives the output to the external unrtf program, so that the writer is not judged by this parser
 * alone.
 */
#include "rtf.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <ostream>

namespace {

const QColor kPurple(128, 0, 128);
const QColor kBlack(0, 0, 0);
// Just the opening words. The document group stays open here, so this can be compared with
// startsWith() but is not RTF by itself.
constexpr char kHeader[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0";

struct TextRun {
  QString text;
  bool bold = false;
  QColor colour;
  // QColor equality also compares the colour model, so an HSV purple differs from an RGB one.
  // Decode builds its colours from red, green and blue, which makes them comparable with kPurple
  // and kBlack.
  bool operator==(const TextRun&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as TextRun.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << '"' << run.text.toStdString() << '"' << (run.bold ? " bold " : " regular ")
      << run.colour.name().toStdString();
}

// What an RTF reader sees in the output. Strict on purpose: anything this writer is not meant to
// produce (unknown words, raw bytes, code-page-specific bytes, unbalanced braces) is an error.
struct Decoded {
  // Empty after a successful decode, otherwise the first failure and its byte position.
  QString error;
  QString fontName;
  // In half-points, as \fs counts them: 22 means 11 pt. The last \fs wins, and -1 means none was
  // read.
  int halfPoints = -1;
  QList<QColor> colours;  // Entry 0 is the automatic colour.
  QList<TextRun> runs;    // A \par appears as '\n', a \line as U+2028.
  QStringList bodyWords;  // Control words outside the tables, with their parameters.

  QString Text() const {
    QString text;
    for (const TextRun& run : runs) text += run.text;
    return text;
  }
};

Decoded Decode(const QByteArray& rtf) {
  // Fonts is the font table before an \f word, where text is an error. Font is the state after \f,
  // where text is the font's name.
  enum class Dest { Body, Fonts, Font, Colours };
  // The formatting that belongs to a group. An opening brace copies it and a closing brace drops
  // the copy, so changes made inside a group end with it.
  struct State {
    Dest dest = Dest::Body;
    bool bold = false;
    int colour = 0;
  };
  Decoded d;
  QList<State> stack;
  // Components of the colour table entry being read. They are reset to -1 after each semicolon, so
  // an entry without components can be told from black.
  int red = -1, green = -1, blue = -1;
  int fonts = 0;
  int skip = 0;
  bool closed = false;
  qsizetype i = 0;
  // Keeps the first failure and ignores later ones. It does not leave the loop itself: the current
  // step finishes, then the loop condition stops the reading.
  auto fail = [&](const QString& why) {
    if (d.error.isEmpty()) d.error = why + " at byte " + QString::number(i);
  };
  // Takes one decoded character, whether it came from plain text, an escape or a word such as
  // \tab, and sends it where the current group's destination says.
  auto put = [&](QChar c) {
    if (skip > 0) {
      --skip;
      return;
    }
    State& s = stack.last();
    switch (s.dest) {
      case Dest::Body: {
        // The colour is looked up when text arrives, not at \cf, so even text in colour 0 needs a
        // colour table before it.
        if (s.colour >= d.colours.size()) return fail("colour index beyond the table");
        const QColor colour = d.colours[s.colour];
        // A new run starts when weight or actual colour changes. Redundant control words or extra
        // groups therefore do not split a run, and tests can compare runs without knowing how the
        // writer grouped its output.
        if (d.runs.isEmpty() || d.runs.last().bold != s.bold || d.runs.last().colour != colour)
          d.runs.append({QString(), s.bold, colour});
        d.runs.last().text += c;
        break;
      }
      case Dest::Font:
        if (c == ';')
          ++fonts;
        else
          d.fontName += c;
        break;
      case Dest::Colours:
        if (c != ';') return fail("text in the colour table");
        // A semicolon ends an entry. "\red128\green0\blue128;" appends purple, while a bare ";"
        // appends an invalid QColor, which stands for the automatic colour.
        d.colours.append(red < 0 ? QColor() : QColor(red, green, blue));
        red = green = blue = -1;
        break;
      case Dest::Fonts:
        return fail("text in the font table");
    }
  };

  // This also protects the loop: the first byte is known to be '{', so the stack is filled before
  // anything uses its last element.
  if (!rtf.startsWith("{\\rtf1")) fail("no RTF header");
  while (i < rtf.size() && d.error.isEmpty()) {
    const char c = rtf[i];
    if (closed) {
      fail("data after the document's closing brace");
    } else if (c == '{') {
      // The outermost group starts from the defaults; a nested one inherits the formatting around
      // it.
      stack.append(stack.isEmpty() ? State{} : stack.last());
      ++i;
    } else if (c == '}') {
      stack.removeLast();
      // Once the outermost group has ended, any further byte is an error, even a newline. That
      // also keeps removeLast() from meeting an empty stack.
      closed = stack.isEmpty();
      skip = 0;
      ++i;
    } else if (c == '\n') {
      // Line breaks in the source are not text. This is what lets the writer wrap long lines;
      // paragraph breaks have to come from \par.
      ++i;
    } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      fail("raw byte " + QString::number(static_cast<unsigned char>(c)));
    } else if (stack.isEmpty()) {
      fail("data outside the document group");
    } else if (c != '\\') {
      put(QChar(c));
      ++i;
    } else if (i + 1 >= rtf.size()) {
      // The checks below read the byte after the backslash, so there has to be one.
      fail("backslash at the end");
    } else if (const char next = rtf[i + 1]; next == '\\' || next == '{' || next == '}') {
      put(QChar(next));
      i += 2;
    } else if (next == '\'') {
      bool ok = false;
      // Two hex digits name one byte: "\'e9" gives 233, which is U+00E9.
      const int byte = rtf.mid(i + 2, 2).toInt(&ok, 16);
      // Code page 1252 and Latin-1 agree outside 0x80-0x9F; those bytes would need its table.
      if (!ok || (byte >= 0x80 && byte < 0xA0)) fail("hex escape this reader cannot map");
      put(QChar(byte));
      i += 4;
    } else if (QChar::isLetter(next)) {
      qsizetype j = i + 1;
      while (j < rtf.size() && QChar::isLetter(rtf[j])) ++j;
      const QByteArray word = rtf.mid(i + 1, j - i - 1);
      const qsizetype paramStart = j;
      if (j < rtf.size() && rtf[j] == '-') ++j;
      while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9') ++j;
      const QByteArray paramText = rtf.mid(paramStart, j - paramStart);
      const int param = paramText.toInt();
      // One space is the delimiter and belongs to the word. A second one is text, so "\b0  x"
      // yields " x".
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      i = j;
      State& s = stack.last();
      // The table destinations last until their group closes, when the enclosing group's state is
      // back on top of the stack.
      if (word == "fonttbl") {
        s.dest = Dest::Fonts;
      } else if (word == "colortbl") {
        s.dest = Dest::Colours;
      } else if (s.dest == Dest::Fonts || s.dest == Dest::Font) {
        if (word == "f")
          s.dest = Dest::Font;
        else if (word != "fnil" && word != "fcharset")
          fail("unexpected word in the font table: " + word);
      } else if (s.dest == Dest::Colours) {
        if (word == "red")
          red = param;
        else if (word == "green")
          green = param;
        else if (word == "blue")
          blue = param;
        else
          fail("unexpected word in the colour table: " + word);
      } else {
        // The parameter is kept as written, so "b" and "b0" remain distinct entries that tests can
        // count.
        d.bodyWords.append(QString::fromLatin1(word + paramText));
        if (word == "b") {
          // A bare \b switches bold on, and \b0 switches it off.
          s.bold = paramText.isEmpty() || param != 0;
        } else if (word == "cf") {
          s.colour = param;
        } else if (word == "fs") {
          d.halfPoints = param;
        } else if (word == "par") {
          put(u'\n');
        } else if (word == "line") {
          put(QChar::LineSeparator);
        } else if (word == "tab") {
          put(u'\t');
        } else if (word == "u") {
          // The parameter is a signed 16-bit number, so the cast restores code units above 0x7FFF:
          // -25896 + 65536 = 39640, which is 0x9AD8. A character outside the BMP arrives as two
          // such words, one per surrogate.
          put(QChar(static_cast<char16_t>(param)));
          // Set after put(), which would otherwise drop the decoded character instead of its
          // fallback.
          skip = 1;  // The header's \uc1.
        } else if (word != "rtf" && word != "ansi" && word != "ansicpg" && word != "deff" &&
                   word != "uc" && word != "f") {
          fail("unknown control word " + word);
        }
      }
    } else {
      // "\*" ends up here too, so an ignorable group counts as an error.
      fail(QString("unknown control symbol ") + next);
    }
  }
  if (d.error.isEmpty() && !closed) fail("unbalanced braces");
  // Fonts are counted by the semicolons that end their names, so a stray semicolon inside a family
  // name also fails here.
  if (d.error.isEmpty() && fonts != 1) fail("font table must hold one font");
  return d;
}

// Passing std::nullopt leaves the foreground unset, which is not the same as setting black.
QTextCharFormat Format(bool bold, std::optional<QColor> colour = kPurple) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  if (colour) format.setForeground(*colour);
  return format;
}

// Lines of `text` become blocks by insertBlock(), so the block structure does not depend on how
// insertText treats '\n'.
void AppendLines(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
  // Splitting "a\n\n" gives "a", "" and "", hence two insertBlock() calls and three blocks. An
  // empty text gives one empty part and leaves the document as it was.
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    if (!lines[i].isEmpty()) cursor.insertText(lines[i], format);
  }
}

// A reading's shape: a bold heading, an empty line, then a regular paragraph.
void WriteSample(QTextDocument& doc) {
  QTextCursor cursor(&doc);
  // The text ends with two breaks, so the cursor is left in an empty third block and the body text
  // below goes there.
  AppendLines(cursor, "Life Path 7\n\n", Format(true));
  // Braces, a backslash and an accented letter: characters that cannot go into the RTF unescaped.
  cursor.insertText(QString::fromUtf8("Seeker {inner} \\ caf\u00e9"), Format(false));
}

// Counts bytes without the line feed, which is the length of the source line and not of the text
// it decodes to.
qsizetype LongestLine(const QByteArray& rtf) {
  qsizetype longest = 0;
  for (const QByteArray& line : rtf.split('\n')) longest = std::max(longest, line.size());
  return longest;
}

TEST(RtfDocument, HeadingAndParagraphReadBackWithTheirFormatting) {
  QTextDocument doc;
  WriteSample(doc);
  const QByteArray rtf = DocumentToRtf(doc);
  const Decoded d = Decode(rtf);
  ASSERT_EQ(d.error, "") << rtf.toStdString();
  EXPECT_TRUE(rtf.startsWith(kHeader));
  EXPECT_TRUE(rtf.contains("\\red128\\green0\\blue128"));
  // The breaks after the heading belong to the bold run: formatting changes where the next text
  // starts, not at the paragraph end.
  EXPECT_EQ(d.runs,
            (QList<TextRun>{{"Life Path 7\n\n", true, kPurple},
                            {QString::fromUtf8("Seeker {inner} \\ caf\u00e9"), false, kPurple}}));
  EXPECT_FALSE(rtf.contains("\\info"));
  EXPECT_FALSE(rtf.contains("{\\*"));
}

TEST(RtfDocument, BoldAndColourSwitchWithinAndAcrossBlocks) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("Heading", Format(true));
  cursor.insertBlock();
  cursor.insertText("purple ", Format(false));
  cursor.insertText("unset", Format(false, std::nullopt));
  cursor.insertText(" bold", Format(true, std::nullopt));
  cursor.insertBlock();
  cursor.insertText("purple again", Format(true));
  const Decoded d = Decode(DocumentToRtf(doc));
  ASSERT_EQ(d.error, "");
  // Text without a foreground has to come out as explicit black, not as the automatic colour of
  // entry 0.
  EXPECT_EQ(d.runs, (QList<TextRun>{{"Heading\n", true, kPurple},
                                    {"purple ", false, kPurple},
                                    {"unset", false, kBlack},
                                    {" bold\n", true, kBlack},
                                    {"purple again", true, kPurple}}));
  // Entries follow first use, and the purple in the last block reuses entry 1 instead of adding a
  // fourth.
  EXPECT_EQ(d.colours, (QList<QColor>{QColor(), kPurple, kBlack}));
}

TEST(RtfDocument, FormattingIsWrittenOnlyWhenItChanges) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  // Italic, size and a colour held as HSV split fragments but change nothing that is written.
  QTextCharFormat italic = Format(true);
  italic.setFontItalic(true);
  // The HSV form is unequal to kPurple as a QColor but has the same RGB values, so it must not get
  // a table entry of its own.
  QTextCharFormat large = Format(true, kPurple.toHsv());
  large.setFontPointSize(20);
  cursor.insertText("one ", Format(true));
  cursor.insertText("two ", italic);
  cursor.insertBlock();
  cursor.insertText("three", large);
  const Decoded d = Decode(DocumentToRtf(doc));
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.colours, (QList<QColor>{QColor(), kPurple}));
  // Three fragments in two blocks share weight and colour, so each is written once, before "one",
  // and not repeated after the paragraph break.
  EXPECT_EQ(d.bodyWords.filter(QRegularExpression("^(b|b0|cf\\d+)$")), (QStringList{"b", "cf1"}));
  EXPECT_EQ(d.Text(), "one two \nthree");
}

struct BlockCase {
  const char* name;
  const char* text;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class RtfBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(RtfBlocks, EveryBlockBoundaryIsOneParagraphBreak) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  const QString text = GetParam().text;
  AppendLines(cursor, text, Format(false));
  // Makes sure the document has the intended shape before the writer is judged: "a\n\n" must give
  // three blocks.
  ASSERT_EQ(doc.blockCount(), text.count(u'\n') + 1);
  const QByteArray rtf = DocumentToRtf(doc);
  const Decoded d = Decode(rtf);
  ASSERT_EQ(d.error, "") << rtf.toStdString();
  EXPECT_TRUE(rtf.startsWith(kHeader));
  EXPECT_EQ(d.Text(), text);
  // Breaks separate blocks and do not end them, so three blocks need two \par words and a single
  // block needs none.
  EXPECT_EQ(d.bodyWords.count("par"), text.count(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfBlocks,
    testing::Values(BlockCase{"Empty", ""}, BlockCase{"OneLine", "a"},
                    BlockCase{"TwoLines", "a\nb"}, BlockCase{"EndsWithTwoBreaks", "a\n\n"},
                    BlockCase{"EmptyLineBetween", "a\n\nb"}, BlockCase{"OnlyBreaks", "\n\n"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(RtfDocument, EmptyDocumentHasNoTextAndNoColours) {
  QTextDocument doc;
  const Decoded d = Decode(DocumentToRtf(doc));
  ASSERT_EQ(d.error, "");
  EXPECT_TRUE(d.runs.isEmpty());
  // The colour table is expected even without text, holding just the automatic entry.
  EXPECT_EQ(d.colours, QList<QColor>{QColor()});
}

struct CharCase {
  const char* name;
  const char16_t* text;
  const char* written;  // How the text must appear in the RTF source.
};

void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class RtfCharacters : public testing::TestWithParam<CharCase> {};

// The text follows a bold run, so it also starts right after a control word.
TEST_P(RtfCharacters, ReadBackUnchanged) {
  const QString text = QString::fromUtf16(GetParam().text);
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("B", Format(true));
  cursor.insertText(text, Format(false));
  const QByteArray rtf = DocumentToRtf(doc);
  const Decoded d = Decode(rtf);
  ASSERT_EQ(d.error, "") << rtf.toStdString();
  EXPECT_EQ(d.runs, (QList<TextRun>{{"B", true, kPurple}, {text, false, kPurple}}))
      << rtf.toStdString();
  EXPECT_TRUE(rtf.contains(GetParam().written)) << rtf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfCharacters,
    testing::Values(
        CharCase{"Backslash", u"a\\b", "a\\\\b"}, CharCase{"Braces", u"{x}", "\\{x\\}"},
        CharCase{"Tab", u"a\tb", "a\\tab b"}, CharCase{"LineSeparator", u"a\u2028b", "a\\line b"},
        CharCase{"ControlCharacter", u"a\u0001b", "a\\'01b"},
        CharCase{"Delete", u"a\u007fb", "a\\'7fb"},
        CharCase{"LeadingDigits", u"42 apples", " 42 apples"},
        CharCase{"LeadingHyphen", u"-5", " -5"}, CharCase{"LeadingSpace", u" x", "  x"},
        CharCase{"EAcute", u"caf\u00e9", "caf\\'e9"}, CharCase{"UUmlaut", u"\u00fcber", "\\'fcber"},
        CharCase{"C1Control", u"\u0085", "{\\u133?}"}, CharCase{"Euro", u"\u20ac", "{\\u8364?}"},
        CharCase{"Greek", u"\u03a9mega", "{\\u937?}mega"},
        CharCase{"Cyrillic", u"\u0416\u0443\u043a", "{\\u1046?\\u1091?\\u1082?}"},
        CharCase{"Cjk", u"\u6570\u5b57", "{\\u25968?\\u23383?}"},
        CharCase{"CjkAbove7FFF", u"\u9ad8", "{\\u-25896?}"},
        CharCase{"OutsideBmp", u"\U0001F600 ok", "{\\u-10179?\\u-8704?} ok"}),
    [](const testing::TestParamInfo<CharCase>& info) { return std::string(info.param.name); });

struct FontCase {
  const char* name;
  QString family;
  double points;  // Below zero: a pixel-sized font.
  const char* expectedFamily;
  int halfPoints;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class RtfFont : public testing::TestWithParam<FontCase> {};

TEST_P(RtfFont, TableAndSizeComeFromTheDefaultFont) {
  QFont font;
  font.setFamily(GetParam().family);
  // A font sized in pixels reports -1 as its point size, so the writer cannot simply double
  // pointSizeF() for it.
  if (GetParam().points > 0)
    font.setPointSizeF(GetParam().points);
  else
    font.setPixelSize(16);
  QTextDocument doc;
  doc.setDefaultFont(font);
  QTextCursor(&doc).insertText("x");
  const QByteArray rtf = DocumentToRtf(doc);
  const Decoded d = Decode(rtf);
  ASSERT_EQ(d.error, "") << rtf.toStdString();
  // The name is compared after decoding, so braces come back unescaped, while a semicolon has to
  // be gone because it would end the table entry.
  EXPECT_EQ(d.fontName, QString::fromUtf8(GetParam().expectedFamily));
  EXPECT_EQ(d.halfPoints, GetParam().halfPoints);
}

// Sizes round to the nearest half-point: 10.3 pt is 20.6 and becomes 21, 9.2 pt is 18.4 and
// becomes 18. The 16-pixel font is expected as 24, which matches 96 dpi: 16 * 72 / 96 = 12 pt.
INSTANTIATE_TEST_SUITE_P(
    Fonts, RtfFont,
    testing::Values(FontCase{"WholePoints", "Verdana", 11, "Verdana", 22},
                    FontCase{"HalfPoint", "DejaVu Sans", 10.5, "DejaVu Sans", 21},
                    FontCase{"RoundsUp", "Verdana", 10.3, "Verdana", 21},
                    FontCase{"RoundsDown", "Verdana", 9.2, "Verdana", 18},
                    FontCase{"NoFamily", "", 9, "Verdana", 18},
                    FontCase{"PixelSized", "Verdana", -1, "Verdana", 24},
                    FontCase{"SemicolonInName", "Odd;Name", 9, "OddName", 18},
                    FontCase{"BracesInName", "A{B}", 9, "A{B}", 18}),
    [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  QString unit;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class RtfLines : public testing::TestWithParam<WrapCase> {};

TEST_P(RtfLines, LongParagraphIsSplitIntoShortSourceLines) {
  const QString text = GetParam().unit.repeated(400);
  QTextDocument doc;
  QTextCursor(&doc).insertText(text, Format(false));
  const QByteArray rtf = DocumentToRtf(doc);
  const Decoded d = Decode(rtf);
  ASSERT_EQ(d.error, "");
  // Decode drops line feeds, so equal text shows that wrapping neither added a character nor cut
  // an escape in two.
  EXPECT_EQ(d.Text(), text);
  EXPECT_LE(LongestLine(rtf), 140);
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, RtfLines,
                         testing::Values(WrapCase{"Words", "seven "}, WrapCase{"NoSpaces", "x"},
                                         WrapCase{"Escapes", "\\{}\t"},
                                         WrapCase{"Cjk", QString::fromUtf16(u"\u6570\u5b57")},
                                         WrapCase{"Accents", QString::fromUtf16(u"\u00e9\u00fc ")}),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RtfReader, UnrtfReadsTextBoldAndColour) {
  const QString unrtf = QStandardPaths::findExecutable("unrtf");
  // The program is optional on a test machine, so its absence skips the test instead of failing
  // it.
  if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not on PATH";
  QTextDocument doc;
  WriteSample(doc);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("reading.rtf");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(DocumentToRtf(doc));
  // Closing flushes the buffered bytes to disk, which has to happen before the other process opens
  // the file.
  file.close();

  QProcess process;
  process.start(unrtf, {"--html", path});
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QString html = QString::fromUtf8(process.readAllStandardOutput());

  const qsizetype boldOpen = html.indexOf("<b>");
  const qsizetype heading = html.indexOf("Life Path 7");
  // Searching from the heading finds the tag that closes its bold run and passes over any earlier
  // one.
  const qsizetype boldClose = html.indexOf("</b>", heading);
  const qsizetype body = html.indexOf("Seeker {inner} \\ caf");
  EXPECT_NE(boldOpen, -1) << html.toStdString();
  // These comparisons also catch missing pieces: indexOf() gives -1 for text that is not found,
  // and that breaks the required order of tag, heading, closing tag and body.
  EXPECT_LT(boldOpen, heading) << html.toStdString();
  EXPECT_LT(heading, boldClose) << html.toStdString();
  EXPECT_LT(boldClose, body) << html.toStdString();
  EXPECT_TRUE(html.contains("#800080", Qt::CaseInsensitive)) << html.toStdString();
  // unrtf may close a run's tags just before a character written as an escape, so the accent is
  // looked for in the text without tags.
  const QString text = QString(html).remove(QRegularExpression("<[^>]*>"));
  // The accent may be a named entity, a numeric one (233 is 0xE9) or plain UTF-8; how unrtf spells
  // it does not matter here.
  EXPECT_TRUE(text.contains("caf&eacute;") || text.contains("caf&#233;") ||
              text.contains(QString::fromUtf8("caf\u00e9")))
      << html.toStdString();
}

}  // namespace
