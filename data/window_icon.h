// A window's icon: from the desktop's icon theme where the icon is installed
// there, else the one built into the program (the orvik_icons resources), so
// that the window shows it wherever the program runs from.
#pragma once

#include <QIcon>
#include <QString>

namespace orvik {

// id: the icon's name, as the menu entry gives it ("org.example.orvik_cart_manager").
QIcon window_icon(const QString& id);

}  // namespace orvik
