#pragma once
// DeferredLabels: counter labels that change up to a thousand times a second
// (the byte totals, the packet counts) are set here instead of directly.
// Each label keeps only its latest text, and the texts are put on screen
// together at most once per interval: repainting a label on every receive
// tick would cost more than receiving. A text may be given as a function
// that makes it, so a counter that changes a thousand times is spelt out
// only when it is shown. An interval of 0 sets texts at once.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

class QLabel;

class DeferredLabels : public QObject {
  Q_OBJECT
 public:
  explicit DeferredLabels(int intervalMs);

  void setText(QLabel* label, const QString& text);
  // The same, with the text made when it goes on screen.
  void setTextLater(QLabel* label, std::function<QString()> text);
  // Puts every pending text on its label now.
  void flush();

 private:
  std::vector<std::pair<QLabel*, std::function<QString()>>> m_pending;
  QTimer m_timer;
  int m_intervalMs;
};
