#pragma once
// PortChoices: the items of the port chooser. An item's text is what goes
// into the field when it is picked, the short name ("USB0"), so the field
// keeps its size and the name its five characters; the open list shows the
// item's label instead ("USB0 — CP2102 USB to UART Bridge Controller
// (serial 0001)") and is as wide as its widest label, reaching past the
// field to the right. The hint over an item is its own.
// install() is called by TopBar on the empty chooser; PortAccessController
// adds the items.

#include <QString>

class QComboBox;

namespace portchoices {

void install(QComboBox* chooser);
// Appends an item; an empty label shows the name.
void add(QComboBox* chooser, const QString& name, const QString& label = {}, const QString& hint = {});
// The item whose text is `name`, or -1.
int find(const QComboBox* chooser, const QString& name);
// What the open list shows for item `index`.
QString label(const QComboBox* chooser, int index);
// Makes the open list wide enough for every label; call after adding.
void fitOpenList(QComboBox* chooser);

}  // namespace portchoices
