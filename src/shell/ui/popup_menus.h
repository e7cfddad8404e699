// The main window's pop-up menus as Qt menus, built from the items the core prepared.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "shell/popup_menus.h"

class QMenu;
class QWidget;

namespace korva {

// An item's caption as a menu shows it: its text, then after a tab the keys of its command,
// which the menu aligns in their own column.
QString MenuItemText(const std::string& caption);

// A menu named menuName whose items are named itemName(index) (mnuTI / mnu(i), menuALT /
// mnuALT(i)); each item shows its caption and, in its data, the ALT key of its command.
// triggered runs with the item's index once the menu's handler has returned, unless parent
// is gone by then. The menu deletes itself once closed.
QMenu* BuildPopupMenu(const PreparedPopupMenu& prepared, const QString& menuName, const QString& itemName,
                      QWidget* parent, std::function<void(int)> triggered);

}  // namespace korva
