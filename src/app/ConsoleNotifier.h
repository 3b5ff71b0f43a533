#pragma once
// ConsoleNotifier: the notices of a run with no window (`--run`). Every
// message and error box becomes one line on the standard error (its line
// breaks made spaces), a dialog answers "cancelled" and a modal window is
// named by its title; nothing waits for a person.

#include <cstdio>

#include "platform/Notifier.h"

class ConsoleNotifier : public Notifier {
 public:
  explicit ConsoleNotifier(std::FILE* err) : m_err(err) {}

  void message(QWidget* parent, const QString& text) override;
  void error(QWidget* parent, const QString& text) override;
  QString openFile(QWidget*, const QString&) override { return {}; }
  QString saveFile(QWidget*, const QString&, const QString&) override { return {}; }
  QString chooseFolder(QWidget*, const QString&) override { return {}; }
  void showModal(QDialog* window) override;

 private:
  void say(const QString& text);

  std::FILE* m_err;
};
