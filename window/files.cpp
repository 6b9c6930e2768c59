// Saving and printing the reading view, and the clipboard guard.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>

#include "frmMain.h"
#include "platform.h"
#include "rtf.h"

namespace {

// Why the dialog turns a chosen path down, or empty when it takes it: the
// folder must exist, and neither the file nor its folder may be read-only.
// A file without any write permission counts as read-only even for a user
// whom the system would let write it.
QString SaveRefusal(const QString& path) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return QStringLiteral("The folder does not exist.");
  const auto writeBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  if (target.exists() && (!target.isWritable() || !(target.permissions() & writeBits)))
    return QStringLiteral("The file is read-only.");
  if (!folder.isWritable()) return QStringLiteral("The folder is write-protected.");
  return {};
}

// Writes the whole document as RTF; the reason when that failed. The file is
// written beside the target and renamed over it at the end, so a save that
// fails midway leaves an existing file as it was. Unbuffered, so that a
// failure carries the system's reason rather than a buffer's.
QString WriteRtf(const QString& path, const QTextDocument& document) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const QByteArray rtf = DocumentToRtf(document);
  // A short write says nothing; writing on brings out the system's reason.
  for (qint64 written = 0; written < rtf.size();) {
    const qint64 n = file.write(rtf.constData() + written, rtf.size() - written);
    if (n <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return reason;
    }
    written += n;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString SaveMessage(const QString& path, const QString& reason) {
  return QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

}  // namespace

void frmMain::cmdSave_Click() {
  Platform::SaveDialog dialog;
  dialog.filterName = QStringLiteral("Rich Text Format");
  dialog.filterPattern = QStringLiteral("*.rtf");
  dialog.defaultSuffix = QStringLiteral("rtf");
  dialog.confirmOverwrite = true;
  dialog.title = kAppTitle;
  dialog.fileName = QString();
  QString path;
  for (;;) {
    path = platform_.SaveFileName(this, dialog);
    if (path.isEmpty()) return;
    const QString refusal = SaveRefusal(path);
    if (refusal.isEmpty()) break;
    // Told why, the user picks again, starting from the path turned down.
    platform_.MessageBox(this, SaveMessage(path, refusal), Platform::Buttons::Ok,
                         Platform::Icon::Exclamation, kAppTitle);
    dialog.fileName = path;
  }
  const QString failure = WriteRtf(path, *RTB->document());
  if (!failure.isEmpty())
    platform_.MessageBox(this,
                         SaveMessage(path, QStringLiteral("The reading was not saved: ") + failure),
                         Platform::Buttons::Ok, Platform::Icon::Critical, kAppTitle);
}

void frmMain::cmdPrint_Click() {
  QTextCursor cursor = RTB->textCursor();
  cursor.clearSelection();
  RTB->setTextCursor(cursor);
  platform_.PrintOnDefaultPrinter(*RTB->document());
}

void frmMain::RTB_Change() { platform_.ClearClipboard(); }
void frmMain::RTB_Click() { platform_.ClearClipboard(); }
void frmMain::RTB_MouseDown() { platform_.ClearClipboard(); }
void frmMain::RTB_MouseMove() { platform_.ClearClipboard(); }
void frmMain::RTB_MouseUp() { platform_.ClearClipboard(); }
