// Nothing cut off, in either language: at the design size every caption of
// a button, label, check box and radio button of the main window and of the
// secondary windows fits its control, measured with the control's own font
// against the room its style leaves for text; and every hover-help topic
// fits the help lines.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>

#include "app/Language.h"
#include "assist/HelpTopics.h"
#include "filesend/FileSendController.h"
#include "filesend/FileSendWindow.h"
#include "journal/JournalViewWindow.h"
#include "plot/PlotController.h"
#include "plot/PlotWindow.h"
#include "sending/TestRunController.h"
#include "sending/TestRunWindow.h"
#include "support/TerminalHarness.h"
#include "timing/ResponseTimesController.h"
#include "timing/ResponseTimesWindow.h"
#include "ui/MacroPanel.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TInfo.h"

namespace {

// The caption as drawn: "&&" is an ampersand, a single "&" marks the
// mnemonic and takes no room.
QString drawn(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), QChar('&'));
  return text;
}

// The room a caption has: for a button its contents (inside the frame), for
// a check box or radio button what the indicator leaves.
QRect textRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (qobject_cast<QCheckBox*>(&button))
    return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
  if (qobject_cast<QRadioButton*>(&button))
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Why the text does not fit `room`, or empty when it does.
QString overflow(const QWidget& control, const QString& text, const QRect& room, bool wraps) {
  const QFontMetrics metrics(control.font());
  const QStringList lines = text.split('\n');
  if (wraps) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    if (needed.height() <= room.height()) return {};
    return QStringLiteral("needs %1 px of height, has %2").arg(needed.height()).arg(room.height());
  }
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int high = lines.size() * metrics.height();
  if (widest <= room.width() && (lines.size() == 1 || high <= room.height())) return {};
  return QStringLiteral("needs %1x%2 px, has %3x%4")
      .arg(widest)
      .arg(high)
      .arg(room.width())
      .arg(room.height());
}

// Every caption of `window` that does not fit, one line each.
QStringList cutCaptions(QWidget& window) {
  QStringList cut;
  const auto report = [&](QWidget* control, const QString& text, const QString& why) {
    if (!why.isEmpty())
      cut << QStringLiteral("%1/%2 «%3»: %4")
                 .arg(window.objectName(), control->objectName(), text.left(60), why);
  };
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || button->text().isEmpty() || !button->icon().isNull()) continue;
    report(button, button->text(), overflow(*button, drawn(button->text()), textRoom(*button), false));
  }
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
    QString text = label->text();
    if (Qt::mightBeRichText(text)) {
      QTextDocument document;
      document.setHtml(text);
      text = document.toPlainText();
    }
    if (label->buddy()) text = drawn(text);
    const int margin = label->margin() + std::max(label->indent(), 0);
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    report(label, label->text(), overflow(*label, text, room, label->wordWrap()));
    // Wrapped text the window's bottom edge cuts off is cut however well it
    // fits its label.
    if (label->wordWrap()) {
      const QRect needed =
          QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
      const int bottom = label->mapTo(&window, room.topLeft()).y() + needed.height();
      if (bottom > window.height())
        report(label, label->text(),
               QStringLiteral("ends at %1 px, below the window's %2").arg(bottom).arg(window.height()));
    }
  }
  // Read-only text without a scroll bar (the about window's lines) shows
  // only what its viewport holds.
  for (QPlainTextEdit* field : window.findChildren<QPlainTextEdit*>()) {
    if (!field->isVisibleTo(&window) || !field->isReadOnly() ||
        field->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      continue;
    const int margin = static_cast<int>(field->document()->documentMargin());
    const QRect room = field->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    report(field, field->toPlainText(), overflow(*field, field->toPlainText(), room, true));
  }
  return cut;
}

class CaptionFitTest : public TerminalHarness, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override { useLanguage(GetParam()); }
  void TearDown() override { useLanguage(Language::Russian); }

  // Shown, so that the windows laid out by layouts have their design sizes.
  QStringList cutIn(QWidget& window) {
    window.show();
    QApplication::processEvents();
    return cutCaptions(window);
  }
};

TEST_P(CaptionFitTest, EveryCaptionOfEveryWindowFitsItsControl) {
  start();
  QStringList cut = cutIn(form());
  cut << cutIn(terminal->info()) << cutIn(terminal->fullEditor());
  terminal->fileSend().open();
  cut << cutIn(*terminal->fileSend().window());
  terminal->plot().open();
  cut << cutIn(*terminal->plot().window());
  terminal->responses().show();
  cut << cutIn(*terminal->responses().window());
  cut << cutIn(terminal->testRun().window());
  JournalViewWindow journal(nullptr);
  cut << cutIn(journal);
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(CaptionFitTest, EveryHoverHelpTopicFitsTheHelpLines) {
  start();
  QWidget& window = form();
  window.show();
  QApplication::processEvents();
  const auto& labels = form().macroPanel().macros.HelpLabels;
  QStringList cut;
  for (size_t topic = 0; topic <= kControlTopicCount; ++topic) {
    const HelpPage page = helpPage(static_cast<HelpTopic>(topic));
    for (size_t k = 0; k < kHelpPageLines; ++k) {
      QLabel& line = *labels[k];
      const QString text = QString::fromStdString(page[k]);
      const QString why = overflow(line, text, line.contentsRect(), false);
      if (!why.isEmpty())
        cut << QStringLiteral("topic %1 line %2 «%3»: %4").arg(topic).arg(k + 1).arg(text, why);
    }
  }
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest,
                         ::testing::Values(Language::Russian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return info.param == Language::Russian ? "Russian" : "English";
                         });

}  // namespace
