// The colour page alone, offscreen: it shows the core's swatches, options and custom sets,
// and its clicks reach the core.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "config/panel_colours.h"
#include "config/paths.h"
#include "config/ui/colour_page.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/queued_commands.h"

// Drives the colour page and the panel's colour buttons through real widgets and compares the
// core's state with what they show. The first case fills the core's page state from a temporary
// folder, builds the widgets on it, then clicks and types. Clicks on the page go through a command
// queue, which is run before the core is compared; text put in the list arrives without it. The
// second case starts from the core, and Sync() carries its change to the buttons.
class ColourPageTest : public QObject {
  Q_OBJECT
 private slots:
  void showsAndTakesTheUsersChoices() {
    korva::testing::TempFolder root("korva-colour-page");
    const std::filesystem::path fonts = root.path() / "Fonts";
    std::filesystem::create_directories(fonts / "Amber");
    // Two set folders, but 0.ico goes into Neon alone: its entry is the one expected below with
    // the (*) mark.
    std::filesystem::create_directories(fonts / "Neon");
    { std::ofstream(fonts / "Neon" / "0.ico") << "x"; }
    korva::testing::FakeHost host;
    korva::Korva k{host};
    k.config.ResourceFolders[korva::kFonts] = fonts.string();
    k.config.TempFolder = root.path().string();
    k.skins.glyphs.DigitSetName = "Green";
    // The folders and the digit set name must be in place before this call, because the page built
    // next shows what it fills in: with "Green" it opens on option 1.
    korva::FillColourPage(k);

    QWidget window;
    korva::ColourPage page(k, &window);
    window.show();
    QCOMPARE(page.customSets()->count(), 2);
    QCOMPARE(page.customSets()->itemText(1), QStringLiteral("Neon (*)"));
    QVERIFY(page.option(1)->isChecked());
    QVERIFY(!page.option(0)->isChecked());
    QVERIFY(page.option(3)->isVisible());

    // A swatch's dialog, then its reset.
    host.colourChoices.push_back(0x0000FFu);
    page.swatch(0)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.config.colourPage.Swatches[0], 0x0000FFu);
    // Core colours keep red in the low byte, so 0x0000FF becomes #ff0000 and the reset value 65535
    // (0x00FFFF) is yellow.
    QCOMPARE(page.swatch(0)->styleSheet(), QStringLiteral("background-color: #ff0000;"));
    page.resetButton(0)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.config.colourPage.Swatches[0], 65535u);

    // The label beside the grey option chooses it.
    auto* grey = window.findChild<QLabel*>(QStringLiteral("Label11"));
    QVERIFY(grey);
    QTest::mouseClick(grey, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.config.colourPage.Option, korva::DigitSetOption::Grey);
    QVERIFY(page.option(2)->isChecked());

    // A set typed into the list is the core's text.
    page.customSets()->setEditText(QStringLiteral("Amber"));
    QCOMPARE(k.config.colourPage.CustomSetText, std::string("Amber"));
    page.option(3)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.config.colourPage.Option, korva::DigitSetOption::Custom);
  }

  void toolButtonsFollowTheCore() {
    korva::testing::FakeHost host;
    korva::Korva k{host};
    QWidget window;
    korva::PanelColourToolButtons tools(k, &window);
    window.show();
    QVERIFY(tools.button(0)->isHidden());
    korva::TogglePanelColourTools(k, korva::kPanelColourToolsLeft, 1400);
    tools.Sync();
    QVERIFY(!tools.button(2)->isHidden());
    tools.button(2)->click();  // Picture43: the classic colours, and the tools go
    // The colour changes at the click itself, while the buttons are checked as hidden after the
    // queue has run. 4210752 is 0x404040, a dark grey.
    QCOMPARE(k.skins.TexteHlp.BackColor, 4210752u);
    korva::testing::RunQueuedCommands();
    QVERIFY(tools.button(0)->isHidden());
  }
};

QTEST_MAIN(ColourPageTest)
#include "colour_page.moc"
