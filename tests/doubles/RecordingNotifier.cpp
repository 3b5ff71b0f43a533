/*
 * Implements each notice and dialog call by appending to the public lists or returning the preset
 * answer. `message` and `showModal` then run their hook, so a test can act at that moment without
 * any window appearing.
 */
#include "doubles/RecordingNotifier.h"

#include <QDialog>

void RecordingNotifier::message(QWidget*, const QString& text) {
  messages << text;
  if (onMessage) onMessage();
}

void RecordingNotifier::error(QWidget*, const QString& text) {
  errors << text;
}

QString RecordingNotifier::openFile(QWidget*, const QString& startAt) {
  openFileStarts << startAt;
  return fileToChoose;
}

QString RecordingNotifier::saveFile(QWidget*, const QString&, const QString&) {
  return fileToSave;
}

QString RecordingNotifier::chooseFolder(QWidget*, const QString&) {
  return folderToChoose;
}

void RecordingNotifier::showModal(QDialog* window) {
  modalWindows << window->objectName();
  if (onModal) onModal();
}
