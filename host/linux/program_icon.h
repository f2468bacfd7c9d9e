// The program's icon on its windows: the one its desktop entry names.
#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>

// The icon the program carries (the desktop entry's picture), as a resource path.
QString carriedIconPath();

// The desktop icon theme's entry for the program's name, else the icon it
// carries.
QIcon programIcon(const QString &name);
