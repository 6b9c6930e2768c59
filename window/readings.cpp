// The reading handlers: one topic's section, a topic reading, the
// comprehensive reading.
#include "frmMain.h"
#include "topics.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString Breaks(int n) { return kLineBreak.repeated(n); }

}  // namespace

// Adds to whatever view_ already holds; callers clear it first when they want a fresh page. The
// format is set here each time because Clear resets it.
void frmMain::AppendTopicSection(const TopicRow& row, const QString& ending) {
  view_.SetBold(true);
  view_.SetColor(kReadingColor);
  try {
    // The whole string is formed before Append is called, so a throw from ShownValue leaves no
    // half-written heading.
    view_.Append(QString::fromUtf16(row.heading) + ShownValue(row, engine) + Breaks(2));
  } catch (const CalcFailure&) {
    // A heading whose value cannot be formed is left out; the items follow.
  }
  view_.SetBold(false);
  for (std::size_t i = 0; i < row.items.size(); ++i) {
    const TopicRow::Item& item = row.items[i];
    // A single topic passes an empty ending; the comprehensive reading passes two breaks to part
    // its sections.
    const bool last = i + 1 == row.items.size();
    QString piece = item.prefix ? QString::fromUtf16(item.prefix) : QString();
    piece += ItemValue(item, engine);
    piece += last ? ending : Breaks(item.lineBreaks);
    view_.Append(piece);
  }
}

void frmMain::Run(void (modVelmora::*calc)()) {
  try {
    (engine.*calc)();
  } catch (const CalcFailure&) {
  }
}

void frmMain::ShowTopicReading(const TopicRow& row) {
  Run(row.calc);
  view_.Clear();
  AppendTopicSection(row, QString());
  Picture2->raise();
}

void frmMain::ShowComprehensiveReading() {
  view_.Clear();
  {
    // Clear comes before the batch, as it does not drop text still waiting in one. The inner scope
    // ends the batch, writing the remaining text before the page is raised.
    const ReadingView::Batch batch(view_);
    view_.SetBold(true);
    view_.SetColor(kReadingColor);
    view_.Append(QStringLiteral("Quorvane Comprehensive Reading") + Breaks(2));
    view_.SetBold(false);
    for (const TopicRow* row : EngineOrder()) {
      Run(row->calc);
      AppendTopicSection(*row, Breaks(2));
    }
  }
  Picture2->raise();
}
