// The skin parameters editor on screen: each of its four pages rendered offscreen with the
// skin's pictures and previews, the arrows cycling the pages, a scroll bar reaching the
// model, and OK closing the window after writing the settings file.
#include <QtTest>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <memory>

#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "skins/ui/skin_editor_window.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/window_test_folders.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace fs = std::filesystem;

using korva::testing::WriteColourPicture;

using korva::SkinEditorWindow;

// Opens the editor on a small skin called amber that init writes to disk, and drives it through
// its own widgets. QtTest runs init before each test and cleanup after it, so what one test saves
// never reaches the other. Button clicks are followed by RunQueuedCommands before their effect is
// checked. The first test follows the page number around the cycle, and the second follows one
// value from the ini file through scroll bar and model back to the file.
class SkinEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, Root());
    for (const char* d : {"data/Skins", "data/Fonts/Blue"}) fs::create_directories(Root() / d);
    calculator_->config.ResourceFolders[korva::kSkins] = Skins().string();
    calculator_->config.ResourceFolders[korva::kFonts] = (Root() / "data/Fonts").string();
    WriteColourPicture(Skins() / "amber1.bmp", 354, 132, Qt::yellow);
    WriteColourPicture(Skins() / "amber2.bmp", 354, 440, Qt::darkYellow);
    WriteColourPicture(Skins() / "amber5.bmp", 354, 440, Qt::darkGray);
    WriteColourPicture(Root() / "data/Fonts/Blue/D0.bmp", 12, 24, Qt::blue);
    // The second test depends on both numbers: 600 is where its scroll bar must start, and 4000
    // must still be there after OK.
    korva::testing::WriteFile(Skins() / "amber.ini", "[Display]\nHeight=600\n[Reader]\nLeft=4000\n");
    korva::testing::WriteFile(Skins() / "amber5.ini", "[Cadre]\nInoperant=03,\n");
  }
  void cleanup() {
    // Reverse of init: the calculator, whose settings point into the folder, goes first.
    calculator_.reset();
    folder_.reset();
  }

  void rendersEveryPage() {
    SkinEditorWindow window(*calculator_, "amber", (Skins() / "amber1.bmp").string(),
                            (Skins() / "amber2.bmp").string(), nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("Parmsk"));
    QCOMPARE(window.pageCaption()->text(), QStringLiteral("1 / 4"));
    window.show();
    // Each turn checks page p and then clicks next, so the four clicks go 1, 2, 3, 4 and back to
    // 1, which the checks after the loop expect.
    for (int p = 1; p <= 4; ++p) {
      QCOMPARE(window.model().page, p);
      const QImage shot = window.grab().toImage();
      QVERIFY(!shot.isNull());
      QCOMPARE(shot.size(), window.size());
      if (p > 1) QVERIFY(window.page(p)->isVisible());
      if (p == 4) {
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("Check4_3"));
        // findChild gives null when no child has this type and name; QVERIFY then leaves the test
        // before box is used.
        QVERIFY(box);
        QVERIFY(!box->isChecked());
      }
      window.nextButton()->click();
      korva::testing::RunQueuedCommands();
    }
    QCOMPARE(window.model().page, 1);
    QCOMPARE(window.pageCaption()->text(), QStringLiteral("1 / 4"));
  }

  void scrollBarsReachTheModelAndOkWrites() {
    SkinEditorWindow window(*calculator_, "amber", {}, {}, nullptr);
    window.show();
    auto* chaff3 = window.findChild<QScrollBar*>(QStringLiteral("chaff3"));
    QVERIFY(chaff3);
    QCOMPARE(chaff3->value(), 600);
    // setValue emits valueChanged at once, so the model is compared without running the queue.
    chaff3->setValue(500);
    QCOMPARE(window.model().D[3].Height, 500);
    window.okButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(window.model().closed);
    QCOMPARE(korva::ReadConfigValue(*calculator_, (Skins() / "amber.ini").string(), "Display", "Height"),
             std::string("500"));
    // A key that was not edited keeps its value through the save.
    QCOMPARE(korva::ReadConfigValue(*calculator_, (Skins() / "amber.ini").string(), "Reader", "Left"),
             std::string("4000"));
  }

 private:
  fs::path Root() const { return folder_->path(); }
  fs::path Skins() const { return Root() / "data/Skins"; }

  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(SkinEditorWindowTest)
#include "skin_editor_window.moc"
