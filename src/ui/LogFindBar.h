#pragma once
// LogFindBar: the find field that Ctrl+F opens over the top right corner of
// the log window: the text to look for, buttons for the previous and the
// next match, a note when nothing matches, and a close button. In the
// field Enter finds the next match, Shift+Enter the previous one, and
// Escape closes the bar, giving the keys back to the log. A child of the
// LogWindow it searches, which places it and does the searching.

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

class LogFindBar : public QFrame {
  Q_OBJECT
 public:
  explicit LogFindBar(QWidget* parent);

  QLineEdit* field() const { return m_field; }
  // Whether the text is found: the note and the field's colour say so.
  void showFound(bool found);

 signals:
  void textChanged(const QString& text);
  void findNext(bool backwards);
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_field;
  QLabel* m_note;
  QToolButton* m_previous;
  QToolButton* m_next;
  QToolButton* m_close;
};
