/*
 * Carries out the program's requests to the desktop through Qt classes. Settings, dialogs and
 * printers are built for one call and dropped when it returns. The instance test alone leaves
 * state behind: it keeps its lock file object in lock_ for as long as this object lives. Dialogs
 * run modally and return once the user has answered.
 */
#include "qt_platform.h"

#include <unistd.h>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

namespace {

// QSettings cannot be copied; returning the temporary directly builds it in the caller's variable.
QSettings Settings() { return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane")); }

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

Platform::Answer QtPlatform::MessageBox(QWidget* parent, const QString& text, Buttons buttons,
                                        Icon icon, const QString& caption) {
  QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Warning, caption,
                  text, QMessageBox::NoButton, parent);
  if (buttons == Buttons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  // Closing a Yes/No box without choosing counts as No, because Qt takes the No button as the
  // escape button here.
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtPlatform::OpenUrl(const QString& address) {
  return QDesktopServices::openUrl(QUrl(address));
}

QString QtPlatform::ReadSetting(const QString& name) {
  auto settings = Settings();
  return settings.value(name).toString();
}

void QtPlatform::WriteSetting(const QString& name, const QString& value) {
  auto settings = Settings();
  // The value reaches permanent storage at the latest when the local settings object is destroyed
  // on return.
  settings.setValue(name, value);
}

// On X the text selected with the mouse is also a selection any program can
// paste with a middle click, so that one is emptied too.
void QtPlatform::ClearClipboard() {
  auto* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  clipboard->clear(QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
}

void QtPlatform::ClearOwnSelection() {
  auto* clipboard = QGuiApplication::clipboard();
  if (clipboard && clipboard->supportsSelection() && clipboard->ownsSelection())
    clipboard->clear(QClipboard::Selection);
}

QString QtPlatform::SaveFileName(QWidget* parent, const SaveDialog& s) {
  QFileDialog dialog(parent, s.title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Gives the form Qt expects, such as "Rich Text Format (*.rtf)".
  dialog.setNameFilter(s.filterName + QStringLiteral(" (") + s.filterPattern + QLatin1Char(')'));
  dialog.setDefaultSuffix(s.defaultSuffix);
  // Qt's option is phrased as a negative, hence the inversion.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !s.confirmOverwrite);
  dialog.selectFile(s.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtPlatform::PrintOnDefaultPrinter(const QTextDocument& document) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  document.print(&printer);
  // The state is read after printing, so an error met while printing also gives false.
  return printer.printerState() != QPrinter::Error;
}

bool QtPlatform::AnotherInstanceRunning() {
  // A lock file that names its holder: a holder that crashed or was killed
  // leaves a stale lock, which the next start takes over.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QString name = QStringLiteral("quorvane.lock");
  if (folder.isEmpty()) {
    folder = QDir::tempPath();
    // The temporary folder can be shared between users, so the user id goes into the name: user
    // 1000 gets quorvane-1000.lock.
    name = QStringLiteral("quorvane-%1.lock").arg(getuid());
  }
  lock_ = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name);
  // Zero turns off expiry by age, so an instance that has run for hours still holds its lock.
  lock_->setStaleLockTime(0);
  // Does not wait. On success lock_ stays set, which holds the lock until this object is
  // destroyed.
  if (lock_->tryLock(0)) return false;
  lock_.reset();
  return true;
}

QDate QtPlatform::Today() { return QDate::currentDate(); }
