/*
 * Creates the form's two log views with the form as parent, sizes both from a single
 * design-geometry read, and returns them; SecondWindow gets the tooltip background and starts
 * hidden.
 */
#include "ui/LogViews.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/WidgetColors.h"
#include "ui/layout/LayoutApplier.h"

LogViews buildLogViews(QWidget& form) {
  LogViews views;
  views.MainWindow = new LogWindow(&form);
  views.MainWindow->setObjectName("MainWindow");
  // LogWindow ignores setReadOnly, because it is always read-only.
  views.MainWindow->setReadOnly(true);

  views.SecondWindow = new QPlainTextEdit(&form);
  views.SecondWindow->setObjectName("SecondWindow");
  setBackgroundColor(views.SecondWindow, colors::tooltipBackground());
  views.SecondWindow->hide();

  const layout::MainGeometry design = layout::designGeometry();
  views.MainWindow->setGeometry(toQRect(design.MainWindow));
  views.SecondWindow->setGeometry(toQRect(design.SecondWindow));
  // Both views are cast to their shared QAbstractScrollArea base so that one initializer list can
  // hold a LogWindow and a QPlainTextEdit.
  for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(views.MainWindow),
                                    static_cast<QAbstractScrollArea*>(views.SecondWindow)}) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setToolTip(QCoreApplication::translate("LogViews", "Двойной клик переключает режим окна"));
  }
  return views;
}
