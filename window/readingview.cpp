#include "readingview.h"

#include <QTextCursor>
#include <QTextEdit>

void ReadingView::Clear() {
  edit_->clear();
  format_ = QTextCharFormat();
}

void ReadingView::SetBold(bool on) { format_.setFontWeight(on ? QFont::Bold : QFont::Normal); }

void ReadingView::SetColor(const QColor& color) { format_.setForeground(color); }

void ReadingView::Append(const QString& text) {
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(QStringLiteral("\r\n"), from);
    const QString piece = text.mid(from, at < 0 ? -1 : at - from);
    if (!piece.isEmpty()) cursor.insertText(piece, format_);
    if (at < 0) break;
    cursor.insertBlock(cursor.blockFormat(), format_);
    from = at + 2;
  }
  cursor.endEditBlock();
}
