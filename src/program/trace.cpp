#include "program/trace.h"

#include <cstdio>
#include <optional>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "program/program_keys.h"
#include "program/register_panel.h"

namespace korva {

namespace {

constexpr const char* kLogName = "korva.log";
constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kInstructionWidth = 10;


// The one writer of the log. A log grows: each text is appended with one write of the
// file opened for append, so a line is in the file whole or not at all, and what the log
// held before stays as it was. Created anew, the log is written whole (a file beside it,
// then renamed over it). A log that cannot be written leaves the trace going without it.
void WriteLog(const Korva& k, const std::string& text, bool anew) {
  const std::string path = TraceLogPath(k);
  if (path.empty()) return;
  const std::string bytes = TextFileBytes(text);
  if (anew) {
    WriteFileWhole(path, bytes);
    return;
  }
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The values of the stack columns: x and t, or in RPN X, Y, Z and T, as shown.
std::string ValueColumns(const Korva& k) {
  const MachineState& m = k.machine;
  std::string out;
  auto add = [&](double v) {
    out += NumberText(k, v);
    out += '\t';
  };
  if (m.CalcMode == EntryMode::Rpn) {
    for (std::size_t i = 0; i < 4; ++i) add(m.PileRPN[i]);
  } else {
    add(m.XRegister);
    add(m.TRegister);
  }
  return out;
}

// A traced run begins: the working copies of the settings, the line count, and the log
// opened with its header.
void StartTrace(Korva& k) {
  TraceState& t = k.program.trace;
  const TraceSettings& s = k.config.trace;
  k.machine.run.SingleStepActive = s.SingleStepSetting;
  t.TraceStartStep = s.TraceStartStepSetting;
  t.TraceLineCount = 0;
  t.LogOpen = true;
  const LocalDateTime now = k.host.LocalNow();
  std::string header = TraceHeaderLine(now.day, now.month, now.year, now.hour, now.minute, now.second) + kLineEnd;
  header += k.machine.CalcMode == EntryMode::Rpn ? "Pas\tInstruction\tX\tY\tZ\tT" : "Pas\tInstruction\tX\tT";
  header += kLineEnd;
  WriteLog(k, header, s.TraceOverwriteFile);
}

// The step text as a number; -1 when it is none.
int StepNumber(std::string_view stepText) {
  const std::optional<double> v = NumberTextValue(stepText);
  return v ? static_cast<int>(*v) : -1;
}

// The instruction's first word: the text before its first blank, or the whole trimmed
// text.
std::string_view FirstWord(std::string_view instruction) {
  const std::string_view trimmed = TrimView(instruction);
  const std::size_t blank = instruction.find(' ');
  return blank == std::string_view::npos ? trimmed : instruction.substr(0, blank);
}

// The listing narrow beside the register panel, following the step.
void ShowDetail(Korva& k) {
  ProgramListing& listing = k.program.listing;
  if (!listing.Prog.Visible) FillProgramListing(k);
  ShowRegisterPanel(k);
  listing.Prog.Width = kNarrowListingWidth;
  listing.PicProg.Left = 7490;
  listing.PicProg.Visible = false;
  k.changes.Touch(View::Listing);
}

void SelectStepLine(Korva& k, int step) {
  ProgramListing& listing = k.program.listing;
  const int line = step % 1000;
  if (line < 0 || line >= static_cast<int>(listing.Lines.size())) return;
  listing.ListIndex = line;
  listing.ScrollLine = line;
  k.changes.Touch(View::Listing);
}

// Shows the panel and waits for its answer, letting events and the user's input run.
void WaitForSingleStep(Korva& k, const std::string& stepColumn, const std::string& instructionColumn,
                       int step) {
  TraceState& t = k.program.trace;
  RunConditions& run = k.machine.run;
  if (k.config.trace.TraceDetail) {
    ShowRegisterPanel(k);
    SelectStepLine(k, step);
  }
  t.Label31 = stepColumn + " " + instructionColumn;
  CallHook(k.hooks.ApplyThemeColoursTracePanel, k);
  t.MessTrace.Visible = true;
  k.changes.Touch(View::Panels);
  // An answer given while no step was waiting answers nothing.
  t.TraceStepCommand = TraceCommand::Waiting;
  t.AnswerAwaited = true;
  const int pollMs = k.shell.TempoMs / 2;
  for (;;) {
    k.host.PollRunInput();
    k.machine.display.IndicEXE.Visible = false;
    k.changes.Touch(View::Display);
    switch (t.TraceStepCommand) {
      case TraceCommand::NextStep:
        t.TraceStepCommand = TraceCommand::Waiting;
        t.AnswerAwaited = false;
        return;
      case TraceCommand::RunOn:
        CloseTracePanels(k);
        run.SingleStepActive = false;
        t.TraceStepCommand = TraceCommand::Waiting;
        t.AnswerAwaited = false;
        return;
      case TraceCommand::Stop:
        break;
      case TraceCommand::Waiting:
        // R/S, or the window closing, has stopped the run meanwhile: as the stop answer.
        if (run.ProgramRunning) {
          k.host.SleepMs(pollMs);
          continue;
        }
        break;
    }
    break;
  }
  CloseTracePanels(k);
  k.machine.display.IndicEXE.Visible = false;
  run.ProgramRunning = false;
  t.TraceStepCommand = TraceCommand::Waiting;
  t.AnswerAwaited = false;
  k.changes.Touch(View::Display);
}

}  // namespace

std::string TraceLogPath(const Korva& k) {
  if (k.config.DataFolder.empty()) return {};
  return JoinPath(k.config.DataFolder, kLogName);
}

std::string TraceHeaderLine(int day, int month, int year, int hour, int minute, int second) {
  return "***** TRACE ***** " + TwoDigits(day) + "/" + TwoDigits(month) + "/" + std::to_string(year) + " " +
         std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) + " *****";
}

std::string TraceStepColumn(const Korva& k, std::string_view stepText) {
  if (stepText.size() == 1) return "00" + std::string(stepText);
  if (stepText.size() == 2) return "0" + std::string(stepText);
  if (stepText.size() != 4) return std::string(stepText);
  const RunCallState& call = k.program.call;
  const std::string prefix = call.ReturnKind == "S" ? "SP" : call.LoadedModuleCode;
  const std::string& number = call.PgmCallPending ? call.RunningProgramNumber : call.LoadedProgramNumber;
  return prefix + number + " " + std::string(stepText.substr(1));
}

std::string TraceInstructionColumn(std::string_view instruction) {
  std::string out(instruction);
  for (std::size_t n = CharCount(out); n < kInstructionWidth; ++n) out += ' ';
  return out;
}

void BeginRunTrace(Korva& k) {
  CloseTraceLog(k);
  if (k.machine.run.TraceOn) StartTrace(k);
}

void CloseTraceLog(Korva& k) { k.program.trace.LogOpen = false; }

void TraceStep(Korva& k, const std::string& stepText, const std::string& instructionText) {
  RunConditions& run = k.machine.run;
  if (!run.TraceOn) return;
  TraceState& t = k.program.trace;
  // TRACE switched on during the run: the run is traced from here on.
  if (!t.LogOpen) StartTrace(k);
  const TraceSettings& s = k.config.trace;

  const int step = StepNumber(stepText);
  if (t.TraceStartStep != 0) {
    if (step >= 2000 || step != t.TraceStartStep) return;
    t.TraceStartStep = 0;
  }
  if (stepText.size() == 4 && !s.TraceModulePrograms) return;

  const bool stopMnemonic = HasStopMnemonic(s);
  if (s.TraceStopOnNop && TrimView(instructionText) == "NOP") run.SingleStepActive = true;
  if (stopMnemonic && FirstWord(instructionText) == TrimView(s.TraceStopMnemonic)) run.SingleStepActive = true;
  if ((s.TraceStopOnNop || stopMnemonic) && !run.SingleStepActive) return;

  if (run.SingleStepActive && s.TraceDetail) ShowDetail(k);

  const std::string stepColumn = TraceStepColumn(k, stepText);
  const std::string instructionColumn = TraceInstructionColumn(instructionText);
  WriteLog(k, stepColumn + "\t" + instructionColumn + "\t" + ValueColumns(k) + kLineEnd, false);

  if (!s.TraceFileOnly) {
    ++t.TraceLineCount;
    // On the paper only: the print file keeps what the program prints.
    CallHook(k.hooks.PrintTraceLineOnPaper, k, std::string_view(stepColumn + "  " + instructionColumn));
    k.host.SleepMs(k.shell.TempoMs / 2);
    k.host.ProcessEvents();
  }
  if (!run.SingleStepActive) return;
  WaitForSingleStep(k, stepColumn, instructionColumn, step);
}

void SingleStepNext(Korva& k) {
  PlayEventSound(k, kSoundKey);
  k.program.trace.TraceStepCommand = TraceCommand::NextStep;
}

void SingleStepRunOn(Korva& k) {
  PlayEventSound(k, kSoundKey);
  k.program.trace.TraceStepCommand = TraceCommand::RunOn;
  k.machine.display.IndicEXE.Visible = true;
  k.changes.Touch(View::Display);
}

void SingleStepStop(Korva& k) {
  PlayEventSound(k, kSoundKey);
  k.program.trace.TraceStepCommand = TraceCommand::Stop;
  k.machine.display.IndicEXE.Visible = false;
  k.changes.Touch(View::Display);
}

void CloseTracePanels(Korva& k) {
  k.program.trace.MessTrace.Visible = false;
  k.program.listing.Prog.Visible = false;
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Listing);
  // The register panel with its edit box and OK button, and the copy buttons beside it.
  HideRegisterPanel(k);
}

void TraceSwitchClick(Korva& k) {
  PlayEventSound(k, kSoundButton);
  RunConditions& run = k.machine.run;
  run.TraceOn = !run.TraceOn;
  if (run.TraceOn && k.config.trace.TraceKeyboard) {
    k.machine.TraceLine.clear();
    // The side panels close and the paper is set up: the printer's part.
    CallHook(k.hooks.PrepareKeyboardTrace, k);
  }
  k.changes.Touch(View::Face);
}

void ToggleTraceSwitchVisible(Korva& k) {
  if (k.keyboard.LrnMode) return;
  ClearInv(k);
  k.machine.run.TraceOn = false;
  TraceSettings& s = k.config.trace;
  s.TraceSwitchVisible = !s.TraceSwitchVisible;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Display);
}

}  // namespace korva
