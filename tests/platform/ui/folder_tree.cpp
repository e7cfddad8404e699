// The folder tree of the folder choosers opens on its folder: the parents are opened and the
// folder is in view once the tree has read what it needs, not the root's first folders.
#include <QDir>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "platform/folder_tree.h"

class FolderTreeTest : public QObject {
  Q_OBJECT
 private slots:
  void aDeepFolderIsCurrentAndInView() {
    QTemporaryDir temp;
    const QString deep = temp.path() + QStringLiteral("/a/b/c/Themes");
    QVERIFY(QDir().mkpath(deep));
    // Many siblings ahead of it, so that it cannot be in view by chance.
    for (int i = 0; i < 40; ++i) QVERIFY(QDir().mkpath(temp.path() + QStringLiteral("/a/b/%1").arg(i, 2, 10, QLatin1Char('0'))));

    QWidget window;
    window.resize(240, 200);
    const korva::FolderTree tree = korva::MakeFolderTree(&window, "Dir2");
    tree.view->setGeometry(0, 0, 240, 200);
    QCOMPARE(tree.view->objectName(), QStringLiteral("Dir2"));
    QVERIFY(korva::SelectFolder(tree, deep.toStdString()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tree.model->filePath(tree.view->currentIndex()), deep);
    QVERIFY(tree.view->isExpanded(tree.model->index(temp.path() + QStringLiteral("/a/b"))));
    QTRY_VERIFY_WITH_TIMEOUT(tree.view->viewport()->rect().contains(tree.view->visualRect(tree.view->currentIndex())), 5000);

    QVERIFY(!korva::SelectFolder(tree, (temp.path() + QStringLiteral("/missing")).toStdString()));
  }
};

QTEST_MAIN(FolderTreeTest)
#include "folder_tree.moc"
