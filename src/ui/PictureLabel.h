#pragma once
// PictureLabel: a label for a picture drawn by code, drawn the first time
// the label is shown rather than when its window is built. The secondary
// windows are built at start-up but opened in few runs, and their pictures
// cost more to draw than the rest of start-up's windows together. The
// label has the picture's size from the start.

#include <QImage>
#include <QLabel>
#include <functional>

class PictureLabel : public QLabel {
 public:
  PictureLabel(QWidget* parent, const QString& name, QSize size, std::function<QImage()> draw);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QImage()> m_draw;
};
