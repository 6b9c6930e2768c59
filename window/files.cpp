// Saving and printing the reading view, and the clipboard guard.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextEdit>

#include "frmMain.h"
#include "platform.h"
#include "rtf.h"

void frmMain::cmdSave_Click() {
  Platform::SaveDialog dialog;
  dialog.filterName = QStringLiteral("Rich Text Format");
  dialog.filterPattern = QStringLiteral("*.rtf");
  dialog.defaultSuffix = QStringLiteral("rtf");
  dialog.confirmOverwrite = true;
  dialog.title = kAppTitle;
  dialog.fileName = QString();
  const QString path = platform_.SaveFileName(this, dialog);
  if (path.isEmpty()) return;
  // The folder must exist and a read-only file is refused, as the dialog
  // itself would; any failure ends the save without a message.
  const QFileInfo target(path);
  if (!target.absoluteDir().exists()) return;
  const auto writeBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  if (target.exists() && (!target.isWritable() || !(target.permissions() & writeBits))) return;
  // Written beside the target and renamed over it at the end: a save that
  // fails midway leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  const QByteArray rtf = DocumentToRtf(*RTB->document());
  if (file.write(rtf) != rtf.size()) {
    file.cancelWriting();
    return;
  }
  file.commit();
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
