#pragma once
// The reading view's vocabulary: clear, bold on/off, colour, append. A line
// break (carriage return, line feed) starts a new paragraph.
#include <QColor>
#include <QTextCharFormat>

class QTextEdit;

class ReadingView {
 public:
  explicit ReadingView(QTextEdit* edit) : edit_(edit) {}
  void Clear();
  void SetBold(bool on);
  void SetColor(const QColor& color);
  void Append(const QString& text);

 private:
  QTextEdit* edit_;
  QTextCharFormat format_;
};

// RGB(128,0,128): every reading's colour.
inline const QColor kReadingColor(128, 0, 128);
