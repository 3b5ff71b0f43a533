/*
 * Each override blocks in a modal dialog until the user closes it; the three choosers return the
 * picked path, an empty one on cancel.
 */
#pragma once
// DialogNotifier: the real Notifier, with QMessageBox, QFileDialog and QDialog::exec.

#include "platform/Notifier.h"

class DialogNotifier : public Notifier {
 public:
  void message(QWidget* parent, const QString& text) override;
  void error(QWidget* parent, const QString& text) override;
  QString openFile(QWidget* parent, const QString& startAt) override;
  QString saveFile(QWidget* parent, const QString& suggested, const QString& filter) override;
  QString chooseFolder(QWidget* parent, const QString& startAt) override;
  void showModal(QDialog* window) override;
};
