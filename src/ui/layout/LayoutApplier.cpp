#include "ui/layout/LayoutApplier.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "core/BusyGuard.h"
#include "ui/ClickableLabel.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/UpDownArrows.h"
#include "ui/layout/RowLayout.h"

namespace {

void setIfMoved(QWidget* widget, const layout::Rect& rect) {
  const QRect target = toQRect(rect);
  if (widget->geometry() != target) widget->setGeometry(target);
}

}  // namespace

LayoutApplier::LayoutApplier(TForm1& form) : QObject(&form), m_form(form) {
  m_form.installEventFilter(this);
  m_form.LogPanel->installEventFilter(this);
}

bool LayoutApplier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == &m_form || watched == m_form.LogPanel)) FormCanResize();
  return false;
}

void LayoutApplier::FormCanResize() {
  // Setting the geometry resizes the log panel: no pass inside the pass,
  // which would read the controls half set.
  if (m_arranging) return;
  const BusyGuard arranging(m_arranging);
  const layout::Size client{m_form.width(), m_form.height()};
  const bool loaded = commandFileLoaded && commandFileLoaded();
  layout::MainGeometry next = m_layout.next(current(), client, loaded);
  write(next);
}

void LayoutApplier::forEachControl(const TForm1& f, layout::MainGeometry& g,
                                   const std::function<void(QWidget*, layout::Rect&)>& visit) {
  visit(f.Panel1, g.Panel1);
  visit(f.MainWindow, g.MainWindow);
  visit(f.SecondWindow, g.SecondWindow);
  visit(f.LogPanel, g.LogPanel);
  visit(f.MainPanel, g.MainPanel);
  visit(f.PStats, g.PStats);

  visit(f.FiltrLog, g.FiltrLog);
  visit(f.Srift, g.Srift);
  visit(f.SriftText, g.SriftText);
  visit(f.BTLog, g.BTLog);
  visit(f.StartLog, g.StartLog);
  visit(f.StartStop, g.StartStop);
  visit(f.BTPalitra, g.BTPalitra);
  visit(f.MonDialog, g.MonDialog);
  visit(f.BtInfo, g.BtInfo);

  visit(f.MainStrCmd, g.MainStrCmd);
  visit(f.Str1, g.Str1);
  visit(f.LPlus, g.LPlus);
  visit(f.AddStrCmd, g.AddStrCmd);
  visit(f.Str2, g.Str2);
  visit(f.CBLists, g.CBLists);
  visit(f.STListName, g.STListName);
  visit(f.ListNameEDT, g.ListNameEDT);
  visit(f.RBName, g.RBName);
  visit(f.RbData, g.RbData);
  visit(f.SaveF, g.SaveF);
  visit(f.ListDec, g.ListDec);
  visit(f.ListInc, g.ListInc);
  visit(f.ButtonReadFile, g.ButtonReadFile);
  visit(f.DelList, g.DelList);
  visit(f.EditAllCmd, g.EditAllCmd);
  visit(f.SendStart, g.SendStart);
  visit(f.ButtonSend, g.ButtonSend);
  for (int i = 0; i < layout::kMacroCells; ++i) visit(f.MacroButtons[i], g.MacroButtons[i]);
  visit(f.OldCmdList, g.OldCmdList);
  visit(f.FastOldCmd, g.FastOldCmd);
  visit(f.LBTail, g.LBTail);
  for (int k = 0; k < layout::kHelpLines; ++k) visit(f.HelpLabels[k], g.HelpLabels[k]);
  visit(f.STLog, g.STLog);
  visit(f.StaticText1, g.StaticText1);
  visit(f.StaticText3, g.StaticText3);
}

layout::MainGeometry LayoutApplier::current() const {
  layout::MainGeometry g;
  forEachControl(m_form, g,
                 [](QWidget* widget, layout::Rect& rect) { rect = fromQRect(widget->geometry()); });
  return g;
}

void LayoutApplier::write(layout::MainGeometry& g) {
  forEachControl(m_form, g, [](QWidget* widget, layout::Rect& rect) { setIfMoved(widget, rect); });
  for (int i = 0; i < layout::kMacroCells; ++i) setIfMoved(m_form.MacroEdits[i], g.MacroButtons[i]);
}

QRect toQRect(const layout::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

layout::Rect fromQRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

int placeInRow(std::initializer_list<QWidget*> widgets, int left, int top, int height, int gap) {
  std::vector<int> widths;
  widths.reserve(widgets.size());
  for (const QWidget* widget : widgets) widths.push_back(widget->sizeHint().width());
  const layout::Row row = layout::placeInRow(widths, left, top, height, gap);
  auto cell = row.cells.begin();
  for (QWidget* widget : widgets) widget->setGeometry(toQRect(*cell++));
  return row.next;
}
