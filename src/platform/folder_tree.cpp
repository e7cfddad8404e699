#include "platform/folder_tree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>

namespace korva {

FolderTree MakeFolderTree(QWidget* parent, const char* objectName) {
  FolderTree t;
  t.view = new QTreeView(parent);
  t.view->setObjectName(QString::fromLatin1(objectName));
  t.model = new QFileSystemModel(t.view);
  t.model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  t.model->setRootPath(QDir::rootPath());
  t.view->setModel(t.model);
  for (int column = 1; column < t.model->columnCount(); ++column) t.view->hideColumn(column);
  t.view->setHeaderHidden(true);
  QTreeView* view = t.view;
  // The model sorts what it read a moment after it says it has read it, which moves the rows:
  // scroll once the sort is through.
  QObject::connect(t.model, &QFileSystemModel::directoryLoaded, view, [view] {
    QTimer::singleShot(100, view, [view] {
      if (view->currentIndex().isValid()) view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
  });
  return t;
}

bool SelectFolder(const FolderTree& tree, const std::string& folder) {
  const QModelIndex index = tree.model->index(QString::fromStdString(folder));
  if (!index.isValid()) return false;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) tree.view->expand(parent);
  tree.view->setCurrentIndex(index);
  tree.view->scrollTo(index, QAbstractItemView::PositionAtCenter);
  return true;
}

}  // namespace korva
