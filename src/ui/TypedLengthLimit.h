#pragma once
// TypedLengthLimit: the longest text a user may type into a field, without
// the cut QLineEdit's maximum length makes to text the program puts there.
// The macro fields show texts from the store, which holds one character
// more than may be typed (a name 51, a command 251, a list name and a
// description line 151); a plain maximum length would cut them on display,
// and the field's change handler would store the cut text back. A field with
// a typing limit takes the program's texts whole through setTextWhole; its
// maximum length is then the longer of the limit and that text, so typing
// never makes a text longer than both.

class QLineEdit;
class QString;

// Gives `edit` a typing limit of `length` characters (a second call changes it).
void limitTypedLength(QLineEdit* edit, int length);
// The typing limit of `edit`, or -1 when it has none.
int typedLengthLimit(const QLineEdit* edit);
// Sets a program text, never cut by the typing limit.
void setTextWhole(QLineEdit* edit, const QString& text);
