/*
 * Turns Qt's mouse, key and paint events into the simple signals and plain frames the main window
 * works with. The picture button and the label decide for themselves what counts as a click, while
 * the text box lets QTextEdit finish first and then signals. The image list supplies pictures by
 * position.
 */
#include "widgets.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
  // Without tracking, moves would arrive only while a mouse button is held down.
  setMouseTracking(true);
  setCursor(HandCursor());
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the picture and released outside gives no click. The flag is
  // cleared before the signal, so a handler that runs its own event loop finds no press pending.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click) emit Click();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // One pixel is 15 twips at 96 dots per inch, so x = 10 is reported as 150.
  emit MouseMove(static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
                 static_cast<float>(p.x() * 15), static_cast<float>(p.y() * 15));
}

// A button the user cannot see keeps no capture: the next click belongs to
// whatever shows where the pointer is.
void PictureButton::hideEvent(QHideEvent* event) {
  if (QWidget::mouseGrabber() == this) releaseMouse();
  QLabel::hideEvent(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
  QTextEdit::keyPressEvent(event);
  emit KeyHandled();
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
  QTextEdit::mousePressEvent(event);
  emit MouseDown();
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  emit MouseMove();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  emit MouseUp();
  emit Click();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Click();
}

void PageFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The border starts below a title, where the style puts it.
  int top = 0;
  // With an indicator 13 pixels high and a font height of 16, the border starts at 16 + 3 = 19.
  if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && !box->title().isEmpty())
    top = qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
               option->fontMetrics.height()) +
          3;
  // The half-pixel shift centres the one-pixel line on whole pixels, which keeps it sharp under
  // antialiasing.
  const QRectF border = QRectF(option->rect.adjusted(0, top, -1, -1)).translated(0.5, 0.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(option->palette.window().color().darker(140));
  painter->setBrush(Qt::NoBrush);
  painter->drawRoundedRect(border, 2, 2);
  painter->restore();
}

ImageList::ImageList() {
  // The order fixes the public positions: "exit" is 1, "exit-hyper" 2, "save-hyper" 10.
  keys_ = {QStringLiteral("exit"),    QStringLiteral("exit-hyper"),
           QStringLiteral("help"),    QStringLiteral("help-hyper"),
           QStringLiteral("print"),   QStringLiteral("print-hyper"),
           QStringLiteral("proceed"), QStringLiteral("proceed-hyper"),
           QStringLiteral("save"),    QStringLiteral("save-hyper")};
  for (const QString& key : keys_)
    pictures_.push_back(QPixmap(QStringLiteral(":/quorvane/") + key + QStringLiteral(".jpg")));
}

QPixmap ImageList::Picture(int position) const {
  return position >= 1 && position <= Count() ? pictures_[position - 1] : QPixmap();
}

QString ImageList::Key(int position) const {
  return position >= 1 && position <= Count() ? keys_[position - 1] : QString();
}

QCursor HandCursor() {
  // Created on first use, because a QPixmap needs the application object to exist. The hot spot is
  // at (9, 1).
  static const QCursor cursor(QPixmap(QStringLiteral(":/quorvane/hand.png")), 9, 1);
  return cursor;
}
