// The documentation window on screen: the outputs for the host's printers with the chosen
// one in bold, the text file hidden by the other kinds, the information icon of the program
// sheet opening the panel over the choices, OK writing the program's .infos file, and Esc
// closing the window with the kind kept.
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "config/settings_store.h"
#include "core/korva.h"
#include "docs/ui/dossier_window.h"
#include "support/fake_host.h"
#include "support/test_files.h"
#include "support/window_test_folders.h"
#include "support/queued_commands.h"

using korva::DossierWindow;

// Clicks and types through a DossierWindow built on a calculator in a temporary folder with a fake
// host, then looks at the widgets, the files on disk and the host's list of printed documents. Qt
// Test calls init before each test slot and cleanup after it, so the folder, the settings and the
// calculator are new each time, while host_ lives as long as the test object. A click is followed
// by RunQueuedCommands before its effect is checked. The window has to be shown first, because
// isVisible is false for the children of a hidden window.
class DossierWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, folder_->path());
    korva::testing::WriteFile(folder_->path() / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=1\r\n");
    korva::testing::WriteFile(folder_->path() / "progs" / "demo.infos", "[Documentation]\r\nProgrammeur=Ann\r\n");
    // demo.t59 itself is not created here; its path is what leads the window to demo.infos in the
    // same folder.
    calculator_->shell.ProgramFilePath = (folder_->path() / "progs" / "demo.t59").string();
    host_.printers = {"Laser", "Ink"};
  }
  void cleanup() {
    // The calculator goes before the folder, since its program path points into it.
    calculator_.reset();
    folder_.reset();
  }

  void chooseAndFillAndClose() {
    DossierWindow dialog(*calculator_, nullptr);
    dialog.show();
    QCOMPARE(dialog.objectName(), QStringLiteral("Dossier"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Documentation du programme"));
    // Outputs are numbered from 1: Laser, Ink, then the text file, so two printers make three.
    QCOMPARE(dialog.outputCount(), 3);
    QCOMPARE(dialog.output(3)->text(), QStringLiteral("Fichier Texte"));
    QVERIFY(dialog.output(1)->isChecked() && dialog.output(1)->font().bold());
    QVERIFY(dialog.kindOption(0)->isChecked());
    QVERIFY(dialog.output(3)->isVisible());
    QVERIFY(!dialog.infoIcon()->isVisible());
    QVERIFY(!dialog.infoPanel()->isVisible());

    dialog.output(3)->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.output(3)->font().bold() && !dialog.output(1)->font().bold());
    QVERIFY(!dialog.output(1)->isChecked());
    // The enhanced kind hides the text file and goes back to the first printer.
    dialog.kindOption(1)->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.output(3)->isVisible());
    QVERIFY(dialog.output(1)->isChecked() && !dialog.kindOption(0)->isChecked());
    QCOMPARE(dialog.model().CurrentPrinter, std::string("Laser"));

    dialog.kindOption(2)->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.infoIcon()->isVisible());
    dialog.infoIcon()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.infoPanel()->isVisible());
    QVERIFY(!dialog.choicesPanel()->isVisible());
    QCOMPARE(dialog.infoBox(1)->text(), QStringLiteral("Ann"));
    // Typing replaces selected text; without the selection Ann would stay in the box beside Bob.
    // Box 4 needs none, as the .infos file from init gives no partition.
    dialog.infoBox(1)->selectAll();
    QTest::keyClicks(dialog.infoBox(1), "Bob");
    QTest::keyClicks(dialog.infoBox(4), "479.59");
    dialog.pc100Box()->click();
    korva::testing::RunQueuedCommands();
    dialog.okButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.infoPanel()->isVisible());
    QVERIFY(dialog.choicesPanel()->isVisible());
    // OK writes all five keys, with nothing after the equals sign for the boxes left empty.
    QCOMPARE(korva::testing::ReadFile(folder_->path() / "progs" / "demo.infos"),
             std::string("[Documentation]\r\nProgrammeur=Bob\r\nDate=\r\nModule=\r\nPartition=479.59\r\nPC100=Oui\r\n"));

    // Cancel writes nothing.
    dialog.infoIcon()->click();
    korva::testing::RunQueuedCommands();
    QTest::keyClicks(dialog.infoBox(2), "1999");
    dialog.cancelButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.infoPanel()->isVisible());
    QCOMPARE(korva::testing::ReadFile(folder_->path() / "progs" / "demo.infos").find("1999"), std::string::npos);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    korva::Korva& k = *calculator_;
    // Version is the index of the chosen kind and Imprimante the number of the output. The latter
    // is 1 although output 3 was clicked, since the change to the enhanced kind moved the choice.
    QCOMPARE(korva::ReadConfigValue(k, korva::GetConfigStore(k), "Documentation", "Version"), std::string("2"));
    QCOMPARE(korva::ReadConfigValue(k, korva::GetConfigStore(k), "Documentation", "Imprimante"), std::string("1"));
  }

  void thePrintButtonRunsTheReportAndCloses() {
    DossierWindow dialog(*calculator_, nullptr);
    dialog.show();
    dialog.output(2)->click();
    korva::testing::RunQueuedCommands();
    dialog.printButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // host_ is shared by the tests, so a count of one also relies on the other test printing
    // nothing.
    QCOMPARE(host_.printedDocuments.size(), std::size_t(1));
    QCOMPARE(host_.printedDocuments.front().printer, std::string("Ink"));
    korva::Korva& k = *calculator_;
    QCOMPARE(korva::ReadConfigValue(k, korva::GetConfigStore(k), "Documentation", "Imprimante"), std::string("2"));
  }

 private:
  // Members are destroyed in reverse order, so the host has to stay declared before the calculator
  // built on it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(DossierWindowTest)
#include "dossier_window.moc"
