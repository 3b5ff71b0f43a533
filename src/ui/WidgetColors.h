#pragma once
// Background and text colours of single controls (the link indicator on the
// port chooser, the yellow of a non-zero separation time or an active filter,
// the colour schemes of the text areas). Kept in one place because an
// editable combo box and a label each need their own palette roles set.

#include <QColor>

class QWidget;

void setBackgroundColor(QWidget* widget, const QColor& color);
QColor backgroundColor(const QWidget* widget);
// The colour the control writes its text in (its "font colour").
void setTextColor(QWidget* widget, const QColor& color);
QColor textColor(const QWidget* widget);
