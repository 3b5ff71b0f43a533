#pragma once
// A small log view with a fixed font, so line heights and wrapping are known
// to the tests that measure them.

#include <QFont>
#include <QScrollBar>

#include "ui/LogWindow.h"

inline void makeSmallLog(LogWindow& log) {
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  log.setFont(font);
  log.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log.resize(240, 120);
}
