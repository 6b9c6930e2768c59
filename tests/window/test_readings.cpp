// Proceed, the topic readings, the comprehensive reading and the tree dispatch.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "catalogue.h"
#include "topics.h"
#include "window_fixture.h"

namespace {

// Walks the tree by its numbering, which starts at 1, and returns the first node whose text equals
// the given one, blanks and case included. No match gives nullptr, so a caption passed here has to
// be spelled as the tree spells it.
QTreeWidgetItem* NodeByText(frmMain& w, const QString& text) {
  for (int i = 1; i <= 28; ++i)
    if (w.Node(i)->text(0) == text) return w.Node(i);
  return nullptr;
}

}  // namespace

// One row of the order check: what the two name boxes hold, which lists are forced empty, and the
// message and focused widget expected. focus is compared with a Qt object name, not with a
// caption.
struct MissingCase {
  const char* name;
  const char *first, *last;
  bool emptyDay, emptyMonth, emptyYear;
  const char* message;
  const char* focus;
};

class MissingInput : public WindowTest, public testing::WithParamInterface<MissingCase> {};
TEST_P(MissingInput, FirstEmptyFieldStopsProceed) {
  const auto& c = GetParam();
  // The middle name is blank in all the rows and no message is expected for it, so it counts as
  // optional.
  Fill(c.first, "", c.last, "7", "May", "1980");
  // The lists always hold an entry; an empty one is forced here to show the order.
  if (c.emptyDay) w->cboDate->setCurrentIndex(-1);
  if (c.emptyMonth) w->cboMonth->setCurrentIndex(-1);
  if (c.emptyYear) w->cboYear->setCurrentIndex(-1);
  w->cmdNext_Click();
  // One box even when five fields are empty: the check stops at the first gap and does not collect
  // the rest.
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, c.message);
  EXPECT_EQ(platform.boxes[0].icon, Platform::Icon::Critical);
  EXPECT_EQ(platform.boxes[0].buttons, Platform::Buttons::Ok);
  EXPECT_EQ(platform.boxes[0].caption, "Quorvane");
  // With nothing focused the name falls back to an empty string, so the expectation fails with
  // readable text and no null pointer is followed.
  EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "", c.focus);
  // The check comes before the capture. A refused Proceed leaves the engine's name blank, the
  // reading empty and the input page in front.
  EXPECT_EQ(w->engine.FirstName, u"");
  EXPECT_TRUE(w->RTB->document()->isEmpty());
  EXPECT_EQ(FrontPage(), w->Picture1);
}
// The rows fill one more field at a time, so together they pin the order first name, last name,
// day, month, year. Swapping two checks in Proceed would change the message in at least one row.
INSTANTIATE_TEST_SUITE_P(Proceed, MissingInput,
                         testing::Values(MissingCase{"AllEmpty", "", "", true, true, true,
                                                     "Please Enter Your First Name",
                                                     "txtFirstName"},
                                         MissingCase{"LastName", "ANN", "", true, true, true,
                                                     "Please Enter Your Last Name", "txtLastName"},
                                         MissingCase{"Day", "ANN", "LEE", true, true, true,
                                                     "Please Specify Your Birth Date", "cboDate"},
                                         MissingCase{"Month", "ANN", "LEE", false, true, true,
                                                     "Please Specify Your Birth Month", "cboMonth"},
                                         MissingCase{"Year", "ANN", "LEE", false, false, true,
                                                     "Please Specify Your Birth Year", "cboYear"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one Proceed from raw boxes to the finished view: names are trimmed and upper-cased, the
// calculations run, then the Personal Month is written and its page and tree node are brought
// forward.
TEST_F(WindowTest, ProceedCapturesRunsAllAndShowsThePersonalMonth) {
  // Blanks at the ends go, but the hyphen and the apostrophe inside the names stay in the captured
  // text. They carry no value in the sums.
  Fill("  mary-ann ", "", " o'neil", "29", "March", "1999");
  w->cmdNext_Click();
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(w->engine.FirstName, u"MARY-ANN");
  EXPECT_EQ(w->engine.MiddleName, u"");
  EXPECT_EQ(w->engine.LastName, u"O'NEIL");
  EXPECT_EQ(w->engine.BirthDay, u"29");
  EXPECT_EQ(w->engine.BirthMonth, u"March");
  EXPECT_EQ(w->engine.BirthYear, u"1999");
  // every calculation ran: a sample from the start, the middle and the end of the order
  EXPECT_EQ(w->engine.PersonalMonthNumber, 5);
  // With letters valued 1 to 9 in repeating order, MARY-ANN gives 32 and O'NEIL 28; 60 reduces to
  // 6.
  EXPECT_EQ(w->engine.DestinyNumber, 6);
  EXPECT_EQ(w->engine.SoulUrgeNumber, 22);
  EXPECT_EQ(w->engine.LifePathNumber, 6);
  const auto& e = w->engine;
  EXPECT_EQ(Runs(), "<b>Your Personal Month is: 5</b>\n\n" + P(e.PersonalMonthAbout) + "\n\n" +
                        P(e.PersonalMonthText));
  EXPECT_EQ(FrontPage(), w->Picture2);
  // Proceed also moves the tree: node 4 opens and node 5 becomes both current and selected. Nodes
  // 1 and 2 must not keep or gain a selection.
  EXPECT_TRUE(w->Node(4)->isExpanded());
  EXPECT_EQ(w->TV->currentItem(), w->Node(5));
  EXPECT_TRUE(w->Node(5)->isSelected());
  EXPECT_FALSE(w->Node(1)->isExpanded());
  EXPECT_FALSE(w->Node(1)->isSelected());
  EXPECT_FALSE(w->Node(2)->isSelected());
}

// The emptiness check looks at the text as typed, while trimming happens at capture. Three blanks
// therefore pass, and the calculations have to cope with an empty first name.
TEST_F(WindowTest, BlanksPassTheCheck) {
  Fill("   ", "", "LEE", "1", "January", "1900");
  w->cmdNext_Click();
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(w->engine.FirstName, u"");
}

// A middle name as typed and as the engine should hold it. Both are UTF-16, so sizes count code
// units and a character outside the basic plane counts as two.
struct CaseMapping {
  const char* name;
  std::u16string typed, captured;
};
// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// strings, one of which is not valid UTF-16.
void PrintTo(const CaseMapping& c, std::ostream* os) { *os << c.name; }
class UpperCase : public WindowTest, public testing::WithParamInterface<CaseMapping> {};
// Every letter is upper-cased, one character for one: a name never grows.
TEST_P(UpperCase, OneCharacterForOne) {
  const auto& c = GetParam();
  Fill("ANN", QString::fromStdU16String(c.typed), "LEE", "1", "January", "1900");
  w->cmdNext_Click();
  EXPECT_EQ(w->engine.MiddleName, c.captured);
  EXPECT_EQ(w->engine.MiddleName.size(), c.typed.size());
}
// Full Unicode upper-casing would turn sharp s into SS and the fi ligature into FI, making the
// name longer, so both must stay unchanged. The pair for U+10428 has to be mapped as one
// character: handled unit by unit it would not change. A surrogate without its partner passes
// through untouched.
INSTANTIATE_TEST_SUITE_P(
    Proceed, UpperCase,
    testing::Values(CaseMapping{"Accented", u"\u00e9lodie", u"\u00c9LODIE"},
                    CaseMapping{"SharpS", u"stra\u00dfe", u"STRA\u00dfE"},
                    CaseMapping{"Ligature", u"\ufb01ne \ufb00", u"\ufb01NE \ufb00"},
                    CaseMapping{"Greek", u"\u03c3\u03bf\u03c6\u03b9\u03b1", u"\u03a3\u039f\u03a6\u0399\u0391"},
                    CaseMapping{"OutsideTheBasicPlane", u"\U00010428x", u"\U00010400X"},
                    CaseMapping{"LoneSurrogate", u"a\xd801", u"A\xd801"}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters without a letter value add nothing to the sums, however many: a
// full box of sharp s stays in range, and the planes are worked out anew
// (their shares count every character, so only the dominant one compares).
TEST_F(WindowTest, LettersWithoutValueAddNothing) {
  // Runs Proceed with a given middle name and returns the results as one comparable value. The
  // plane is copied into a string of its own because the next run overwrites the engine.
  const auto numbers = [&](const QString& middle) {
    Fill("ANN", middle, "LEE", "1", "January", "1900");
    // Clearing the plane first means a value left from the previous run cannot pass for a fresh
    // one.
    w->engine.DominantPlane = {};
    w->cmdNext_Click();
    const auto& e = w->engine;
    EXPECT_EQ(e.MiddleName.size(), std::size_t(middle.size()));
    return std::tuple{e.DestinyNumber, e.SoulUrgeNumber, e.PersonalityNumber, e.BalanceNumber,
                      std::u16string(e.DominantPlane)};
  };
  const auto without = numbers("");
  // Guards the comparisons below: if the plane were never worked out, empty would equal empty and
  // they would prove nothing.
  EXPECT_FALSE(std::get<4>(without).empty());
  EXPECT_EQ(numbers(QString(100, QChar(0x00df))), without);
  EXPECT_EQ(numbers(QStringLiteral("\u00e9\ufb01")), without);
}

// The view is rebuilt, not appended to. The same input twice gives the same text, and new input
// still leaves a single Personal Month heading.
TEST_F(WindowTest, SecondProceedReplacesTheView) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  const QString first = Runs();
  w->cmdNext_Click();
  EXPECT_EQ(Runs(), first);
  Fill("BEN", "", "HOLT", "2", "July", "2000");
  w->cmdNext_Click();
  EXPECT_TRUE(Runs().startsWith("<b>Your Personal Month is: "));
  EXPECT_EQ(w->engine.FirstName, u"BEN");
  EXPECT_EQ(Runs().count("Your Personal Month is"), 1);
}

TEST_F(WindowTest, PictureButtonProceedRunsTheSameRoad) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->picProceed_Click();
  EXPECT_EQ(FrontPage(), w->Picture2);
  EXPECT_EQ(w->engine.FirstName, u"JOHN");
}

// Capitals come from the key press handling, so pasted text keeps its case in the box. Capture
// upper-cases again, which is why the pasted "smith" still reaches the engine as SMITH.
TEST_F(WindowTest, TypingUpperCasesPastingDoesNot) {
  w->txtFirstName->setFocus();
  // The blank, apostrophe and digit show that characters other than letters pass through the key
  // handling unchanged.
  QTest::keyClicks(w->txtFirstName, "john o'k1");
  EXPECT_EQ(w->txtFirstName->text(), "JOHN O'K1");
  QApplication::clipboard()->setText("smith");
  w->txtLastName->paste();
  EXPECT_EQ(w->txtLastName->text(), "smith");
  // Only a to z are turned into capitals as they are typed.
  QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
  // The event has key code 0 and carries the character as its text alone. It arrives in lower
  // case, and the plain "a" typed after it is still turned into a capital.
  QApplication::sendEvent(w->txtMiddleName, &accented);
  QTest::keyClicks(w->txtMiddleName, "a");
  EXPECT_EQ(w->txtMiddleName->text(), "\u00e9A");
  w->cmdNext_Click();
  EXPECT_EQ(w->engine.LastName, u"SMITH");
}

TEST_F(WindowTest, NameBoxesTakeAtMost100Characters) {
  for (QLineEdit* box : {w->txtFirstName, w->txtMiddleName, w->txtLastName}) {
    // The paste is longer than the limit and gets cut to 100; typing into the full box then adds
    // nothing. All three boxes end up holding 100 times the letter a.
    QApplication::clipboard()->setText(QString(150, 'a'));
    box->paste();
    EXPECT_EQ(box->text().size(), 100);
    QTest::keyClicks(box, "zz");
    EXPECT_EQ(box->text().size(), 100);
  }
  w->cboDate->setCurrentText("7");
  w->cmdNext_Click();
  // The longest name the boxes allow runs every calculation to its end.
  w->engine.DestinyNumber = -1;
  // The number was set to -1 just before, so a correct value here can only come from this call
  // working it out again.
  w->ShowTopicReading(*FindTopic("Destiny / Expressions Number"));
  // Three boxes of 100 letters worth 1 each make 300, which reduces to 3.
  EXPECT_EQ(w->engine.DestinyRaw, 300);
  EXPECT_EQ(w->engine.DestinyNumber, 3);
}

// One topic for each layout: plain number, list, label and text pairs, and headings without a
// number. The text is compared whole, so blank lines and spacing between the parts count too.
TEST_F(WindowTest, TopicReadingsOfEachKind) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  const auto& e = w->engine;
  struct Case {
    const char* node;
    QString expected;
  };
  // The expected texts are read from the engine while this table is built, so Proceed must have
  // run before it. JOHN SMITH has no letter worth 3 or 7, which gives the lessons " 3 7"; the
  // heading's own blank comes before that, hence two blanks.
  const Case cases[] = {
      {"Life Path Number",
       "<b>Your Life Path Number is: 6</b>\n\n" + P(e.LifePathAbout) + "\n\n" + P(e.LifePathText)},
      {"Personal Year", "<b>Your Personal Year Number is: 4</b>\n\n" + P(e.PersonalYearAbout) +
                            "\n\n" + P(e.PersonalYearText)},
      {"Karmic Lessons Number", "<b>Your Karmic Lessons Number is:  3 7</b>\n\n" +
                                    P(e.KarmicLessonsAbout) + "\n\n" + P(e.KarmicLessonsText)},
      {"Birthday Number",
       "<b>Your BirthDay Number is: 29</b>\n\n" + P(e.BirthdayAbout) + "\n\n" + P(e.BirthdayText)},
      {"Pinnacle Phases", "<b>Pinnacle Phases</b>\n\n" + P(e.PinnacleAbout) + "\n\n" +
                              P(e.PinnacleLabel1) + "\n" + P(e.PinnacleText1) + "\n\n" +
                              P(e.PinnacleLabel2) + "\n" + P(e.PinnacleText2) + "\n\n" +
                              P(e.PinnacleLabel3) + "\n" + P(e.PinnacleText3) + "\n\n" +
                              P(e.PinnacleLabel4) + "\n" + P(e.PinnacleText4)},
      {"Planes Of Expression / Personal Aspects",
       "<b>Your Planes of Expression is towards " + Q(e.DominantPlane) +
           "</b>\n\nYour Personal Aspects: " + P(e.AspectsSummary) + "\n\n" + P(e.PlanesAbout)},
      {"Life Path Periods", "<b>Your Current LifePath Period Number is: 1</b>\n\n" +
                                P(e.PeriodAbout) + "\n\n" + P(e.PeriodText) + "\n\n" +
                                P(e.PeriodLabel1) + "\n" + P(e.StageText1) + "\n\n" +
                                P(e.PeriodLabel2) + "\n" + P(e.StageText2) + "\n\n" +
                                P(e.PeriodLabel3) + "\n" + P(e.StageText3)},
      {"Challenge Number",
       "<b>Your Challenge Number is: " + Q(e.ChallengeList) + "</b>\n\n" + P(e.ChallengeAbout) +
           "\n\n" + P(e.ChallengeLabel1) + "\n" + P(e.ChallengeText1) + "\n\n" +
           P(e.ChallengeLabel2) + "\n" + P(e.ChallengeText2) + "\n\n" + P(e.ChallengeLabel3) +
           "\n" + P(e.ChallengeText3) + "\n\n" + P(e.ChallengeLabel4) + "\n" + P(e.ChallengeText4)},
  };
  for (const Case& c : cases) {
    // Puts the input page back in front before each click, so that finding the reading page there
    // afterwards is the work of that click.
    w->Picture1->raise();
    w->TV_NodeClick(NodeByText(*w, c.node));
    EXPECT_EQ(Runs(), c.expected) << c.node;
    EXPECT_EQ(FrontPage(), w->Picture2) << c.node;
  }
  // Month 3, day 29 reduced to 2 and year 1999 reduced to 1 give the differences 3-2 = 1, 2-1 = 1,
  // then 1-1 = 0 between those two, and 3-1 = 2.
  EXPECT_EQ(e.ChallengeList, u"1 1 0 2");
  // A tie names both planes. In the comprehensive reading, PAUL as middle name tips the same name
  // to Mental alone.
  EXPECT_EQ(e.DominantPlane, u"Mental and Emotional equally");
}

// The check looks at the boxes and passes, but the reading comes from the engine's captured
// values, which are still blank. The heading is dropped, and two empty texts leave just the blank
// line between them.
TEST_F(WindowTest, BirthdayBeforeAnyProceedHasNoHeading) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");  // boxes filled, nothing captured
  w->TV_NodeClick(NodeByText(*w, "Birthday Number"));
  EXPECT_EQ(Runs(), P(w->engine.BirthdayAbout) + "\n\n" + P(w->engine.BirthdayText));
  EXPECT_EQ(Runs(), "\n\n");
  EXPECT_TRUE(w->engine.BirthdayText.empty());
}

// JOHN SMITH totals 44 and reduces to 8. Had the click read the boxes, ANNA LEE would give 25 and
// then 7.
TEST_F(WindowTest, TopicShowsTheLastProceedNotTheBoxes) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  Fill("ANNA", "", "LEE", "1", "January", "1900");
  w->TV_NodeClick(NodeByText(*w, "Destiny / Expressions Number"));
  EXPECT_TRUE(Runs().startsWith("<b>Your Destiny Or Expression Number is: 8</b>"));
}

TEST_F(WindowTest, BridgeClickRunsTheBridgeAlone) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  w->engine.SoulUrgeNumber = 9;  // as if left there by an earlier reading
  w->engine.PersonalityNumber = 2;
  w->TV_NodeClick(NodeByText(*w, "H/P Bridge Number"));
  EXPECT_EQ(w->engine.HPBridgeNumber, 7);
  EXPECT_EQ(w->engine.SoulUrgeNumber, 9);
}

// The headings of one fixed input and day, in the engine's order.
TEST_F(WindowTest, ComprehensiveReading) {
  Fill("JOHN", "PAUL", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  w->TV_NodeClick(NodeByText(*w, "Comprehensive Reading"));
  const QString runs = Runs();
  QStringList headings;
  // Searching on from at + 1 steps past the tag just found. The heading begins 3 characters after
  // it, so its length is the position of the closing tag minus at minus 3.
  for (qsizetype at = runs.indexOf("<b>"); at >= 0; at = runs.indexOf("<b>", at + 1))
    headings << runs.mid(at + 3, runs.indexOf("</b>", at) - at - 3);
  // JOHN PAUL SMITH totals 58, so Destiny is 4. The vowels make 19, then 1, and the other letters
  // 39, then 3, which puts the HP bridge at 2. Life Path 6 and Destiny 4 lie 2 apart and add up to
  // 10, which gives 1 for Maturity.
  const QStringList expected = {
      "Quorvane Comprehensive Reading",
      "Your Personal Month is: 5",
      "Your BirthDay Number is: 29",
      "Your Hidden Passion Number is: 8",
      "Your Current LifePath Period Number is: 1",
      "Your Personal Year Number is: 4",
      "Pinnacle Phases",
      "Your Subconscious Self Number is: 9",
      "Your Life Path Number is: 6",
      "Your Destiny Or Expression Number is: 4",
      "Your Karmic Lessons Number is: ",  // nothing missing: the literal's own blank
      "Your Challenge Number is: 1 1 0 2",
      "Your Karmic Debt Number is: 19",  // the vowels total 19
      "Your Balance Number is: 9",
      "Your Personal Day is: 2",
      "Your Rational Thought Number is: 22",
      "Your HP Bridge Number is: 2",
      "Your LE Bridge Number is: 2",
      "Your Essence Number is: 4",  // O, L and M at age 25
      "Your Realization Or Maturity Number is: 1",
      "Your Inner Dreams Or Personality Number is: 3",
      "Your Planes of Expression is towards Mental",
      "Your Soul Urge Or Heart's Desire Number is: 1",
  };
  EXPECT_EQ(headings, expected);
  const auto& e = w->engine;
  EXPECT_TRUE(runs.startsWith("<b>Quorvane Comprehensive Reading</b>\n\n<b>Your Personal Month"));
  // The last section also ends with a blank line, so sections can be joined without treating the
  // final one differently.
  EXPECT_TRUE(runs.endsWith(P(e.SoulUrgeAbout) + "\n\n" + P(e.SoulUrgeText) + "\n\n"));
  // Every section's explanation is there once.
  for (const auto* about : {&e.BirthdayAbout, &e.LifePathAbout, &e.PlanesAbout, &e.EssenceAbout})
    EXPECT_EQ(runs.count(P(*about)), 1);
  EXPECT_EQ(FrontPage(), w->Picture2);
  // A second click writes it again from the start.
  w->TV_NodeClick(NodeByText(*w, "Comprehensive Reading"));
  EXPECT_EQ(Runs(), runs);
}

// Filled boxes satisfy the check although nothing has been captured, so the reading is still
// written in full, less the one heading that depends on a captured day.
TEST_F(WindowTest, ComprehensiveReadingBeforeAnyProceed) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->TV_NodeClick(NodeByText(*w, "Comprehensive Reading"));
  const QString runs = Runs();
  EXPECT_EQ(runs.count("<b>"), 22);  // the title and 21 headings: Birthday has none
  EXPECT_FALSE(runs.contains("Your BirthDay Number"));
}

TEST_F(WindowTest, PageNodesAndResetNeedNoInput) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  const QString reading = Runs();
  w->TV_NodeClick(NodeByText(*w, "Help"));
  EXPECT_EQ(FrontPage(), w->Picture3);
  w->TV_NodeClick(NodeByText(*w, "User Information"));
  EXPECT_EQ(FrontPage(), w->Picture1);
  // The click before this left the input page in front, so another page is raised first; otherwise
  // the next expectation would hold even if the click did nothing.
  w->Picture2->raise();
  w->TV_NodeClick(NodeByText(*w, "Enter The Information"));
  EXPECT_EQ(FrontPage(), w->Picture1);
  EXPECT_EQ(w->txtFirstName->text(), "JOHN");
  // Reset touches the input alone: names are cleared, the lists return to their first entries and
  // focus goes to the first name. The written reading and the captured name stay as they were.
  w->TV_NodeClick(NodeByText(*w, "Reset"));
  EXPECT_EQ(w->txtFirstName->text(), "");
  EXPECT_EQ(w->txtLastName->text(), "");
  EXPECT_EQ(w->cboDate->currentText(), "1");
  EXPECT_EQ(w->cboMonth->currentText(), "January");
  EXPECT_EQ(w->cboYear->currentText(), "1900");
  EXPECT_EQ(QApplication::focusWidget(), w->txtFirstName);
  EXPECT_EQ(Runs(), reading);
  EXPECT_EQ(w->engine.FirstName, u"JOHN");
  EXPECT_TRUE(platform.boxes.empty());
  // The next topic fails the check on the first name.
  w->TV_NodeClick(NodeByText(*w, "Essence"));
  EXPECT_EQ(platform.BoxTexts(), QStringList{"Please Enter Your First Name"});
  EXPECT_EQ(FrontPage(), w->Picture1);
}

// Node 4 goes through the same input check as the topics but has no reading of its own. Once the
// boxes are filled, the click adds no message, changes no page and writes nothing.
TEST_F(WindowTest, RootNumerologyIsCheckedAndDoesNothingElse) {
  w->TV_NodeClick(w->Node(4));
  EXPECT_EQ(platform.BoxTexts(), QStringList{"Please Enter Your First Name"});
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->TV_NodeClick(w->Node(4));
  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(FrontPage(), w->Picture1);
  EXPECT_TRUE(w->RTB->document()->isEmpty());
}

// The dispatch goes by the node's text, not its position. A different case or a trailing blank
// matches no topic, and the filled boxes rule out the input check as the reason nothing happens.
TEST_F(WindowTest, NodeTextsMatchExactly) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  QTreeWidgetItem* essence = NodeByText(*w, "Essence");
  essence->setText(0, "essence");
  w->TV_NodeClick(essence);
  essence->setText(0, "Essence ");
  w->TV_NodeClick(essence);
  EXPECT_TRUE(w->RTB->document()->isEmpty());
  EXPECT_EQ(FrontPage(), w->Picture1);
}

// Uses real mouse and key events instead of calling the handler, so it also covers the connection
// from the tree widget to the click handling.
TEST_F(WindowTest, MouseClickAndEnterReportANodeClick) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  QTreeWidgetItem* help = NodeByText(*w, "Help");
  // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
  // the tree widget itself.
  QTest::mouseClick(w->TV->viewport(), Qt::LeftButton, {}, w->TV->visualItemRect(help).center());
  EXPECT_EQ(FrontPage(), w->Picture3);
  w->TV->setCurrentItem(NodeByText(*w, "Life Path Number"));
  w->TV->setFocus();
  QTest::keyClick(w->TV, Qt::Key_Return);
  // The help page was in front until now, so the reading page shows that Return on the current
  // node has the same effect as a click.
  EXPECT_EQ(FrontPage(), w->Picture2);
  EXPECT_TRUE(Runs().startsWith("<b>Your Life Path Number is: 6</b>"));
}
