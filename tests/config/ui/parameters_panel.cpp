// The parameters panel in the main window: opened by its button, a value changed on the
// first page and confirmed with OK.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "config/ui/parameters_panel_widget.h"
#include "core/korva.h"
#include "platform/qt_host.h"
#include "shell/ui/korva_window.h"
#include "support/queued_commands.h"

// Takes the real window and Qt host through one visit to the panel: open it, restore a sound, type
// a pause, press OK. Mouse and key events act on the widgets, queued commands carry the clicks to
// the core, and the core's values and the written korva.ini are then compared. The data folder and
// the panel's position are set before the window is built on the calculator.
class ParametersPanelWindow : public QObject {
  Q_OBJECT
 private slots:
  void openChangeAndConfirm() {
    korva::QtHost host;
    korva::Korva calculator(host);
    // The settings are written to a throw-away korva.ini.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString ini = data.filePath(QStringLiteral("korva.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    calculator.config.DataFolder = data.path().toStdString();
    calculator.shell.SlideSpeed = 0;
    // Starting at the closed position makes the later checks show a real move, out to
    // PanelOpenLeft and back.
    calculator.skins.Panneau.Left = calculator.shell.PanelClosedLeft;
    korva::KorvaWindow window(calculator, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    korva::ParametersPanelWidget* panel = window.parameters();

    QTest::mouseClick(panel->button(0), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTRY_VERIFY(panel->pages()->isVisible());
    QCOMPARE(calculator.skins.Panneau.Left, calculator.shell.PanelOpenLeft);
    QVERIFY(!panel->button(1)->isVisible());

    // Page 3's default button gives a slot its own file back, and its label shows it.
    calculator.config.sounds.SoundFiles[2] = "other.wav";
    auto* defaultButton = panel->pages()->findChild<QPushButton*>(QStringLiteral("DefWav2"));
    QVERIFY(defaultButton);
    defaultButton->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(calculator.config.sounds.SoundFiles[2], std::string("cut.wav"));
    // The core already holds the new name here; the label is read after a frame has run.
    window.Frame();
    auto* fileLabel = panel->pages()->findChild<QLabel*>(QStringLiteral("FicSnd2"));
    QVERIFY(fileLabel);
    QCOMPARE(fileLabel->text(), QStringLiteral("cut.wav"));

    // With the old text selected, the typed digits replace it instead of being added to it.
    panel->pauseField()->selectAll();
    QTest::keyClicks(panel->pauseField(), "1200");
    QTest::mouseClick(panel->okButton(0), Qt::LeftButton);
    korva::testing::RunQueuedCommands();

    QCOMPARE(calculator.program.PauseMs, 1200);
    QCOMPARE(calculator.skins.Panneau.Left, calculator.shell.PanelClosedLeft);
    QTRY_VERIFY(!panel->pages()->isVisible());
    QVERIFY(panel->button(1)->isVisible());
    // The same QFile, closed after creating the empty file, is reopened for reading to find the
    // pause on disk as well as in memory.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Pause=1200"));
  }
};

QTEST_MAIN(ParametersPanelWindow)
#include "parameters_panel.moc"
