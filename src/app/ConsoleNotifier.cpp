/*
 * Routes messages, errors and modal-window titles through say(), which writes each as one flushed
 * UTF-8 line on m_err.
 */
#include "app/ConsoleNotifier.h"

#include <QDialog>

void ConsoleNotifier::message(QWidget*, const QString& text) {
  say(text);
}

void ConsoleNotifier::error(QWidget*, const QString& text) {
  say(text);
}

void ConsoleNotifier::showModal(QDialog* window) {
  say(window->windowTitle());
}

void ConsoleNotifier::say(const QString& text) {
  // simplified() trims the ends and collapses each whitespace run, line breaks included, to one
  // space.
  QString line = text.simplified();
  const QByteArray bytes = (line + '\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_err);
  std::fflush(m_err);
}
