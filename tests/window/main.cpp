#include <gtest/gtest.h>

#include <QApplication>

// Window tests run headless unless the caller names a platform, for example
// QT_QPA_PLATFORM=xcb to watch them on a display; each test builds its own
// widgets.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
