#pragma once
// Everything that leaves the process goes through this seam: message boxes,
// the browser, the one per-user setting, the clipboard, the save dialog, the
// printer, the single-instance test and today's date. The program uses
// QtPlatform; tests use a fake that records calls and answers from a script.
#include <QDate>
#include <QString>

class QTextDocument;
class QWidget;

class Platform {
 public:
  enum class Buttons { Ok, YesNo };
  enum class Icon { Critical, Exclamation };
  enum class Answer { Ok, Yes, No };

  // The settings of the save dialog, set before each display.
  struct SaveDialog {
    QString title;
    QString filterName;     // "Rich Text Format"
    QString filterPattern;  // "*.rtf"
    QString defaultSuffix;  // appended to a name typed without an extension
    bool confirmOverwrite = true;
    QString fileName;  // shown in the name box
  };

  virtual ~Platform() = default;

  // A modal message box; Yes is the default button of a Yes/No box.
  virtual Answer MessageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon,
                            const QString& caption) = 0;
  // Opens an address in the default browser; false when it could not.
  virtual bool OpenUrl(const QString& address) = 0;
  // The per-user setting; empty when none is stored or it cannot be read.
  virtual QString ReadSetting(const QString& name) = 0;
  virtual void WriteSetting(const QString& name, const QString& value) = 0;
  virtual void ClearClipboard() = 0;
  // Empties the X primary selection when this program holds it, leaving the
  // clipboard and another program's selection alone.
  virtual void ClearOwnSelection() = 0;
  // The chosen full path, or empty when the user cancelled.
  virtual QString SaveFileName(QWidget* parent, const SaveDialog& settings) = 0;
  // Prints on the system's default printer without a dialog; false when
  // there is no printer or printing failed.
  virtual bool PrintOnDefaultPrinter(const QTextDocument& document) = 0;
  // True when another instance of the program already runs for this user.
  virtual bool AnotherInstanceRunning() = 0;
  virtual QDate Today() = 0;
};

// The application title: the caption of every message box.
inline const QString kAppTitle = QStringLiteral("Quorvane");
