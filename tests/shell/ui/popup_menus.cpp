// The ALT menu pops up from Shift and a right press on the window background, lists every
// ALT command with its key, and runs the command of the item chosen; ALT F4's way out, the
// host's close, ends in the window's normal close.
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "shell/popup_menus.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"
#include "shell/window_commands.h"
#include "skins/ui/face_control_view.h"

class PopupMenusTest : public QObject {
  Q_OBJECT
 private slots:
  void theAltMenuListsTheCommandsAndRunsOne() {
    QTemporaryDir temp;
    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open([&](korva::Korva& k) {
      k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
      k.config.TempFolder = temp.path().toStdString();
    }));
    korva::Korva& calculator = *shown.calculator;
    korva::KorvaWindow& window = *shown.window;
    korva::QtHost& host = shown.host;

    auto* background = window.findChild<korva::FaceControlView*>(QStringLiteral("ImgFond"));
    QVERIFY(background);
    QTest::mouseClick(background, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 4));
    korva::testing::RunQueuedCommands();
    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("menuALT"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(calculator.shell.PopupMenuOpen);

    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 29);
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i]->objectName(), QStringLiteral("mnuALT%1").arg(i));
      const korva::WindowCommand* command = korva::AltMenuCommand(i);
      QVERIFY(command);
      const QString key = QString::fromUtf8(command->key.data(), static_cast<qsizetype>(command->key.size()));
      QCOMPARE(items[i]->data().toString(), key);
      // The key stands in its own column, after a tab.
      QVERIFY2(items[i]->text().endsWith(QStringLiteral("\tALT ") + key), qPrintable(items[i]->text()));
    }
    // Width modes of the full window: the stack item is on.
    QVERIFY(items[16]->isEnabled());

    // ALT X: the medium width, and the window follows.
    const int wide = window.width();
    // The command runs once the menu's handler has returned.
    items[23]->trigger();
    QCOMPARE(calculator.shell.WidthMode, korva::WindowWidth::Full);
    QTRY_COMPARE(calculator.shell.WidthMode, korva::WindowWidth::Medium);
    QVERIFY(window.width() < wide);
    menu->close();

    // A right press alone: the main menu.
    QTest::mouseClick(background, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    korva::testing::RunQueuedCommands();
    QMenu* main = window.findChild<QMenu*>(QStringLiteral("mnuTI"));
    QVERIFY(main);
    QCOMPARE(main->actions().size(), 20);
    QVERIFY(main->actions()[2]->isSeparator());
    QVERIFY2(main->actions()[0]->text().endsWith(QStringLiteral(")\tALT C")), qPrintable(main->actions()[0]->text()));
    main->close();

    // The host's close goes through the window's close.
    host.CloseMainWindow();
    QTRY_VERIFY(!window.isVisible());
  }
};

QTEST_MAIN(PopupMenusTest)
#include "popup_menus.moc"
