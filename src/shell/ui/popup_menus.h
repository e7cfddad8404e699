// The main window's pop-up menus as Qt menus, built from the items the core prepared.
#pragma once

#include <QString>
#include <functional>

#include "shell/popup_menus.h"

class QMenu;
class QWidget;

namespace korva {

// A menu named menuName whose items are named itemName(index) (mnuTI / mnu(i), menuALT /
// mnuALT(i)); each item shows its caption and, in its data, the ALT key of its command.
// triggered runs with the item's index. The menu deletes itself once closed.
QMenu* BuildPopupMenu(const PreparedPopupMenu& prepared, const QString& menuName, const QString& itemName,
                      QWidget* parent, std::function<void(int)> triggered);

}  // namespace korva
