/*
 * Checks that programs survive the trip between step codes in memory and the text formats, and
 * that bad input is reported without harm. The fixture gives each test its own folder tree, a host
 * with a fixed clock and a fresh calculator; its helpers write bytes and read them as a program,
 * or write a program and return the bytes. The format is picked from the file name, so most tests
 * loop over names. Reads leave two traces that the tests inspect: an error flag in the calculator
 * and a report file in the data folder. The later tests load listings over steps already in
 * memory, with the outcome steered by a setting in the ini file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "files/program_formats.h"
#include "instructions/mnemonic_table.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// A program that uses every kind of step: labels, register and address operands, an
// indirect register, a flag test, a counter loop, a text step, a run of pauses, parentheses,
// a letter code, comments, and the steps that end a line.
ProgramImage EveryKindOfStep() {
  // The result has 33 steps, numbered 0 to 32. Tests compare it with golden files, so a changed
  // step or comment here means changing those files too.
  ProgramImage image;
  const std::vector<std::string> codes = {
      "76", "11",              // LBL A
      "42", "01",              // STO 01
      "73", "12",              // RC* 12
      "61", "01", "23",        // GTO 123
      "61", "12",              // GTO B
      "87", "02", "13",        // IFF 2 C
      "97", "03", "00", "05",  // DSZ 3 005
      "AB",                    // the text step ~AB
      "66", "66",              // PAU PAU
      "53", "85", "54", "65", "24", "95",  // ( + ) * CE =
      "1A",                    // KEY
      "99", "91",              // PRT R/S
      "76", "13", "92",        // LBL C RTN
  };
  // Only the text step gets a mnemonic. The round-trip test expects the same from the readers:
  // "~AB" for that step and an empty mnemonic for the others, whose code is enough to name them.
  for (const std::string& c : codes) image.steps.push_back({c, c == "AB" ? "~AB" : "", ""});
  image.steps[0].comment = "start here";
  // Step 28 is the PRT (code 99) right after KEY, in the middle of the program. Its comment has
  // mixed case and a non-ASCII letter, so a reader that upper-cased comments or lost the encoding
  // would fail the round trip.
  image.steps[28].comment = "the Key, café";
  return image;
}

// Member order matters: k is built with a reference to host, so host must be declared before it.
// The constructor body then points k at folders under root, which has to happen before a test
// reads or writes.
class TextProgramFilesTest : public ::testing::Test {
 protected:
  TextProgramFilesTest() {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer that holds the whole
    // path; the string supplies it.
    std::string templ = (fs::temp_directory_path() / "korva-text-files-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    fs::create_directories(root / "config");
    fs::create_directories(root / "data");
    k.config.env.ProgramFolder = root.string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    // This is the time printed in the report header, day first: 07/03/2024 09:05.
    host.localNow = {2024, 3, 7, 9, 5, 0};
  }
  ~TextProgramFilesTest() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test run.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  std::string PathOf(const std::string& name) const { return (root / name).string(); }
  // Leaves the file on disk and goes through the real reader, so the error flag and the report
  // afterwards belong to this read. An empty optional means the file could not be read; a file
  // with unknown tokens still gives a program.
  std::optional<ProgramImage> Read(const std::string& name, const std::string& bytes) {
    WriteFile(root / name, bytes);
    return ReadTextProgramFile(k, PathOf(name), ProgramFileTypeOf(name));
  }
  std::string Written(const std::string& name, const ProgramImage& image) {
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(WriteTextProgramFile(k, PathOf(name), ProgramFileTypeOf(name), image));
    return ReadFile(root / name);
  }
  fs::path ReportPath() const { return root / "data" / "error.lst"; }
  // The placeholder keeps a missing report distinct from an empty one in failure messages.
  std::string Report() const { return fs::exists(ReportPath()) ? ReadFile(ReportPath()) : "(no report)"; }
  bool TextError() const { return k.instructions.mnemonics.textReport.ProgramTextError; }

  static std::vector<std::string> Codes(const ProgramImage& image) {
    std::vector<std::string> codes;
    for (const auto& s : image.steps) codes.push_back(s.code);
    return codes;
  }
  // Replaces the whole ini file. The tests call this after k has been built and still expect the
  // new value to count, so the setting must be looked up when a listing is read, not once at
  // startup.
  void SetStartLst(const std::string& value) {
    WriteFile(root / "config" / "korva.ini", "[Parametres]\r\nStartLst=" + value + "\r\n");
  }

  fs::path root;
  testing::FakeHost host;
  Korva k{host};
};

// Golden files come from the source tree through a path fixed at build time, so the tests do not
// depend on the working directory.
std::string Golden(const std::string& name) {
  return ReadFile(fs::path(KORVA_SOURCE_DIR) / "tests" / "files" / "data" / name);
}

// ---- Round trips ----------------------------------------------------------------------

TEST_F(TextProgramFilesTest, EveryFormatReadsBackWhatItWroteStepByStep) {
  k.program.ShowComments = true;  // listings keep comments only when they are shown
  struct Case {
    const char* name;
    bool keepsComments;
    EntryMode mode;
  };
  // The .rpn row is the only one that must come back in RPN mode. The .xyz row stands for an
  // extension with no format of its own in this table; it is held to the same results as .t59: no
  // comments, AOS mode.
  const Case cases[] = {
      {"p.t58", true, EntryMode::Aos}, {"p.rpn", true, EntryMode::Rpn}, {"p.soa", false, EntryMode::Aos},
      {"p.t59", false, EntryMode::Aos}, {"p.xyz", false, EntryMode::Aos}, {"p.prg", false, EntryMode::Aos},
      {"p.lst", true, EntryMode::Aos},
  };
  const ProgramImage image = EveryKindOfStep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteTextProgramFile(k, PathOf(c.name), ProgramFileTypeOf(c.name), image));
    const auto back = ReadTextProgramFile(k, PathOf(c.name), ProgramFileTypeOf(c.name));
    ASSERT_TRUE(back);
    EXPECT_FALSE(TextError()) << Report();
    EXPECT_FALSE(fs::exists(ReportPath()));
    // ASSERT, since the loop below indexes both step lists by the same i.
    ASSERT_EQ(back->steps.size(), image.steps.size());
    for (std::size_t i = 0; i < image.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      EXPECT_EQ(back->steps[i].code, image.steps[i].code);
      EXPECT_EQ(back->steps[i].mnemonic, image.steps[i].mnemonic);
      EXPECT_EQ(back->steps[i].comment, c.keepsComments ? image.steps[i].comment : "");
    }
    EXPECT_EQ(back->firstStep, 0);
    EXPECT_EQ(back->entryMode, c.mode);
  }
}

// ---- Writers' layouts -------------------------------------------------------------------

TEST_F(TextProgramFilesTest, WritersLayOutTheirLinesAsTheGoldenFiles) {
  k.program.ShowComments = true;
  const ProgramImage image = EveryKindOfStep();
  for (const char* name : {"golden.t58", "golden.t59", "golden.prg", "golden.lst"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Written(name, image), Golden(name));
  }
  // .soa and .rpn share the .t58 layout.
  EXPECT_EQ(Written("p.soa", image), Golden("golden.t58"));
  EXPECT_EQ(Written("p.rpn", image), Golden("golden.t58"));
}

TEST_F(TextProgramFilesTest, ListingsLeaveCommentsOutUnlessTheyAreShown) {
  ProgramImage image;
  // ShowComments is left at its initial value here, so "entry" must be missing from the listing,
  // while the codes and names are still written.
  image.steps = {{"76", "", "entry"}, {"11", "", ""}};
  EXPECT_EQ(Written("p.lst", image), "000 76 LBL\r\n001 11 A\r\n");
}

TEST_F(TextProgramFilesTest, TheRpnFormsAreWrittenOnlyAfterAnRpnStep) {
  // In RPN mode the table holds the RPN forms, yet a listing starts with the AOS ones.
  k.machine.CalcMode = EntryMode::Rpn;
  // The table has to be loaded after the mode is set, because its names follow CalcMode: code 24
  // is CE in AOS and CLX in RPN.
  LoadMnemonicTable(k);
  ProgramImage image;
  for (const char* c : {"24", "2A", "24", "2B", "24"}) image.steps.push_back({c, "", ""});  // CE RPN CE ALG CE
  // Code 24 appears three times and its name follows the last mode step before it: CE at the
  // start, CLX after 2A (RPN), CE again after 2B (ALG).
  EXPECT_EQ(Written("p.t58", image), "CE RPN CLX ALG CE\r\n");
  // .t59 takes the table as it is.
  EXPECT_EQ(Written("p.t59", image), " CLX RPN CLX ALG CLX\r\n");
}

TEST_F(TextProgramFilesTest, LongRunsAreCutIntoLines) {
  ProgramImage image;
  // Each "+" takes two characters with its space, so 200 of them make about 400, more than either
  // format allows on a line.
  for (int i = 0; i < 200; ++i) image.steps.push_back({"85", "", ""});  // "+" 200 times
  std::istringstream t58(Written("p.t58", image));
  std::string line;
  std::size_t longest = 0, count = 0;
  while (std::getline(t58, line)) {
    longest = std::max(longest, line.size());
    ++count;
  }
  EXPECT_GT(count, 1u);
  // getline drops the newline but keeps the carriage return, so the bound has to leave room for it
  // as well as for the token that crosses the limit.
  EXPECT_LE(longest, 256u + 2u);  // past 255 characters the next token starts a line

  std::istringstream t59(Written("p.t59", image));
  longest = 0;
  while (std::getline(t59, line)) longest = std::max(longest, line.size());
  EXPECT_LE(longest, 63u + 3u);
}

TEST_F(TextProgramFilesTest, AFailedWriteLeavesTheOldFile) {
  WriteFile(root / "old.t59", "LBL A\r\n");
  // The write fails because its folder does not exist. The writer must return false and must not
  // create the folder to make the write succeed.
  EXPECT_FALSE(WriteTextProgramFile(k, PathOf("missing/p.t59"), ProgramFileType::T59, EveryKindOfStep()));
  EXPECT_FALSE(fs::exists(root / "missing"));
  EXPECT_EQ(ReadFile(root / "old.t59"), "LBL A\r\n");
}

// ---- Readers ------------------------------------------------------------------------

TEST_F(TextProgramFilesTest, TokenFilesFollowTheirOwnCommentAndSkipRules) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> codes;
    std::vector<std::string> comments;  // per step, when it matters
  };
  // Some rows show how one text reads differently by format. "INV SBR" is two steps in .t59 (22,
  // 71) but one keyword in .prg (92). In .soa, "5)" splits into 05 and 54 because one character
  // precedes the parenthesis, while "(3)" stays whole, is unknown and becomes 00. [DATA] ends a
  // .soa program just as [END] does, so the RTN after it is not read. In .prg, the number 27 and
  // the keyword "2nd inv" give the same code.
  const Case cases[] = {
      // Comment lines: kept for the next step (the last of several), in their own case.
      {"a.t58", "// First\r\n/* Second */\r\n\r\nlbl a sto 01 rtn\r\n", {"76", "11", "42", "01", "92"},
       {"Second */", "", "", "", ""}},
      {"a.rpn", "  // x  \nCLX X/Y DWN LTX X=Y X>Y [E]\n", {"24", "32", "53", "54", "67", "77", "95"}, {"x"}},
      {"a.t59", "// gone\r\n LBL A\r\n\r\n /* gone */\r\nR/S\r\n", {"76", "11", "91"}, {"", "", ""}},
      // Synonyms, two-digit and one-digit codes, letter codes, tabs between tokens.
      {"b.t59", "X<->T\tINV SBR 5 05 1H KEY", {"32", "22", "71", "05", "05", "1H", "1A"}, {}},
      // .soa: "{" lines and remarks, ")" after one character, comments skipped, [END].
      {"a.soa", "{ header\r\n// no\r\nSTO 5) {remark RCL\r\n  {indented\r\n(3)\r\n[END]\r\nLBL A\r\n",
       {"42", "05", "54", "00"}, {"", "", "", ""}},
      {"b.soa", "LBL A\n[DATA] 1 2 3\nRTN\n", {"76", "11"}, {}},
      // .prg: one keyword a line, in any case, comments skipped.
      {"a.prg", "LBL\nE'\n// no\n\nNOP\nx\nINV SBR\nSTO\n27\n2nd inv\n~HI\n", {"76", "10", "20", "65", "92", "42", "27", "27", "HI"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto image = Read(c.name, c.text);
    ASSERT_TRUE(image);
    EXPECT_EQ(Codes(*image), c.codes);
    // Bounded by both lists: an empty comments list skips the check, and a program that came back
    // too short fails on its codes above without being indexed past its end.
    for (std::size_t i = 0; i < c.comments.size() && i < image->steps.size(); ++i) {
      EXPECT_EQ(image->steps[i].comment, c.comments[i]) << "step " << i;
    }
  }
}

TEST_F(TextProgramFilesTest, TextStepsKeepTheirTwoCharactersInEveryFormat) {
  for (const char* name : {"t.t58", "t.t59", "t.soa", "t.prg"}) {
    SCOPED_TRACE(name);
    // The tilde marks the token as text. It stays in the mnemonic but not in the code, which is
    // the two characters themselves.
    const auto image = Read(name, "~XY\n");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->steps.size(), 1u);
    EXPECT_EQ(image->steps[0].code, "XY");
    EXPECT_EQ(image->steps[0].mnemonic, "~XY");
  }
}

TEST_F(TextProgramFilesTest, CommentsReadAsUtf8OrWindows1252AndAreWrittenAsWindows1252) {
  const auto utf8 = Read("u.t58", "// caf\xC3\xA9\nRTN\n");
  // A lone E9 byte followed by a newline is not valid UTF-8, so it can only be read as
  // Windows-1252. Both files must end up as the same UTF-8 text in memory.
  const auto cp1252 = Read("w.t58", "// caf\xE9\nRTN\n");
  ASSERT_TRUE(utf8 && cp1252);
  EXPECT_EQ(utf8->steps[0].comment, "caf\xC3\xA9");
  EXPECT_EQ(cp1252->steps[0].comment, "caf\xC3\xA9");
  EXPECT_EQ(Written("o.t58", *utf8), "// caf\xE9\r\nRTN\r\n");
}

// ---- The report -------------------------------------------------------------------------

TEST_F(TextProgramFilesTest, UnknownTokensCostAStepEachAndAreReported) {
  // "//" after tokens is no comment: the marker and the word are tokens too.
  const auto image = Read("dir.x/p.t58", "STO 01 // word\r\n");
  ASSERT_TRUE(image);
  // Each unknown token takes a step with code 00, so the steps after it keep their places. The two
  // tokens fall on steps 2 and 3, the numbers the report gives.
  EXPECT_EQ(Codes(*image), (std::vector<std::string>{"42", "01", "00", "00"}));
  EXPECT_TRUE(TextError());
  // The report is compared whole: its header shows the file name without the folder "dir.x", and
  // the unknown word appears in upper case.
  const std::string rule(35, '=');
  EXPECT_EQ(Report(), rule + "\r\n 07/03/2024 09:05 p.t58\r\n" + rule +
                          "\r\n Step 002 unknow //\r\n Step 003 unknow WORD\r\n" + rule + "\r\n");

  // A clean read removes the report.
  ASSERT_TRUE(Read("q.t58", "RTN\n"));
  EXPECT_FALSE(TextError());
  EXPECT_FALSE(fs::exists(ReportPath()));
}

TEST_F(TextProgramFilesTest, AnEmptyFileGivesAnEmptyProgramAndNoReport) {
  for (const char* name : {"e.t59", "e.t58", "e.lst", "e.prg", "e.soa"}) {
    SCOPED_TRACE(name);
    const auto image = Read(name, "");
    // An empty file is a successful read with no steps, unlike an unreadable file, which gives an
    // empty optional.
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->steps.empty());
    EXPECT_FALSE(fs::exists(ReportPath()));
  }
}

TEST_F(TextProgramFilesTest, AFileLongerThanUserMemoryStopsAtItsLastStepAndSaysSo) {
  // User memory is steps 0 to 999, so step 1000 acts as a sentinel: a reader that ran ten steps
  // too far through memory would overwrite its 76.
  SetStep(k, 1000, "76", "LBL");  // a module program's first step
  std::string text;
  for (int i = 0; i < 1010; ++i) text += "PRT ";
  for (const char* name : {"big.t59", "big.prg", "big.lst"}) {
    SCOPED_TRACE(name);
    std::string file = text;
    if (std::string(name) == "big.prg") {
      file.clear();
      for (int i = 0; i < 1010; ++i) file += "PRT\n";
    } else if (std::string(name) == "big.lst") {
      file.clear();
      // Every line carries the number 000, yet 1000 steps are expected: the reader counts lines in
      // order instead of placing each one by its printed number.
      for (int i = 0; i < 1010; ++i) file += "000 99 PRT\n";
    }
    const auto image = Read(name, file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->steps.size(), 1000u);
    EXPECT_TRUE(TextError());
    // 1010 tokens are offered and 1000 kept; the report names 999, the last step that was filled.
    EXPECT_NE(Report().find(" Step 999 full"), std::string::npos) << Report();
    EXPECT_EQ(k.program.memory.StepCodes[1000], "76");
  }
}

TEST_F(TextProgramFilesTest, UnreadableFilesGiveNothingAndBadBytesNeverCrash) {
  EXPECT_FALSE(ReadTextProgramFile(k, PathOf("missing.t59"), ProgramFileType::T59));
  fs::create_directories(root / "folder.t59");
  EXPECT_FALSE(ReadTextProgramFile(k, PathOf("folder.t59"), ProgramFileType::T59));
  // One byte over the limit is enough for refusal, even though the content is only blanks.
  WriteFile(root / "huge.t59", std::string(kMaxTextFileBytes + 1, ' '));
  EXPECT_FALSE(ReadTextProgramFile(k, PathOf("huge.t59"), ProgramFileType::T59));

  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  // Doubling the 256 values puts control characters, including NUL and line ends, after the high
  // bytes as well as before them.
  binary += binary;
  for (const char* name : {"b.t58", "b.soa", "b.rpn", "b.t59", "b.prg", "b.lst"}) {
    SCOPED_TRACE(name);
    const auto image = Read(name, binary);
    ASSERT_TRUE(image);
    // Whatever the bytes turn into, a step must not have an empty code; unknown tokens are
    // expected to become 00 instead.
    for (const auto& s : image->steps) EXPECT_FALSE(s.code.empty());
  }
}

TEST_F(TextProgramFilesTest, ReadingLeavesTheCalculatorAsItWas) {
  SetStep(k, 0, "42", "STO");
  SetStep(k, 1, "05", "05");
  // A nonzero value, so that a read or write that reset the pending argument would be noticed
  // below.
  k.instructions.pending.PendingRegisterArg = 1;
  const std::vector<std::string> codes = k.program.memory.StepCodes;
  const std::vector<std::string> mnemonics = k.program.memory.StepMnemonics;
  const MnemonicArray table = k.instructions.mnemonics.MnemonicTable;
  // The listing has an RPN step and both names of code 24. Checking names on either side of that
  // step must not leave the calculator's own table switched to the other mode.
  ASSERT_TRUE(Read("r.lst", "000 76 LBL\n001 11 A\n002 24 CLX\n003 2A RPN\n004 24 CE\n"));
  ASSERT_TRUE(WriteTextProgramFile(k, PathOf("w.t58"), ProgramFileType::T58, EveryKindOfStep()));
  EXPECT_EQ(k.program.memory.StepCodes, codes);
  EXPECT_EQ(k.program.memory.StepMnemonics, mnemonics);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, table);
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 1);
}

// ---- Listings ---------------------------------------------------------------------------

TEST_F(TextProgramFilesTest, ListingsCheckTheMnemonicAgainstTheCodeAndKeepTheCode) {
  const auto image = Read("l.lst",
                          "000 76 LBL // entry\r\n"
                          "001 11 A\r\n"
                          "short\r\n"
                          "002 42 STO\r\n"
                          "003 01 1 // one\r\n"  // the operand as a number of equal value
                          "004 76 RCL\r\n"     // wrong mnemonic
                          "005 XY ~XY\r\n"
                          "006 24 CLX\r\n");   // the RPN form where the AOS one is listed
  ASSERT_TRUE(image);
  // Eight lines give seven steps: the line "short" is skipped and takes no number. Step 4 keeps
  // code 76 although its name says RCL, because the code wins over the mnemonic.
  EXPECT_EQ(Codes(*image), (std::vector<std::string>{"76", "11", "42", "01", "76", "XY", "24"}));
  EXPECT_EQ(image->steps[0].comment, "entry");
  EXPECT_EQ(image->steps[5].mnemonic, "~XY");
  EXPECT_TRUE(TextError());
  const std::string report = Report();
  EXPECT_NE(report.find(" Replace 004 76 RCL by 004 76 LBL\r\n"), std::string::npos) << report;
  // The space after CE belongs to the expected text: the name is padded to three characters.
  EXPECT_NE(report.find(" Replace 006 24 CLX by 006 24 CE \r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Replace 003"), std::string::npos) << report;
  EXPECT_EQ(report.find("Replace 000"), std::string::npos) << report;
}

TEST_F(TextProgramFilesTest, StartLstAppendLoadsAtTheFirstLinesStepAndKeepsTheStepsBefore) {
  SetStep(k, 0, "42", "STO");
  SetStep(k, 1, "05", "05");
  SetStepComment(k, 1, "kept");
  for (int s = 2; s < 8; ++s) SetStep(k, s, "85", "+");
  // The numbers start at 2, which counts only in append mode. There, steps 0 and 1 are taken from
  // memory and the listing follows, giving 42 05 99 91; otherwise the same lines load from step 0
  // as 99 91. The blanks and lower case of " append " must not matter.
  const std::string listing = "002 99 PRT\n003 91 R/S\n";

  struct Case {
    const char* setting;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {" append ", {"42", "05", "99", "91"}},
      {"Overlay", {"99", "91"}},
      {"", {"99", "91"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    SetStartLst(c.setting);
    const auto image = Read("a.lst", listing);
    ASSERT_TRUE(image);
    EXPECT_EQ(Codes(*image), c.codes);
    EXPECT_EQ(image->firstStep, 0);
    // Four codes identify the append case. In the other cases step 1 is the listing's own R/S,
    // which has no comment to keep.
    if (c.codes.size() == 4) {
      EXPECT_EQ(image->steps[1].comment, "kept");
    }
  }
  // An empty setting is written back as Overlay.
  EXPECT_NE(ReadFile(root / "config" / "korva.ini").find("StartLst=Overlay"), std::string::npos);
}

// APPEND loads the listing's lines over the program in memory: what lies after them stays,
// runs and is saved with the rest.
TEST_F(TextProgramFilesTest, StartLstAppendKeepsTheStepsAfterTheLoadedLines) {
  SetStartLst("APPEND");
  // LBL A 1 + 2 = RTN, with a comment after the loaded step.
  const std::vector<std::string> program = {"76", "11", "01", "85", "02", "95", "92"};
  for (std::size_t s = 0; s < program.size(); ++s) SetStep(k, static_cast<int>(s), program[s], "");
  SetStepComment(k, 5, "the sum");
  k.program.area.UserLastStep = 6;
  // The single line replaces step 4, turning the 2 into a 7: the program becomes LBL A 1 + 7 =
  // RTN.
  WriteFile(root / "patch.lst", "004 07 7\r\n");
  ASSERT_TRUE(OpenProgramFile(k, PathOf("patch.lst")));
  std::vector<std::string> codes;
  // Eight cells are read though the program has seven steps; the last shows that the cell after
  // RTN still holds its initial 0. Trim removes any padding from the stored codes.
  for (int s = 0; s < 8; ++s) codes.push_back(Trim(k.program.memory.StepCodes[static_cast<std::size_t>(s)]));
  EXPECT_EQ(codes, (std::vector<std::string>{"76", "11", "01", "85", "07", "95", "92", "0"}));
  EXPECT_EQ(k.program.memory.StepComments[5], "the sum");
  // The end of the program must stay at 6 and not drop to 4, the last step loaded, or the save
  // below would lose "= RTN".
  EXPECT_EQ(k.program.area.UserLastStep, 6);
  ASSERT_TRUE(SaveProgramFile(k, PathOf("whole.t59"), 3));
  EXPECT_EQ(ReadFile(root / "whole.t59"), " LBL A 1 + 7 = RTN\r\n");
}

// SBR is no branch of the line-break rules: its label or address stays on the line.
TEST_F(TextProgramFilesTest, ASubroutineCallDoesNotEndTheLine) {
  ProgramImage image;
  // LBL A SBR B SBR 123 GTO C PRT RTN
  for (const char* c : {"76", "11", "71", "12", "71", "01", "23", "61", "13", "99", "92"})
    image.steps.push_back({c, "", ""});
  // The two SBR calls run on, the second with its address in two steps (01 23). The first break
  // comes after GTO C, once its label is written, and the second after RTN.
  const std::string lines = "LBL A SBR B SBR 01 23 GTO C\r\nPRT RTN\r\n";
  for (const char* name : {"s.t58", "s.soa", "s.rpn"}) EXPECT_EQ(Written(name, image), lines) << name;
}

}  // namespace
}  // namespace korva
