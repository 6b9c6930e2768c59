// Picture buttons, link labels and menus.
#include <QEvent>

#include "frmMain.h"
#include "platform.h"
#include "webpages.h"

void frmMain::TrackButtonHover(PictureButton* button, float x, float y, int normalPicture,
                               int hoverPicture) {
  const float w = static_cast<float>(button->width() * 15);
  const float h = static_cast<float>(button->height() * 15);
  // The edges count as inside.
  const bool outside = x < 0 || x > w || y < 0 || y > h;
  if (outside) {
    button->releaseMouse();
    button->setPixmap(IMG.Picture(normalPicture));
  } else if (QWidget::mouseGrabber() != button) {
    button->grabMouse();
    button->setPixmap(IMG.Picture(hoverPicture));
  }
}

// The capture exists only to see the pointer leave a button the user is
// looking at. Once a modal window blocks the main window, or a page is raised
// over the button, it would swallow clicks meant for what now shows there, so
// it ends; the button keeps its picture until the pointer next moves over it.
void frmMain::EndHiddenCapture(bool blocked) {
  auto* button = qobject_cast<PictureButton*>(QWidget::mouseGrabber());
  if (!button || button->window() != this) return;
  const QPoint middle = button->mapTo(this, button->rect().center());
  if (blocked || childAt(middle) != button) button->releaseMouse();
}

bool frmMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) EndHiddenCapture(true);
  return QMainWindow::event(event);
}

void frmMain::picExit_MouseMove(int, int, float x, float y) {
  TrackButtonHover(picExit, x, y, 1, 2);
}
void frmMain::picHelp_MouseMove(int, int, float x, float y) {
  TrackButtonHover(picHelp, x, y, 3, 4);
}
void frmMain::picPrint_MouseMove(int, int, float x, float y) {
  TrackButtonHover(picPrint, x, y, 5, 6);
}
void frmMain::picProceed_MouseMove(int, int, float x, float y) {
  TrackButtonHover(picProceed, x, y, 7, 8);
}
void frmMain::picSave_MouseMove(int, int, float x, float y) {
  TrackButtonHover(picSave, x, y, 9, 10);
}

void frmMain::picExit_Click() {
  const auto answer =
      platform_.MessageBox(this, QStringLiteral("Are You Sure You Want to Exit Quorvane?"),
                           Platform::Buttons::YesNo, Platform::Icon::Exclamation, kAppTitle);
  if (answer == Platform::Answer::Yes) close();
}

void frmMain::picHelp_Click() { OpenOnlineHelp(platform_); }
void frmMain::picPrint_Click() { cmdPrint_Click(); }
void frmMain::picProceed_Click() { cmdNext_Click(); }
void frmMain::picSave_Click() { cmdSave_Click(); }

void frmMain::lblHelp_Click(int index) {
  if (index == 0) OpenOnlineHelp(platform_);
  if (index == 1) OpenHomePage(platform_);
}

// "About Software" on the help page only looks like a link: the help page it
// would show is already in front.
void frmMain::lblAbout_Click(int) {}

void frmMain::lblHyperlink_Click(int) { OpenHomePage(platform_); }

void frmMain::mnuExit_Click() { close(); }
void frmMain::mnuOnline_Click() { OpenOnlineHelp(platform_); }
void frmMain::mnuVisit_Click() { OpenHomePage(platform_); }

void frmMain::mnuAbout_Click() {
  picMain->raise();
  Picture3->raise();
}
