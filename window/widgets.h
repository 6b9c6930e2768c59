#pragma once
// Small controls of the main window: a picture that acts as a button, a
// clickable label, and the image list of the button pictures.
#include <QLabel>
#include <QPixmap>
#include <QVector>

// A picture box that reports clicks and every mouse move it receives, with
// the position in twips as the window's handlers expect it.
class PictureButton : public QLabel {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent);

 signals:
  void Click();
  void MouseMove(int button, int shift, float x, float y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// A label that reports a click.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The button pictures, by 1-based position.
class ImageList {
 public:
  ImageList();
  QPixmap Picture(int position) const;
  QString Key(int position) const;
  int Count() const { return static_cast<int>(pictures_.size()); }

 private:
  QVector<QPixmap> pictures_;
  QStringList keys_;
};

// The hand pointer of the buttons and links.
QCursor HandCursor();

// Twips (1/1440 inch) to pixels at 96 dots per inch.
constexpr int Px(int twips) { return twips / 15; }
