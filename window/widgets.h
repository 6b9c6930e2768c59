#pragma once
// Small controls of the main window: a picture that acts as a button, a
// clickable label, and the image list of the button pictures.
#include <QLabel>
#include <QPixmap>
#include <QProxyStyle>
#include <QTextEdit>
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
  void hideEvent(QHideEvent* event) override;

 private:
  bool pressed_ = false;
};

// The reading view. It reports the mouse events over its page after it has
// handled them itself: on X it hands a selection made with the mouse to the
// primary selection as it handles the release, and the handlers of these
// events must come after that.
class RichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  using QTextEdit::QTextEdit;

 signals:
  void MouseDown();
  void MouseMove();
  void MouseUp();
  void Click();
  // A key was handled; a selection made with keys went to the primary
  // selection as the view handled it.
  void KeyHandled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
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

// The frames of a page: the application's style with the border of a frame
// drawn as a line only, so that its inside shows the page colour instead of
// the lighter panel the style lays over it.
class PageFrameStyle : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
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
