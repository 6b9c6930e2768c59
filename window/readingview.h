#pragma once
// The reading view's vocabulary: clear, bold on/off, colour, append. A line
// break (carriage return, line feed) starts a new paragraph.
#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

class QTextEdit;

class ReadingView {
 public:
  explicit ReadingView(QTextEdit* edit) : edit_(edit) {}
  void Clear();
  void SetBold(bool on);
  void SetColor(const QColor& color);
  void Append(const QString& text);

  // Appends made while a Batch lives form one edit of the document, laid out
  // once at its end.
  class Batch {
   public:
    explicit Batch(ReadingView& view);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ReadingView& view_;
  };

 private:
  QTextEdit* edit_;
  QTextCharFormat format_;
  std::optional<QTextCursor> batch_;
  QString pending_;
  QTextCharFormat pendingFormat_;
  void Flush();
};

// RGB(128,0,128): every reading's colour.
inline const QColor kReadingColor(128, 0, 128);
