/*
 * Declares the Qt version of the platform seam, which adds to the interface only the ownership of
 * a lock file object.
 */
#pragma once
#include <QLockFile>
#include <memory>

#include "platform.h"

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  Answer MessageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override;
  bool OpenUrl(const QString& address) override;
  QString ReadSetting(const QString& name) override;
  void WriteSetting(const QString& name, const QString& value) override;
  void ClearClipboard() override;
  void ClearOwnSelection() override;
  QString SaveFileName(QWidget* parent, const SaveDialog& settings) override;
  bool PrintOnDefaultPrinter(const QTextDocument& document) override;
  bool AnotherInstanceRunning() override;
  QDate Today() override;

 private:
  /* Stays set after an instance test that took the lock. Destroying it releases the lock, so this
     object must live as long as the program runs. */
  std::unique_ptr<QLockFile> lock_;
};
