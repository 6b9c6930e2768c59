// The window as it opens, start-up, the update reminder, the web pages and shut-down.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include <QApplication>
#include <QTest>

#include "webpages.h"
#include "window_fixture.h"

TEST_F(WindowTest, CaptionSizeAndFixedFrame) {
  EXPECT_EQ(w->windowTitle(), "Quorvane v1.0");
  EXPECT_EQ(w->centralWidget()->size(), QSize(626, 440));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(WindowTest, StartState) {
  EXPECT_EQ(FrontPage(), w->Picture1);
  EXPECT_EQ(w->txtFirstName->text(), "");
  EXPECT_EQ(w->txtMiddleName->text(), "");
  EXPECT_EQ(w->txtLastName->text(), "");
  // The three lists start on their first entries, so the form opens with 1 January 1900 selected.
  EXPECT_EQ(w->cboDate->currentText(), "1");
  EXPECT_EQ(w->cboMonth->currentText(), "January");
  EXPECT_EQ(w->cboYear->currentText(), "1900");
  EXPECT_TRUE(w->RTB->document()->isEmpty());
  EXPECT_TRUE(w->RTB->isReadOnly());
  EXPECT_TRUE(platform.boxes.empty());
  // The three command buttons lie below the visible client area.
  for (QPushButton* b : {w->cmdNext, w->cmdPrint, w->cmdSave})
    EXPECT_GE(b->y(), w->centralWidget()->height()) << b->text().toStdString();
  // text() returns the ampersand too; it marks the keyboard mnemonic and is not displayed.
  EXPECT_EQ(w->cmdNext->text(), "&Proceed");
  EXPECT_EQ(w->cmdPrint->text(), "&Print");
  EXPECT_EQ(w->cmdSave->text(), "&Save");
}

TEST_F(WindowTest, TreeNodesKeysTextsAndParents) {
  // The parent is given by its key, and an empty string marks a top-level node.
  struct N {
    const char *key, *text, *parent;
  };
  // Row order matters: row i is compared with Node(i + 1), so moving or inserting a row shifts the
  // numbers of the nodes after it.
  const N expected[] = {
      {"UserInfo", "User Information", ""},
      {"U1", "Enter The Information", "UserInfo"},
      {"U2", "Reset", "UserInfo"},
      {"Numerology", "Numerology", ""},
      {"N1", "Personal Month", "Numerology"},
      {"N2", "Hidden Passion Number", "Numerology"},
      {"N3", "Life Path Periods", "Numerology"},
      {"N4", "Personal Year", "Numerology"},
      {"N5", "Pinnacle Phases", "Numerology"},
      {"N6", "Subconscious Self Number", "Numerology"},
      {"N7", "Life Path Number", "Numerology"},
      {"N8", "Destiny / Expressions Number", "Numerology"},
      {"N9", "Karmic Lessons Number", "Numerology"},
      {"N10", "Birthday Number", "Numerology"},
      {"N11", "Challenge Number", "Numerology"},
      {"N12", "Karmic Debt Numbers", "Numerology"},
      {"N13", "Balance Number", "Numerology"},
      {"N14", "Personal Day", "Numerology"},
      {"N15", "Rational Thought Number", "Numerology"},
      {"N16", "H/P Bridge Number", "Numerology"},
      {"N17", "L/E Bridge Number", "Numerology"},
      {"N18", "Essence", "Numerology"},
      {"N19", "Realization / Maturity Number", "Numerology"},
      {"N20", "Inner Dreams / Personality Number", "Numerology"},
      {"N21", "Planes Of Expression / Personal Aspects", "Numerology"},
      {"N22", "Soul Urge / Heart's Desire Number", "Numerology"},
      {"N23", "Comprehensive Reading", "Numerology"},
      {"Help", "Help", ""},
  };
  // The count has to match the table: 3 rows up to U2, the Numerology node, its 23 children and
  // Help make 28.
  for (int i = 0; i < 28; ++i) {
    QTreeWidgetItem* node = w->Node(i + 1);
    // Stops the test here because the following checks dereference the node.
    ASSERT_NE(node, nullptr) << i + 1;
    EXPECT_EQ(node->data(0, Qt::UserRole).toString(), expected[i].key);
    EXPECT_EQ(node->text(0), expected[i].text);
    const QString parent = node->parent() ? node->parent()->data(0, Qt::UserRole).toString() : "";
    EXPECT_EQ(parent, expected[i].parent);
    // Node 27, the comprehensive reading, is the one entry shown in bold.
    EXPECT_EQ(node->font(0).bold(), i + 1 == 27) << expected[i].text;
    EXPECT_FALSE(node->flags() & Qt::ItemIsEditable);
  }
  // One past the last node has to give null, which also shows that the tree holds no extra entry
  // at the end.
  EXPECT_EQ(w->Node(29), nullptr);
  EXPECT_EQ(w->TV->topLevelItemCount(), 3);
  // Node 3 is the Reset entry, so the tree opens with that one current.
  EXPECT_EQ(w->TV->currentItem(), w->Node(3));
  EXPECT_TRUE(w->Node(1)->isExpanded());
  EXPECT_FALSE(w->Node(4)->isExpanded());
}

TEST_F(WindowTest, BirthDateListsArePickOnly) {
  // The counts are asserted first so that the loops below cover the complete lists. The 151 years
  // run from 1900 to 2050.
  ASSERT_EQ(w->cboDate->count(), 31);
  ASSERT_EQ(w->cboYear->count(), 151);
  ASSERT_EQ(w->cboMonth->count(), 12);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(w->cboDate->itemText(i), QString::number(i + 1));
  for (int i = 0; i < 151; ++i) EXPECT_EQ(w->cboYear->itemText(i), QString::number(1900 + i));
  const QStringList months = {"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(w->cboMonth->itemText(i), months[i]);
  for (QComboBox* list : {w->cboDate, w->cboMonth, w->cboYear}) EXPECT_FALSE(list->isEditable());
}

TEST_F(WindowTest, CaptionsFontsAndColours) {
  EXPECT_EQ(w->Frame1->title(), "Note: ");
  EXPECT_EQ(w->fraName->title(), "Name");
  EXPECT_EQ(w->fraBirthDay->title(), "* Birth Day");
  EXPECT_EQ(w->Label1->text(), "* First Name");
  EXPECT_EQ(w->Label4->text(), "Middle Name");
  EXPECT_EQ(w->Label5->text(), "* Last Name");
  EXPECT_EQ(w->Label6->text(), "Month");
  EXPECT_EQ(w->Label3->text(), "Date");
  EXPECT_EQ(w->Label7->text(), "Year");
  EXPECT_EQ(w->Label2->text(),
            "This program has been designed keeping in mind date settings according to "
            "MM/DD/YYYY format");
  EXPECT_EQ(w->Label15->text(),
            "Having doubts on using this software? Feel free to access our online help and get "
            "all your queries answered.");
  for (QGroupBox* frame : {w->Frame1, w->fraName, w->fraBirthDay}) {
    EXPECT_TRUE(frame->font().bold());
    // Inside its border a frame shows the page colour, not a lighter panel.
    const QImage inside = frame->grab().toImage();
    // Samples a point 6 pixels in from the lower right corner, clear of the border. The colour is
    // the same one the pages must have as their window colour below.
    EXPECT_EQ(inside.pixelColor(inside.width() - 6, inside.height() - 6), QColor(89, 73, 110))
        << frame->objectName().toStdString();
  }
  // Child widgets can inherit a bold font from their parent in Qt, so these are checked to be
  // regular. The list type is spelled out because the pointers have different types and no common
  // one would be deduced.
  for (QWidget* c :
       std::initializer_list<QWidget*>{w->Label1, w->txtFirstName, w->cboMonth, w->TV}) {
    EXPECT_FALSE(c->font().bold());
    EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 8.25);
  }
  for (QWidget* page : {w->Picture1, w->Picture2, w->Picture3}) {
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(89, 73, 110));
    EXPECT_EQ(page->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The three pages share one rectangle, so they cover each other and stacking decides which is
    // seen. The tree beside them ends at 13 + 296 = 309, 6 pixels before the pages begin.
    EXPECT_EQ(page->geometry(), QRect(315, 56, 296, 346));
  }
  EXPECT_EQ(w->TV->geometry(), QRect(13, 56, 296, 346));
  EXPECT_EQ(w->txtFirstName->geometry(), QRect(96, 24, 166, 19));
  EXPECT_EQ(w->picProceed->geometry(), QRect(205, 312, 84, 26));
}

TEST_F(WindowTest, TabOrderStartsInTheFirstNameBox) {
  // Keyboard focus is reported for the active window, so activation has to come before setFocus().
  w->activateWindow();
  w->txtFirstName->setFocus();
  const QWidget* order[] = {w->txtFirstName, w->txtMiddleName, w->txtLastName,
                            w->cboMonth,     w->cboDate,       w->cboYear};
  for (const QWidget* expected : order) {
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    // The key goes to whichever widget has the focus now, so one wrong step in the order also
    // shows up in the steps after it. Month is expected before date.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST(Startup, SecondInstanceIsRefused) {
  FakePlatform platform;
  platform.anotherInstance = true;
  frmMain w(platform);
  // A false result tells the caller not to go on with start-up. The message box and the thank-you
  // page below come from this same call.
  EXPECT_FALSE(w.Form_Load());
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "Quorvane Is Already Running");
  EXPECT_EQ(platform.boxes[0].caption, "Quorvane");
  EXPECT_EQ(platform.boxes[0].icon, Platform::Icon::Critical);
  EXPECT_EQ(platform.boxes[0].buttons, Platform::Buttons::Ok);
  EXPECT_EQ(platform.opened, QStringList{SiteAddress() + "/thankyou-for-using-quorvane.php"});
  // The reminder never ran: no setting was read into a question or written.
  EXPECT_EQ(platform.settingWrites, 0);
  EXPECT_FALSE(w.isVisible());
}

// One start-up with a given stored date. The answer matters just in rows where the question is
// asked; rows that do not ask carry one anyway, to show that it has no effect.
struct ReminderCase {
  const char* name;
  const char* stored;  // nullptr: nothing stored
  Platform::Answer answer;
  bool asks;
  bool writes;
};

class Reminder : public testing::TestWithParam<ReminderCase> {};
TEST_P(Reminder, AsksAtMostOnceEvery15Days) {
  const auto& c = GetParam();
  FakePlatform platform;
  // A fixed day keeps the table's day differences independent of the real clock.
  platform.today = QDate(2024, 10, 15);
  // The key is left out for nullptr, so a setting that does not exist and one that is empty are
  // tested separately.
  if (c.stored) platform.settings["LastUpdate"] = c.stored;
  platform.answers = {c.answer};
  frmMain w(platform);
  ASSERT_TRUE(w.Form_Load());
  const bool asked = !platform.boxes.empty();
  EXPECT_EQ(asked, c.asks);
  if (asked) {
    EXPECT_EQ(platform.boxes[0].text, "Do You Wish To Update The Software ?");
    EXPECT_EQ(platform.boxes[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(platform.boxes[0].icon, Platform::Icon::Exclamation);
    EXPECT_EQ(platform.boxes[0].caption, "Quorvane");
  }
  const bool opened = platform.opened.contains(SiteAddress() + "/try-us-quorvane.html");
  // The update page needs both the question and a Yes. A scripted Yes must not open it when
  // nothing was asked.
  EXPECT_EQ(opened, asked && c.answer == Platform::Answer::Yes);
  // The date is stored after a No as well, so that refusing also starts a new waiting period.
  EXPECT_EQ(platform.settingWrites, c.writes ? 1 : 0);
  // The null pointer never reaches QString(c.stored) here, because the row without a stored value
  // expects a write and so takes the first branch.
  EXPECT_EQ(platform.settings["LastUpdate"], c.writes ? QString("2024-10-15") : QString(c.stored));
  // Later siblings lie on top in Qt, so being last among the children means that picMain covers
  // the others once loading is done.
  EXPECT_EQ(w.picMain->parentWidget()->children().last(), w.picMain);
}
// The distance counts in both directions from 15 October: 1 and 29 October are 14 days away and
// stay silent, 30 September and 30 October are 15 days away and ask. An empty value is treated as
// a first start, stored without a question, while text that is not a date does ask.
INSTANTIATE_TEST_SUITE_P(
    Startup, Reminder,
    testing::Values(
        ReminderCase{"FirstStart", nullptr, Platform::Answer::Yes, false, true},
        ReminderCase{"EmptyValue", "", Platform::Answer::Yes, false, true},
        ReminderCase{"SameDay", "2024-10-15", Platform::Answer::Yes, false, false},
        ReminderCase{"FourteenDaysAgo", "2024-10-01", Platform::Answer::Yes, false, false},
        ReminderCase{"FifteenDaysAgoYes", "2024-09-30", Platform::Answer::Yes, true, true},
        ReminderCase{"FifteenDaysAgoNo", "2024-09-30", Platform::Answer::No, true, true},
        ReminderCase{"FourteenDaysAhead", "2024-10-29", Platform::Answer::Yes, false, false},
        ReminderCase{"FifteenDaysAhead", "2024-10-30", Platform::Answer::No, true, true},
        ReminderCase{"Unreadable", "soon", Platform::Answer::No, true, true},
        ReminderCase{"LongPast", "1999-01-01", Platform::Answer::Yes, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, NextDayAfter14AsksAndSameDayAfterReminderDoesNot) {
  FakePlatform platform;
  platform.settings["LastUpdate"] = "2024-10-01";
  // 1 to 16 October is 15 days, one more than the longest silent gap.
  platform.today = QDate(2024, 10, 16);
  {
    frmMain w(platform);
    ASSERT_TRUE(w.Form_Load());
  }
  EXPECT_EQ(platform.boxes.size(), 1u);
  {
    // A second start on the same platform object, so it sees the date the first one stored. The
    // difference is now 0 days and the number of boxes stays at one.
    frmMain w(platform);
    ASSERT_TRUE(w.Form_Load());
  }
  EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST(WebPages, Addresses) {
  FakePlatform platform;
  OpenHomePage(platform);
  OpenOnlineHelp(platform);
  OpenTryUsPage(platform);
  OpenThankYouPage(platform);
  // The home page is opened a second time to show that a repeated request is passed on and not
  // swallowed.
  OpenHomePage(platform);
  const QString base = SiteAddress();
  // The page paths begin with their own slash, so one at the end of the base would be doubled.
  EXPECT_FALSE(base.endsWith('/'));
  // ".example" is a top-level domain reserved for documentation, so no real site is behind these
  // addresses.
  EXPECT_TRUE(base.endsWith(".example"));
  EXPECT_EQ(platform.opened,
            (QStringList{base, base + "/quorvane-help/", base + "/try-us-quorvane.html",
                         base + "/thankyou-for-using-quorvane.php", base}));
}

// The same platform object serves three windows in turn, so the counts add up: each way of closing
// has to raise the number by exactly one.
TEST_F(WindowTest, EveryCloseOpensTheThankYouPageOnce) {
  const QString thanks = SiteAddress() + "/thankyou-for-using-quorvane.php";
  w->close();
  EXPECT_EQ(platform.opened.count(thanks), 1);
  EXPECT_FALSE(w->isVisible());
  // The menu's Exit closes without a question.
  w = std::make_unique<frmMain>(platform);
  ASSERT_TRUE(w->Form_Load());
  w->show();
  w->mnuExit->trigger();
  EXPECT_EQ(platform.opened.count(thanks), 2);
  // Covers both windows so far: neither closing directly nor the menu's Exit may ask anything, and
  // the second Form_Load() may not have shown a reminder.
  EXPECT_TRUE(platform.boxes.empty());
  // The Exit button asks first: No keeps the window, Yes closes it.
  w = std::make_unique<frmMain>(platform);
  ASSERT_TRUE(w->Form_Load());
  w->show();
  // Answers are scripted in click order: the first click is refused, the second confirmed.
  platform.answers = {Platform::Answer::No, Platform::Answer::Yes};
  w->picExit_Click();
  EXPECT_TRUE(w->isVisible());
  // A refused exit must leave the page count unchanged, so the page belongs to the actual closing
  // and not to the click.
  EXPECT_EQ(platform.opened.count(thanks), 2);
  w->picExit_Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(platform.opened.count(thanks), 3);
  // One question per click. The size is asserted before the first box is read.
  ASSERT_EQ(platform.boxes.size(), 2u);
  EXPECT_EQ(platform.boxes[0].text, "Are You Sure You Want to Exit Quorvane?");
  EXPECT_EQ(platform.boxes[0].buttons, Platform::Buttons::YesNo);
  EXPECT_EQ(platform.boxes[0].icon, Platform::Icon::Exclamation);
}
