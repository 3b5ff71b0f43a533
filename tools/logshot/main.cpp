// logshot: a picture of the main window after a short exchange with the
// virtual device, with time stamps on, in ASCII and in HEX mode, and if asked
// one of the ASCII log with text selected by a mouse drag.
//   logshot ASCII.png HEX.png [SELECTION.png]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QThread>
#include <cstdio>

#include "app/Terminal.h"
#include "sending/ConsoleController.h"
#include "support/RealPlatform.h"
#include "support/ShowConnected.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"

namespace {
// Drags over the log from the start of `from` in one line to the end of `to`
// in a later one, as a user selecting with the mouse. The lines are short,
// one row each; their text is laid out whole, as the log draws it, so that
// kerning against the next character counts.
void selectInLog(LogWindow* log, const QString& from, const QString& to) {
  const QStringList lines = log->toPlainText().split('\n');
  const qreal lineSpacing = QFontMetricsF(log->font()).lineSpacing();
  constexpr int kMargin = 4;  // the log's space between the frame and the text
  auto point = [&](const QString& word, bool end) {
    for (int i = 0; i < lines.size(); ++i) {
      const int column = static_cast<int>(lines[i].indexOf(word));
      if (column < 0) continue;
      QTextLayout layout(lines[i], log->font(), log->viewport());
      layout.beginLayout();
      const QTextLine row = layout.createLine();
      layout.endLayout();
      const qreal x = row.cursorToX(column + (end ? static_cast<int>(word.size()) : 0));
      return QPoint(kMargin + qRound(x), kMargin + qRound((i + 0.5) * lineSpacing));
    }
    return QPoint(kMargin, kMargin);
  };
  const QPoint start = point(from, false), end = point(to, true);
  QTest::mousePress(log->viewport(), Qt::LeftButton, {}, start);
  QTest::mouseMove(log->viewport(), end);
  QTest::mouseRelease(log->viewport(), Qt::LeftButton, {}, end);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: logshot ASCII.png HEX.png [SELECTION.png]\n");
    return 2;
  }
  QApplication app(argc, argv);
  TempWorkDir dir;
  RealPlatform platform;
  VirtualDevice device({"", "answer", "OK"});
  Terminal terminal(platform.services());
  TForm1& f = showConnected(terminal, device);
  f.logPanel().output.VisTime->setChecked(true);
  f.topBar().log.StartLog->click();

  for (const char* line : {"AT", "AT+GMR", "Привет, устройство"}) {
    f.consoleRow().MainStrCmd->setText(QString::fromUtf8(line));
    f.consoleRow().ButtonSend->click();
    settle(150);
  }
  f.grab().save(argv[1]);

  if (argc > 3) {
    selectInLog(f.logViews().MainWindow, "AT+GMR", "Привет");
    settle(100);
    f.grab().save(argv[3]);
    // A click below the text drops the selection and the log follows again.
    QTest::mouseClick(f.logViews().MainWindow->viewport(), Qt::LeftButton, {},
                      QPoint(20, f.logViews().MainWindow->viewport()->height() - 10));
  }

  f.logPanel().output.RBHEX->click();
  f.consoleRow().AddStrCmd->setText(" [SUM_8(0..n)]");
  device.setMode("echo");
  for (const char* line : {"01 03 00 00 00 0A", "02 10 00 01"}) {
    f.consoleRow().MainStrCmd->setText(line);
    f.consoleRow().ButtonSend->click();
    settle(150);
  }
  f.grab().save(argv[2]);
  return 0;
}
