// The rest of start-up: the update reminder, at most once every 15 days.
#include <QDate>

#include "frmMain.h"
#include "platform.h"
#include "webpages.h"

namespace {

const QString kLastUpdate = QStringLiteral("LastUpdate");
constexpr qint64 kReminderDays = 15;

}  // namespace

void frmMain::RunStartup() {
  const QString stored = platform_.ReadSetting(kLastUpdate);
  if (stored.isEmpty()) {
    platform_.WriteSetting(kLastUpdate, platform_.Today().toString(Qt::ISODate));
  } else {
    const QDate today = platform_.Today();
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    // A text that is no date counts as a date long past.
    const bool due = !last.isValid() || qAbs(last.daysTo(today)) >= kReminderDays;
    if (due) {
      const auto answer =
          platform_.MessageBox(nullptr, QStringLiteral("Do You Wish To Update The Software ?"),
                               Platform::Buttons::YesNo, Platform::Icon::Exclamation, kAppTitle);
      if (answer == Platform::Answer::Yes) OpenTryUsPage(platform_);
      platform_.WriteSetting(kLastUpdate, today.toString(Qt::ISODate));
    }
  }
  picMain->raise();
}
