/*
 * Builds the application, platform and window in that order, since the window keeps a reference to
 * the platform, and runs the event loop only if loading succeeds.
 */
#include <QApplication>

#include "frmMain.h"
#include "qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvane"));
  QApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QtPlatform platform;
  frmMain window(platform);
  if (!window.Form_Load()) return 0;
  window.show();
  return app.exec();
}
