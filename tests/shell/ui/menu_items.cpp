// Every enabled item of every pop-up menu, picked through the menu itself as a user picks
// it (a mouse click on the item, or the arrow keys and Return), runs its command and
// leaves the program whole: the menu and the window that showed it are not used after
// they are gone, whatever the command opens (a modal window, a file dialog, another menu)
// or however it lets events run.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <string>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "shell/startup.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "support/window_test_folders.h"

namespace fs = std::filesystem;

namespace {

// Closes, as Escape would, whatever a picked item opened: a modal window (each in turn, the
// innermost first) or a menu popped up by the command; never the menu under test.
class Closer {
 public:
  Closer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup != spare_) popup->close();
        return;
      }
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
      }
    });
    timer_.start(20);
  }
  // The menu about to be picked from stays open.
  void Spare(QWidget* menu) { spare_ = menu; }

 private:
  QTimer timer_;
  QPointer<QWidget> spare_;
};

enum class Pick { Mouse, Keyboard };

// Waits until nothing the command opened is left and the frames have caught up.
bool Settled() {
  for (int i = 0; i < 200; ++i) {
    QTest::qWait(10);
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
      QTest::qWait(30);
      return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    }
  }
  return false;
}

// Picks one item of a shown menu.
void PickItem(QMenu* menu, QAction* item, Pick how) {
  if (how == Pick::Mouse) {
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    return;
  }
  for (int presses = 0; presses < 64 && menu->activeAction() != item; ++presses) QTest::keyClick(menu, Qt::Key_Down);
  QVERIFY2(menu->activeAction() == item, qPrintable(item->objectName()));
  QTest::keyClick(menu, Qt::Key_Return);
}

}  // namespace

class MenuItemsTest : public QObject {
  Q_OBJECT

  QTemporaryDir root_;
  korva::testing::ShownWindow shown_;

  // The shown menu that open() pops up, or nullptr.
  QMenu* Popped(const std::function<void()>& open) {
    open();
    QMenu* menu = nullptr;
    for (int i = 0; i < 50 && !menu; ++i) {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) QTest::qWait(10);
    }
    return menu;
  }

  // Opens the menu afresh for each of its enabled items, picks the item, closes what it
  // opened and checks that the window is whole. `skip` names items left to the end of a
  // run (the ones that close the program).
  void PickEveryItem(const char* what, const std::function<void()>& open, Pick how, const QStringList& skip = {}) {
    QMenu* first = Popped(open);
    QVERIFY2(first, what);
    QStringList names;
    for (QAction* action : first->actions())
      if (!action->isSeparator() && action->isVisible() && action->isEnabled() && !skip.contains(action->objectName()))
        names << action->objectName();
    first->close();
    QVERIFY(Settled());
    QVERIFY2(!names.isEmpty(), what);

    Closer closer;
    for (const QString& name : names) {
      QPointer<QMenu> menu = Popped(open);
      QVERIFY2(menu, qPrintable(QStringLiteral("%1 for %2").arg(QString::fromLatin1(what), name)));
      closer.Spare(menu);
      QAction* item = menu->findChild<QAction*>(name);
      if (!item) {
        for (QAction* action : menu->actions())
          if (action->objectName() == name) item = action;
      }
      QVERIFY2(item, qPrintable(name));
      // An item that an earlier one turned off (the width, a panel) is left.
      if (!item->isEnabled()) {
        menu->close();
        QVERIFY(Settled());
        continue;
      }
      PickItem(menu, item, how);
      QVERIFY2(Settled(), qPrintable(name));
      // The menu is closed (or gone) and the window that showed it still answers.
      QVERIFY2(!menu || !menu->isVisible(), qPrintable(name));
      QVERIFY2(shown_.window && shown_.window->isVisible(), qPrintable(name));
      // Whatever the item changed, the calculator still takes a key.
      if (shown_.calculator->keyboard.LrnMode) korva::testing::ClickFaceKeys(*shown_.window, "LRN");
    }
  }

 private slots:
  void init() {
    QVERIFY(root_.isValid());
    const fs::path base = root_.path().toStdString();
    const fs::path program = korva::testing::MakeStartFolders(base);
    QVERIFY(shown_.Open([&](korva::Korva& k) {
      korva::testing::PlaceStartUnder(k, base, program);
      korva::FormLoad(k, {});
    }));
    // A program in memory enables the items that need steps.
    korva::testing::ClickFaceKeys(*shown_.window, "LRN 2 * 3 = R/S LRN");
  }

  void cleanup() {
    if (shown_.window && shown_.window->isVisible()) shown_.window->close();
    if (shown_.calculator) korva::FormUnload(*shown_.calculator);
    shown_.Close();
  }

  void everyItemOfEveryMenu_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("mouse") << static_cast<int>(Pick::Mouse);
    QTest::newRow("keyboard") << static_cast<int>(Pick::Keyboard);
  }

  void everyItemOfEveryMenu() {
    QFETCH(int, how);
    const auto pick = static_cast<Pick>(how);
    korva::KorvaWindow& window = *shown_.window;
    korva::QtHost& host = shown_.host;
    PickEveryItem("main menu", [&] { window.PopupMenu(korva::PopupMenuKind::Main); }, pick);
    PickEveryItem("ALT menu", [&] { window.PopupMenu(korva::PopupMenuKind::Alt); }, pick,
                  {QStringLiteral("mnuALT28")});
    PickEveryItem("SHIFT ALT menu", [&] { window.PopupMenu(korva::PopupMenuKind::ShiftAlt); }, pick);
    PickEveryItem("theme menu", [&] { host.ShowThemeMenu(6500, 600); }, pick);
    PickEveryItem("favourites menu", [&] { host.ShowFavouritesMenu(); }, pick);
    PickEveryItem("browser menu", [&] { host.ShowBrowserMenu(); }, pick);
    QMenu* tray = window.trayMenu();
    QVERIFY(tray);
    auto popTray = [&] { tray->popup(window.mapToGlobal(QPoint(40, 40))); };
    PickEveryItem("tray menu", popTray, pick, {QStringLiteral("mTray0"), QStringLiteral("mTray2")});
    // The tray's first item minimises the window, and brings it back.
    auto trayItem = [&](const QString& name) {
      QAction* found = nullptr;
      for (QAction* action : tray->actions())
        if (action->objectName() == name) found = action;
      return found;
    };
    for (const bool minimised : {true, false}) {
      QVERIFY(Popped(popTray) == tray);
      PickItem(tray, trayItem(QStringLiteral("mTray0")), pick);
      QTRY_COMPARE(window.isMinimized(), minimised);
    }

    // Last, the program's own ways out: ALT F4 (by keyboard) or the tray's Close (by mouse)
    // leave through the normal exit.
    QPointer<QMenu> last = Popped(pick == Pick::Keyboard ? std::function<void()>([&] {
      window.PopupMenu(korva::PopupMenuKind::Alt);
    }) : std::function<void()>(popTray));
    QVERIFY(last);
    const QString quitName = pick == Pick::Keyboard ? QStringLiteral("mnuALT28") : QStringLiteral("mTray2");
    QAction* quit = nullptr;
    for (QAction* action : last->actions())
      if (action->objectName() == quitName) quit = action;
    QVERIFY(quit);
    PickItem(last, quit, pick);
    QTRY_VERIFY(!window.isVisible());
  }
};

QTEST_MAIN(MenuItemsTest)
#include "menu_items.moc"
