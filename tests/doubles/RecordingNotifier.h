#pragma once
// RecordingNotifier: records every notice, error, open-file dialog and modal
// window instead of showing it, so offscreen tests never block. `onModal` lets a test act
// while a modal window would be open (as a timer could in the real program).

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/Notifier.h"

class RecordingNotifier : public Notifier {
 public:
  QStringList messages;
  QStringList errors;
  QStringList modalWindows;  // object names of the windows shown modally
  std::function<void()> onModal;
  // Runs while a recorded notice would be open.
  std::function<void()> onMessage;
  // The open-file dialog: where each one started, and the path it returns
  // (empty: the user cancels).
  QStringList openFileStarts;
  QString fileToChoose;
  // What the save-file dialog answers (empty: cancelled).
  QString fileToSave;
  // What the folder dialog answers (empty: cancelled).
  QString folderToChoose;

  void message(QWidget* parent, const QString& text) override;
  void error(QWidget* parent, const QString& text) override;
  QString openFile(QWidget* parent, const QString& startAt) override;
  QString saveFile(QWidget* parent, const QString& suggested, const QString& filter) override;
  QString chooseFolder(QWidget* parent, const QString& startAt) override;
  void showModal(QDialog* window) override;

  void clear() {
    messages.clear();
    errors.clear();
    modalWindows.clear();
    openFileStarts.clear();
  }
};
