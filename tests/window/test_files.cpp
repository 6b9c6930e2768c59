// Saving, printing, the clipboard guard, links, menus and picture buttons.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "topics.h"
#include "webpages.h"
#include "window_fixture.h"

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the content checks that
// follow.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(WindowTest, SaveDialogSettingsAndCancel) {
  // No file name is scripted, so both dialogs are cancelled. The second one shows that nothing
  // carries over from the first, and a cancelled save shows no box.
  w->cmdSave_Click();
  w->cmdSave_Click();
  ASSERT_EQ(platform.saveDialogs.size(), 2u);
  for (const auto& d : platform.saveDialogs) {
    EXPECT_EQ(d.title, "Quorvane");
    EXPECT_EQ(d.filterName, "Rich Text Format");
    EXPECT_EQ(d.filterPattern, "*.rtf");
    EXPECT_EQ(d.defaultSuffix, "rtf");
    EXPECT_TRUE(d.confirmOverwrite);
    EXPECT_EQ(d.fileName, "");
  }
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(WindowTest, SaveWritesTheViewAsRtf) {
  QTemporaryDir dir;
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  const QString path = dir.filePath("reading.rtf");
  platform.saveNames = {path};
  w->picSave_Click();
  const QByteArray rtf = ReadAll(path);
  ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
  // The colour table of the RTF must hold the purple used in the view, not just the plain text.
  EXPECT_TRUE(rtf.contains("\\red128\\green0\\blue128"));
  EXPECT_TRUE(rtf.contains("Your Personal Month is: 5"));
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
  // The file name box is empty again at the next display.
  platform.saveNames = {path};
  w->cmdSave_Click();
  EXPECT_EQ(platform.saveDialogs.back().fileName, "");
  EXPECT_TRUE(platform.boxes.empty());
  // The second save replaced the first file, and neither of them left a temporary file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"reading.rtf"});
}

// Nothing has been calculated, and saving still writes an RTF file instead of refusing.
TEST_F(WindowTest, EmptyViewSavesAnRtfFileWithoutText) {
  QTemporaryDir dir;
  platform.saveNames = {dir.filePath("empty.rtf")};
  w->cmdSave_Click();
  const QByteArray rtf = ReadAll(dir.filePath("empty.rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_FALSE(rtf.contains("Your"));
}

// Makes a folder write-protected for as long as it lives. Root writes into a
// folder whatever its permissions say, but not into one marked immutable;
// where root may not mark it, the test runs as an ordinary user meanwhile (the
// saved user id keeps the way back), for whom the permissions hold.
class WriteProtected {
 public:
  // Tries the ways in turn and notes in how_ the one that worked, which is what the destructor
  // undoes. If none works, done() is false and the caller has to skip its test.
  explicit WriteProtected(const QString& folder) : folder_(folder) {
    if (getuid() != 0) {
      if (QFile::setPermissions(folder_, kReadOnly)) how_ = How::Permissions;
    } else if (SetImmutable(true)) {
      how_ = How::Immutable;
    } else if (QFile::setPermissions(folder_, kReadOnly | kReadOnlyForAll)) {
      // Its files stay writable: only the folder is to refuse.
      for (const QString& name : QDir(folder_).entryList(QDir::Files))
        QFile::setPermissions(folder_ + '/' + name, kAnyoneWrites);
      // Real and effective user change while the saved id stays 0, so the destructor can switch
      // back. The permissions are set before this, because afterwards the process no longer owns
      // the folder.
      if (setresuid(kNobody, kNobody, 0) == 0) how_ = How::AsUser;
    }
  }
  // The order matters: an ordinary user may not change root's folder, and an immutable folder
  // refuses new permissions. The owner's write permission comes back last, so that the temporary
  // folder can be deleted.
  ~WriteProtected() {
    if (how_ == How::AsUser) setresuid(0, 0, 0);
    if (how_ == How::Immutable) SetImmutable(false);
    QFile::setPermissions(folder_, kReadOnly | QFileDevice::WriteOwner);
  }
  // A copy would lift the protection at its own end while the first object still relies on it.
  WriteProtected(const WriteProtected&) = delete;
  WriteProtected& operator=(const WriteProtected&) = delete;
  bool done() const { return how_ != How::Not; }

 private:
  enum class How { Not, Permissions, Immutable, AsUser };
  static constexpr uid_t kNobody = 65534;
  // On a folder the execute permission is the right to enter it; without it the files inside could
  // not even be looked up.
  static constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  static constexpr auto kReadOnlyForAll = QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther;
  static constexpr auto kAnyoneWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther;
  // Changes one flag and keeps the others, which is why the present flags are read first. Gives
  // false if the folder cannot be opened, the file system has no such flags or the right to set
  // them is missing.
  bool SetImmutable(bool on) {
    const int fd = open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Skipped when the flags could not be read, since flags then does not hold the folder's real
    // ones.
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
  }
  QString folder_;
  How how_ = How::Not;
};

// A long reading in the view and an earlier report in a folder of its own.
class SaveFailure : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("kept.rtf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier report");
    f.close();
    Fill("JOHN", "", "SMITH", "29", "March", "1999");
    w->cmdNext_Click();
    // The reading has to be long: its RTF must exceed the 4096 bytes that the test of a failing
    // write allows.
    w->TV_NodeClick(w->Node(27));
  }
  // Saves to each of the paths in turn: a refused one opens the dialog again,
  // and the dialog is cancelled once they are used up.
  void Save(const QStringList& targets) {
    // Replaces names left from an earlier save. With one refused path the dialog opens twice: once
    // for the path and once to be cancelled.
    platform.saveNames.assign(targets.begin(), targets.end());
    w->cmdSave_Click();
  }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
  // The one box shown: its text, and that it is an OK box with the title.
  QString OnlyBox(Platform::Icon icon) const {
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The check
    // for an empty list then keeps front() from reading a box that is not there.
    EXPECT_EQ(platform.boxes.size(), 1u);
    if (platform.boxes.empty()) return {};
    const auto& box = platform.boxes.front();
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, Platform::Buttons::Ok);
    EXPECT_EQ(box.caption, "Quorvane");
    return box.text;
  }
  QTemporaryDir dir;
  QString path;
};

// A path that the dialog must refuse, how to bring that about, and the reason expected in the
// message.
struct RefusalCase {
  const char* name;
  const char* file;  // in the test's folder; "kept.rtf" is the earlier report
  enum { ReadOnlyFile, WriteProtectedFolder, Nothing } make;
  const char* reason;
};
// GoogleTest finds this by the parameter's type and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
class SaveRefusal : public SaveFailure, public testing::WithParamInterface<RefusalCase> {};
// The dialog refuses the path with a message naming it, then opens again on
// it; nothing is written.
TEST_P(SaveRefusal, ShowsWhyAndOpensTheDialogAgain) {
  const auto& c = GetParam();
  const QString target = dir.filePath(c.file);
  // Optional, because some cases need no protection and because it has to end before the checks on
  // the folder. WriteProtected can be neither copied nor moved, so emplace builds it in place.
  std::optional<WriteProtected> guard;
  if (c.make == RefusalCase::ReadOnlyFile) {
    // There is no skip for root here: the refusal is expected from the permissions of the file,
    // whoever runs the test.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  }
  if (c.make == RefusalCase::WriteProtectedFolder) {
    guard.emplace(dir.path());
    if (!guard->done())
      GTEST_SKIP() << "root, and neither can the folder be marked immutable nor can the test "
                      "run as another user here";
  }
  Save({target});
  EXPECT_EQ(OnlyBox(Platform::Icon::Exclamation), target + "\n" + c.reason);
  ASSERT_EQ(platform.saveDialogs.size(), 2u);
  EXPECT_EQ(platform.saveDialogs[0].fileName, "");
  // The second dialog starts with the refused path, so the user can correct it instead of typing
  // it again.
  EXPECT_EQ(platform.saveDialogs[1].fileName, target);
  // Ends the protection, and with it a change of user, before the folder is read back.
  guard.reset();
  EXPECT_EQ(ReadAll(path), "earlier report");
  EXPECT_EQ(Files(), QStringList{"kept.rtf"});
  // The save must not create the folder that it found missing.
  EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}
// In the last case the file itself is writable and the folder is not, and the message has to blame
// the folder. The names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveRefusal,
    testing::Values(RefusalCase{"ReadOnlyFile", "kept.rtf", RefusalCase::ReadOnlyFile,
                                "The file is read-only."},
                    RefusalCase{"MissingFolder", "missing/x.rtf", RefusalCase::Nothing,
                                "The folder does not exist."},
                    RefusalCase{"WriteProtectedFolder", "new.rtf",
                                RefusalCase::WriteProtectedFolder,
                                "The folder is write-protected."},
                    RefusalCase{"FileInWriteProtectedFolder", "kept.rtf",
                                RefusalCase::WriteProtectedFolder,
                                "The folder is write-protected."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFailure, AfterARefusalAnotherPathIsSaved) {
  const QString other = dir.filePath("other.rtf");
  // The first path is refused with a box and the second is saved, which ends the asking: two
  // dialogs and one box.
  Save({dir.filePath("missing/x.rtf"), other});
  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.saveDialogs.size(), 2u);
  EXPECT_TRUE(ReadAll(other).startsWith("{\\rtf1"));
  EXPECT_EQ(ReadAll(path), "earlier report");
}

// A file size limit makes the write fail midway, as a full disk does.
TEST_F(SaveFailure, WriteFailingMidwayIsReportedAndKeepsTheFile) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default this signal ends the process. When it is ignored, the write that passes the limit
  // fails with EFBIG, which the program can report.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Lowers the soft limit alone. The hard limit stays, so the old value can be set again without
  // special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Save({path});
  // The limit holds for the whole process, so it is lifted right after the save, before anything
  // else has to write.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(OnlyBox(Platform::Icon::Critical),
            path + "\nThe reading was not saved: " + QString::fromLocal8Bit(strerror(EFBIG)));
  // Unlike a refused path, a failed write does not open the dialog again.
  EXPECT_EQ(platform.saveDialogs.size(), 1u);
  EXPECT_EQ(ReadAll(path), "earlier report");
  // The half-written data must not stay behind as a second file, just as it must not replace the
  // earlier report.
  EXPECT_EQ(Files(), QStringList{"kept.rtf"});
  // Without the limit the same save replaces the file, silently.
  platform.boxes.clear();
  Save({path});
  EXPECT_TRUE(ReadAll(path).startsWith("{\\rtf1"));
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(SaveFailure, FileThatCannotBeCreatedIsReported) {
  // With the suffix the name has 304 characters, more than the 255 bytes that common Linux file
  // systems allow. The folder exists and is writable, so the path passes the dialog's checks and
  // fails when the file is created.
  const QString target = dir.filePath(QString(300, 'n') + ".rtf");
  Save({target});
  EXPECT_TRUE(
      OnlyBox(Platform::Icon::Critical).startsWith(target + "\nThe reading was not saved: "));
  EXPECT_EQ(Files(), QStringList{"kept.rtf"});
}

TEST_F(WindowTest, PrintTakesTheWholeContentAndEmptiesTheSelection) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  w->cmdNext_Click();
  // Selects characters 3 to 9, to show that printing takes the whole document and not the
  // selection.
  QTextCursor c = w->RTB->textCursor();
  c.setPosition(3);
  c.setPosition(10, QTextCursor::KeepAnchor);
  w->RTB->setTextCursor(c);
  w->picPrint_Click();
  ASSERT_EQ(platform.printed.size(), 1);
  EXPECT_EQ(platform.printed[0], w->RTB->toPlainText());
  EXPECT_FALSE(w->RTB->textCursor().hasSelection());
  // Without a printer the click prints nothing and shows no message.
  platform.hasPrinter = false;
  w->cmdPrint_Click();
  EXPECT_EQ(platform.printed.size(), 1);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(WindowTest, ClipboardGuard) {
  struct Event {
    const char* name;
    std::function<void()> raise;
  };
  QWidget* viewport = w->RTB->viewport();
  // The order counts: the release belongs to the press before it, and the list runs from top to
  // bottom.
  const Event events[] = {
      {"change", [&] { w->ShowTopicReading(*FindTopic("Personal Day")); }},
      {"mouse down", [&] { QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5)); }},
      {"mouse up", [&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, 5)); }},
      {"mouse move", [&] { QTest::mouseMove(viewport, QPoint(20, 20)); }},
      {"handlers",
       [&] {
         w->RTB_Change();
         w->RTB_Click();
         w->RTB_MouseDown();
         w->RTB_MouseMove();
         w->RTB_MouseUp();
       }},
  };
  for (const Event& e : events) {
    const int before = platform.clipboardClears;
    e.raise();
    // More than before, not exactly one more, because a single real event may reach several
    // handlers. The direct call below is held to exactly one.
    EXPECT_GT(platform.clipboardClears, before) << e.name;
  }
  const int before = platform.clipboardClears;
  w->RTB_MouseUp();
  EXPECT_EQ(platform.clipboardClears, before + 1);
}

TEST_F(WindowTest, LinksAndMenus) {
  // Expected addresses are built from SiteAddress(), so a change of site needs no change here.
  const QString base = SiteAddress();
  struct Case {
    const char* name;
    std::function<void()> act;
    QString address;  // empty: nothing opens
  };
  // The entries with an empty address are clicks that must open nothing, such as an index that has
  // no link.
  const Case cases[] = {
      {"lblHelp 0", [&] { w->lblHelp_Click(0); }, base + "/quorvane-help/"},
      {"lblHelp 1", [&] { w->lblHelp_Click(1); }, base},
      {"lblHelp 5", [&] { w->lblHelp_Click(5); }, ""},
      {"lblAbout", [&] { w->lblAbout_Click(2); }, ""},
      {"hot spot", [&] { w->lblHyperlink_Click(1); }, base},
      {"mnuOnline", [&] { w->mnuOnline->trigger(); }, base + "/quorvane-help/"},
      {"mnuVisit", [&] { w->mnuVisit->trigger(); }, base},
      {"picHelp", [&] { w->picHelp_Click(); }, base + "/quorvane-help/"},
  };
  for (const Case& c : cases) {
    // The fake keeps adding to this list, so without the clearing a case would see the addresses
    // of those before it.
    platform.opened.clear();
    c.act();
    EXPECT_EQ(platform.opened, c.address.isEmpty() ? QStringList() : QStringList{c.address})
        << c.name;
  }
  for (ClickLabel* l : {w->lblHelp0, w->lblHelp1, w->lblAbout2}) {
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 199, 6));
    EXPECT_EQ(l->cursor().shape(), Qt::BitmapCursor);
  }
  EXPECT_EQ(w->lblHelp0->toolTip(), "Click To Go To Online Help");
  EXPECT_EQ(w->lblHelp1->toolTip(), "Click To Visit Us Online");
  EXPECT_EQ(w->lblAbout2->toolTip(), "About Software");
  EXPECT_EQ(w->lblHyperlink->geometry(), QRect(440, 413, 169, 17));
  // A real click on the link label opens the help.
  platform.opened.clear();
  QTest::mouseClick(w->lblHelp0, Qt::LeftButton);
  EXPECT_EQ(platform.opened, QStringList{base + "/quorvane-help/"});
}

TEST_F(WindowTest, AboutSoftwareMenuShowsTheHelpPageOnly) {
  // The menu brings the help page to the front but must leave the current node of the tree alone.
  QTreeWidgetItem* before = w->TV->currentItem();
  w->mnuAbout->trigger();
  EXPECT_EQ(FrontPage(), w->Picture3);
  EXPECT_EQ(w->TV->currentItem(), before);
  // The ampersand marks the key that opens an entry, so these texts fix the keyboard access as
  // well: x for "E&xit".
  EXPECT_EQ(w->mnuFile->title(), "&File");
  EXPECT_EQ(w->mnuExit->text(), "E&xit");
  EXPECT_EQ(w->mnuHelp->title(), "&Help");
  EXPECT_EQ(w->mnuOnline->text(), "&Online Help");
  EXPECT_EQ(w->mnuVisit->text(), "&Visit Us Online");
  EXPECT_EQ(w->mnuAbout->text(), "&About Software");
}

TEST_F(WindowTest, PictureButtonsStartNormal) {
  // Normal pictures have the odd numbers, and the hover picture of a button is the next one: 3 and
  // 4 for Help.
  struct B {
    PictureButton* button;
    int normal;
    const char* tip;
  };
  const B buttons[] = {{w->picExit, 1, "Exit"},
                       {w->picHelp, 3, "Help"},
                       {w->picPrint, 5, ""},
                       {w->picProceed, 7, ""},
                       {w->picSave, 9, ""}};
  for (const B& b : buttons) {
    // Equal cache keys mean the very picture from the list, where comparing sizes would also pass
    // a lookalike.
    EXPECT_EQ(b.button->pixmap().cacheKey(), w->IMG.Picture(b.normal).cacheKey());
    EXPECT_FALSE(b.button->pixmap().isNull());
    EXPECT_EQ(b.button->size(), b.button->pixmap().size());
    EXPECT_EQ(b.button->toolTip(), b.tip);
    EXPECT_EQ(b.button->cursor().shape(), Qt::BitmapCursor);
  }
  const QStringList keys = {"exit",  "exit-hyper",  "help",    "help-hyper",
                            "print", "print-hyper", "proceed", "proceed-hyper",
                            "save",  "save-hyper"};
  // Pictures are numbered from 1 and the list of keys from 0, hence i - 1.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(w->IMG.Key(i), keys[i - 1]);
  EXPECT_EQ(w->IMG.Picture(1).size(), QSize(44, 39));
  EXPECT_EQ(w->IMG.Picture(9).size(), QSize(84, 26));
}

// A position in twips, and whether it still counts as over the button. At 15 twips to the pixel,
// 660 x 585 is 44 x 39 pixels.
struct HoverCase {
  const char* name;
  float x, y;
  bool inside;
};
class Hover : public WindowTest, public testing::WithParamInterface<HoverCase> {};
// picHelp is 660 x 585 twips.
TEST_P(Hover, EdgesCountAsInside) {
  const auto& c = GetParam();
  w->picHelp_MouseMove(0, 0, 300, 300);  // into Hover first
  ASSERT_EQ(QWidget::mouseGrabber(), w->picHelp);
  w->picHelp_MouseMove(1, 4, c.x, c.y);
  // Inside, the button keeps the mouse and shows picture 4; outside, it lets go and shows picture
  // 3. Both must change together.
  EXPECT_EQ(QWidget::mouseGrabber() == w->picHelp, c.inside);
  EXPECT_EQ(w->picHelp->pixmap().cacheKey(), w->IMG.Picture(c.inside ? 4 : 3).cacheKey());
  // In the cases that end inside, the button still holds the mouse and would keep it beyond this
  // test.
  w->picHelp->releaseMouse();
}
INSTANTIATE_TEST_SUITE_P(Buttons, Hover,
                         testing::Values(HoverCase{"Middle", 330, 290, true},
                                         HoverCase{"LeftEdge", 0, 100, true},
                                         HoverCase{"TopEdge", 100, 0, true},
                                         HoverCase{"RightEdge", 660, 100, true},
                                         HoverCase{"BottomEdge", 100, 585, true},
                                         HoverCase{"LeftOutside", -0.5f, 100, false},
                                         HoverCase{"TopOutside", 100, -1, false},
                                         HoverCase{"RightOutside", 660.5f, 100, false},
                                         HoverCase{"BottomOutside", 100, 586, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, HoverTransitions) {
  // Normal to Hover: capture, then the hover picture.
  w->picHelp_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(QWidget::mouseGrabber(), w->picHelp);
  // A second move inside sets nothing: a picture put there meanwhile stays.
  w->picHelp->setPixmap(w->IMG.Picture(1));
  w->picHelp_MouseMove(0, 0, 20, 20);
  EXPECT_EQ(w->picHelp->pixmap().cacheKey(), w->IMG.Picture(1).cacheKey());
  // From Help straight onto Exit: Help turns normal first, then Exit hovers.
  w->picHelp_MouseMove(0, 0, 900, 50);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(w->picHelp->pixmap().cacheKey(), w->IMG.Picture(3).cacheKey());
  w->picExit_MouseMove(0, 0, 15, 50);
  EXPECT_EQ(QWidget::mouseGrabber(), w->picExit);
  EXPECT_EQ(w->picExit->pixmap().cacheKey(), w->IMG.Picture(2).cacheKey());
  // Each button with its own pictures.
  w->picExit_MouseMove(0, 0, -1, 0);
  // The number is that of the hover picture, and the normal one is one less: 6 and 5 for Print.
  // The second move, with y at -5, leaves over the top edge.
  for (auto [move, button, hover] : {std::tuple{&frmMain::picPrint_MouseMove, w->picPrint, 6},
                                     std::tuple{&frmMain::picProceed_MouseMove, w->picProceed, 8},
                                     std::tuple{&frmMain::picSave_MouseMove, w->picSave, 10}}) {
    (w.get()->*move)(0, 0, 5, 5);
    EXPECT_EQ(button->pixmap().cacheKey(), w->IMG.Picture(hover).cacheKey());
    (w.get()->*move)(0, 0, 5, -5);
    EXPECT_EQ(button->pixmap().cacheKey(), w->IMG.Picture(hover - 1).cacheKey());
  }
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(WindowTest, RealMouseMovesDriveTheHover) {
  QTest::mouseMove(w->picSave->parentWidget(), w->picSave->geometry().center());
  w->Picture2->raise();
  // Sent straight to the button, so it arrives at once whatever the pointer is over. Positions
  // here are in pixels: 10, 10 lies on the 84 x 26 picture and 200, 10 to the right of it.
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), w->picSave->mapToGlobal(QPointF(10, 10)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->picSave, &move);
  EXPECT_EQ(QWidget::mouseGrabber(), w->picSave);
  QMouseEvent away(QEvent::MouseMove, QPointF(200, 10), w->picSave->mapToGlobal(QPointF(200, 10)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->picSave, &away);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(w->picSave->pixmap().cacheKey(), w->IMG.Picture(9).cacheKey());
}

// Moves and clicks through the window, as the platform delivers them: to the
// widget under the pointer, or to the one that holds the capture.
namespace {
// The middle of a control in the window's coordinates, which the mouse functions need when they
// are given the window and not the control.
QPoint Middle(frmMain& w, QWidget* control) { return control->mapTo(&w, control->rect().center()); }
// Onto a control from a point beside it, so that the move is a move.
void MoveOnto(frmMain& w, QWidget* control) {
  // Starts a full height above the middle, which is half a height above the control's upper edge.
  QTest::mouseMove(w.windowHandle(), Middle(w, control) - QPoint(0, control->height()));
  QTest::mouseMove(w.windowHandle(), Middle(w, control));
}
void ClickAt(frmMain& w, QPoint at) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at); }
}  // namespace

TEST_F(WindowTest, SaveAnswersAClickRightAfterProceedAtTheSamePlace) {
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  const QPoint at = Middle(*w, w->picProceed);
  // The whole test rests on this: both buttons must lie at the same place, or the second click
  // would prove nothing.
  ASSERT_EQ(at, Middle(*w, w->picSave));
  MoveOnto(*w, w->picProceed);
  ASSERT_EQ(QWidget::mouseGrabber(), w->picProceed);
  // The click brings up the reading page over Proceed. If Proceed kept the mouse, the next click
  // at this place would go to the covered button and not to Save.
  ClickAt(*w, at);
  ASSERT_EQ(FrontPage(), w->Picture2);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // Proceed keeps its hover picture under the reading page.
  EXPECT_EQ(w->picProceed->pixmap().cacheKey(), w->IMG.Picture(8).cacheKey());
  const QString reading = w->RTB->toPlainText();
  ClickAt(*w, at);
  // One dialog shows that the second click reached Save. No file name is scripted, so it is
  // cancelled.
  EXPECT_EQ(platform.saveDialogs.size(), 1u);
  EXPECT_EQ(w->RTB->toPlainText(), reading);
  // The next move over Save starts its hover as before.
  QTest::mouseMove(w->windowHandle(), at + QPoint(1, 0));
  EXPECT_EQ(QWidget::mouseGrabber(), w->picSave);
  EXPECT_EQ(w->picSave->pixmap().cacheKey(), w->IMG.Picture(10).cacheKey());
}

struct CoverCase {
  const char* name;
  // Pointers to members, because the cases are set up before any test has built its window.
  QWidget* frmMain::*front;  // the page in front while hovering
  PictureButton* frmMain::*button;
  void (*act)(frmMain&);  // raises a page without the mouse
  // Whether the page raised by act covers the button, so that its hold on the mouse must end.
  bool ends;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
class CaptureUnderPage : public WindowTest, public testing::WithParamInterface<CoverCase> {};
TEST_P(CaptureUnderPage, EndsOnlyWhenThePageCoversTheButton) {
  const auto& c = GetParam();
  Fill("JOHN", "", "SMITH", "29", "March", "1999");
  (w.get()->*c.front)->raise();
  PictureButton* button = w.get()->*c.button;
  MoveOnto(*w, button);
  ASSERT_EQ(QWidget::mouseGrabber(), button);
  c.act(*w);
  // Checks both directions: a covered button must have let go, and one still visible must have
  // kept the mouse.
  EXPECT_EQ(QWidget::mouseGrabber() == button, !c.ends);
  button->releaseMouse();
}
// The two cases with false change or raise a page without covering the button. They would fail if
// the capture were dropped at every change of page.
INSTANTIATE_TEST_SUITE_P(
    Buttons, CaptureUnderPage,
    testing::Values(CoverCase{"SaveUnderHelpPage", &frmMain::Picture2, &frmMain::picSave,
                              [](frmMain& w) { w.TV_NodeClick(w.Node(28)); }, true},
                    CoverCase{"PrintUnderInputPage", &frmMain::Picture2, &frmMain::picPrint,
                              [](frmMain& w) { w.TV_NodeClick(w.Node(3)); }, true},
                    CoverCase{"ProceedUnderReadingPage", &frmMain::Picture1, &frmMain::picProceed,
                              [](frmMain& w) { w.cmdNext_Click(); }, true},
                    CoverCase{"ExitBesideThePages", &frmMain::Picture1, &frmMain::picExit,
                              [](frmMain& w) { w.mnuAbout->trigger(); }, false},
                    CoverCase{"ProceedStillInFront", &frmMain::Picture1, &frmMain::picProceed,
                              [](frmMain& w) { w.TV_NodeClick(w.Node(2)); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever opens a modal window over the main window takes the mouse from a
// hovered button, which keeps its hover picture.
TEST_F(WindowTest, CaptureEndsWhenAModalWindowOpens) {
  for (auto [move, button, hover] : {std::tuple{&frmMain::picExit_MouseMove, w->picExit, 2},
                                     std::tuple{&frmMain::picSave_MouseMove, w->picSave, 10}}) {
    (w.get()->*move)(0, 0, 5, 5);
    ASSERT_EQ(QWidget::mouseGrabber(), button);
    QMessageBox box(QMessageBox::Warning, "Quorvane", "?", QMessageBox::Ok, w.get());
    // Set by hand, because show() does not make the box modal by itself. exec() would, but it
    // would also wait for a user.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << button->objectName().toStdString();
    // The box goes out of scope at the end of each pass, so the next button starts without a modal
    // window in front.
    EXPECT_EQ(button->pixmap().cacheKey(), w->IMG.Picture(hover).cacheKey());
  }
}

TEST_F(WindowTest, HiddenButtonKeepsNoCapture) {
  w->picHelp_MouseMove(0, 0, 5, 5);
  ASSERT_EQ(QWidget::mouseGrabber(), w->picHelp);
  // Hides the parent and not the button itself, so the button has to notice that it went out of
  // sight with its page. Still holding the mouse, it would swallow the clicks meant for others.
  w->picMain->hide();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The view offers no menu of its own: its Copy would pass the guard.
TEST_F(WindowTest, ReadingViewHasNoContextMenu) {
  w->Picture2->raise();
  bool menu = false;
  // A context menu usually runs an event loop of its own and would block the test. The timer fires
  // inside that loop, notes the menu and closes it.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menu = true;
      popup->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                          w->RTB->viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(w->RTB->viewport(), &event);
  // Without a menu the timer has not fired yet, and it fires here. It must do so before the test
  // ends, since it refers to the local variable menu.
  QApplication::processEvents();
  EXPECT_FALSE(menu);
}

// A selection made with keys goes no further than the view: the primary
// selection is emptied after every key, the clipboard is left to the copy.
TEST_F(WindowTest, KeysInTheViewDropItsPrimarySelection) {
  w->txtFirstName->setText("Ada");
  w->txtLastName->setText("Lovelace");
  w->cmdNext_Click();
  // Counted after the reading is shown, because a change of the view clears the clipboard too.
  const int clipboardClears = platform.clipboardClears;
  QTest::keyClick(w->RTB, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w->RTB, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(w->RTB->textCursor().hasSelection());
  EXPECT_GT(platform.ownSelectionClears, 0);
  // Clearing the clipboard after a key would wipe out what the copy had just put there, so this
  // count must not move, while the selection itself stays in the view.
  EXPECT_EQ(platform.clipboardClears, clipboardClears);
}
