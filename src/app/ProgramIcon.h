#pragma once
// The program's icon for its windows. Installed, it is the icon the desktop
// knows by the program's name (the one the menu entry shows); run from the
// build tree, where no theme has it, the same pictures built into the program.

#include <QIcon>

QIcon programIcon();
