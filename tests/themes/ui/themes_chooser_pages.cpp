// The themes chooser's theme files and button pictures pages on screen: the theme list
// over the hidden file list, a theme clicked paints the small main window, the AOS/RPN
// options and the letter list filter the list; the button page's kind list, its picture,
// ADV's sides and OK putting the choice on the buttons.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "config/paths.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/window_test_folders.h"
#include "support/test_files.h"
#include "themes/ui/themes_chooser_window.h"
#include "support/queued_commands.h"

namespace fs = std::filesystem;

namespace {
void WritePicture(const fs::path& path, int width, int height, const char* format = "BMP") {
  fs::create_directories(path.parent_path());
  korva::testing::WriteColourPicture(path, width, height, Qt::blue, format);
}
// Reads the texts in row order, so a comparison checks the sorting as well as the filter.
QStringList Items(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}
}  // namespace

using korva::ThemesChooserMode;
using korva::ThemesChooserWindow;

// Drives the real window on a temporary calculator. Rows and boxes set from code are checked
// straight away, whereas a click on a button or option is followed by RunQueuedCommands, because
// its command is queued and has no effect until then. Qt Test calls init before and cleanup after
// each test slot, so no choice carries over.
class ThemesChooserPagesTest : public QObject {
  Q_OBJECT
 private slots:
  // The folder comes first because Root() reads it, and the calculator must exist before its
  // folders can be set.
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, Root());
    for (const char* d : {"data/Themes", "data/Skins", "data/Buttons"}) fs::create_directories(Root() / d);
    korva::testing::WriteFile(Root() / "data/korva.ini", "");
    calculator_->config.ResourceFolders[korva::kThemes] = (Root() / "data/Themes").string();
    calculator_->config.ResourceFolders[korva::kSkins] = (Root() / "data/Skins").string();
    calculator_->config.ResourceFolders[korva::kButtons] = (Root() / "data/Buttons").string();
  }
  // The calculator goes before the folder it works in.
  void cleanup() {
    calculator_.reset();
    folder_.reset();
  }

  void theThemePageListsFiltersAndPreviews() {
    WritePicture(Root() / "data/Skins/night1.bmp", 10, 5);
    WritePicture(Root() / "data/Skins/night2.bmp", 10, 12);
    // Fond=255 is 0x0000FF with red in the low byte, which the preview's style sheet must show as
    // #ff0000.
    korva::testing::WriteFile(Root() / "data/Themes/night.thm", "[Theme]\r\nImage=night\r\nFond=255\r\n");
    // Has the same contents as blue.thm, so only the rpn in its name can put the two on different
    // sides of the option filter.
    korva::testing::WriteFile(Root() / "data/Themes/nightrpn.thm", "[Theme]\r\n");
    korva::testing::WriteFile(Root() / "data/Themes/blue.thm", "[Theme]\r\n");
    calculator_->skins.ModeAuto = true;
    calculator_->themes.ChooserMode = ThemesChooserMode::Thm;
    ThemesChooserWindow window(*calculator_, nullptr);
    // isHidden() tells whether a widget was itself hidden. isVisible() would not do, being false
    // for every child as long as the window is not on screen.
    QVERIFY(window.fileList()->isHidden());
    QVERIFY(!window.sortedList()->isHidden());
    QVERIFY(window.previewFrame()->isHidden());
    QVERIFY(!window.themePreview()->isHidden());
    QCOMPARE(Items(window.sortedList()), (QStringList{"blue.thm", "night.thm"}));

    // Row 1 is night.thm in the list just checked.
    window.sortedList()->setCurrentRow(1);
    QCOMPARE(window.pathLabel()->text(), QString::fromStdString((Root() / "data/Themes/night.thm").string()));
    const auto* image9 = window.themePreview()->findChild<QLabel*>(QStringLiteral("Image9"));
    QVERIFY(image9 && !image9->pixmap().isNull());
    QVERIFY(window.themePreview()->styleSheet().contains(QStringLiteral("#ff0000")));

    window.entryOption(1)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(Items(window.sortedList()), (QStringList{"nightrpn.thm"}));
    // Goes back to the first option, so the letter filter starts from blue.thm and night.thm and
    // has one of them to remove.
    window.entryOption(0)->click();
    korva::testing::RunQueuedCommands();
    window.letterButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!window.letterList()->isHidden());
    // Row 2 turns out to be B below, so one entry stands ahead of the 26 letters.
    QCOMPARE(window.letterList()->count(), 27);
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(window.letterList()->viewport(), Qt::LeftButton, {},
                      window.letterList()->visualItemRect(window.letterList()->item(2)).center());
    korva::testing::RunQueuedCommands();
    QVERIFY(window.letterList()->isHidden());
    QCOMPARE(window.letterButton()->text(), QStringLiteral("B"));
    QCOMPARE(Items(window.sortedList()), (QStringList{"blue.thm"}));

    // A theme was clicked and a box ticked by now; closing must still leave the theme name as it
    // was.
    window.autoLoadBox()->setChecked(true);
    window.closeButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(calculator_->themes.ThemeName, std::string("Classic"));
  }

  void theButtonPageTakesAPictureForTheKind() {
    // One file for the kind chosen below, one for another kind and one with no kind prefix, so
    // each filter has something to leave out.
    WritePicture(Root() / "data/Buttons/pc_stop.ico", 16, 16, "ICO");
    WritePicture(Root() / "data/Buttons/pc_cut.ico", 16, 16, "ICO");
    WritePicture(Root() / "data/Buttons/logo.ico", 16, 16, "ICO");
    calculator_->themes.ChooserMode = ThemesChooserMode::Bts;
    ThemesChooserWindow window(*calculator_, nullptr);
    QVERIFY(!window.allButtonsBox()->isHidden());
    QCOMPARE(window.kindList()->count(), 11);
    QCOMPARE(window.kindList()->currentIndex(), 0);
    QCOMPARE(Items(window.sortedList()), (QStringList{"logo.ico"}));

    window.kindList()->setCurrentIndex(8);  // "PC100 Stop"
    QCOMPARE(Items(window.sortedList()), (QStringList{"pc_stop.ico"}));
    window.sortedList()->setCurrentRow(0);
    QVERIFY(!window.buttonPicture()->pixmap().isNull());
    // Lifts the filter by kind, so all three icons appear while the kind stays the same.
    window.allButtonsBox()->setChecked(true);
    QCOMPARE(window.sortedList()->count(), 3);

    // The picture for Stop was chosen under another kind. It has to outlast this switch, as OK
    // applies the choices of all kinds together.
    window.kindList()->setCurrentIndex(10);  // "PC100 Adv"
    QVERIFY(!window.sideOption(1)->isHidden());
    window.sideOption(1)->click();
    korva::testing::RunQueuedCommands();
    window.okButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The button keeps the full path, not the bare name.
    QCOMPARE(calculator_->themes.buttons.StopButtonImage, (Root() / "data/Buttons/pc_stop.ico").string());
    QVERIFY(!calculator_->shell.layout.AdvanceButtonLeft);
  }

 private:
  // Valid only between init and cleanup, as it goes through folder_.
  fs::path Root() const { return folder_->path(); }

  // Declared first and so destroyed last: the calculator is built on this host, which has to
  // outlive it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

// Makes the QApplication that widgets need and runs the slots. The moc file is included below
// because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(ThemesChooserPagesTest)
#include "themes_chooser_pages.moc"
