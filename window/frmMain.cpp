/*
 * Builds the main window and runs it from start to close. The constructor creates the widgets,
 * binds the reading view to its text box and only then connects signals, since each step uses
 * pointers set by the one before. Form_Load must follow before the window is shown: it fills the
 * tree and the lists, stops a second instance and centres the window. After that, clicks go
 * through the connected signals to the handlers, while typed names, Enter in the tree and changes
 * in page stacking go through eventFilter. Closing passes through closeEvent, which opens the
 * thank-you page.
 */
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>

#include "engine_text.h"
#include "platform.h"
#include "webpages.h"

namespace {

// Besides the three pages this fills picMain, so it shows wherever the background picture does not
// reach.
const QColor kPageColor(89, 73, 110);
const QColor kLinkColor(255, 199, 6);

// The weight is set even when it is not bold: Qt then counts it as chosen, and a label inside a
// bold group box does not inherit the frame's bold type.
QFont WindowFont(bool bold = false) {
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

// Positions and sizes are in units of a fifteenth of a pixel, the scale TrackButtonHover uses as
// well. The background of 9390 x 6600 thus becomes 626 x 440 pixels, the size of the client area.
// The position is relative to the parent widget.
void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Page colour with white text for a page and everything on it.
void PaintPage(QWidget* page) {
  // Starting from the page's own palette leaves the roles not listed here alone. Children inherit
  // the colours, so a widget that needs others, such as RTB or a link, has to set them itself.
  QPalette p = page->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
    p.setColor(role, kPageColor);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, Qt::white);
  page->setPalette(p);
  // A plain child widget paints no background by default; without this the background picture and
  // the pages lower in the stack would show through.
  page->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(WindowFont());
  return label;
}

ClickLabel* MakeLink(QWidget* parent, const QString& name, const QString& text,
                     const QString& tip) {
  auto* label = new ClickLabel(text, parent);
  label->setObjectName(name);
  label->setFont(WindowFont(true));
  QPalette p = label->palette();
  // The link needs a colour of its own, or it would take the white that PaintPage hands down.
  p.setColor(QPalette::WindowText, kLinkColor);
  label->setPalette(p);
  label->setToolTip(tip);
  label->setCursor(HandCursor());
  return label;
}

QLineEdit* MakeNameBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFont(WindowFont());
  // The engine's totals are 16-bit: a hundred characters a box keep every
  // calculation inside its range.
  box->setMaxLength(100);
  return box;
}

// As the list is not editable, its value is one of its entries, and setCurrentText with a text
// that is not in the list changes nothing.
QComboBox* MakeList(QWidget* parent, const QString& name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setFont(WindowFont());
  list->setEditable(false);
  return list;
}

// Where the substitute face runs wider than the designed one, a label grows
// into the free space beside it rather than clip its caption.
void FitCaption(QLabel* label) {
  // Call this after Place and after the font is set, as it compares the two widths. The left edge
  // stays and a label never shrinks. "Month" is given 510 units, or 34 pixels, from pixel 14; its
  // list starts at pixel 96, so the caption can grow to 82 pixels before it reaches the list.
  if (label->sizeHint().width() > label->width())
    label->resize(label->sizeHint().width(), label->height());
}

PictureButton* MakePictureButton(QWidget* parent, const QString& name, const QPixmap& picture) {
  auto* button = new PictureButton(parent);
  button->setObjectName(name);
  button->setPixmap(picture);
  return button;
}

}  // namespace

// The view starts out empty because RTB does not exist until BuildScreen has run; it is bound to
// the real box below.
frmMain::frmMain(Platform& platform) : platform_(platform), view_(nullptr) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quorvane v1.0"));
  setWindowIcon(QIcon(QStringLiteral(":/quorvane/icon.png")));
  setFont(WindowFont());
  // With CustomizeWindowHint Qt drops its default decorations, so just the title and the close
  // button named here remain, without minimise or maximise. Changing the flags hides a window that
  // is already shown, so this belongs before show().
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The engine asks for the date through the platform at each call instead of keeping a copy, so a
  // window left open past midnight gets the new day, and a test can fix the date. The lambda holds
  // this window's pointer and must not be called once the window is gone.
  engine.Today = [this] {
    const QDate d = platform_.Today();
    return std::chrono::year_month_day{std::chrono::year{d.year()},
                                       std::chrono::month{static_cast<unsigned>(d.month())},
                                       std::chrono::day{static_cast<unsigned>(d.day())}};
  };
  // ConnectHandlers comes last because it dereferences the widgets and actions made here, and
  // because building the screen then triggers no handler. The menus also have to exist before the
  // size is fixed below.
  BuildScreen();
  BuildMenus();
  view_ = ReadingView(RTB);
  ConnectHandlers();
  // A client area of 626 x 440 below the menu bar, not resizable.
  centralWidget()->setFixedSize(626, 440);
  // The size hint now includes the menu bar and the fixed client area, so fixing the window to it
  // leaves no spare room and cuts nothing off.
  adjustSize();
  setFixedSize(sizeHint());
}

frmMain::~frmMain() = default;

void frmMain::BuildScreen() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  // The command buttons sit below the visible area: the picture buttons run
  // their handlers.
  cmdNext = new QPushButton(QStringLiteral("&Proceed"), client);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  // Top 6840 is pixel 456, past the client height of 440, so the button is clipped although it is
  // not hidden.
  Place(cmdNext, 120, 6840, 1005, 435);
  cmdPrint = new QPushButton(QStringLiteral("&Print"), client);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  Place(cmdPrint, 120, 7440, 1035, 375);
  cmdSave = new QPushButton(QStringLiteral("&Save"), client);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  Place(cmdSave, 1290, 7440, 1035, 375);

  auto* screen = new QLabel(client);
  screen->setObjectName(QStringLiteral("picMain"));
  screen->setPixmap(QPixmap(QStringLiteral(":/quorvane/background.png")));
  screen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  screen->setAutoFillBackground(true);
  QPalette sp = screen->palette();
  sp.setColor(QPalette::Window, kPageColor);
  screen->setPalette(sp);
  Place(screen, 0, 0, 9390, 6600);
  picMain = screen;

  // Children from the bottom of the stack up; the last raised is on top.
  lblHyperlink = new ClickLabel(picMain);
  lblHyperlink->setObjectName(QStringLiteral("lblHyperlink"));
  lblHyperlink->setCursor(HandCursor());
  // The label has no caption and no background of its own: it is a clickable area through which
  // the background picture stays visible.
  lblHyperlink->setAttribute(Qt::WA_TranslucentBackground);
  Place(lblHyperlink, 6600, 6195, 2535, 255);

  TV = new QTreeWidget(picMain);
  TV->setObjectName(QStringLiteral("TV"));
  TV->setFont(WindowFont());
  TV->setHeaderHidden(true);
  TV->setColumnCount(1);
  TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Place(TV, 200, 840, 4450, 5200);

  // The three pages share one rectangle, and a new child lands on top of its siblings. The input
  // page is built last and so is in front at the start; after that, raise() on a page switches to
  // it.
  BuildHelpPage();
  BuildReadingPage();
  BuildInputPage();

  // A button starts with its normal picture, which must be the first number of the pair its
  // MouseMove handler passes on: 3 of 3 and 4 here. Help and Exit are children of picMain and end
  // above the pages, so they stay in reach whichever page is in front.
  picHelp = MakePictureButton(picMain, QStringLiteral("picHelp"), IMG.Picture(3));
  picHelp->setToolTip(QStringLiteral("Help"));
  Place(picHelp, 7680, 100, 660, 585);
  picExit = MakePictureButton(picMain, QStringLiteral("picExit"), IMG.Picture(1));
  picExit->setToolTip(QStringLiteral("Exit"));
  Place(picExit, 8490, 100, 660, 585);

  // Tab order of the input page, then the tree and the view.
  setTabOrder(txtFirstName, txtMiddleName);
  // Each call puts the second widget directly after the first, so the pairs must form a chain in
  // this sequence. All the widgets have to exist by now, which is why this follows the three page
  // builders.
  setTabOrder(txtMiddleName, txtLastName);
  setTabOrder(txtLastName, cboMonth);
  setTabOrder(cboMonth, cboDate);
  setTabOrder(cboDate, cboYear);
  setTabOrder(cboYear, TV);
  setTabOrder(TV, RTB);
}

void frmMain::BuildInputPage() {
  Picture1 = new QWidget(picMain);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  PaintPage(Picture1);
  Place(Picture1, 4730, 840, 4450, 5200);

  Frame1 = new QGroupBox(QStringLiteral("Note: "), Picture1);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFont(WindowFont(true));
  Place(Frame1, 120, 120, 4215, 885);
  Label2 = MakeLabel(Frame1, QStringLiteral("Label2"),
                     QStringLiteral("This program has been designed keeping in mind date settings "
                                    "according to MM/DD/YYYY format"));
  Label2->setWordWrap(true);
  Place(Label2, 120, 240, 3945, 645);

  fraName = new QGroupBox(QStringLiteral("Name"), Picture1);
  fraName->setObjectName(QStringLiteral("fraName"));
  fraName->setFont(WindowFont(true));
  Place(fraName, 120, 1020, 4215, 1725);
  Label1 = MakeLabel(fraName, QStringLiteral("Label1"), QStringLiteral("* First Name"));
  Place(Label1, 90, 405, 1080, 195);
  txtFirstName = MakeNameBox(fraName, QStringLiteral("txtFirstName"));
  Place(txtFirstName, 1440, 360, 2500, 285);
  Label4 = MakeLabel(fraName, QStringLiteral("Label4"), QStringLiteral("Middle Name"));
  Place(Label4, 150, 885, 1095, 195);
  txtMiddleName = MakeNameBox(fraName, QStringLiteral("txtMiddleName"));
  Place(txtMiddleName, 1440, 840, 2500, 285);
  Label5 = MakeLabel(fraName, QStringLiteral("Label5"), QStringLiteral("* Last Name"));
  Place(Label5, 120, 1365, 1065, 195);
  txtLastName = MakeNameBox(fraName, QStringLiteral("txtLastName"));
  Place(txtLastName, 1440, 1320, 2500, 285);

  fraBirthDay = new QGroupBox(QStringLiteral("* Birth Day"), Picture1);
  fraBirthDay->setObjectName(QStringLiteral("fraBirthDay"));
  fraBirthDay->setFont(WindowFont(true));
  Place(fraBirthDay, 120, 2760, 4215, 1725);
  Label6 = MakeLabel(fraBirthDay, QStringLiteral("Label6"), QStringLiteral("Month"));
  Place(Label6, 210, 300, 510, 195);
  cboMonth = MakeList(fraBirthDay, QStringLiteral("cboMonth"));
  Place(cboMonth, 1440, 240, 1455, 315);
  Label3 = MakeLabel(fraBirthDay, QStringLiteral("Label3"), QStringLiteral("Date"));
  Place(Label3, 210, 780, 405, 195);
  cboDate = MakeList(fraBirthDay, QStringLiteral("cboDate"));
  Place(cboDate, 1440, 720, 855, 315);
  Label7 = MakeLabel(fraBirthDay, QStringLiteral("Label7"), QStringLiteral("Year"));
  Place(Label7, 210, 1260, 390, 195);
  cboYear = MakeList(fraBirthDay, QStringLiteral("cboYear"));
  Place(cboYear, 1440, 1200, 975, 315);

  picProceed = MakePictureButton(Picture1, QStringLiteral("picProceed"), IMG.Picture(7));
  Place(picProceed, 3075, 4680, 1260, 390);

  // Fitted only now that all the labels have their text, font and place. Label2 is left out
  // because it wraps.
  for (QLabel* label : {Label1, Label4, Label5, Label6, Label3, Label7}) FitCaption(label);
  // setStyle does not take ownership, so the page is made the owner and deletes the one style that
  // the three frames share.
  auto* frameStyle = new PageFrameStyle;
  frameStyle->setParent(Picture1);
  // A style set on a widget does not pass to its children; the boxes and lists inside the frames
  // keep the application's style.
  for (QGroupBox* frame : {Frame1, fraName, fraBirthDay}) frame->setStyle(frameStyle);
}

void frmMain::BuildReadingPage() {
  Picture2 = new QWidget(picMain);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  PaintPage(Picture2);
  Place(Picture2, 4730, 840, 4450, 5200);

  RTB = new RichTextBox(Picture2);
  RTB->setObjectName(QStringLiteral("RTB"));
  RTB->setReadOnly(true);
  RTB->setFont(WindowFont());
  RTB->setAcceptRichText(false);
  // A read-only view has nothing to undo; recording every append only costs time.
  RTB->setUndoRedoEnabled(false);
  // Without tracking, Qt reports mouse moves only while a button is held down. The clipboard guard
  // is to run on plain moves too, and a text edit receives its mouse events on the viewport.
  RTB->viewport()->setMouseTracking(true);
  // Its Copy would put the reading on the clipboard past the guard.
  RTB->setContextMenuPolicy(Qt::NoContextMenu);
  // Undoes the white on page colour inherited from Picture2, so that the reading stands on white.
  QPalette p = RTB->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  RTB->setPalette(p);
  Place(RTB, 120, 120, 4215, 4455);

  picPrint = MakePictureButton(Picture2, QStringLiteral("picPrint"), IMG.Picture(5));
  Place(picPrint, 1800, 4680, 1260, 390);
  picSave = MakePictureButton(Picture2, QStringLiteral("picSave"), IMG.Picture(9));
  // This is the very rectangle picProceed has on the input page. When Proceed brings this page to
  // the front, the pointer is over picSave while picProceed may still hold the mouse;
  // EndHiddenCapture sees the other button at that spot and releases it.
  Place(picSave, 3075, 4680, 1260, 390);
}

// The two help links lead to the same pages as the Help menu's first two entries, and that menu's
// About entry raises this page.
void frmMain::BuildHelpPage() {
  Picture3 = new QWidget(picMain);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  PaintPage(Picture3);
  Place(Picture3, 4730, 840, 4450, 5200);

  lblHelp0 = MakeLink(Picture3, QStringLiteral("lblHelp0"), QStringLiteral("Online Help"),
                      QStringLiteral("Click To Go To Online Help"));
  Place(lblHelp0, 240, 120, 1110, 195);
  Label15 = MakeLabel(Picture3, QStringLiteral("Label15"),
                      QStringLiteral("Having doubts on using this software? Feel free to access "
                                     "our online help and get all your queries answered."));
  Label15->setWordWrap(true);
  Place(Label15, 240, 360, 3975, 615);
  lblHelp1 = MakeLink(Picture3, QStringLiteral("lblHelp1"), QStringLiteral("Visit Us Online"),
                      QStringLiteral("Click To Visit Us Online"));
  Place(lblHelp1, 240, 1320, 1395, 195);
  lblAbout2 = MakeLink(Picture3, QStringLiteral("lblAbout2"), QStringLiteral("About Software"),
                       QStringLiteral("About Software"));
  Place(lblAbout2, 240, 3000, 1500, 195);
  Label17 = MakeLabel(
      Picture3, QStringLiteral("Label17"),
      QStringLiteral("Quorvane writes numerology reports after the Pythagorean system. From the "
                     "letters of your name and the numbers of your birth date it shows where "
                     "your strengths and weaknesses lie, which problems of life you are likely "
                     "to meet, and how the values of letters and numbers work on you."));
  Label17->setWordWrap(true);
  Place(Label17, 240, 3240, 3975, 1815);
  // Only the one-line links are fitted; the two paragraphs wrap within the width they were given.
  for (QLabel* label : {lblHelp0, lblHelp1, lblAbout2}) FitCaption(label);
}

void frmMain::BuildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

// Runs once, after everything is built; a second run would connect each signal twice and so run
// each handler twice per click. The lambdas drop signal arguments that the handlers do not take,
// such as the checked state of clicked, while the hover handlers take theirs directly.
void frmMain::ConnectHandlers() {
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  for (QLineEdit* box : {txtFirstName, txtMiddleName, txtLastName}) box->installEventFilter(this);
  connect(TV, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { TV_NodeClick(item); });
  TV->installEventFilter(this);
  // This handler and the four mouse handlers below all end in ClearClipboard. As textChanged fires
  // for changes made by the program too, writing a reading into the box also empties the
  // clipboard.
  connect(RTB, &QTextEdit::textChanged, this, [this] { RTB_Change(); });
  connect(RTB, &RichTextBox::MouseDown, this, [this] { RTB_MouseDown(); });
  connect(RTB, &RichTextBox::MouseMove, this, [this] { RTB_MouseMove(); });
  connect(RTB, &RichTextBox::MouseUp, this, [this] { RTB_MouseUp(); });
  connect(RTB, &RichTextBox::Click, this, [this] { RTB_Click(); });
  // Keys are not guarded, so a copy with the keyboard stays on the clipboard;
  // but a selection made with keys must not linger where a middle click in
  // any program pastes it.
  connect(RTB, &RichTextBox::KeyHandled, this, [this] { platform_.ClearOwnSelection(); });

  connect(picExit, &PictureButton::Click, this, [this] { picExit_Click(); });
  connect(picHelp, &PictureButton::Click, this, [this] { picHelp_Click(); });
  connect(picPrint, &PictureButton::Click, this, [this] { picPrint_Click(); });
  connect(picProceed, &PictureButton::Click, this, [this] { picProceed_Click(); });
  connect(picSave, &PictureButton::Click, this, [this] { picSave_Click(); });
  connect(picExit, &PictureButton::MouseMove, this, &frmMain::picExit_MouseMove);
  connect(picHelp, &PictureButton::MouseMove, this, &frmMain::picHelp_MouseMove);
  connect(picPrint, &PictureButton::MouseMove, this, &frmMain::picPrint_MouseMove);
  connect(picProceed, &PictureButton::MouseMove, this, &frmMain::picProceed_MouseMove);
  connect(picSave, &PictureButton::MouseMove, this, &frmMain::picSave_MouseMove);
  // The filter watches the pages for ZOrderChange, which tells that one of them was raised or
  // lowered.
  for (QWidget* page : {Picture1, Picture2, Picture3}) page->installEventFilter(this);

  // The number selects the target in lblHelp_Click: 0 opens the online help, 1 the home page. The
  // handlers of the other two labels ignore theirs.
  connect(lblHelp0, &ClickLabel::Click, this, [this] { lblHelp_Click(0); });
  connect(lblHelp1, &ClickLabel::Click, this, [this] { lblHelp_Click(1); });
  connect(lblAbout2, &ClickLabel::Click, this, [this] { lblAbout_Click(2); });
  connect(lblHyperlink, &ClickLabel::Click, this, [this] { lblHyperlink_Click(1); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuOnline, &QAction::triggered, this, [this] { mnuOnline_Click(); });
  connect(mnuVisit, &QAction::triggered, this, [this] { mnuVisit_Click(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

// Returning true ends the event here, and false lets the watched widget handle it as usual. Name
// boxes are dealt with first and return at once, so the later tests see only other widgets or
// other kinds of event.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    for (QLineEdit* box : {txtFirstName, txtMiddleName, txtLastName})
      if (watched == box) return TypedIntoNameBox(box, key);
    // Enter on the selected node reports a node click, as a mouse click does.
    if (watched == TV && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Enter is consumed even when no node is current, so the tree's own handling of the key
      // never runs as well.
      if (TV->currentItem()) TV_NodeClick(TV->currentItem());
      return true;
    }
  }
  // Qt sends this event after the new order is in place, so EndHiddenCapture already finds the
  // raised page when it looks at what covers the button. False means that no modal window is
  // involved: the capture ends only if the button is covered.
  if (event->type() == QEvent::ZOrderChange &&
      (watched == Picture1 || watched == Picture2 || watched == Picture3))
    EndHiddenCapture(false);
  return QMainWindow::eventFilter(watched, event);
}

// A typed character goes through the box's key-press handler, which may
// replace it; pasted text never passes here.
bool frmMain::TypedIntoNameBox(QLineEdit* box, QKeyEvent* event) {
  // Keys without text, such as the arrows, give an empty string, and Backspace gives a character
  // that cannot be printed. Both are left to the box, as is text of more than one UTF-16 unit.
  const QString typed = event->text();
  if (typed.size() != 1 || !typed[0].isPrint()) return false;
  char16_t code = typed[0].unicode();
  // The handlers take the code by reference, so comparing it with this copy shows whether the one
  // that ran replaced the character.
  const char16_t original = code;
  if (box == txtFirstName) txtFirstName_KeyPress(code);
  if (box == txtMiddleName) txtMiddleName_KeyPress(code);
  if (box == txtLastName) txtLastName_KeyPress(code);
  if (code == original) return false;
  // insert() acts as typing would: it replaces a selection, puts the text at the cursor and keeps
  // to the maximum length. Returning true then stops the original character from being added as
  // well.
  box->insert(QString(QChar(code)));
  return true;
}

// Returns false when another instance runs; the window has then been closed and the caller should
// not show it.
bool frmMain::Form_Load() {
  FillTree();
  FillLists();
  if (platform_.AnotherInstanceRunning()) {
    platform_.MessageBox(nullptr, kAppTitle + QStringLiteral(" Is Already Running"),
                         Platform::Buttons::Ok, Platform::Icon::Critical, kAppTitle);
    // Qt delivers the close event to windows that were never shown, so this window goes through
    // closeEvent too and opens the thank-you page.
    UnloadAllForms();
    return false;
  }
  // Comes after the instance check, so a second instance leaves before any start-up question is
  // asked.
  RunStartup();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // move() expects the corner of the frame, not of the client area, so the frame rectangle is
    // what gets centred. The available geometry leaves out task bars and the like.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  txtFirstName->setFocus();
  return true;
}

void frmMain::FillTree() {
  struct Node {
    const char* key;
    const char* text;
    const char* parent;
  };
  // A parent must stand before its children, because a node whose parent key is not known yet is
  // skipped. The order also sets the positions Node() counts: each group's children follow it
  // directly, so UserInfo is 1, Numerology 4, N1 5, N23 27 and Help 28. Inserting a row shifts
  // every position after it.
  static const Node kNodes[] = {
      {"UserInfo", "User Information", nullptr},
      {"U1", "Enter The Information", "UserInfo"},
      {"U2", "Reset", "UserInfo"},
      {"Numerology", "Numerology", nullptr},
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
      {"Help", "Help", nullptr},
  };
  // Clearing deletes the old items, so the tree can be filled again without doubling; pointers to
  // earlier items become invalid.
  TV->clear();
  QHash<QString, QTreeWidgetItem*> byKey;
  for (const Node& n : kNodes) {
    QTreeWidgetItem* item = nullptr;
    if (n.parent) {
      QTreeWidgetItem* parent = byKey.value(QString::fromLatin1(n.parent));
      if (!parent) continue;
      item = new QTreeWidgetItem(parent);
    } else {
      item = new QTreeWidgetItem(TV);
    }
    item->setText(0, QString::fromLatin1(n.text));
    // The key is stored beside the caption, so that an item can be recognised without its text.
    item->setData(0, Qt::UserRole, QString::fromLatin1(n.key));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    byKey.insert(QString::fromLatin1(n.key), item);
    // The branch is opened once both of its children exist, and Reset becomes the current node,
    // the one Enter in the tree would report. Numerology stays closed.
    if (qstrcmp(n.key, "U2") == 0) {
      item->parent()->setExpanded(true);
      TV->setCurrentItem(item);
    }
    if (qstrcmp(n.key, "N23") == 0) {
      QFont bold = TV->font();
      bold.setBold(true);
      item->setFont(0, bold);
    }
  }
}

// Counts from 1 in tree order, parents before their children, and includes nodes inside closed
// branches. A position of 0 or past the last node gives nullptr.
QTreeWidgetItem* frmMain::Node(int position) const {
  int seen = 0;
  for (QTreeWidgetItemIterator it(TV); *it; ++it)
    if (++seen == position) return *it;
  return nullptr;
}

// Entries are added without clearing, so a second call would double them. The index follows from
// the value: day 15 is at 14, and 2024 at 2024 - 1900 = 124. There are 31 days whatever the month,
// so a choice in the lists need not be a real date. The first entries make up 1 January 1900.
void frmMain::FillLists() {
  for (int d = 1; d <= 31; ++d) cboDate->addItem(QString::number(d));
  for (const auto month : kMonthNames) cboMonth->addItem(EngineText(month));
  for (int y = 1900; y <= 2050; ++y) cboYear->addItem(QString::number(y));
  cboMonth->setCurrentIndex(0);
  cboDate->setCurrentIndex(0);
  cboYear->setCurrentIndex(0);
}

// Every way of closing ends here, whether from the menu, the title bar or the Exit button after
// its question. A nonzero cancel would keep the window open; Form_Unload leaves it at 0, so the
// close goes through.
void frmMain::closeEvent(QCloseEvent* event) {
  int cancel = 0;
  Form_Unload(cancel);
  if (cancel)
    event->ignore();
  else
    event->accept();
}

void frmMain::Form_Unload(int& /*cancel*/) { OpenThankYouPage(platform_); }

void UnloadAllForms() {
  // The cast passes over other top-level widgets, such as menus and message boxes. close() hides a
  // window and by default does not delete it, so Form_Load can still return normally after calling
  // this on its own window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w)) w->close();
}
