// A tree of the file system's folders, as the windows that choose a folder show it.
#pragma once

#include <string>

class QFileSystemModel;
class QTreeView;
class QWidget;

namespace korva {

struct FolderTree {
  QFileSystemModel* model = nullptr;
  QTreeView* view = nullptr;
};

// Folder names only, from the root, without a header. The model reads folders in the
// background, so the current folder is scrolled into view again each time a folder has
// been read: a window that opens on a deep folder shows it, not the root.
FolderTree MakeFolderTree(QWidget* parent, const char* objectName);
// Makes a folder the tree's current item, its parents opened and the item scrolled into
// view. False when the tree has no such folder.
bool SelectFolder(const FolderTree& tree, const std::string& folder);

}  // namespace korva
