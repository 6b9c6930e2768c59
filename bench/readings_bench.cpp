// The comprehensive reading written into the real view, beside inserting the
// same characters into the same view in one call.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "frmMain.h"
#include "platform.h"

namespace {

class QuietPlatform : public Platform {
 public:
  Answer MessageBox(QWidget*, const QString&, Buttons, Icon, const QString&) override {
    return Answer::Yes;
  }
  bool OpenUrl(const QString&) override { return true; }
  QString ReadSetting(const QString&) override { return QDate(2024, 10, 15).toString(Qt::ISODate); }
  void WriteSetting(const QString&, const QString&) override {}
  void ClearClipboard() override {}
  void ClearOwnSelection() override {}
  QString SaveFileName(QWidget*, const SaveDialog&) override { return {}; }
  bool PrintOnDefaultPrinter(const QTextDocument&) override { return false; }
  bool AnotherInstanceRunning() override { return false; }
  QDate Today() override { return QDate(2024, 10, 15); }
};

struct Fixture {
  QuietPlatform platform;
  frmMain window{platform};
  QString plain;
  Fixture() {
    window.Form_Load();
    window.txtFirstName->setText(QStringLiteral("MARY ANNE"));
    window.txtMiddleName->setText(QStringLiteral("LOUISE"));
    window.txtLastName->setText(QStringLiteral("O'CONNELL"));
    window.cboDate->setCurrentText(QStringLiteral("29"));
    window.cboMonth->setCurrentText(QStringLiteral("March"));
    window.cboYear->setCurrentText(QStringLiteral("1999"));
    window.cmdNext_Click();
    window.ShowComprehensiveReading();
    plain = window.RTB->toPlainText();
  }
  void Reading() { window.ShowComprehensiveReading(); }
  void OneInsert() {
    window.RTB->clear();
    window.RTB->textCursor().insertText(plain);
  }
};

Fixture* fixture = nullptr;

void ComprehensiveReading(benchmark::State& state) {
  for (auto _ : state) fixture->Reading();
  state.counters["chars"] = static_cast<double>(fixture->plain.size());
}
BENCHMARK(ComprehensiveReading)->Unit(benchmark::kMicrosecond);

void SameCharactersInOneInsert(benchmark::State& state) {
  for (auto _ : state) fixture->OneInsert();
}
BENCHMARK(SameCharactersInOneInsert)->Unit(benchmark::kMicrosecond);

template <typename F>
double MedianMicros(F&& f, int runs) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    f();
    t.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double reading = MedianMicros([&] { f.Reading(); }, 15);
  const double insert = MedianMicros([&] { f.OneInsert(); }, 15);
  std::printf("comprehensive reading %.0f us, one insert %.0f us, ratio %.2f\n", reading, insert,
              reading / insert);
  return 0;
}
