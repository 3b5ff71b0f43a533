#pragma once
// ConfirmDialog: a question before a change that cannot be undone, with
// what the change would do in a read-only text below it, and two buttons:
// the action, and "Отмена" (also Esc). Shown through Notifier::showModal;
// result() is Accepted when the user chose the action. The focus starts on
// "Отмена", so Enter alone changes nothing.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ConfirmDialog : public QDialog {
  Q_OBJECT
 public:
  ConfirmDialog(QWidget* parent, const QString& title, const QString& question, const QString& details,
                const QString& action);

  QLabel* Question = nullptr;
  QPlainTextEdit* Details = nullptr;
  QPushButton* Accept = nullptr;
  QPushButton* Cancel = nullptr;
};
