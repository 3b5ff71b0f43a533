#pragma once
// Notifier: every modal thing the program shows. Message boxes with an OK
// button, the error box carrying the system's message text, the open-file
// dialog and the modal secondary windows. Widget code never calls QMessageBox or QDialog::exec
// directly, so an offscreen test never blocks in a modal loop: the test
// double records what would have been shown.
// Implementations: DialogNotifier, tests/doubles/RecordingNotifier.

#include <QString>

class QDialog;
class QWidget;

class Notifier {
 public:
  virtual ~Notifier() = default;
  // A notice with an OK button; returns when the user has closed it.
  virtual void message(QWidget* parent, const QString& text) = 0;
  // The error box: an operation failed with the system's text.
  virtual void error(QWidget* parent, const QString& text) = 0;
  // The open-file dialog, without a file-type filter, starting at
  // `startAt` (the file chosen last; empty: anywhere). Returns the full
  // path chosen, empty when cancelled. The working directory stays as it is.
  virtual QString openFile(QWidget* parent, const QString& startAt) = 0;
  // The save-file dialog offering `suggested` with a file-type filter such
  // as "CSV (*.csv)". Returns the full path chosen, empty when cancelled.
  virtual QString saveFile(QWidget* parent, const QString& suggested, const QString& filter) = 0;
  // The folder dialog starting at `startAt`. Returns the folder chosen,
  // empty when cancelled. The working directory stays as it is.
  virtual QString chooseFolder(QWidget* parent, const QString& startAt) = 0;
  // Shows a secondary window modally and returns when it is closed.
  virtual void showModal(QDialog* window) = 0;
};
