// The main window as built: geometry of the controls that other code moves
// or reads, the captions and states that start-up and the controllers rely
// on, the fixed lists, the timers and the close veto.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include "ui/ClickableLabel.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/TypedLengthLimit.h"
#include "ui/UpDownArrows.h"

namespace {

// Fixture that gives each test its own freshly built TForm1, so resizes, checked radio buttons and
// close handlers set in one test never reach another.
class TForm1Test : public ::testing::Test {
 protected:
  TForm1 form;

  // Finds a descendant by object name through findChild; a missing control, or one that is not a
  // T, records a non-fatal failure naming it and returns nullptr, so every caller must test the
  // pointer before use.
  template <typename T = QWidget>
  T* control(const char* name) {
    T* found = form.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

// One row of the geometry table: an object name and the rectangle that control must report from
// geometry().
struct Placement {
  const char* name;
  QRect geometry;  // relative to the control's parent
};

TEST_F(TForm1Test, ControlsStandAtTheirDesignGeometry) {
  // The design's 943 x 749 and the line bar under it.
  EXPECT_EQ(form.size(), QSize(943, 749 + 26));
  // Several rows share one rectangle because the controls are stacked alternatives in the same
  // place, for example MainWindow and SecondWindow, CBLists with STListName and ListNameEDT,
  // ButtonReadFile with DelList, and Button1 with Edit1; the initial-state test checks which of
  // each stack is shown.
  const Placement table[] = {
      {"LinePanel", {4, 749, 937, 25}},      {"Panel1", {4, 0, 937, 25}},
      {"MainWindow", {4, 28, 937, 373}},     {"SecondWindow", {4, 28, 937, 373}},
      {"LogPanel", {4, 404, 937, 45}},       {"MainPanel", {4, 450, 937, 297}},
      {"BTConnect", {0, 0, 65, 25}},         {"BTRescan", {64, 0, 65, 25}},
      {"ComPort", {128, 0, 61, 23}},         {"BaudRate", {188, 0, 61, 23}},
      {"ComBits", {248, 0, 37, 23}},         {"ComStopBits", {284, 0, 37, 23}},
      {"AutoConnect", {324, 4, 89, 17}},     {"TimeOutRx", {408, 0, 17, 24}},
      {"TimeOutAns", {428, 4, 89, 17}},      {"FiltrLog", {520, 4, 61, 19}},
      {"Srift", {588, 0, 17, 24}},           {"SriftText", {608, 4, 29, 17}},
      {"BTLog", {640, 0, 61, 25}},           {"StartLog", {700, 0, 61, 25}},
      {"StartStop", {760, 0, 61, 25}},       {"BTPalitra", {820, 0, 61, 25}},
      {"MonDialog", {880, 0, 29, 25}},       {"BtInfo", {908, 0, 29, 25}},
      {"OutMode", {64, 0, 117, 45}},         {"InputMode", {184, 0, 477, 45}},
      {"TextTime", {4, 16, 53, 17}},         {"PStats", {668, 1, 268, 43}},
      {"MainStrCmd", {8, 6, 641, 19}},       {"Str1", {636, 8, 27, 17}},
      {"AddStrCmd", {668, 6, 261, 19}},      {"Str2", {916, 8, 27, 17}},
      {"CBLists", {8, 32, 289, 33}},         {"STListName", {8, 32, 289, 33}},
      {"ListNameEDT", {8, 32, 289, 33}},     {"SaveF", {396, 44, 85, 17}},
      {"ListDec", {396, 32, 85, 33}},        {"ListInc", {480, 32, 85, 33}},
      {"ButtonReadFile", {564, 32, 85, 33}}, {"DelList", {564, 32, 85, 33}},
      {"EditAllCmd", {668, 32, 129, 33}},    {"SendStart", {668, 32, 129, 33}},
      {"ButtonSend", {800, 32, 129, 33}},    {"Button1", {8, 72, 89, 25}},
      {"Button8", {8, 240, 89, 25}},         {"Button9", {96, 72, 89, 25}},
      {"Button40", {360, 240, 89, 25}},      {"Button41", {448, 72, 201, 25}},
      {"Button48", {448, 240, 201, 25}},     {"Edit1", {8, 72, 89, 25}},
      {"Edit48", {448, 240, 201, 25}},       {"OldCmdList", {8, 72, 921, 193}},
      {"FastOldCmd", {8, 24, 641, 241}},     {"LBTail", {668, 24, 261, 241}},
      {"STH1", {668, 72, 261, 17}},          {"STH12", {668, 248, 261, 17}},
      {"STLog", {8, 272, 641, 17}},          {"StaticText1", {8, 272, 641, 17}},
      {"StaticText3", {668, 272, 261, 17}},
  };
  // A name that control() could not find has already failed, so the row is skipped instead of
  // dereferencing null.
  for (const Placement& row : table) {
    QWidget* widget = control(row.name);
    // The geometry is compared in the parent's coordinates, so BTConnect at 0,0 means the top-left
    // corner of Panel1, not of the window.
    if (widget) {
      EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
    }
  }
}

TEST_F(TForm1Test, ControlListsHoldTheGridAndHelpLinesInOrder) {
  // Index i holds Button(i+1) and Edit(i+1); each edit lies exactly over its button and starts
  // hidden. The grid runs eight rows of step 24 down each column: Button8 is at y 72 + 24 * 7 =
  // 240, and index 9 (Button10) is column 2, row 2, at x 96, y 96.
  for (int i = 0; i < TForm1::kMacroCount; ++i) {
    ASSERT_NE(form.macroPanel().macros.MacroButtons[i], nullptr);
    ASSERT_NE(form.macroPanel().macros.MacroEdits[i], nullptr);
    EXPECT_EQ(form.macroPanel().macros.MacroButtons[i]->objectName(), QString("Button%1").arg(i + 1));
    EXPECT_EQ(form.macroPanel().macros.MacroEdits[i]->objectName(), QString("Edit%1").arg(i + 1));
    EXPECT_EQ(form.macroPanel().macros.MacroEdits[i]->geometry(),
              form.macroPanel().macros.MacroButtons[i]->geometry())
        << i + 1;
    EXPECT_EQ(typedLengthLimit(form.macroPanel().macros.MacroEdits[i]), 50);
    EXPECT_TRUE(form.macroPanel().macros.MacroEdits[i]->isHidden());
  }
  // Numbered down the columns: Button10 is the second row of column 2.
  EXPECT_EQ(form.macroPanel().macros.MacroButtons[9]->geometry(), QRect(96, 96, 89, 25));
  // Help label k sits at y 72 + 16 * k, so STH12 (k = 11) is at 72 + 176 = 248, matching the
  // geometry table.
  for (int k = 0; k < TForm1::kHelpLineCount; ++k) {
    ASSERT_NE(form.macroPanel().macros.HelpLabels[k], nullptr);
    EXPECT_EQ(form.macroPanel().macros.HelpLabels[k]->objectName(), QString("STH%1").arg(k + 1));
    EXPECT_EQ(form.macroPanel().macros.HelpLabels[k]->geometry(), QRect(668, 72 + 16 * k, 261, 17));
  }
  // Only the first help line is checked as bold and centred; the second is checked as not bold.
  EXPECT_TRUE(form.macroPanel().macros.HelpLabels[0]->font().bold());
  EXPECT_TRUE(form.macroPanel().macros.HelpLabels[0]->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(form.macroPanel().macros.HelpLabels[1]->font().bold());
}

TEST_F(TForm1Test, CaptionsThatOtherCodeReadsBack) {
  struct Caption {
    const char* name;
    const char* text;
  };
  const Caption buttons[] = {
      {"BTConnect", "Connect"},
      {"BTRescan", "ReScan"},
      {"BTLog", "Clear"},
      {"StartLog", "Start Log"},
      {"StartStop", "||"},
      {"BTPalitra", "Colors"},
      {"MonDialog", "M"},
      {"BtInfo", "I"},
      {"BTClrStat", "0"},
      {"ListDec", "<<<<<"},
      {"ListInc", ">>>>>"},
      {"ButtonReadFile", "Файл команд"},
      {"DelList", "Очистить"},
      {"EditAllCmd", "Редактор"},
      {"SendStart", "Команда из файла"},
      {"ButtonSend", "Отправить"},
      {"SaveF", "Сохранить"},
  };
  // control<QPushButton> returns nullptr both when the name is absent and when that control is not
  // a push button, and the failure is already recorded.
  for (const Caption& row : buttons)
    if (auto* button = control<QPushButton>(row.name)) {
      EXPECT_EQ(button->text(), QString(row.text)) << row.name;
    }

  const Caption labels[] = {
      {"StaticText3", "TX: 0, RX: 0"},
      {"STLog", "Запись в файл не ведётся"},
      {"LSend", "Send: 0"},
      {"LRead", "Read: 0"},
      {"MinTimeWait", "MIN_T_W:  NA"},
      {"MaxTimeWait", "MAX_T_W: NA"},
      {"Label1", "Отправка:"},
      {"LPlus", "+"},
  };
  for (const Caption& row : labels)
    if (auto* label = control<QLabel>(row.name)) {
      EXPECT_EQ(label->text(), QString(row.text)) << row.name;
    }

  // AddStrCmd and PeriodTX start with fixed texts, while the console line starts empty.
  EXPECT_EQ(form.consoleRow().AddStrCmd->text(), "$0D");
  EXPECT_EQ(form.logPanel().sendMode.PeriodTX->text(), "1000");
  EXPECT_TRUE(form.consoleRow().MainStrCmd->text().isEmpty());
  // The window title uses an underscore, whereas the Info window's product label uses a dot.
  EXPECT_EQ(form.windowTitle(), "Quorvane v1_14");
}

TEST_F(TForm1Test, FontsOfTheLargeCaptions) {
  // The large captions are checked by pixel size, and the form's own font below by point size.
  EXPECT_EQ(form.topBar().log.StartStop->font().pixelSize(), 32);
  EXPECT_TRUE(form.topBar().log.StartStop->font().bold());
  EXPECT_EQ(form.macroPanel().macros.CBLists->font().pixelSize(), 20);
  EXPECT_EQ(form.macroPanel().macros.STListName->font().pixelSize(), 24);
  EXPECT_EQ(form.macroPanel().macros.ListNameEDT->font().pixelSize(), 20);
  EXPECT_EQ(form.macroPanel().macros.ListInc->font().pixelSize(), 19);
  EXPECT_EQ(form.consoleRow().LPlus->font().pixelSize(), 19);
  for (QWidget* bold :
       std::initializer_list<QWidget*>{form.topBar().log.FiltrLog, form.consoleRow().Str1,
                                       form.consoleRow().Str2, form.logPanel().stats.BTClrStat})
    EXPECT_TRUE(bold->font().bold()) << bold->objectName().toStdString();
  EXPECT_EQ(form.font().family(), "Liberation Sans");
  EXPECT_EQ(form.font().pointSize(), 8);
}

TEST_F(TForm1Test, DropDownListsOfferTheLineSettings) {
  struct Combo {
    QComboBox* box;
    QStringList items;
    QString selected;
  };
  // Each row gives the full item list in order and the item shown at start; all three lists are
  // editable.
  const Combo table[] = {
      {form.topBar().port.BaudRate,
       {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "500000",
        "576000", "921600", "1000000", "1500000", "2000000", "3000000"},
       "1200"},
      {form.topBar().port.ComBits, {"5", "6", "7", "8"}, "8"},
      {form.topBar().port.ComStopBits, {"1", "1,5", "2"}, "1"},
  };
  for (const Combo& row : table) {
    QStringList items;
    for (int i = 0; i < row.box->count(); ++i) items << row.box->itemText(i);
    EXPECT_EQ(items, row.items) << row.box->objectName().toStdString();
    EXPECT_EQ(row.box->currentText(), row.selected);
    EXPECT_TRUE(row.box->isEditable());
  }
  // The port list is editable and starts with no items.
  EXPECT_TRUE(form.topBar().port.ComPort->isEditable());
  EXPECT_EQ(form.topBar().port.ComPort->count(), 0);
}

TEST_F(TForm1Test, OnlyTheFieldsWithADesignLimitCutWhatIsTyped) {
  // Expected limit by object name; any field not listed is expected to keep everything set into
  // it.
  QHash<QString, int> limited = {{"FiltrLog", 250}, {"PeriodTX", 5}, {"ListNameEDT", 150}};
  for (int i = 1; i <= TForm1::kMacroCount; ++i) limited.insert(QString("Edit%1").arg(i), 50);
  // findChildren also returns the line edits inside the editable combo boxes and spin boxes, which
  // have no object name of their own, so the name falls back to the parent's.
  const QList<QLineEdit*> fields = form.findChildren<QLineEdit*>();
  ASSERT_GE(fields.size(), 4 + TForm1::kMacroCount + 2) << "every field, the drop-down lists' included";
  const QString longText(100000, u'x');
  for (QLineEdit* field : fields) {
    const QString name =
        field->objectName().isEmpty() ? field->parentWidget()->objectName() : field->objectName();
    SCOPED_TRACE(name.toStdString());
    // A spin box's field holds a number its range bounds.
    if (qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
    // A name missing from the table yields -1, which the else branch treats as no limit.
    const int limit = limited.value(name, -1);
    // Two kinds of limit: a typing-only limit, where typing limit+3 characters stops at limit but
    // setTextWhole with limit+1 characters keeps all of them; and otherwise maxLength, where even
    // setText is cut, so PeriodTX given the long text keeps 5 characters and FiltrLog keeps 250.
    if (typedLengthLimit(field) > 0) {
      // The macro fields cut only typing: the program's own texts stay whole.
      EXPECT_EQ(typedLengthLimit(field), limit);
      // Typing starts from an empty field, so the count checked is only what the keystrokes added.
      field->clear();
      QTest::keyClicks(field, QString(limit + 3, u'x'));
      EXPECT_EQ(field->text().size(), limit);
      setTextWhole(field, longText.left(limit + 1));
      EXPECT_EQ(field->text().size(), limit + 1);
    } else {
      field->setText(longText);
      EXPECT_EQ(field->text().size(), limit > 0 ? limit : longText.size());
    }
    field->clear();
  }
}

TEST_F(TForm1Test, InitialStatesOfToggledControls) {
  const char* hidden[] = {"SecondWindow", "STListName", "ListNameEDT", "SaveF",  "DelList",    "SendStart",
                          "CiklSend",     "OldCmdList", "FastOldCmd",  "LBTail", "StaticText1"};
  // isHidden is used rather than isVisible because the form is never shown in this test; isVisible
  // would be false for every control, while isHidden reports an explicit hide.
  for (const char* name : hidden)
    if (QWidget* widget = control(name)) {
      EXPECT_TRUE(widget->isHidden()) << name;
    }
  const char* shown[] = {"MainWindow", "CBLists", "STLog", "ButtonReadFile", "EditAllCmd", "Button1", "STH1"};
  for (const char* name : shown)
    if (QWidget* widget = control(name)) {
      EXPECT_FALSE(widget->isHidden()) << name;
    }

  // Stepping through the lists starts with the back button disabled and the forward button
  // enabled.
  EXPECT_FALSE(form.macroPanel().macros.ListDec->isEnabled());
  EXPECT_TRUE(form.macroPanel().macros.ListInc->isEnabled());
  EXPECT_TRUE(form.logPanel().output.RBASCII->isChecked());
  EXPECT_FALSE(form.logPanel().output.RBHEX->isChecked());
  EXPECT_TRUE(form.logPanel().sendMode.RBManual->isChecked());
  EXPECT_TRUE(form.macroPanel().macros.RBName->isChecked());
  EXPECT_FALSE(form.macroPanel().macros.RbData->isChecked());
  EXPECT_FALSE(form.topBar().port.AutoConnect->isChecked());
  EXPECT_FALSE(form.logPanel().output.VisTime->isChecked());
  EXPECT_FALSE(form.logPanel().sendMode.SendAsReconn->isChecked());
  // The main log view rejects typing, while the second view accepts it.
  EXPECT_TRUE(form.logViews().MainWindow->isReadOnly());
  EXPECT_FALSE(form.logViews().SecondWindow->isReadOnly());
}

// Each radio group must clear only its own members: checking RBPeriod clears RBManual but leaves
// RBASCII and RBName, and checking RbData clears RBName but leaves RBPeriod.
TEST_F(TForm1Test, RadioGroupsAreIndependent) {
  // Choosing a send mode must not clear the output mode or the display mode.
  form.logPanel().sendMode.RBPeriod->setChecked(true);
  EXPECT_FALSE(form.logPanel().sendMode.RBManual->isChecked());
  EXPECT_TRUE(form.logPanel().output.RBASCII->isChecked());
  EXPECT_TRUE(form.macroPanel().macros.RBName->isChecked());
  form.macroPanel().macros.RbData->setChecked(true);
  EXPECT_FALSE(form.macroPanel().macros.RBName->isChecked());
  EXPECT_TRUE(form.logPanel().sendMode.RBPeriod->isChecked());
}

// FiltrLog and PeriodTX are limited through maxLength, which cuts text set by code as well;
// ListNameEDT has only the typing limit, so its maxLength is not checked.
TEST_F(TForm1Test, EditLimits) {
  EXPECT_EQ(form.topBar().log.FiltrLog->maxLength(), 250);
  EXPECT_EQ(form.logPanel().sendMode.PeriodTX->maxLength(), 5);
  EXPECT_EQ(typedLengthLimit(form.macroPanel().macros.ListNameEDT), 150);
}

TEST_F(TForm1Test, HintsOfTheLogViewsAndLineSettings) {
  EXPECT_EQ(form.logViews().MainWindow->toolTip(), "Двойной клик переключает режим окна");
  EXPECT_EQ(form.logViews().SecondWindow->toolTip(), "Двойной клик переключает режим окна");
  EXPECT_EQ(form.topBar().port.BaudRate->toolTip(), "BaudRate");
  EXPECT_EQ(form.topBar().log.FiltrLog->toolTip(), "Фильтр сообщений");
  // Only the end of the AddStrCmd hint is compared.
  EXPECT_TRUE(form.consoleRow().AddStrCmd->toolTip().endsWith("\"Стрелка вниз\". "));
  // The console line's own hint is never shown as a tooltip.
  EXPECT_TRUE(form.consoleRow().MainStrCmd->toolTip().isEmpty());
}

// The handler is asked on each close(); returning false makes close() return false and the window
// stays shown, and returning true lets it close, so asked ends at 2.
TEST_F(TForm1Test, CloseRequestCanKeepTheWindowOpen) {
  form.show();
  int asked = 0;
  form.onCloseRequest = [&] {
    ++asked;
    return false;
  };
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  form.onCloseRequest = [&] {
    ++asked;
    return true;
  };
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(asked, 2);
}

// With no onCloseRequest set, close() goes ahead and returns true.
TEST_F(TForm1Test, CloseWithoutHandlerGoesAhead) {
  form.show();
  EXPECT_TRUE(form.close());
}

// A client area 100 taller makes both views 373 + 100 = 473; the macro panel moves from 450 to 550
// and the log panel sits directly on it at 550 - 45 = 505, a pixel lower than the 404 it has as
// built.
TEST_F(TForm1Test, TallerWindowGrowsTheLogAndKeepsThePanelsAtTheBottom) {
  form.show();
  form.resize(TForm1::kClientWidth, TForm1::kClientHeight + 100);
  EXPECT_EQ(form.logViews().MainWindow->height(), 373 + 100);
  EXPECT_EQ(form.logViews().SecondWindow->height(), 373 + 100);
  EXPECT_EQ(form.logPanel().LogPanel->y(), 450 + 100 - 45) << "right on the macro panel";
  EXPECT_EQ(form.macroPanel().macros.MainPanel->y(), 450 + 100);
  // A view made taller by someone else keeps that extra height.
  form.logViews().MainWindow->resize(form.logViews().MainWindow->width(),
                                     form.logViews().MainWindow->height() + 342);
  // Going back to the design height takes the same 100 away: the main view made 373 + 100 + 342 =
  // 815 tall ends at 715, so the extra 342 is kept.
  form.resize(TForm1::kClientWidth, TForm1::kClientHeight);
  EXPECT_EQ(form.logViews().MainWindow->height(), 373 + 342);
  EXPECT_EQ(form.macroPanel().macros.MainPanel->y(), 450);
}

// A client 63 wider is 1006, which makes the log panel 1000 wide; the statistics box then ends at
// x + width = 999, one pixel inside the panel's right edge, as it does as built (668 + 268 = 936
// in a 937 panel).
TEST_F(TForm1Test, StatisticsBoxFollowsTheRightEdgeOfTheLogPanel) {
  form.show();
  form.resize(TForm1::kClientWidth + 63, TForm1::kClientHeight);
  ASSERT_EQ(form.logPanel().LogPanel->width(), 1000);
  EXPECT_EQ(form.logPanel().stats.PStats->x() + form.logPanel().stats.PStats->width(), 1000 - 1);
}

// The line bar was added under everything: Tab reaches its controls after
// every other control of the window, left to right, the file button at its
// right end last, and its captions' keys move the focus to their lists.
TEST_F(TForm1Test, TheLineBarComesLastInTheTabOrderAndItsCaptionsHaveKeys) {
  const LineBar& bar = form.lineBar();
  QList<QWidget*> chain;
  // Walks the focus chain once round from the form back to itself, keeping only widgets that Tab
  // can reach.
  for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) chain << w;
  const QList<QWidget*> barControls = {bar.CBParity,
                                       bar.CBFlowControl,
                                       bar.BTEncoding,
                                       bar.BTDTR,
                                       bar.BTRTS,
                                       bar.BTBreak,
                                       bar.BreakLength,
                                       form.fileSend().BTSendFile,
                                       form.journalView().BTJournal,
                                       form.responses().BTResponses};
  ASSERT_GT(chain.size(), barControls.size());
  QList<QWidget*> last;
  // Takes one more widget than the bar list from the end of the chain and drops the spin box's
  // inner line edit, which also takes Tab focus, so the remaining tail can be compared with the
  // bar controls in order.
  for (QWidget* w : chain.mid(chain.size() - barControls.size() - 1))
    if (w != bar.BreakLength->findChild<QLineEdit*>()) last << w;
  EXPECT_EQ(last.mid(last.size() - barControls.size()), barControls);
  // The ampersand marks the caption's key, and the buddy is the list that key sends the focus to.
  EXPECT_EQ(bar.LParity->text(), "&Чётность:");
  EXPECT_EQ(bar.LParity->buddy(), bar.CBParity);
  EXPECT_EQ(bar.LFlowControl->text(), "&Поток:");
  EXPECT_EQ(bar.LFlowControl->buddy(), bar.CBFlowControl);
  const QStringList parities = {"Нет", "Нечёт", "Чёт", "Маркер", "Пробел"};
  const QStringList flows = {"Нет", "RTS/CTS", "XON/XOFF"};
  // Only the leading items are compared, by position; items past the listed ones are not checked.
  for (int i = 0; i < parities.size(); ++i) EXPECT_EQ(bar.CBParity->itemText(i), parities[i]);
  for (int i = 0; i < flows.size(); ++i) EXPECT_EQ(bar.CBFlowControl->itemText(i), flows[i]);
  // The break length starts at 250.
  EXPECT_EQ(bar.BreakLength->value(), 250);
  // The file button fits in the bar's free room at the design width, right of the lamps.
  const QRect file = form.fileSend().BTSendFile->geometry();
  EXPECT_EQ(form.fileSend().BTSendFile->text(), "&Файл…");
  EXPECT_GT(file.left(), bar.ModemLamps->geometry().right());
  EXPECT_LE(file.right(), bar.LinePanel->width() - 1);
  const QRect journal = form.journalView().BTJournal->geometry();
  EXPECT_GT(journal.left(), file.right());
  const QRect responses = form.responses().BTResponses->geometry();
  EXPECT_GT(responses.left(), journal.right());
  EXPECT_LE(responses.right(), bar.LinePanel->width() - 1);
}

}  // namespace
