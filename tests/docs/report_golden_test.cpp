// The whole classic report of one small program, as the text file the user gets, against
// a file kept beside the tests: the header with its labels and help text, the step table
// over two pages, the labels, branches and register use, a sibling program, and the
// program's register block (while a block of the program "demo2" stays out).
//
// KORVA_WRITE_GOLDEN=1 writes the file afresh instead; read the difference before keeping it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/config_fixture.h"
#include "docs/dossier.h"
#include "program/program_memory.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::ReadFile;
using testing::WriteFile;

class ReportGoldenTest : public ConfigTest {
 protected:
  ReportGoldenTest() {
    progs = root / "progs";
    fs::create_directories(progs);
    k.shell.ProgramFilePath = (progs / "demo.t59").string();
    k.files.CurrentFolder = progs.string();
    k.config.TempFolder = temp.string();
    k.skins.Picture20.Visible = true;  // the program's documentation is shown

    WriteFile(progs / "demo.t59", "");
    WriteFile(progs / "demo.hlp",
              "Demo Report\r\n"
              "Sin#Cos#Tan#Run#Stop#\r\n"
              "Compute all#\r\n"
              "Press A to store and recall, B to stop.\r\n"
              "\r\n"
              "A help line long enough to wrap in the help column of the report, twice over.\r\n");
    WriteFile(progs / "demo02.t59", "");
    WriteFile(progs / "demo02.hlp", "Second program\r\n\r\n\r\n");
    WriteFile(progs / "demo_01.wri", "1.5#2#-3e-5#\r\n");
    WriteFile(progs / "demo2_01.wri", "9#9#9#\r\n");

    const struct {
      const char* code;
      const char* mnemonic;
    } steps[] = {
        {"76", "LBL"}, {"11", "A  "}, {"42", "STO"}, {"05", "05 "}, {"43", "RCL"}, {"05", "05 "},
        {"44", "SUM"}, {"12", "12 "}, {"1P", "LPG"}, {"02", "02 "}, {"61", "GTO"}, {"11", "A  "},
        {"76", "LBL"}, {"12", "B  "}, {"91", "R/S"},
    };
    int step = 0;
    for (const auto& s : steps) SetStep(k, step++, s.code, s.mnemonic);
    // Enough further steps for the step table's second page.
    while (step < 230) {
      SetStep(k, step++, "85", "+  ");
      SetStep(k, step++, "01", "1  ");
    }
    SetStep(k, step, "91", "R/S");
    FindLastUsedStep(k);
    SelectProgramBounds(k, true);
  }

  fs::path progs;
};

TEST_F(ReportGoldenTest, TheClassicTextReportOfAProgramIsTheKeptOne) {
  host.fileChoices.push_back(FileDialogChoice{(progs / "demo.txt").string(), 1});
  DossierChoices choices;
  choices.TextFile = true;
  RunDocumentationReport(k, choices);

  const std::string report = ReadFile(progs / "demo.txt");
  const fs::path golden = fs::path(KORVA_SOURCE_DIR) / "tests/docs/golden/demo_report.txt";
  if (std::getenv("KORVA_WRITE_GOLDEN") != nullptr) WriteFile(golden, report);
  const std::string kept = ReadFile(golden);
  ASSERT_FALSE(kept.empty()) << golden;
  EXPECT_EQ(report, kept);
}

}  // namespace
}  // namespace korva
