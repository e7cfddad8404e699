#include "shell/ui/popup_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace korva {

QMenu* BuildPopupMenu(const PreparedPopupMenu& prepared, const QString& menuName, const QString& itemName,
                      QWidget* parent, std::function<void(int)> triggered) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(menuName);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const PopupMenuItem& item : prepared.Items) {
    QAction* action = item.Separator ? menu->addSeparator() : menu->addAction(QString::fromStdString(item.Caption));
    action->setObjectName(QStringLiteral("%1%2").arg(itemName).arg(item.Index));
    if (item.Separator) continue;
    action->setData(QString::fromUtf8(item.Key.data(), static_cast<qsizetype>(item.Key.size())));
    action->setEnabled(item.Enabled);
    // Korva.mnu.Click(index), Korva.mnuALT.Click(index)
    QObject::connect(action, &QAction::triggered, menu, [triggered, index = item.Index] { triggered(index); });
  }
  return menu;
}

}  // namespace korva
