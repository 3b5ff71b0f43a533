#include "ui/TypedLengthLimit.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace {
constexpr const char* kLimitProperty = "typedLengthLimit";

int maxLengthFor(int limit, const QString& text) {
  return std::max(limit, static_cast<int>(text.size()));
}
}  // namespace

void limitTypedLength(QLineEdit* edit, int length) {
  edit->setProperty(kLimitProperty, length);
  edit->setMaxLength(maxLengthFor(length, edit->text()));
}

int typedLengthLimit(const QLineEdit* edit) {
  const QVariant limit = edit->property(kLimitProperty);
  return limit.isValid() ? limit.toInt() : -1;
}

void setTextWhole(QLineEdit* edit, const QString& text) {
  const int limit = typedLengthLimit(edit);
  if (limit < 0) {
    edit->setText(text);
    return;
  }
  // Never lower the maximum below the text on show: that would cut it and
  // report the cut text as a change.
  const int maxLength = maxLengthFor(limit, text);
  if (maxLength > edit->maxLength()) edit->setMaxLength(maxLength);
  edit->setText(text);
  edit->setMaxLength(maxLength);
}
