/*
 * Lets window tests run without real dialogs, browser, clipboard, printer or clock. A test sets
 * the answers, file names, settings and date first, drives the window, then reads what was
 * recorded. Answers and file names are taken from the front of their queues. Records pile up for
 * the life of the object, so a test that looks twice clears them or compares counts.
 */
#pragma once
// Records every call that would leave the process and answers from a script.
#include <QStringList>
#include <QTextDocument>
#include <deque>
#include <map>

#include "platform.h"

class FakePlatform : public Platform {
 public:
  struct Box {
    QString text;
    Buttons buttons;
    Icon icon;
    QString caption;
  };

  // Answers for the next Yes/No boxes, in order; Yes when none is left.
  std::deque<Answer> answers;
  std::vector<Box> boxes;
  QStringList opened;
  std::map<QString, QString> settings;
  int settingWrites = 0;
  int clipboardClears = 0;
  int ownSelectionClears = 0;
  std::deque<QString> saveNames;  // empty string: the user cancels
  std::vector<SaveDialog> saveDialogs;
  bool hasPrinter = true;
  QStringList printed;  // plain text of each printed document
  bool anotherInstance = false;
  QDate today{2024, 10, 15};

  Answer MessageBox(QWidget*, const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    boxes.push_back({text, buttons, icon, caption});
    // An OK box takes nothing from the script, so answers lists replies to Yes/No boxes alone.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) return Answer::Yes;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  bool OpenUrl(const QString& address) override {
    opened << address;
    return true;
  }
  QString ReadSetting(const QString& name) override {
    // A setting that was not stored reads as a null string.
    auto it = settings.find(name);
    return it == settings.end() ? QString() : it->second;
  }
  void WriteSetting(const QString& name, const QString& value) override {
    settings[name] = value;
    ++settingWrites;
  }
  void ClearClipboard() override { ++clipboardClears; }
  void ClearOwnSelection() override { ++ownSelectionClears; }
  QString SaveFileName(QWidget*, const SaveDialog& s) override {
    saveDialogs.push_back(s);
    // With no name left the dialog counts as cancelled, which also ends a save that keeps asking
    // again.
    if (saveNames.empty()) return {};
    const QString name = saveNames.front();
    saveNames.pop_front();
    return name;
  }
  bool PrintOnDefaultPrinter(const QTextDocument& document) override {
    if (!hasPrinter) return false;
    printed << document.toPlainText();
    return true;
  }
  bool AnotherInstanceRunning() override { return anotherInstance; }
  QDate Today() override { return today; }

  QStringList BoxTexts() const {
    QStringList t;
    for (const Box& b : boxes) t << b.text;
    return t;
  }
};
