#pragma once
// TOpenPortError: the window shown when the user sends while the port is
// closed. It holds one picture (see OpenPortPicture) at its natural size from
// the top-left corner and has no behaviour of its own; the send path shows
// it modally and the user closes it. Created once at start-up; the picture
// is drawn when the window is first shown (PictureLabel).
// The client area is exactly the picture; with the frame and title bar of
// the design's window manager the outer size comes to 603 x 519.

#include <QDialog>

class QLabel;

class TOpenPortError : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 599;
  static constexpr int kClientHeight = 499;

  explicit TOpenPortError(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
