// The trace of runs: korva.log as a traced run writes it, the filters of [Trace], the
// paper lines, the single-step panel answering through the host, the log opened when TRACE
// goes on during a run, the trace-parameters panel and the [Trace] settings.
#include "program/trace.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/load_configuration.h"
#include "config/save_configuration.h"
#include "config/settings_store.h"
#include "config/trace_settings.h"
#include "program/trace_params.h"
#include "machine/registers.h"
#include "program_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class TraceTest : public testing::ProgramTest {
 protected:
  TraceTest() {
    std::string templ = (fs::temp_directory_path() / "korva-trace-test-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    fs::create_directories(root / "config");
    k.config.env.ProgramFolder = root.string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = root.string();
    // Paper lines land in the host's messages, so that a test reads them in order.
    k.hooks.PrintTraceLineOnPaper = [](Korva& c, std::string_view line) {
      static_cast<testing::FakeHost&>(c.host).messages.push_back("paper:" + std::string(line));
    };
  }
  ~TraceTest() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  std::string Log() const {
    const auto bytes = ReadWholeFile((root / "korva.log").string());
    return bytes ? *bytes : std::string("(no log)");
  }
  // The log's lines without their line ends.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Log());
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // The step and instruction columns of the traced steps, "007 STO 01" (the header lines
  // left out).
  std::vector<std::string> Traced() const {
    std::vector<std::string> steps;
    for (const std::string& line : LogLines()) {
      if (line.rfind("*****", 0) == 0 || line.rfind("Pas\t", 0) == 0) continue;
      const std::size_t tab = line.find('\t');
      const std::size_t tab2 = line.find('\t', tab + 1);
      std::string instruction = line.substr(tab + 1, tab2 - tab - 1);
      instruction.erase(instruction.find_last_not_of(' ') + 1);
      steps.push_back(line.substr(0, tab) + " " + instruction);
    }
    return steps;
  }
  std::vector<std::string> Paper() const {
    std::vector<std::string> lines;
    for (const std::string& m : host.messages)
      if (m.rfind("paper:", 0) == 0) lines.push_back(m.substr(6));
    return lines;
  }
  bool Running() const { return k.machine.run.ProgramRunning; }
  bool PanelShown() const { return k.program.trace.MessTrace.Visible; }
  // The panel waits for an answer (between the steps of a single-stepped run it stays
  // shown).
  bool Waiting() const { return k.program.trace.AnswerAwaited; }

  fs::path root;
};

// LBL A: 3 is stored in R01; LBL B counts it down with a NOP in the loop, then 5 is
// stored through R01 (ST*) and into R02.
constexpr const char* kLoop = "LBL A 3 STO 01 LBL B NOP DSZ 01 B 5 STO IND 01 STO 02 R/S";

TEST_F(TraceTest, ATracedRunWritesTheHeaderAndOneLinePerStepWithXAndTBeforeIt) {
  Program("LBL A 3 STO 01 x2 + 1 = R/S");
  k.machine.run.TraceOn = true;
  Keys("A");
  EXPECT_EQ(Log(),
            "***** TRACE ***** 07/03/2024 9:5:3 *****\r\n"
            "Pas\tInstruction\tX\tT\r\n"
            "002\t3         \t0\t0\t\r\n"
            "003\tSTO 1     \t3\t0\t\r\n"
            "005\tX2        \t3\t0\t\r\n"
            "006\t+         \t9\t0\t\r\n"
            "007\t1         \t9\t0\t\r\n"
            "008\t=         \t1\t0\t\r\n"
            "009\tR/S       \t10\t0\t\r\n");
  // The paper gets the step and the instruction, and each line costs half the Tempo.
  EXPECT_EQ(Paper().front(), "002  3         ");
  EXPECT_EQ(Paper().size(), 7u);
  EXPECT_EQ(k.program.trace.TraceLineCount, 7);
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 250), 7);
  EXPECT_FALSE(k.program.trace.LogOpen);

  // A second run appends; with NouveauFichier the log starts anew. In RPN the four stack
  // values are written.
  Keys("A");
  EXPECT_EQ(LogLines().size(), 18u);
  k.config.trace.TraceOverwriteFile = true;
  k.machine.CalcMode = EntryMode::Rpn;
  Keys("A");
  const std::vector<std::string> anew = LogLines();
  ASSERT_GE(anew.size(), 3u);
  EXPECT_EQ(anew[0].rfind("***** TRACE", 0), 0u);
  EXPECT_EQ(anew[1], "Pas\tInstruction\tX\tY\tZ\tT");
  EXPECT_EQ(std::count(anew[2].begin(), anew[2].end(), '\t'), 6);
}

TEST_F(TraceTest, WithTraceOffNothingIsWrittenAndNothingWaits) {
  Program(kLoop);
  Keys("A");
  EXPECT_EQ(Log(), "(no log)");
  EXPECT_TRUE(Paper().empty());
}

TEST_F(TraceTest, TheFiltersLeaveOutTheStepsBeforeTheirStart) {
  struct Case {
    const char* name;
    void (*set)(TraceSettings&);
    std::vector<std::string> traced;
  };
  const std::vector<std::string> all = {"002 3",       "003 STO 1", "005 LBL", "006 B",   "007 NOP", "008 DSZ 1 B",
                                        "005 LBL",     "006 B",     "007 NOP", "008 DSZ 1 B", "005 LBL", "006 B",
                                        "007 NOP",     "008 DSZ 1 B", "011 5", "012 ST* 1", "014 STO 2", "016 R/S"};
  const Case cases[] = {
      {"everything", [](TraceSettings&) {}, all},
      // From the first execution of step 8 on, also after the branch back to step 7.
      {"Départ 8", [](TraceSettings& s) { s.TraceStartStepSetting = 8; },
       std::vector<std::string>(all.begin() + 5, all.end())},
      // A step the run never executes (an operand step): nothing at all.
      {"Départ 9", [](TraceSettings& s) { s.TraceStartStepSetting = 9; }, {}},
      {"SeulementFichier", [](TraceSettings& s) { s.TraceFileOnly = true; }, all},
      // STO 1 and STO 2 begin with the word STO; ST* 1 does not.
      {"Debug STO", [](TraceSettings& s) { s.TraceStopMnemonic = "STO"; },
       {"003 STO 1", "014 STO 2"}},
  };
  // What an untraced run waits.
  Program(kLoop);
  Keys("A");
  const std::vector<int> untracedSleeps = host.sleeps;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(root / "korva.log");
    host.messages.clear();
    host.sleeps.clear();
    k.config.trace = TraceSettings{};
    c.set(k.config.trace);
    Program(kLoop);
    k.machine.run.TraceOn = true;
    // A stop mnemonic single-steps from the step it finds: run on each time.
    host.onPollRunInput = [this] {
      if (Waiting()) SingleStepRunOn(k);
    };
    Keys("A");
    EXPECT_FALSE(Running());
    EXPECT_EQ(Traced(), c.traced);
    if (k.config.trace.TraceFileOnly) {
      EXPECT_TRUE(Paper().empty());
      EXPECT_EQ(k.program.trace.TraceLineCount, 0);
      EXPECT_EQ(host.sleeps, untracedSleeps);
    } else {
      EXPECT_EQ(Paper().size(), c.traced.size());
    }
  }
}

TEST_F(TraceTest, NopStopTracesNothingUntilANopAndSingleStepsFromIt) {
  Program(kLoop);
  k.config.trace.TraceStopOnNop = true;
  k.machine.run.TraceOn = true;
  // The panel shows the NOP: the first answer executes it, the next step waits as well
  // (DSZ is shown), and "run on" leaves single step until the next NOP.
  std::vector<std::string> shown;
  int answers = 0;
  host.onPollRunInput = [&] {
    if (!Waiting()) return;
    shown.push_back(k.program.trace.Label31);
    if (++answers % 2 == 1) {
      SingleStepNext(k);
    } else {
      SingleStepRunOn(k);
    }
  };
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_EQ(shown, (std::vector<std::string>{"007 NOP       ", "008 DSZ 1 B   ", "007 NOP       ",
                                             "008 DSZ 1 B   ", "007 NOP       ", "008 DSZ 1 B   "}));
  EXPECT_EQ(Traced(), (std::vector<std::string>{"007 NOP", "008 DSZ 1 B", "007 NOP", "008 DSZ 1 B", "007 NOP",
                                                "008 DSZ 1 B"}));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(ReadDataRegister(k, 2), 5);  // the run went on to its end
}

TEST_F(TraceTest, TheSingleStepPanelAnswersThroughTheHost) {
  Program(kLoop);
  k.config.trace.SingleStepSetting = true;
  k.machine.run.TraceOn = true;
  // Next, next, then stop: the step shown is still executed, and the run ends before the
  // next one.
  int answers = 0;
  host.onPollRunInput = [&] {
    if (!Waiting()) return;
    if (++answers < 3) {
      SingleStepNext(k);
    } else {
      SingleStepStop(k);
    }
  };
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  // The label's name is a trace line of the LBL step: the run has stopped, it waits no more.
  EXPECT_EQ(Traced(), (std::vector<std::string>{"002 3", "003 STO 1", "005 LBL", "006 B"}));
  EXPECT_EQ(ReadDataRegister(k, 1), 3);
  EXPECT_EQ(k.program.ProgramPointer, 7);  // LBL B was executed: R/S goes on at the NOP
  EXPECT_EQ(k.program.trace.TraceStepCommand, TraceCommand::Waiting);

  // Run on: the panel closes and the rest of the run is traced without a stop.
  host.onPollRunInput = [&] {
    if (Waiting()) SingleStepRunOn(k);
  };
  Keys("A");
  EXPECT_EQ(Traced().size(), 4u + 18u);
  EXPECT_FALSE(k.machine.run.SingleStepActive);
  EXPECT_EQ(ReadDataRegister(k, 2), 5);

  // R/S pressed while the panel waits stops the run as the stop answer does.
  host.onPollRunInput = [&] {
    if (Waiting()) Press("R/S");
  };
  Keys("A");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
}

TEST_F(TraceTest, TraceSwitchedOnDuringARunOpensTheLogAtItsFirstLine) {
  Program(kLoop);
  // A traced run stopped by R/S leaves its log open; the next run, untraced, closes it.
  k.machine.run.TraceOn = true;
  host.onPollRunInput = [&] {
    if (Running()) Press("R/S");
  };
  Keys("A");
  ASSERT_EQ(Traced().size(), 1u);
  k.machine.run.TraceOn = false;
  fs::remove(root / "korva.log");

  // TRACE goes on after three steps of the next run (3, STO 01, LBL B).
  int polls = 0;
  host.onPollRunInput = [&] {
    if (++polls == 3) TraceSwitchClick(k);
  };
  Keys("A");
  EXPECT_TRUE(k.machine.run.TraceOn);
  const std::vector<std::string> lines = LogLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "***** TRACE ***** 07/03/2024 9:5:3 *****");
  EXPECT_EQ(lines[1], "Pas\tInstruction\tX\tT");
  EXPECT_EQ(Traced().front(), "007 NOP");
  EXPECT_EQ(Traced().back(), "016 R/S");
}

TEST_F(TraceTest, ModuleStepsAreTracedOnlyWithTracePgm) {
  k.machine.run.TraceOn = true;
  k.program.call.LoadedModuleCode = "ML";
  k.program.call.LoadedProgramNumber = "02";
  TraceStep(k, "1023", "STO 05");
  TraceStep(k, "1024", "NOP");
  EXPECT_TRUE(Traced().empty());
  k.config.trace.TraceModulePrograms = true;
  TraceStep(k, "1023", "STO 05");
  EXPECT_EQ(Traced(), std::vector<std::string>{"ML02 023 STO 05"});
}

TEST_F(TraceTest, TheStepAndInstructionColumns) {
  RunCallState& call = k.program.call;
  call.LoadedModuleCode = "ML";
  call.LoadedProgramNumber = "02";
  call.RunningProgramNumber = "07";
  EXPECT_EQ(TraceStepColumn(k, "7"), "007");
  EXPECT_EQ(TraceStepColumn(k, "42"), "042");
  EXPECT_EQ(TraceStepColumn(k, "123"), "123");
  EXPECT_EQ(TraceStepColumn(k, "1023"), "ML02 023");
  call.PgmCallPending = true;  // a call into another program is being resolved
  EXPECT_EQ(TraceStepColumn(k, "1023"), "ML07 023");
  call.ReturnKind = "S";
  EXPECT_EQ(TraceStepColumn(k, "2001"), "SP07 001");

  EXPECT_EQ(TraceInstructionColumn("R/S"), "R/S       ");
  EXPECT_EQ(TraceInstructionColumn("IFF IND 12 345"), "IFF IND 12 345");
  EXPECT_EQ(TraceHeaderLine(1, 12, 2025, 23, 0, 59), "***** TRACE ***** 01/12/2025 23:0:59 *****");
}

TEST_F(TraceTest, DetailShowsTheListingAtTheStep) {
  Program(kLoop);
  k.config.trace.SingleStepSetting = true;
  k.config.trace.TraceDetail = true;
  k.machine.run.TraceOn = true;
  std::vector<int> selected;
  host.onPollRunInput = [&] {
    if (!Waiting()) return;
    EXPECT_TRUE(k.program.listing.Prog.Visible);
    EXPECT_TRUE(k.program.registerPanel.TraceReg.Visible);
    selected.push_back(k.program.listing.ListIndex);
    if (selected.size() == 2) {
      SingleStepRunOn(k);
    } else {
      SingleStepNext(k);
    }
  };
  Keys("A");
  EXPECT_EQ(selected, (std::vector<int>{2, 3}));
  EXPECT_FALSE(k.program.listing.Prog.Visible);  // closed by "run on"
  EXPECT_FALSE(k.program.registerPanel.TraceReg.Visible);
}

class TraceSettingsTest : public TraceTest {
 protected:
  TraceSettingsTest() { WriteFileWhole(Ini(), ""); }
  std::string Ini() const { return (root / "korva.ini").string(); }
  std::string Stored(const char* key) { return ReadConfigValue(k, Ini(), "Trace", key); }
};

TEST_F(TraceSettingsTest, TheSettingsAreReadByTheirRules) {
  WriteFileWhole(Ini(),
                 "[Trace]\r\nVisible=non\r\nDépart=abc\r\nPasAPas=oui\r\nDétail=Oui\r\nNouveauFichier=x\r\n"
                 "SeulementFichier=O\r\nTracePGM=Oui\r\nNOPstop=Oui\r\nDebug= STO \r\nClavier=Oui\r\nLRN=Oui\r\n");
  LoadConfiguration(k);
  const TraceSettings& s = k.config.trace;
  EXPECT_FALSE(s.TraceSwitchVisible);
  EXPECT_EQ(s.TraceStartStepSetting, 0);
  EXPECT_TRUE(s.SingleStepSetting);  // "oui" upper-cased begins with O
  EXPECT_TRUE(s.TraceDetail);
  EXPECT_FALSE(s.TraceOverwriteFile);
  EXPECT_TRUE(s.TraceFileOnly && s.TraceModulePrograms && s.TraceStopOnNop && s.TraceKeyboard && s.TraceInLrn);
  EXPECT_EQ(s.TraceStopMnemonic, "STO");

  WriteFileWhole(Ini(), "[Trace]\r\nDépart=12\r\n");
  LoadConfiguration(k);
  EXPECT_EQ(k.config.trace, (TraceSettings{.TraceStartStepSetting = 12}));

  // Written back at exit, and read again the same.
  k.config.trace.TraceSwitchVisible = false;
  k.config.trace.TraceStopMnemonic = "GTO";
  const TraceSettings saved = k.config.trace;
  SaveConfiguration(k);
  EXPECT_EQ(Stored("Visible"), "Non");
  EXPECT_EQ(Stored("Debug"), "GTO");
  k.config.trace = TraceSettings{};
  LoadConfiguration(k);
  EXPECT_EQ(k.config.trace, saved);
}

TEST_F(TraceSettingsTest, TheParametersPanelShowsTheSettingsAndItsOkWritesThemAtOnce) {
  k.config.trace.TraceStartStepSetting = 12;
  k.config.trace.TraceStopMnemonic = "STO";
  k.config.trace.TraceDetail = true;

  // In learn mode the Config button does nothing.
  Keys("LRN");
  ToggleTraceParams(k);
  EXPECT_FALSE(k.program.trace.Params.Visible);
  Keys("LRN");

  ToggleTraceParams(k);
  const TraceParamsForm& f = k.program.trace.form;
  ASSERT_TRUE(k.program.trace.Params.Visible);
  EXPECT_EQ(f.Text2, "12");
  EXPECT_EQ(f.Combo9, "STO");
  EXPECT_TRUE(f.choices.TraceDetail);
  ASSERT_EQ(f.Combo9Items.size(), 100u);
  EXPECT_EQ(f.Combo9Items[0], "   ");
  EXPECT_EQ(f.Combo9Items[1], k.instructions.mnemonics.MnemonicTable[11]);
  EXPECT_EQ(f.Combo9Items[10], k.instructions.mnemonics.MnemonicTable[10]);
  EXPECT_EQ(f.Combo9Items.back(), k.instructions.mnemonics.MnemonicTable[116]);

  // A second click closes it; nothing is saved.
  ToggleTraceParams(k);
  EXPECT_FALSE(k.program.trace.Params.Visible);
  EXPECT_EQ(Stored("Départ"), "");

  ToggleTraceParams(k);
  TraceParamsForm& edit = k.program.trace.form;
  edit.Text2 = "douze";
  edit.Combo9 = "  ";
  edit.choices.TraceStopOnNop = true;
  edit.choices.TraceDetail = false;
  TraceParamsOk(k);
  EXPECT_FALSE(k.program.trace.Params.Visible);
  EXPECT_EQ(k.config.trace.TraceStartStepSetting, 0);
  EXPECT_FALSE(HasStopMnemonic(k.config.trace));
  EXPECT_TRUE(k.config.trace.TraceStopOnNop);
  EXPECT_EQ(Stored("Départ"), "0");
  EXPECT_EQ(Stored("Debug"), "");
  EXPECT_EQ(Stored("NOPstop"), "Oui");
  EXPECT_EQ(Stored("Détail"), "Non");
  EXPECT_EQ(Stored("Visible"), "");  // the panel leaves Visible to the exit

  ToggleTraceParams(k);
  k.program.trace.form.Text2 = "25";
  CloseTraceParams(k);
  EXPECT_EQ(k.config.trace.TraceStartStepSetting, 0);
}

TEST_F(TraceTest, ShiftAltTSwitchesTraceOffAndHidesTheSwitch) {
  k.machine.run.TraceOn = true;
  ToggleTraceSwitchVisible(k);
  EXPECT_FALSE(k.machine.run.TraceOn);
  EXPECT_FALSE(k.config.trace.TraceSwitchVisible);
  ToggleTraceSwitchVisible(k);
  EXPECT_TRUE(k.config.trace.TraceSwitchVisible);

  k.machine.run.TraceOn = true;
  Keys("LRN");
  ToggleTraceSwitchVisible(k);
  EXPECT_TRUE(k.machine.run.TraceOn);
  EXPECT_TRUE(k.config.trace.TraceSwitchVisible);
}

}  // namespace
}  // namespace korva
