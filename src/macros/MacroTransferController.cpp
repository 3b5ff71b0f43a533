/*
 * Hangs export and import of macro lists on the context menus of the list chooser, its line edit
 * and the list name field. An export asks for a path, pushes open editor edits into the store and
 * writes the chosen lists as text in one atomic write. An import reads, size-checks and parses the
 * whole file, compares each target list with the store and shows the summary. Only after
 * confirmation does it put the lists, show the current list again and save CmdConfig. m_lastFile
 * seeds the folder of the next dialog.
 */
#include "macros/MacroTransferController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "macros/MacroEditorController.h"
#include "macros/MacroListDiff.h"
#include "macros/MacroListText.h"
#include "macros/MacroPanelController.h"
#include "macros/MacroStore.h"
#include "platform/FileStore.h"
#include "platform/Notifier.h"
#include "ui/ConfirmDialog.h"
#include "ui/MacroPanel.h"

MacroTransferController::MacroTransferController(MacroControls& controls, QWidget& window, MacroStore& store,
                                                 MacroPanelController& panel, MacroEditorController& editor,
                                                 FileStore& files, Notifier& notifier)
    : m_controls(controls),
      m_window(window),
      m_store(store),
      m_panel(panel),
      m_editor(editor),
      m_files(files),
      m_notifier(notifier) {
  // The chooser's line edit exists only while CBLists is editable, so a null owner is skipped.
  // Each owner's menu request is routed to showMenu, and the event filter adds Shift+F10.
  for (QWidget* owner :
       {static_cast<QWidget*>(m_controls.CBLists->lineEdit()), static_cast<QWidget*>(m_controls.CBLists),
        static_cast<QWidget*>(m_controls.ListNameEDT)}) {
    if (!owner) continue;
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    owner->installEventFilter(this);
    // owner is captured so the menu opens under the widget that asked, at the position that widget
    // reports.
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](const QPoint& pos) { showMenu(owner, pos); });
  }
  const QString hint = QCoreApplication::translate(
      "MacroTransferController",
      "Правая кнопка мыши, клавиша меню или Shift+F10: экспорт и импорт списков макросов");
  // The hint is appended to the chooser's existing tooltip, while it replaces the name field's
  // tooltip.
  m_controls.CBLists->setToolTip(m_controls.CBLists->toolTip() + ". " + hint);
  m_controls.ListNameEDT->setToolTip(hint);
}

bool MacroTransferController::eventFilter(QObject* watched, QEvent* event) {
  // Shift+F10 opens the menu under the field; the menu key comes as a
  // context menu request of its own.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only Shift alone counts, so Ctrl+Shift+F10 passes through. The menu opens at the widget's
    // bottom-left corner.
    if (widget && key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
      showMenu(widget, QPoint(0, widget->height()));
      // Returning true consumes the key, so the widget does not handle it as well.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MacroTransferController::addActions(QMenu& menu) {
  // A line edit's standard menu already has items and gets a separator; a fresh empty menu gets
  // none.
  if (!menu.isEmpty()) menu.addSeparator();
  QAction* one = menu.addAction(QCoreApplication::translate("MacroTransferController", "Экспорт списка…"),
                                this, &MacroTransferController::exportList);
  one->setToolTip(QCoreApplication::translate("MacroTransferController",
                                              "Сохранить список на экране в текстовый файл UTF-8"));
  QAction* all =
      menu.addAction(QCoreApplication::translate("MacroTransferController", "Экспорт всех списков…"), this,
                     &MacroTransferController::exportAll);
  all->setToolTip(QCoreApplication::translate("MacroTransferController",
                                              "Сохранить все 100 списков в один текстовый файл UTF-8"));
  QAction* in = menu.addAction(QCoreApplication::translate("MacroTransferController", "Импорт в список…"),
                               this, &MacroTransferController::importIntoList);
  in->setToolTip(QCoreApplication::translate(
      "MacroTransferController",
      "Заменить список на экране списком из текстового файла (файл всех списков заменит списки, которые в "
      "нём "
      "названы); перед заменой будет показано, что изменится"));
  // Without this, the menu would not show the actions' tooltips.
  menu.setToolTipsVisible(true);
}

void MacroTransferController::showMenu(QWidget* widget, const QPoint& pos) {
  auto* edit = qobject_cast<QLineEdit*>(widget);
  // A line edit keeps its own editing actions above the three; any other widget gets a new menu
  // parented to it.
  QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(widget);
  addActions(*menu);
  // popup does not block, so the menu deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(widget->mapToGlobal(pos));
}

void MacroTransferController::exportList() {
  const int n = m_store.GetCurrentList();
  // List 7 suggests "macros-list-7.txt".
  exportLists({n}, QString("macros-list-%1.txt").arg(n));
}

void MacroTransferController::exportAll() {
  std::vector<int> all;
  for (int n = 1; n <= MacroStore::kLists; ++n) all.push_back(n);
  exportLists(all, "macros-all.txt");
}

void MacroTransferController::exportLists(const std::vector<int>& lists, const QString& suggested) {
  // After any earlier export or import, the suggestion goes into that file's folder: a last file
  // dir/a.txt gives dir/macros-all.txt.
  const QString start = m_lastFile.isEmpty() ? suggested : QFileInfo(m_lastFile).dir().filePath(suggested);
  const QString path = m_notifier.saveFile(
      &m_window, start, QCoreApplication::translate("MacroTransferController", "Списки макросов (*.txt)"));
  // An empty path means the dialog was cancelled, so nothing is remembered or written.
  if (path.isEmpty()) return;
  m_lastFile = path;
  // What the editor holds goes out too.
  if (m_panel.editorOn()) m_panel.WriteListCmd();
  const FileResult written =
      m_files.writeAtomically(QFile::encodeName(path).toStdString(), MacroListText::write(m_store, lists));
  if (!written.ok) m_notifier.error(&m_window, QString::fromLocal8Bit(written.error));
}

void MacroTransferController::importIntoList() {
  const QString path = m_notifier.openFile(&m_window, m_lastFile);
  if (path.isEmpty()) return;
  m_lastFile = path;
  const QString refused =
      QString(QCoreApplication::translate("MacroTransferController", "Файл «%1» не импортирован.\n"))
          .arg(QFileInfo(path).fileName());
  // At most one byte beyond the limit is asked for, so getting more than kLargestFile bytes means
  // the file is too large.
  const FileRead read = m_files.read(QFile::encodeName(path).toStdString(), kLargestFile + 1);
  if (read.missing())
    return m_notifier.error(
        &m_window, refused + QCoreApplication::translate("MacroTransferController", "Такого файла нет."));
  if (read.failed()) return m_notifier.error(&m_window, refused + QString::fromLocal8Bit(read.error));
  if (read.bytes.size() > kLargestFile)
    return m_notifier.error(
        &m_window, refused + QCoreApplication::translate("MacroTransferController",
                                                         "Файл слишком велик для списков макросов."));
  // The whole file is parsed before anything changes; a parse error refuses the file with the
  // parser's own message.
  const MacroListText::Parsed parsed = MacroListText::parse(read.bytes);
  if (!parsed.ok()) return m_notifier.error(&m_window, refused + QString::fromStdString(parsed.error));

  // Editor edits reach the store before the comparison, so the summary is measured against what
  // the user sees.
  if (m_panel.editorOn()) m_panel.WriteListCmd();
  const int current = m_store.GetCurrentList();
  // A file of one list goes into the list on show, a file of more into the
  // lists it names.
  std::vector<std::pair<int, const MacroListText::List*>> targets;
  // A single list goes into the list on show, whatever number it carries; from a file of several
  // lists, list 5 goes into list 5.
  if (parsed.lists.size() == 1)
    targets.emplace_back(current, &parsed.lists.front());
  else
    for (const MacroListText::List& list : parsed.lists) targets.emplace_back(list.number, &list);
  std::vector<MacroListDiff::ListChange> changes;
  for (const auto& [n, list] : targets) changes.push_back(MacroListDiff::compare(m_store, n, *list));
  const QString summary = QString::fromStdString(MacroListDiff::summary(changes));
  const bool anything = std::any_of(changes.begin(), changes.end(),
                                    [](const MacroListDiff::ListChange& c) { return !c.none(); });
  // When no target would change, only the summary is shown: no dialog, no change, no save.
  if (!anything) return m_notifier.message(&m_window, summary);

  ConfirmDialog confirm(&m_window,
                        QCoreApplication::translate("MacroTransferController", "Импорт списков макросов"),
                        QString(QCoreApplication::translate("MacroTransferController",
                                                            "Импорт из «%1» заменит списки целиком:"))
                            .arg(QFileInfo(path).fileName()),
                        summary, QCoreApplication::translate("MacroTransferController", "Импортировать"));
  confirm.Accept->setToolTip(
      QCoreApplication::translate("MacroTransferController", "Заменить списки и сохранить их в CmdConfig"));
  m_notifier.showModal(&confirm);
  // Any result other than Accepted leaves the store as it was.
  if (confirm.result() != QDialog::Accepted) return;

  // The lists are replaced only here. The panel then shows the current list again, since its
  // content may have changed, and the whole store is saved as the editor saves it.
  for (const auto& [n, list] : targets) MacroListText::put(m_store, n, *list);
  m_panel.ReadListCmd(current);
  m_editor.SaveCmdConfig();
}
