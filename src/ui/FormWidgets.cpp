/*
 * Factories for the form's controls. Each creates its control as a child of `parent`, which owns
 * it from then on, sets the object name, the caption or text and the tooltip, and, for most kinds,
 * a fixed geometry. The two font helpers copy the parent's font and change only its size or
 * weight, so every control keeps the window's font family. The check box and radio button get no
 * geometry, so the caller places them.
 */
#include "ui/FormWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace formwidgets {

// setPixelSize replaces the copied point size, so the result is the same in pixels on any screen
// density.
QFont pixelFont(const QWidget* parent, int pixelSize, bool bold) {
  QFont font = parent->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont boldFont(const QWidget* parent) {
  QFont font = parent->font();
  font.setBold(true);
  return font;
}

// With raised false the frame keeps QFrame's default shape and shows no border.
QFrame* panel(QWidget* parent, const QString& name, const QRect& geometry, bool raised) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  if (raised) {
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
  }
  return frame;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                    const QString& hint) {
  auto* control = new QPushButton(caption, parent);
  control->setObjectName(name);
  control->setGeometry(geometry);
  control->setToolTip(hint);
  return control;
}

// A sunken label gets a panel border that sets it off as a read-out field.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool sunken,
              const QString& hint) {
  auto* control = new QLabel(parent);
  control->setObjectName(name);
  // Captions are data (list names, file paths, help text): never read them as markup.
  control->setTextFormat(Qt::PlainText);
  control->setText(text);
  control->setGeometry(geometry);
  control->setToolTip(hint);
  if (sunken) {
    control->setFrameShape(QFrame::Panel);
    control->setFrameShadow(QFrame::Sunken);
  }
  return control;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                int maxLength, const QString& hint) {
  auto* control = new QLineEdit(parent);
  control->setObjectName(name);
  // A text field has no limit unless the window names one: the toolkit's
  // default would silently cut a long console line.
  control->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
  control->setText(text);
  control->setGeometry(geometry);
  control->setToolTip(hint);
  return control;
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, int selected,
                    const QRect& geometry, const QString& hint) {
  auto* control = new QComboBox(parent);
  control->setObjectName(name);
  // Editable, so the user can type a value that is not in the list.
  control->setEditable(true);
  // Typed text stays typed text: it must never add itself to the items.
  control->setInsertPolicy(QComboBox::NoInsert);
  // The combo's own line edit gets the same practical no-limit length as edit().
  control->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  control->addItems(items);
  // An index of -1 leaves no item chosen, the usual QComboBox rule.
  control->setCurrentIndex(selected);
  control->setGeometry(geometry);
  control->setToolTip(hint);
  return control;
}

// Made without geometry: the caller places it or puts it in a layout.
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* control = new QCheckBox(caption, parent);
  control->setObjectName(name);
  control->setToolTip(hint);
  return control;
}

QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* control = new QRadioButton(caption, parent);
  control->setObjectName(name);
  control->setToolTip(hint);
  return control;
}

}  // namespace formwidgets
