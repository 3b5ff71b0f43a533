#pragma once
// What the two halves of the log view share: the frame margin, the text
// clean-up a text document applies, and one row shaped exactly as it is
// drawn (for positions of characters under the mouse and in a selection).
// Private to ui/LogWindow*.cpp.

#include <QFont>
#include <QString>
#include <QTextLayout>

namespace logwindow {

// Space between the text and the frame, as a text edit leaves it.
inline constexpr int kMargin = 4;

// A text document hands these out as plain spaces and line breaks; the pause
// view, the clipboard and the tests expect the same text from this view.
inline void asDocumentText(QString& text) {
  for (QChar& c : text) {
    if (c == QChar::Nbsp)
      c = u' ';
    else if (c == QChar::LineSeparator)
      c = u'\n';
  }
}

// One row of a line shaped the way drawText shapes it, for exact positions
// of the characters in it.
class ShapedRow {
 public:
  ShapedRow(QStringView text, const QFont& font, QPaintDevice* device)
      : m_layout(text.toString(), font, device) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    m_row = m_layout.createLine();
    m_layout.endLayout();
  }
  // The column nearest to x, or with onCharacter the column of the character under x.
  int columnAt(qreal x, bool onCharacter) const {
    return m_row.xToCursor(x,
                           onCharacter ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
  }
  qreal x(int column) const { return m_row.cursorToX(column); }

 private:
  QTextLayout m_layout;
  QTextLine m_row;
};

}  // namespace logwindow
