/*
 * Turns the items the core prepared into a Qt menu whose choices come back as item indices.
 * BuildPopupMenu makes one action per item in the order given, passes each command's caption
 * through MenuItemText and binds the action to the caller's function. Separators get a name but
 * neither data nor a command.
 */
#include "shell/ui/popup_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/widget_commands.h"

namespace korva {

QString MenuItemText(const std::string& caption) {
  const MenuCaption split = SplitMenuCaption(caption);
  QString text = QString::fromStdString(split.Text);
  if (!split.Keys.empty()) text += QLatin1Char('\t') + QString::fromStdString(split.Keys);
  return text;
}

QMenu* BuildPopupMenu(const PreparedPopupMenu& prepared, const QString& menuName, const QString& itemName,
                      QWidget* parent, std::function<void(int)> triggered) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(menuName);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const PopupMenuItem& item : prepared.Items) {
    QAction* action = item.Separator ? menu->addSeparator() : menu->addAction(MenuItemText(item.Caption));
    // The number is the item's own Index, not its place in the menu: "mnu" with Index 4 gives
    // "mnu4".
    action->setObjectName(QStringLiteral("%1%2").arg(itemName).arg(item.Index));
    if (item.Separator) continue;
    action->setData(QString::fromUtf8(item.Key.data(), static_cast<qsizetype>(item.Key.size())));
    action->setEnabled(item.Enabled);
    // Korva.mnu.Click(index), Korva.mnuALT.Click(index): once the menu's handler has
    // returned, on the window, which outlives the menu.
    ConnectCommand(action, &QAction::triggered, parent, [triggered, index = item.Index] { triggered(index); });
  }
  return menu;
}

}  // namespace korva
