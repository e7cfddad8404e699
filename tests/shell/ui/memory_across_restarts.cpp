// The calculator keeps its memory from one run of Korva to the next: a program keyed and a
// register stored in the window are there again after the window is closed by the normal
// exit and a new calculator starts on the same folders.
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "machine/registers.h"
#include "shell/startup.h"
#include "support/face_clicks.h"
#include "support/window_test_folders.h"

namespace fs = std::filesystem;

class MemoryAcrossRestarts : public QObject {
  Q_OBJECT
 private slots:
  void programAndRegistersComeBack() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const fs::path base = root.path().toStdString();
    const fs::path program = korva::testing::MakeStartFolders(base);
    // The start-up as main() does it, in a throw-away home.
    auto start = [&](korva::Korva& k) {
      korva::testing::PlaceStartUnder(k, base, program);
      korva::FormLoad(k, {});
    };

    korva::testing::ShownWindow first;
    QVERIFY(first.Open(start));
    korva::testing::ClickFaceKeys(*first.window, "LRN 2 * 3 = R/S LRN 7 STO 0 4");
    QCOMPARE(first.calculator->program.memory.StepCodes[1], std::string("65"));
    const std::vector<std::string> keyed(first.calculator->program.memory.StepCodes.begin(),
                                         first.calculator->program.memory.StepCodes.begin() + 5);
    // The window's close box, then the exit main() runs once the event loop ends.
    QVERIFY(first.window->close());
    korva::FormUnload(*first.calculator);
    first.Close();
    QVERIFY(fs::exists(program / "Korva.Mem"));

    korva::testing::ShownWindow second;
    QVERIFY(second.Open(start));
    const korva::Korva& k = *second.calculator;
    for (std::size_t s = 0; s < keyed.size(); ++s) QCOMPARE(k.program.memory.StepCodes[s], keyed[s]);
    QCOMPARE(k.program.memory.StepMnemonics[1], std::string("*  "));
    QCOMPARE(k.program.area.UserLastStep, 4);
    QCOMPARE(korva::ReadDataRegister(k, 4), 7.0);
    // And the program still runs: 2 * 3.
    korva::testing::ClickFaceKeys(*second.window, "RST R/S");
    QTRY_VERIFY(!k.machine.run.ProgramRunning);
    QCOMPARE(k.machine.XRegister, 6.0);
    QVERIFY(second.window->close());
    korva::FormUnload(*second.calculator);
    second.Close();
  }
};

QTEST_MAIN(MemoryAcrossRestarts)
#include "memory_across_restarts.moc"
