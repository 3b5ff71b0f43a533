/*
 * Connects the toolkit widgets to the layout arithmetic: an event filter on the form and on its
 * log panel starts a pass on each resize. The pass reads every moved control's geometry into a
 * MainGeometry, lets layout::WindowLayout compute the next one and writes it back. forEachControl
 * is the one list that pairs widgets with rectangles, used for both reading and writing, so the
 * two always agree. Rectangles are in each widget's parent coordinates, as QWidget::geometry gives
 * them.
 */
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
  // Skipping unchanged rectangles avoids calling setGeometry for controls that did not move.
  if (widget->geometry() != target) widget->setGeometry(target);
}

}  // namespace

LayoutApplier::LayoutApplier(TForm1& form) : QObject(&form), m_form(form) {
  m_form.installEventFilter(this);
  // The log panel's own resizes also start a pass, not only the form's.
  m_form.logPanel().LogPanel->installEventFilter(this);
}

bool LayoutApplier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == &m_form || watched == m_form.logPanel().LogPanel))
    FormCanResize();
  // Returning false lets the resize reach the watched widget as usual.
  return false;
}

void LayoutApplier::FormCanResize() {
  // Setting the geometry resizes the log panel: no pass inside the pass,
  // which would read the controls half set.
  if (m_arranging) return;
  // m_arranging is handed to the guard for the length of the pass; the check above turns away
  // passes started from within it, such as by the log panel's resize in write().
  const BusyGuard arranging(m_arranging);
  const layout::Size client{m_form.width(), m_form.height()};
  // An unset commandFileLoaded counts as no file loaded.
  const bool loaded = commandFileLoaded && commandFileLoaded();
  // WindowLayout starts from the geometry as it stands, so heights others have added since the
  // last pass are kept.
  layout::MainGeometry next = m_layout.next(current(), client, loaded);
  write(next);
}

void LayoutApplier::forEachControl(const TForm1& form, layout::MainGeometry& g,
                                   const std::function<void(QWidget*, layout::Rect&)>& visit) {
  const TopBar& bar = form.topBar();
  const LogViews& views = form.logViews();
  const LogPanelRegion& strip = form.logPanel();
  const ConsoleRow& row = form.consoleRow();
  const MacroControls& m = form.macroPanel().macros;
  const CommandFileControls& files = form.macroPanel().commandFile;
  const StatusLines& status = form.macroPanel().status;

  // Regions come first, then the controls inside them; the order only has to match between
  // current() and write(), which both use this list.
  visit(bar.Panel1, g.Panel1);
  visit(views.MainWindow, g.MainWindow);
  visit(views.SecondWindow, g.SecondWindow);
  visit(strip.LogPanel, g.LogPanel);
  visit(m.MainPanel, g.MainPanel);
  visit(strip.stats.PStats, g.PStats);

  visit(bar.log.FiltrLog, g.FiltrLog);
  visit(bar.view.Srift, g.Srift);
  visit(bar.view.SriftText, g.SriftText);
  visit(bar.log.BTLog, g.BTLog);
  visit(bar.log.StartLog, g.StartLog);
  visit(bar.log.StartStop, g.StartStop);
  visit(bar.view.BTPalitra, g.BTPalitra);
  visit(bar.view.MonDialog, g.MonDialog);
  visit(bar.view.BtInfo, g.BtInfo);

  visit(row.MainStrCmd, g.MainStrCmd);
  visit(row.Str1, g.Str1);
  visit(row.LPlus, g.LPlus);
  visit(row.AddStrCmd, g.AddStrCmd);
  visit(row.Str2, g.Str2);
  visit(m.CBLists, g.CBLists);
  visit(m.STListName, g.STListName);
  visit(m.ListNameEDT, g.ListNameEDT);
  visit(m.RBName, g.RBName);
  visit(m.RbData, g.RbData);
  visit(m.SaveF, g.SaveF);
  visit(m.ListDec, g.ListDec);
  visit(m.ListInc, g.ListInc);
  visit(files.ButtonReadFile, g.ButtonReadFile);
  visit(m.DelList, g.DelList);
  visit(m.EditAllCmd, g.EditAllCmd);
  visit(files.SendStart, g.SendStart);
  visit(row.ButtonSend, g.ButtonSend);
  // Only the macro buttons are visited; the macro edit fields are set in write().
  for (int i = 0; i < layout::kMacroCells; ++i) visit(m.MacroButtons[i], g.MacroButtons[i]);
  visit(files.OldCmdList, g.OldCmdList);
  visit(row.FastOldCmd, g.FastOldCmd);
  visit(row.LBTail, g.LBTail);
  for (int k = 0; k < layout::kHelpLines; ++k) visit(m.HelpLabels[k], g.HelpLabels[k]);
  visit(status.STLog, g.STLog);
  visit(m.StaticText1, g.StaticText1);
  visit(status.StaticText3, g.StaticText3);
}

layout::MainGeometry LayoutApplier::current() const {
  layout::MainGeometry g;
  forEachControl(m_form, g,
                 [](QWidget* widget, layout::Rect& rect) { rect = fromQRect(widget->geometry()); });
  return g;
}

void LayoutApplier::write(layout::MainGeometry& g) {
  forEachControl(m_form, g, [](QWidget* widget, layout::Rect& rect) { setIfMoved(widget, rect); });
  // Each macro edit field gets its button's rectangle, so it lies exactly over the button.
  for (int i = 0; i < layout::kMacroCells; ++i)
    setIfMoved(m_form.macroPanel().macros.MacroEdits[i], g.MacroButtons[i]);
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
  // layout::placeInRow returns one cell per width, in the same order, and the loop below assigns
  // them in turn.
  const layout::Row row = layout::placeInRow(widths, left, top, height, gap);
  auto cell = row.cells.begin();
  for (QWidget* widget : widgets) widget->setGeometry(toQRect(*cell++));
  return row.next;
}
