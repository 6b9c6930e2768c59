/*
 * Adds formatted text to the end of a text edit's document. The bold and colour calls only change
 * format_, which applies to text appended afterwards. While a Batch exists, appended text gathers
 * in pending_ and is written by Flush when the format changes or the batch ends.
 */
#include "readingview.h"

#include <QTextEdit>

namespace {

// The document turns each line feed into a paragraph break.
QString Paragraphs(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

}  // namespace

void ReadingView::Clear() {
  edit_->clear();
  format_ = QTextCharFormat();
}

void ReadingView::SetBold(bool on) { format_.setFontWeight(on ? QFont::Bold : QFont::Normal); }

void ReadingView::SetColor(const QColor& color) { format_.setForeground(color); }

void ReadingView::Append(const QString& text) {
  if (batch_) {
    // Runs of one format go into the document as one insert.
    if (!pending_.isEmpty() && pendingFormat_ != format_) Flush();
    pendingFormat_ = format_;
    pending_ += Paragraphs(text);
    return;
  }
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(Paragraphs(text), format_);
}

void ReadingView::Flush() {
  if (!pending_.isEmpty()) batch_->insertText(pending_, pendingFormat_);
  pending_.clear();
}

ReadingView::Batch::Batch(ReadingView& view) : view_(view) {
  view_.batch_.emplace(view_.edit_->document());
  view_.batch_->movePosition(QTextCursor::End);
  view_.batch_->beginEditBlock();
}

// Flush writes through the batch cursor, so it must come before the edit block ends and the cursor
// is destroyed.
ReadingView::Batch::~Batch() {
  view_.Flush();
  view_.batch_->endEditBlock();
  view_.batch_.reset();
}
