#include "widgets.h"

#include <QCursor>
#include <QMouseEvent>

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setCursor(HandCursor());
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click) emit Click();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit MouseMove(static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
                 static_cast<float>(p.x() * 15), static_cast<float>(p.y() * 15));
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Click();
}

ImageList::ImageList() {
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
  static const QCursor cursor(QPixmap(QStringLiteral(":/quorvane/hand.png")), 9, 1);
  return cursor;
}
