// The smallest Qt window program: what start-up costs without any work of ours.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal Window"));
  window.resize(626, 458);
  window.show();
  return app.exec();
}
