#pragma once
// LineLamp: one modem status line as a round lamp with the line's name
// beside it (CTS, DSR, DCD, RI). Lit green while the device drives the line,
// dark while it does not, and drawn grey without colour while disabled (not
// connected, or a port without modem lines). It only shows what it is told:
// serial/LineControlController sets it.

#include <QWidget>

class LineLamp : public QWidget {
  Q_OBJECT
 public:
  LineLamp(const QString& caption, QWidget* parent = nullptr);

  void setOn(bool on);
  bool isOn() const { return m_on; }
  const QString& caption() const { return m_caption; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_caption;
  bool m_on = false;
};
