#include "ui/TForm1.h"

#include <QCloseEvent>
#include <QPalette>
#include <QTimer>

#include "ui/Colors.h"
#include "ui/LogPanel.h"
#include "ui/LogViews.h"
#include "ui/MacroPanel.h"
#include "ui/TopBar.h"
#include "ui/layout/LayoutApplier.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Quorvane v1_14");
  setFont(QFont("Liberation Sans", 8));
  // Only the window's own face: text areas keep the palette's page colour.
  QPalette face = palette();
  face.setColor(QPalette::Window, colors::buttonFace());
  setPalette(face);
  resize(kClientWidth, kClientHeight);

  buildTopBar(*this);
  buildLogViews(*this);
  buildLogPanel(*this);
  buildMacroPanel(*this);
  buildTimers();

  m_layout = new LayoutApplier(*this);
}

void TForm1::buildTimers() {
  const auto makeTimer = [this](const char* name, int intervalMs, Qt::TimerType type) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    timer->setTimerType(type);
    return timer;
  };
  RxTimer = makeTimer("RxTimer", 1, Qt::PreciseTimer);
  TimerPeriod = makeTimer("TimerPeriod", 1, Qt::PreciseTimer);
  CustomFunctions = makeTimer("CustomFunctions", 10, Qt::CoarseTimer);
  CheckConnect = makeTimer("CheckConnect", 1000, Qt::CoarseTimer);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (onCloseRequest && !onCloseRequest()) {
    event->ignore();
    return;
  }
  event->accept();
}
