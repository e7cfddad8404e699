// The print button's frame round the report's sections: the text file's name, folder and
// bytes, a cancelled save dialog, which listing a program gets, the sections' order and
// the pages ended between them, a failing section, and what reaches the host's printer
// for each kind.
#include "docs/report_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "config/config_fixture.h"
#include "docs/dossier.h"
#include "docs/report_output.h"
#include "program/program_memory.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::ReadFile;

class ReportFrameTest : public ConfigTest {
 protected:
  ReportFrameTest() {
    progs = root / "progs";
    fs::create_directories(progs);
    k.shell.ProgramFilePath = (progs / "demo.t59").string();
    k.files.CurrentFolder = progs.string();
    k.config.TempFolder = temp.string();
    k.skins.Picture20.Visible = false;

    // Each step notes its name and the line count it starts on, and writes what the test
    // gives it.
    steps.HeaderAndCard = Recorder("header", header);
    steps.SourceListing = Recorder("source", listing);
    steps.StepTable = Recorder("steps", listing);
    steps.LabelsAndRegisterUse = Recorder("labels", labels);
    steps.SubPrograms = Recorder("subs", subs);
    steps.RegisterFiles = [this](const DocReport&) {
      calls.push_back("files");
      return registerFiles;
    };
    steps.RegisterTables = [this](DocReport& report, const std::vector<std::string>& files) {
      calls.push_back("tables " + std::to_string(report.DocLineOnPage) + " " + std::to_string(files.size()));
      Write(report, tables);
    };
    steps.ProgramSheet = [this](DocReport& report, const ProgramInfo& info) {
      calls.push_back("sheet " + info.Programmer);
      report.PrintDirect("sheet page 1");
      report.NewPrinterPage();
      report.PrintDirect("sheet page 2");
    };
  }

  // What a step writes: that many numbered lines, counted, then a throw when asked.
  struct Writes {
    int lines = 0;
    bool fails = false;
  };
  std::function<void(DocReport&)> Recorder(const std::string& name, const Writes& writes) {
    return [this, name, &writes](DocReport& report) {
      calls.push_back(name + " " + std::to_string(report.DocLineOnPage));
      hourglassDuring = host.hourglass;
      Write(report, writes);
    };
  }
  static void Write(DocReport& report, const Writes& writes) {
    for (int i = 0; i < writes.lines; ++i) report.Imprime("text \xC3\xA9 " + std::to_string(i));
    report.DocLineOnPage += writes.lines;
    if (writes.fails) {
      report.SetFont(18, true);
      throw std::runtime_error("section failed");
    }
  }

  DossierChoices TextFile() {
    DossierChoices choices;
    choices.TextFile = true;
    return choices;
  }
  DossierChoices Printer(DossierKind kind = DossierKind::Classic) {
    DossierChoices choices;
    choices.Kind = kind;
    choices.Printer = "Laser";
    return choices;
  }
  void AcceptSaveAs(const fs::path& path) { host.fileChoices.push_back(FileDialogChoice{path.string(), 1}); }

  // The footer texts of the printed pages, one a page ("" for a page without one).
  static std::vector<std::string> Footers(const PrintedDocument& document) {
    std::vector<std::string> footers;
    for (const PrintedPage& page : document.pages) {
      std::string footer;
      for (const PrintedItem& item : page.items)
        if (item.kind == PrintedItem::Kind::Text && item.y == kReportFooterY) footer = Trim(item.text);
      footers.push_back(footer);
    }
    return footers;
  }

  fs::path progs;
  ReportSteps steps;
  Writes header, listing, labels, subs, tables;
  std::vector<std::string> registerFiles;
  std::vector<std::string> calls;
  bool hourglassDuring = false;
};

TEST_F(ReportFrameTest, TheTextFileIsProposedInTheCurrentFolderAndACancelWritesNothing) {
  struct Case {
    std::string program;
    std::string proposed;
  };
  for (const Case& c : {Case{(progs / "demo.t58").string(), "demo.txt"}, Case{"", "korva.txt"},
                        Case{(progs / "my.prog.t59").string(), "my.prog.txt"}}) {
    k.shell.ProgramFilePath = c.program;
    host.saveDialogs.clear();
    calls.clear();
    RunDocumentationReport(k, TextFile(), steps);
    ASSERT_EQ(host.saveDialogs.size(), 1u);
    const FileDialogRequest& dialog = host.saveDialogs.front();
    EXPECT_EQ(dialog.fileName, c.proposed);
    EXPECT_EQ(dialog.folder, progs.string());
    EXPECT_EQ(dialog.defaultExtension, "txt");
    EXPECT_EQ(dialog.title, "");
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].description, "Fichier texte");
    EXPECT_EQ(dialog.filters[0].patterns, std::vector<std::string>{"*.txt"});
    // Cancelled: no section ran, nothing written, nothing printed.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(host.printedDocuments.empty());
    EXPECT_FALSE(host.hourglass);
  }
  for (const fs::path& p : fs::directory_iterator(progs)) ADD_FAILURE() << "written: " << p;
}

TEST_F(ReportFrameTest, TheTextFileHoldsTheWholeReportInWindows1252) {
  listing.lines = 2;
  AcceptSaveAs(progs / "demo.txt");
  RunDocumentationReport(k, TextFile(), steps);
  std::string expected = "text \xE9 0\r\ntext \xE9 1\r\n";
  for (int i = 0; i < 61; ++i) expected += " \r\n";
  expected += std::string(9, ' ') + "demo.t59" + std::string(52, ' ') + "Page 1\r\n\f\r\n";
  EXPECT_EQ(ReadFile(progs / "demo.txt"), expected);
  EXPECT_TRUE(host.printedDocuments.empty());
  EXPECT_TRUE(hourglassDuring);
  EXPECT_FALSE(host.hourglass);
}

TEST_F(ReportFrameTest, SourceProgramsListTheirTextAndEveryOtherProgramItsSteps) {
  struct Case {
    std::string file;
    std::string listing;
  };
  for (const Case& c : {Case{"demo.rpn", "source"}, Case{"DEMO.T58", "source"}, Case{"demo.t58", "source"},
                        Case{"demo.t59", "steps"}, Case{"demo.lst", "steps"}, Case{"t58", "steps"}}) {
    k.shell.ProgramFilePath = (progs / c.file).string();
    calls.clear();
    RunDocumentationReport(k, Printer(), steps);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), c.listing + " 0") << c.file;
  }
  // A library-module program is listed from memory, as the steps of its module's .t59.
  k.machine.run.InModuleProgram = true;
  calls.clear();
  RunDocumentationReport(k, Printer(), steps);
  EXPECT_EQ(calls.front(), "steps 0");
}

TEST_F(ReportFrameTest, TheSectionsRunInOrderEachFromTheTopOfAPage) {
  k.skins.Picture20.Visible = true;
  header.lines = 5;
  listing.lines = 10;
  tables.lines = 29;
  registerFiles = {"demo_01.wri"};
  RunDocumentationReport(k, Printer(), steps);
  // The header and the register tables follow two blank lines of their page.
  EXPECT_EQ(calls, (std::vector<std::string>{"header 2", "steps 0", "labels 0", "subs 0", "files", "tables 2 1"}));
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  const PrintedDocument& printed = host.printedDocuments.front();
  EXPECT_EQ(printed.jobTitle, "demo.t59");
  EXPECT_EQ(printed.printer, "Laser");
  const std::string name = "demo.t59" + std::string(52, ' ');
  EXPECT_EQ(Footers(printed), (std::vector<std::string>{name + "Page 1", name + "Page 2", name + "Page 3"}));
  EXPECT_FALSE(host.hourglass);
}

TEST_F(ReportFrameTest, PagesEndOnlyWhereSomethingWasWritten) {
  // No help bubble: no header; a listing that ended its own page; no register files.
  listing.lines = 0;
  labels.lines = 0;
  RunDocumentationReport(k, Printer(), steps);
  EXPECT_EQ(calls, (std::vector<std::string>{"steps 0", "labels 0", "subs 0", "files"}));
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  EXPECT_TRUE(host.printedDocuments.front().pages.empty());
  // A program without a file names the print job after the program.
  k.shell.ProgramFilePath.clear();
  RunDocumentationReport(k, Printer(), steps);
  EXPECT_EQ(host.printedDocuments.back().jobTitle, "Korva");
}

TEST_F(ReportFrameTest, AFailingSectionEndsItsPageAndTheReportGoesOn) {
  listing = {3, true};
  subs = {4, true};
  registerFiles = {"demo_01.wri"};
  tables.lines = 1;
  RunDocumentationReport(k, Printer(), steps);
  EXPECT_EQ(calls, (std::vector<std::string>{"steps 0", "labels 0", "subs 0", "files", "tables 2 1"}));
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  const PrintedDocument& printed = host.printedDocuments.front();
  EXPECT_EQ(printed.pages.size(), 3u);
  // The font the failed section left is not the next section's.
  for (const PrintedItem& item : printed.pages.back().items) {
    EXPECT_EQ(item.points, 12.0);
    EXPECT_FALSE(item.bold);
  }

  // The register files that cannot be listed give no tables.
  calls.clear();
  steps.RegisterFiles = [](const DocReport&) -> std::vector<std::string> { throw std::runtime_error("no list"); };
  RunDocumentationReport(k, Printer(), steps);
  EXPECT_EQ(calls.back(), "subs 0");
}

TEST_F(ReportFrameTest, TheEnhancedKindDrawsItsFooterWithTheLogoAndTheTextFileIsAlwaysClassic) {
  fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
  listing.lines = 1;
  bool enhanced = false;
  std::string side;
  steps.StepTable = [&](DocReport& report) {
    enhanced = report.enhanced;
    side = report.Side();
    report.Imprime("one");
    report.DocLineOnPage = 1;
  };
  RunDocumentationReport(k, Printer(DossierKind::Enhanced), steps);
  EXPECT_TRUE(enhanced);
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  const PrintedDocument& printed = host.printedDocuments.front();
  ASSERT_EQ(printed.pages.size(), 1u);
  const PrintedItem* logo = nullptr;
  int outlines = 0;
  for (const PrintedItem& item : printed.pages[0].items) {
    if (item.kind == PrintedItem::Kind::Picture) logo = &item;
    if (item.kind == PrintedItem::Kind::Outline) ++outlines;
  }
  ASSERT_NE(logo, nullptr) << "the logo comes out of the packaged archive";
  EXPECT_EQ(logo->text, (temp / "doclogo.bmp").string());
  EXPECT_TRUE(fs::exists(logo->text));
  EXPECT_EQ(outlines, 6);

  // With the text file, which only the classic layout offers, the enhanced kind is classic.
  DossierChoices choices = TextFile();
  choices.Kind = DossierKind::Enhanced;
  AcceptSaveAs(progs / "out.txt");
  RunDocumentationReport(k, choices, steps);
  EXPECT_FALSE(enhanced);
  EXPECT_EQ(side, "|");
  EXPECT_EQ(host.printedDocuments.size(), 1u);
  EXPECT_EQ(ReadFile(progs / "out.txt").substr(0, 5), "one\r\n");
}

TEST_F(ReportFrameTest, TheProgramSheetKindPrintsTheSheetAlone) {
  DossierChoices choices = Printer(DossierKind::ProgramSheet);
  choices.Info.Programmer = "Ann";
  k.skins.Picture20.Visible = true;
  RunDocumentationReport(k, choices, steps);
  EXPECT_EQ(calls, std::vector<std::string>{"sheet Ann"});
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  const PrintedDocument& printed = host.printedDocuments.front();
  EXPECT_EQ(printed.printer, "Laser");
  EXPECT_EQ(printed.jobTitle, "demo.t59");
  ASSERT_EQ(printed.pages.size(), 2u);
  EXPECT_EQ(Footers(printed), (std::vector<std::string>{"", ""})) << "the sheet's pages have no footer";

  // The sheet goes to a printer even when the form was left on the text file.
  choices.TextFile = true;
  RunDocumentationReport(k, choices, steps);
  EXPECT_TRUE(host.saveDialogs.empty());
  EXPECT_EQ(host.printedDocuments.size(), 2u);
}

TEST_F(ReportFrameTest, TheReportOfTheFormRunsTheSectionsThemselves) {
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A  ");
  FindLastUsedStep(k);
  AcceptSaveAs(progs / "demo.txt");
  RunDocumentationReport(k, TextFile());
  EXPECT_TRUE(fs::exists(progs / "demo.txt"));
  EXPECT_TRUE(host.printedDocuments.empty());
}

}  // namespace
}  // namespace korva
