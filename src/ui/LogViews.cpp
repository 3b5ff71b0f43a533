#include "ui/LogViews.h"

#include <QPlainTextEdit>

#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/WidgetColors.h"
#include "ui/layout/LayoutApplier.h"

namespace {

const QString kLogHint = "Двойной клик переключает режим окна";

}  // namespace

void buildLogViews(TForm1& form) {
  form.MainWindow = new LogWindow(&form);
  form.MainWindow->setObjectName("MainWindow");
  form.MainWindow->setReadOnly(true);

  form.SecondWindow = new QPlainTextEdit(&form);
  form.SecondWindow->setObjectName("SecondWindow");
  setBackgroundColor(form.SecondWindow, colors::tooltipBackground());
  form.SecondWindow->hide();

  const layout::MainGeometry design = layout::designGeometry();
  form.MainWindow->setGeometry(toQRect(design.MainWindow));
  form.SecondWindow->setGeometry(toQRect(design.SecondWindow));
  for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(form.MainWindow),
                                    static_cast<QAbstractScrollArea*>(form.SecondWindow)}) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setToolTip(kLogHint);
  }
}
