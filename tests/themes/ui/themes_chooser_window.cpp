// The themes chooser on screen: a file clicked in the list names itself in the path label
// and shows in the preview (a broken one leaves the preview), Escape and the close button
// apply nothing, OK applies the wallpaper; in the printer mode the paper sample and its
// buttons show and Picture43 makes the sample black on white.
#include <QtTest>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
void WritePicture(const fs::path& path, int width, int height) {
  korva::testing::WriteColourPicture(path, width, height, Qt::red);
}
}  // namespace

using korva::ThemesChooserMode;
using korva::ThemesChooserWindow;

// Works the window through its own widgets and compares three things: what it displays, the dialog
// result and the calculator's settings. The settings tell a choice that was merely shown from one
// that was applied. Each test opens its window on a fresh calculator, and the mode has to be set
// before the window is built, since the constructor reads it.
class ThemesChooserWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Builds the folder, then the calculator, then the files: Root() needs the folder, and the
  // pictures need their directories.
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, Root());
    for (const char* d : {"data/Wallpapers", "data/Printers"}) fs::create_directories(Root() / d);
    calculator_->config.ResourceFolders[korva::kWallpapers] = Wallpapers().string();
    calculator_->config.ResourceFolders[korva::kPrinters] = (Root() / "data/Printers").string();
    WritePicture(Wallpapers() / "a.bmp", 4, 4);
    // Has a picture's name but no picture inside, so it is listed and cannot be previewed.
    korva::testing::WriteFile(Wallpapers() / "b.bmp", "broken");
    WritePicture(Root() / "data/Printers/p.bmp", 8, 4);
    calculator_->config.PrinterPaperImage = "p.bmp";
  }
  // Frees the calculator while its folder still exists.
  void cleanup() {
    calculator_.reset();
    folder_.reset();
  }

  void aClickedFilePreviewsAndEscapeAppliesNothing() {
    calculator_->themes.ChooserMode = ThemesChooserMode::Pap;
    ThemesChooserWindow window(*calculator_, nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("themes"));
    // Both files count, the broken one too, because the listing does not look inside them.
    QCOMPARE(window.fileList()->count(), 2);
    QVERIFY(window.pathLabel()->text().isEmpty());
    QVERIFY(window.paperSample()->isHidden());

    window.fileList()->setCurrentRow(0);
    QCOMPARE(window.pathLabel()->text(), QString::fromStdString((Wallpapers() / "a.bmp").string()));
    QVERIFY(!window.preview()->pixmap().isNull());
    // Kept as an image so that the pixels can be compared after the next click; a preview that is
    // merely not empty would not prove that it stayed the same.
    const QImage shown = window.preview()->pixmap().toImage();
    // The broken picture is named but the preview keeps the last one.
    window.fileList()->setCurrentRow(1);
    QCOMPARE(window.pathLabel()->text(), QString::fromStdString((Wallpapers() / "b.bmp").string()));
    QCOMPARE(window.preview()->pixmap().toImage(), shown);

    // Escape reaches the dialog directly, so no queued command has to run before the result is
    // read, unlike the button clicks in the other tests.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(calculator_->skins.WallpaperFile.empty());
  }

  void okAppliesTheWallpaper() {
    calculator_->themes.ChooserMode = ThemesChooserMode::Pap;
    ThemesChooserWindow window(*calculator_, nullptr);
    window.fileList()->setCurrentRow(0);
    window.okButton()->click();
    // The click only queues the command. Until the queue runs, the dialog has no accepted result
    // and the wallpaper is not set.
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(calculator_->skins.WallpaperFile, (Wallpapers() / "a.bmp").string());
  }

  void thePrinterModeShowsThePaperSample() {
    calculator_->themes.ChooserMode = ThemesChooserMode::Prt;
    // Red sits in the low byte, so 0x0000FF has to appear in the style sheet as #ff0000. It also
    // differs from the black that the reset gives.
    calculator_->printer.paper.Tape.Font.TextColor = 0x0000FF;
    ThemesChooserWindow window(*calculator_, nullptr);
    QVERIFY(!window.paperSample()->isHidden());
    QVERIFY(!window.sampleResetButton()->isHidden());
    // The setting is the bare name p.bmp from init; the label shows it resolved to a full path.
    QCOMPARE(window.pathLabel()->text(), QString::fromStdString((Root() / "data/Printers/p.bmp").string()));
    QVERIFY(!window.preview()->pixmap().isNull());
    QVERIFY(window.paperSample()->styleSheet().contains(QStringLiteral("#ff0000")));
    window.sampleResetButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(window.paperSample()->styleSheet().contains(QStringLiteral("color: #000000")));
    window.closeButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // The reset changed the window's sample only, so after closing the printer still has its red
    // ink.
    QCOMPARE(calculator_->printer.paper.Tape.Font.TextColor, 0x0000FFu);
  }

 private:
  fs::path Root() const { return folder_->path(); }
  fs::path Wallpapers() const { return Root() / "data/Wallpapers"; }

  // The calculator is constructed with this host, so it is declared ahead of it and destroyed
  // after it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

// Supplies main with the QApplication the window needs and calls every test slot in turn.
QTEST_MAIN(ThemesChooserWindowTest)
#include "themes_chooser_window.moc"
