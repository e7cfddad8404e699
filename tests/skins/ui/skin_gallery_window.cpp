// The skin gallery on screen: it opens with the wait window shown and closed again, draws
// the page of thumbnails (a broken picture blank, the skin still listed), marks the current
// skin, previews a clicked thumbnail, and a double click chooses it. The whole window is
// rendered once offscreen.
#include <QtTest>

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "config/paths.h"
#include "core/korva.h"
#include "skins/ui/skin_gallery_window.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/window_test_folders.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace fs = std::filesystem;

using korva::testing::WriteColourPicture;

using korva::SkinGalleryWindow;

// Builds the gallery over three skins in a temporary folder and acts on it with simulated mouse
// and keyboard input. A skin is a pair of pictures, name1.bmp and name2.bmp, shown as an upper and
// a lower thumbnail with the same index. Clicks are queued, so RunQueuedCommands comes before the
// checks on them. The dialog's outcome is read from result and choice: one test ends with a chosen
// skin, the other with none.
class SkinGalleryWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, Root());
    for (const char* d : {"data/Skins"}) fs::create_directories(Root() / d);
    calculator_->config.ResourceFolders[korva::kSkins] = Skins().string();
    WriteColourPicture(Skins() / "amber1.bmp", 67, 32, Qt::yellow);
    WriteColourPicture(Skins() / "amber2.bmp", 67, 118, Qt::darkYellow);
    WriteColourPicture(Skins() / "blue1.bmp", 67, 32, Qt::blue);
    WriteColourPicture(Skins() / "blue2.bmp", 67, 118, Qt::darkBlue);
    // Plain text under a picture's name: the pair is enough to list the skin, but its thumbnails
    // stay null.
    korva::testing::WriteFile(Skins() / "cracked1.bmp", "not a picture");
    korva::testing::WriteFile(Skins() / "cracked2.bmp", "not a picture");
    // Must be set before a window is built, as the tests look for the current skin's frame
    // straight after construction.
    calculator_->skins.SkinName = "blue";
  }
  void cleanup() {
    calculator_.reset();
    folder_.reset();
  }

  void thePageDrawsAndADoubleClickChooses() {
    SkinGalleryWindow window(*calculator_, nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("Skins"));
    QVERIFY(!host_.waitWindowShown);  // shown while the page loaded, closed after
    // FakeHost drops a timer from its map only on StopTimer, so a wait timer left running would
    // show here.
    QVERIFY(!host_.TimerRunning(korva::TimerId::EcranWait));
    QCOMPARE(window.title()->text(), QStringLiteral("SKINS [3]"));
    // At 15 twips to the pixel, 13100 gives 873.3 and 6800 gives 453.3; the fractions are dropped.
    QCOMPARE(window.size(), QSize(873, 453));  // 13100 x 6800 twips

    QCOMPARE(window.thumbnailCount(), 3);
    // Indexes start at 0 and follow the names: amber 0, blue 1, cracked 2.
    QCOMPARE(window.thumbnailName(2)->text(), QStringLiteral("cracked"));
    QVERIFY(!window.upperThumbnail(0)->pixmap().isNull());
    QVERIFY(window.upperThumbnail(2)->pixmap().isNull());
    QVERIFY(window.lowerThumbnail(2)->pixmap().isNull());
    // The current skin framed in green on its thumbnail; no page dot for a single page.
    QVERIFY(!window.currentFrame()->isHidden());
    QCOMPARE(window.currentFrame()->geometry().topLeft(), window.upperThumbnail(1)->geometry().topLeft());
    // isHidden works before show(), when isVisible would be false for every child.
    QVERIFY(window.pageDot(1)->isHidden());

    window.show();
    QTest::mouseClick(window.lowerThumbnail(0), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(!window.chooseButton()->isHidden());
    QVERIFY(!window.previewUpper()->pixmap().isNull());
    QVERIFY(!window.selectedFrame()->isHidden());
    // The click was on the lower picture, yet the frame starts at the upper one: either half
    // selects the whole skin.
    QCOMPARE(window.selectedFrame()->geometry().topLeft(), window.upperThumbnail(0)->geometry().topLeft());

    const QImage shot = window.grab().toImage();
    QVERIFY(!shot.isNull());
    // grab gives device pixels while size() is logical; at a ratio of 2, 873 x 453 becomes 1746 x
    // 906.
    QCOMPARE(shot.size(), window.size() * window.devicePixelRatio());

    QTest::mouseDClick(window.upperThumbnail(2), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.choice(), std::optional<std::string>("cracked"));
  }

  void theThemeBoxAndTheCloseButton() {
    // This pair is on disk before the window is built, so the count of 3 means it was left out
    // until the box is clicked.
    WriteColourPicture(Skins() / "oakth1.bmp", 67, 32, Qt::green);
    WriteColourPicture(Skins() / "oakth2.bmp", 67, 118, Qt::darkGreen);
    SkinGalleryWindow window(*calculator_, nullptr);
    QCOMPARE(window.thumbnailCount(), 3);
    window.themeSkinsBox()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.thumbnailCount(), 4);
    QCOMPARE(window.title()->text(), QStringLiteral("SKINS [4]"));
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(window.choice(), std::nullopt);
  }

 private:
  fs::path Root() const { return folder_->path(); }
  fs::path Skins() const { return Root() / "data/Skins"; }

  // QtTest uses one object for all the tests, so the host and its records last across them, unlike
  // the folder and calculator. Declared first, it is also destroyed last, after the calculator
  // built on it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(SkinGalleryWindowTest)
#include "skin_gallery_window.moc"
