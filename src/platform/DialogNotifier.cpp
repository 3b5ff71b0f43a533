/*
 * Implements each Notifier call with a modal Qt dialog: message and error boxes titled with the
 * application name, file and folder choosers that return the chosen path, and exec for a caller's
 * dialog.
 */
#include "platform/DialogNotifier.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

void DialogNotifier::message(QWidget* parent, const QString& text) {
  // The box lives on the stack and exec blocks until the user presses Ok; it is destroyed on
  // return.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.exec();
}

void DialogNotifier::error(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.exec();
}

QString DialogNotifier::openFile(QWidget* parent, const QString& startAt) {
  // The dialog only reports the path; it never changes the working
  // directory, where the data files live.
  return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("DialogNotifier", "Открыть"),
                                      startAt);
}

// As with openFile, a cancelled dialog gives an empty string; filter limits the files offered.
QString DialogNotifier::saveFile(QWidget* parent, const QString& suggested, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("DialogNotifier", "Сохранить"),
                                      suggested, filter);
}

QString DialogNotifier::chooseFolder(QWidget* parent, const QString& startAt) {
  return QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("DialogNotifier", "Папка"),
                                           startAt);
}

void DialogNotifier::showModal(QDialog* window) {
  window->exec();
}
