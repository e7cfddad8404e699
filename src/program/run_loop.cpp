#include "program/run_loop.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "base/number_rules.h"
#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/pending_argument.h"
#include "machine/aos.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "program/operand_executor.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "program/labels.h"
#include "program/program_keys.h"
#include "program/program_links.h"
#include "program/program_memory.h"
#include "program/trace.h"
#include "core/korva.h"

namespace korva {

namespace {

using namespace codes;

// The last `count` characters of a UTF-8 text.
std::string LastChars(const std::string& text, std::size_t count) {
  const std::size_t chars = CharCount(text);
  if (chars <= count) return text;
  std::size_t skip = chars - count;
  std::size_t i = 0;
  while (i < text.size() && skip > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --skip;
  }
  return text.substr(i);
}

int NearestEven16OrFail(double v) { return CheckedInteger(NearestEven16(v)); }

// The program number of user memory.
constexpr std::string_view kUserProgramNumber = "00";

constexpr int kLpg = CodeOf("LPG");
// The scratch steps receive the four steps after a call's program number.
constexpr int kCallCopySteps = kLastStep - kScratchFirstStep + 1;

// The call state's texts are set on nearly every step; one already equal is left as it is,
// a compare instead of a copy.
inline void AssignIfChanged(std::string& field, std::string_view value) {
  if (!SameShortText(field, value)) field.assign(value);
}

// Where a branch goes: a label by name, or an absolute address in two steps.
struct Target {
  bool label = false;
  int nameStep = 0;  // the step whose mnemonic names the label
  int address = 0;
  int steps = 0;     // operand steps it takes
  bool valid = true; // false: a damaged address step
};

// How one step ended: the run goes on at next_, has ended, or stops with the pointer on
// next_ (a missing label, INP, a damaged program).
enum class Outcome { Next, Ended, Stopped };

class Runner {
 public:
  explicit Runner(Korva& k)
      : k_(k), m_(k.machine), mem_(k.program.memory), cache_(k.program.cache),
        outside_(DecodeStep(kEmptyStepCode, kBlankMnemonic)) {}

  void Run(RunStart start);

 private:
  // Steps outside program memory read as cleared steps.
  const std::string& Code(int i) const {
    return IsProgramStep(i) ? mem_.StepCodes[static_cast<std::size_t>(i)] : kCleared;
  }
  const std::string& Mnemonic(int i) const {
    return IsProgramStep(i) ? mem_.StepMnemonics[static_cast<std::size_t>(i)] : kBlank;
  }
  std::string_view CodeText(int i) const { return TrimView(Code(i)); }
  // The step as decoded while the program stays as it is.
  const DecodedStep& Step(int i) const {
    return IsProgramStep(i) ? DecodedStepOf(cache_, mem_, i) : outside_;
  }
  // The code of an operand step as a number ("5 " and "05" give 5); -1 when it is none.
  int CodeValue(int i) const { return Step(i).codeValue; }
  bool IsInd(int i) const { return Step(i).ind; }

  bool InModule() const { return m_.run.InModuleProgram; }
  // While a library program is current its addresses are its own steps.
  int Offset(int a) const { return InModule() && a >= 0 && a < kModuleFirstStep ? a + kModuleFirstStep : a; }
  double Register(int r) const { return ReadDataRegister(k_, MapRegisterIndex(k_, r)); }
  bool Inv() const { return InvPending(k_); }
  const std::string& Table(int code) const {
    return k_.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)];
  }

  template <class Text>
  void Trace(int step, Text&& text) {
    if (m_.run.TraceOn) TraceStep(k_, std::to_string(step), text());
  }

  Outcome Execute(int s);
  Outcome ExecuteCode(int s, int c);
  void TextStep(int s);
  // Runs instruction `code` (its indirect form without a code of its own when `indirect`)
  // with operand n through the executor; the trace names it `traceName` when given.
  void Operand(int code, bool indirect, int n, std::string_view traceName = {}) {
    k_.instructions.pending.Waiting = {code, indirect};
    ExecuteOperandInstruction(k_, n, traceName);
  }
  // The operand of step i; false for a damaged program, which then stops with the
  // calculator error (Damaged).
  bool ReadOperand(int i, int& value) {
    value = CodeValue(i);
    return value >= 0;
  }
  Outcome Damaged(int s) {
    StopWithError();
    return Stop(s);
  }
  Outcome Stop(int pointer) {
    next_ = pointer;
    return Outcome::Stopped;
  }
  // Filled in place: a copy of a whole returned Target costs a stalled load on the hot
  // path of DSZ, IFF and CAS.
  void ReadTarget(int t, Target& target) const;
  Target ReadTarget(int t) const {
    Target target;
    ReadTarget(t, target);
    return target;
  }
  std::string TargetText(const Target& target) const {
    return target.label ? std::string(TrimView(Mnemonic(target.nameStep))) : std::to_string(target.address);
  }
  // The step of a label's name; 0 when it is missing, and the run has then stopped.
  int FindLabel(const Target& target) { return FindLabelNamedByOrFail(k_, target.nameStep); }

  Outcome Goto(int s);
  Outcome ComparisonTest(int s, const Instruction& test);
  // The two-part operand of IFF, DSZ and CAS: a flag or register from step `at` (read
  // through a register when indirect), then a label or address from step t. Fills the
  // executor's pending operands, next_ (the step after the operand) and the jump step;
  // anything but Outcome::Next ends the step as it is.
  Outcome TwoPartOperand(int s, int at, int t, bool indirect, int code, const char* traceHead,
                         int traceStep, int& first, Target& target, int& jump);
  Outcome FlagTest(int s);
  Outcome Decrement(int s);
  Outcome Compare(int s, bool indirect);
  Outcome UserLabelCall(int s);
  Outcome Subroutine(int s);
  Outcome IndirectSubroutine(int s);
  Outcome Return(int s);
  Outcome LibraryProgram(int s, const Instruction& i);
  // PGM or LPG met at s inside a library program: loads program m of that kind and makes the
  // call that the steps after the program number hold.
  Outcome CallLibraryProgram(int s, char kind, int m);
  bool Push(int returnStep);
  // The program that a call is made from, recorded with the push: the library program in
  // the module area while one is current (its number and kind), else user memory.
  void MarkCallingProgram() {
    RunCallState& call = k_.program.call;
    if (!InModule()) {
      AssignIfChanged(call.RunningProgramNumber, kUserProgramNumber);
      return;
    }
    AssignIfChanged(call.RunningProgramNumber, call.LoadedProgramNumber);
    call.RunningProgramKind = call.LoadedProgramKind;
  }
  void RefreshModuleListing() {
    if (InModule() && k_.program.listing.Prog.Visible) FillProgramListing(k_);
  }
  void SetX(double v) {
    m_.XRegister = v;
    EndNumberEntry(k_);
  }

  void StopWithError();
  void NormalEnd(int e);
  void KeyWaitEnd(int e);
  void EndSteps(int e);
  void StopExit();

  Korva& k_;
  MachineState& m_;
  ProgramMemory& mem_;
  StepCache& cache_;
  const DecodedStep outside_;  // what a step outside program memory reads as
  int next_ = 0;      // where the run goes on after the step
  int fallback_ = 0;  // where it goes on when an error interrupts the step

  static inline const std::string kCleared{kEmptyStepCode};
  static inline const std::string kBlank{kBlankMnemonic};
};

void Runner::StopWithError() {
  m_.run.ProgramRunning = false;
  SignalCalculatorError(k_);
  m_.display.IndicEXE.Visible = false;
  m_.display.Indicateur0.Visible = true;
  k_.changes.Touch(View::Display);
}

void Runner::StopExit() {
  DisplayControls& d = m_.display;
  d.IndicEXE.Visible = false;
  d.Indicateur0.Visible = true;
  d.Indicateur2.Visible = true;
  k_.changes.Touch(View::Display);
}

void Runner::EndSteps(int e) {
  DisplayControls& d = m_.display;
  ProgramState& p = k_.program;
  p.ProgramPointer = e + 1;
  // An error latched inside a library program is reported as any other.
  if (InModule() && p.ProgramPointer < kModuleFirstStep) p.ProgramPointer += kModuleFirstStep;
  p.call.PrintStopFlag = true;
  CloseTraceLog(k_);
  m_.DisplayWhileRunning = !m_.LedTextHeld;
  if (m_.CalcMode == EntryMode::Rpn) m_.ParenLevelOrNoLift = 1;
  // Still marked running: x is drawn only when the display may be, so a text that an
  // instruction left on the display stays.
  if (k_.keyboard.KeyWaitState != KeyWait::Waiting) DisplayNumber(k_, m_.XRegister);
  d.IndicEXE.Visible = false;
  d.Indicateur0.Visible = true;
  d.Indicateur2.Visible = true;
  m_.run.ProgramRunning = false;
  m_.TraceLine.clear();
  EndNumberEntry(k_);
  // The latched error stays latched until the next run starts: OP 19 from the keyboard
  // still sees it.
  if (m_.RunErrorPending) {
    k_.instructions.pending.Waiting = {kRunStop, false};
    SignalCalculatorError(k_);
  }
  k_.instructions.pending.Waiting = {};
  k_.changes.Touch(View::Display);
}

void Runner::NormalEnd(int e) {
  k_.program.listing.Prog.Visible = false;
  k_.program.trace.MessTrace.Visible = false;
  k_.changes.Touch(View::Listing);
  EndSteps(e);
}

void Runner::KeyWaitEnd(int e) {
  k_.keyboard.KeyWaitState = KeyWait::Waiting;
  EndSteps(e);
}

bool Runner::Push(int returnStep) {
  if (PushReturnAddress(k_, returnStep)) return true;
  // A 201st nested call: the calculator error, and the run stops where the call stands.
  StopWithError();
  return false;
}

void Runner::ReadTarget(int t, Target& target) const {
  target = Target{};
  const DecodedStep& step = Step(t);
  const int value = step.codeValue;
  if (step.action == StepAction::Text || value < 0 || value > 9) {
    target.label = true;
    target.nameStep = t;
    target.steps = 1;
    return;
  }
  const int low = CodeValue(t + 1);
  target.valid = low >= 0;
  target.address = value * 100 + (low < 0 ? 0 : low);
  target.steps = 2;
}

void Runner::Run(RunStart start) {
  ProgramState& p = k_.program;
  RunConditions& run = m_.run;
  DisplayControls& d = m_.display;

  SelectProgramBounds(k_, false);
  const int lastStart = p.area.AreaLastStep + (start == RunStart::Call && !InModule() ? 1 : 0);
  if (p.ProgramPointer > lastStart || p.ProgramPointer < 0) {
    run.ProgramRunning = false;
    SignalCalculatorError(k_);
    p.ProgramPointer = p.area.AreaLastStep;
    d.IndicEXE.Visible = false;
    p.call.PrintStopFlag = true;
    CloseTraceLog(k_);
    return;
  }
  BeginRunTrace(k_);
  m_.RunErrorPending = false;
  p.call.PrintStopFlag = true;
  if (k_.keyboard.KeyWaitState != KeyWait::None) {
    // Resumed after a key wait: the return stack and the display state go on.
    k_.keyboard.KeyWaitState = KeyWait::None;
  } else {
    m_.DisplayWhileRunning = false;
    m_.LedTextHeld = false;
    // A run started inside a library program keeps the returns into its caller.
    if (!InModule()) ClearReturnStack(k_);
  }

  int s = p.ProgramPointer;
  for (;;) {
    if (!IsProgramStep(s)) {
      // A jump or return outside program memory: the pointer stays on the step that made it.
      StopWithError();
      StopExit();
      return;
    }
    // Past the last used step of user memory the run ends, whatever led there.
    if (s > p.area.UserLastStep && s < kUserSteps) {
      Trace(s, [] { return std::string("R/S"); });
      NormalEnd(s);
      return;
    }
    if (s < kModuleFirstStep) AssignIfChanged(p.call.RunningProgramNumber, kUserProgramNumber);
    p.ProgramPointer = s;
    if (!run.ProgramRunning) {
      StopExit();
      return;
    }
    d.IndicEXE.Visible = true;
    d.Indicateur0.Visible = false;
    d.Indicateur2.Visible = false;

    next_ = s + 1;
    fallback_ = s + 1;
    bool yield = true;
    Outcome outcome = Outcome::Next;
    try {
      if (Step(s).action == StepAction::Text) {
        TextStep(s);
        yield = false;
      } else {
        outcome = Execute(s);
      }
    } catch (const CalculatorError&) {
      // An error that no handler trapped: latched or a stop, as flag 8 says.
      SignalCalculatorError(k_);
      next_ = fallback_;
    }
    if (outcome == Outcome::Ended) return;
    if (outcome == Outcome::Stopped) {
      p.ProgramPointer = next_;
      StopExit();
      return;
    }
    if (yield) k_.host.PollRunInput();
    s = next_;
  }
}

void Runner::TextStep(int s) {
  std::string& alpha = k_.keyboard.AlphaRegister;
  const std::string& before = Mnemonic(s - 1);
  const bool afterText = s > 0 && before[0] == '~';
  if (!afterText || FindLabelNamedBy(k_, s - 1) != 0) alpha = std::string(10, ' ');
  const std::string& mnemonic = Mnemonic(s);
  std::string text = Trim(alpha) + mnemonic.substr(1);
  text = Trim(LastChars(text, 10));
  alpha = FixedText(text, 10);
}

Outcome Runner::Execute(int s) {
  const DecodedStep& step = Step(s);
  switch (step.action) {
    case StepAction::RunStop:
      Trace(s, [] { return std::string("R/S"); });
      NormalEnd(s);
      return Outcome::Ended;
    case StepAction::Number: {
      Trace(s, [&] { return std::string(TrimView(Mnemonic(s))); });
      const int value = step.number;
      if (value >= 0 && k_.hooks.DigitKey) k_.hooks.DigitKey(k_, value);
      return Outcome::Next;
    }
    case StepAction::Text:
    case StepAction::Code:
      break;
  }
  return ExecuteCode(s, step.code);
}

Outcome Runner::ExecuteCode(int s, int c) {
  const std::string& mnemonic = Mnemonic(s);
  auto traceMnemonic = [&] { Trace(s, [&] { return std::string(TrimView(mnemonic)); }); };
  // A cleared step or a code without an instruction: nothing, and no trace.
  if (c == kNoCode) return Outcome::Next;
  const Instruction& i = InstructionOf(c);
  if (i.family != Family::None && !i.Has(kKeepsText)) m_.LedTextHeld = false;

  switch (i.family) {
    case Family::Function:
      traceMnemonic();
      if (i.onStep) i.onStep(k_);
      return Outcome::Next;
    case Family::Operator:
      traceMnemonic();
      ApplyOperatorInstruction(k_, i);
      return Outcome::Next;
    case Family::Marker:
      traceMnemonic();
      return Outcome::Next;

    // Register instructions through the executor.
    case Family::Register: {
      int n = 0;
      if (!ReadOperand(s + 1, n)) return Damaged(s);
      // PD* is named as the mnemonic table names it.
      const std::string_view mn = c == kPdStar ? std::string_view(Table(kPdStar)) : i.mnemonic;
      Trace(s, [&] { return std::string(TrimView(mn)) + " " + std::string(CodeText(s + 1)); });
      next_ = fallback_ = s + 2;
      Operand(c, false, n, c == kPdStar ? mn : std::string_view{});
      return Outcome::Next;
    }
    case Family::ExtendedRegister: {
      int high = 0, low = 0;
      if (!ReadOperand(s + 1, high) || !ReadOperand(s + 2, low)) return Damaged(s);
      Trace(s + 1, [&] { return std::string(i.mnemonic) + " " + std::string(CodeText(s + 2)); });
      next_ = fallback_ = s + 3;
      Operand(c, false, high * 100 + low);
      return Outcome::Next;
    }
    case Family::FixFlag: {
      const bool fix = c == kFix;
      if (fix && Inv()) {
        Trace(s - 1, [] { return std::string("FIX "); });
        Operand(c, false, 9);
        return Outcome::Next;
      }
      const std::string_view name = i.mnemonic;
      int n = 0;
      if (IsInd(s + 1)) {
        if (!ReadOperand(s + 2, n)) return Damaged(s);
        Trace(s + 1, [&] { return std::string(name) + " IND " + std::string(CodeText(s + 2)); });
        next_ = fallback_ = s + 3;
        Operand(c, true, n);
      } else {
        if (!ReadOperand(s + 1, n)) return Damaged(s);
        Trace(s, [&] { return std::string(name) + " " + std::string(CodeText(s + 1)); });
        next_ = fallback_ = s + 2;
        Operand(c, false, n);
      }
      return Outcome::Next;
    }
    case Family::Op: {
      int n = 0;
      if (!ReadOperand(s + 1, n)) return Damaged(s);
      next_ = fallback_ = s + 2;
      if (c == kOp) {
        Trace(s, [&] { return "OP " + std::string(CodeText(s + 1)); });
        Operand(c, false, n);
        if (n == 56 && m_.run.ProgramRunning) {
          KeyWaitEnd(s + 1);
          return Outcome::Ended;
        }
      } else {
        traceMnemonic();
        Trace(s, [&] { return "OP*" + std::string(CodeText(s + 1)); });
        Operand(c, false, n);
      }
      return Outcome::Next;
    }
    case Family::GotoIndirect: {
      int n = 0;
      if (!ReadOperand(s + 1, n)) return Damaged(s);
      const std::string& mn = Table(kGtStar);
      Trace(s, [&] { return std::string(TrimView(mn)) + " " + std::string(CodeText(s + 1)); });
      k_.program.ProgramPointer = s + 2;  // stays when the executor fails
      fallback_ = s + 2;
      Operand(c, false, n, mn);
      next_ = Offset(k_.program.ProgramPointer);
      return Outcome::Next;
    }

    // Branches, tests, loops and calls, read inline.
    case Family::Goto: return Goto(s);
    case Family::Test: return ComparisonTest(s, i);
    case Family::FlagTest: return FlagTest(s);
    case Family::Loop: return Decrement(s);
    case Family::Compare: return Compare(s, c == kCaStar);
    case Family::UserLabel: return UserLabelCall(s);
    case Family::Call: return Subroutine(s);
    case Family::CallIndirect: return IndirectSubroutine(s);
    case Family::Return: return Return(s);
    case Family::Program: return LibraryProgram(s, i);

    // Steps of their own.
    case Family::Pause:
      traceMnemonic();
      m_.DisplayWhileRunning = !m_.LedTextHeld;
      if (m_.CalcMode == EntryMode::Rpn) m_.ParenLevelOrNoLift = 1;
      DisplayNumber(k_, m_.XRegister);
      PauseInstruction(k_);
      if (!m_.LedTextHeld) m_.DisplayWhileRunning = false;
      return Outcome::Next;
    case Family::Reset:
      traceMnemonic();
      ResetKey(k_);
      next_ = 0;
      return Outcome::Next;
    case Family::KeyWait:
      traceMnemonic();
      i.onStep(k_);
      KeyWaitEnd(s);
      return Outcome::Ended;
    case Family::Input:
      traceMnemonic();
      i.onStep(k_);  // stops the run for the user's input; R/S resumes after the step
      return Stop(s + 1);
    case Family::Label:
      traceMnemonic();
      Trace(s + 1, [&] { return std::string(TrimView(Mnemonic(s + 1))); });
      next_ = s + 2;
      return Outcome::Next;
    case Family::Digit:
    case Family::None:
      break;
  }
  return Outcome::Next;
}

Outcome Runner::Goto(int s) {
  const Target target = ReadTarget(s + 1);
  if (!target.valid) return Damaged(s);
  Trace(s, [&] { return "GTO " + TargetText(target); });
  if (target.label) {
    const int step = FindLabel(target);
    if (step == 0) return Stop(0);
    if (Inv()) SetX(step);
    next_ = step - 1;
  } else {
    if (Inv()) SetX(target.address);
    next_ = Offset(target.address);
  }
  return Outcome::Next;
}

Outcome Runner::ComparisonTest(int s, const Instruction& test) {
  ProgramState& p = k_.program;
  // The test is named as the mnemonic table names it.
  const std::string& mt = Table(test.code);
  k_.instructions.pending.Waiting = {test.code, false};
  if (!IsInd(s + 1)) {
    const Target target = ReadTarget(s + 1);
    if (!target.valid) return Damaged(s);
    Trace(s, [&] { return std::string(TrimView(mt)) + " " + TargetText(target); });
    if (target.label) {
      const int step = FindLabel(target);
      if (step == 0) return Stop(s);
      p.ProgramPointer = s + 1;
      fallback_ = s + 2;
      ExecuteOperandInstruction(k_, step - 2, mt);
    } else {
      p.ProgramPointer = s + 2;
      fallback_ = s + 3;
      ExecuteOperandInstruction(k_, Offset(target.address) - 1, mt);
    }
    next_ = p.ProgramPointer + 1;
    return Outcome::Next;
  }
  int r = 0;
  if (!ReadOperand(s + 2, r)) return Damaged(s);
  k_.instructions.pending.Waiting = {test.code, true};
  Trace(s + 1, [&] { return std::string(TrimView(mt)) + " IND " + std::string(CodeText(s + 2)); });
  p.ProgramPointer = s + 3;
  fallback_ = s + 3;
  ExecuteOperandInstruction(k_, r);
  next_ = p.ProgramPointer == s + 3 ? s + 3 : Offset(p.ProgramPointer);
  return Outcome::Next;
}

Outcome Runner::TwoPartOperand(int s, int at, int t, bool indirect, int code, const char* traceHead,
                               int traceStep, int& first, Target& target, int& jump) {
  PendingArgument& pending = k_.instructions.pending;
  if (!ReadOperand(at, first)) return Damaged(s);
  ReadTarget(t, target);
  fallback_ = t + target.steps;
  if (indirect) first = NearestEven16OrFail(Register(first));
  pending.Waiting = {code, false};
  pending.ArgFirstPart = first;
  if (!target.valid) return Damaged(s);
  Trace(traceStep, [&] { return traceHead + std::to_string(first) + " " + TargetText(target); });
  if (target.label) {
    const int step = FindLabel(target);
    if (step == 0) return Stop(s);  // a DSZ register is left as it was
    jump = step - 1;
  } else {
    jump = Offset(target.address);
  }
  pending.ArgAccumulator = jump;
  next_ = fallback_;
  return Outcome::Next;
}

Outcome Runner::FlagTest(int s) {
  const bool indirect = IsInd(s + 1);
  const int t = indirect ? s + 3 : s + 2;
  int flag = 0;
  int jump = 0;
  Target target;
  if (const Outcome o = TwoPartOperand(s, indirect ? s + 2 : s + 1, t, indirect, kIff,
                                       indirect ? "IFF IND " : "IFF ", t - 2, flag, target, jump);
      o != Outcome::Next)
    return o;
  // The flags are ten: another number is the error it is on the keyboard.
  if (flag < 0 || flag > 9) throw CalculatorError();
  const bool on = k_.program.CalculatorFlags[static_cast<std::size_t>(flag)] != 0;
  bool taken = on;
  if (Inv()) {
    taken = !on;
    ClearInv(k_);
  }
  if (taken) next_ = jump;
  return Outcome::Next;
}

Outcome Runner::Decrement(int s) {
  const bool indirect = IsInd(s + 1);
  const int t = indirect ? s + 3 : s + 2;
  int r = 0;
  int jump = 0;
  Target target;
  if (const Outcome o = TwoPartOperand(s, indirect ? s + 2 : s + 1, t, indirect, kDsz,
                                       indirect ? "DSZ IND " : "DSZ ", t - 2, r, target, jump);
      o != Outcome::Next)
    return o;

  // Toward zero from either side; the loop runs while the count is not zero, whatever the
  // target's form, so a negative count is never wiped.
  const int index = MapRegisterIndex(k_, r);
  const double count = ReadDataRegister(k_, index);
  WriteDataRegister(k_, index, count < 0 ? count + 1 : count - 1);
  k_.host.ProcessEvents();
  const bool zero = ReadDataRegister(k_, index) == 0;
  bool taken = !zero;
  if (Inv()) {
    taken = zero;
    ClearInv(k_);
  }
  if (taken) next_ = jump;
  return Outcome::Next;
}

Outcome Runner::Compare(int s, bool indirect) {
  int r = 0;
  int jump = 0;
  Target target;
  if (const Outcome o = TwoPartOperand(s, s + 1, s + 2, indirect, indirect ? kCaStar : kCas,
                                       indirect ? "CA* " : "CAS ", s, r, target, jump);
      o != Outcome::Next)
    return o;

  const double value = Register(r);
  // A label target compares the numbers as their texts read (15 significant digits), an
  // address the numbers themselves.
  const bool equal = target.label ? RoundTo15(m_.XRegister) == RoundTo15(value)
                                  : m_.XRegister == value;
  bool taken = equal;
  if (Inv()) {
    taken = !equal;
    ClearInv(k_);
  }
  if (taken) next_ = jump;
  return Outcome::Next;
}

Outcome Runner::UserLabelCall(int s) {
  const std::string& mnemonic = Mnemonic(s);
  Trace(s, [&] { return std::string(TrimView(mnemonic)); });
  AssignIfChanged(k_.program.call.ReturnKind, "F");
  AssignIfChanged(k_.program.call.RunningProgramNumber, kUserProgramNumber);
  if (!Push(s + 1)) return Stop(s);
  const int step = FindLabelNamedByOrFail(k_, s);
  if (step == 0) return Stop(0);
  RefreshModuleListing();
  next_ = step - 1;
  return Outcome::Next;
}

Outcome Runner::Subroutine(int s) {
  if (IsInd(s + 1)) return IndirectSubroutine(s);
  MarkCallingProgram();
  const Target target = ReadTarget(s + 1);
  if (!target.valid) return Damaged(s);
  Trace(s, [&] { return "SBR " + TargetText(target); });
  if (target.label) {
    if (!Push(s + 2)) return Stop(s);
    const int step = FindLabel(target);
    if (step == 0) return Stop(0);
    if (Inv()) SetX(step);
    next_ = step - 1;
  } else {
    if (!Push(s + 3)) return Stop(s);
    if (Inv()) SetX(target.address);
    next_ = Offset(target.address);
  }
  RefreshModuleListing();
  return Outcome::Next;
}

Outcome Runner::IndirectSubroutine(int s) {
  // SBR IND r (code 71, then IND and the register) or the merged SB* r (code 26).
  const bool merged = Step(s).code == kSbStar;
  const int registerStep = merged ? s + 1 : s + 2;
  int r = 0;
  if (!ReadOperand(registerStep, r)) return Damaged(s);
  Trace(merged ? s : s + 1, [&] { return "SB* " + std::string(CodeText(registerStep)); });
  MarkCallingProgram();
  fallback_ = registerStep + 1;
  if (!Push(registerStep + 1)) return Stop(s);
  // The register names the step to call; one outside program memory stops the run.
  const double value = std::nearbyint(Register(r));
  if (!(value >= 0 && value <= kLastStep)) return Damaged(s);
  const int target = static_cast<int>(value);
  if (!merged && Inv()) SetX(target);
  next_ = Offset(target);
  if (!merged) RefreshModuleListing();
  return Outcome::Next;
}

Outcome Runner::Return(int s) {
  ProgramState& p = k_.program;
  ReturnStack& returns = p.returns;
  Trace(s, [&] { return std::string(TrimView(Mnemonic(s))); });
  if (returns.ReturnStackTop < 1) {
    NormalEnd(s);
    return Outcome::Ended;
  }
  const auto top = static_cast<std::size_t>(returns.ReturnStackTop);
  const std::string& number = returns.ReturnProgramNumbers[top];
  if (number != kUserProgramNumber && number != p.call.LoadedProgramNumber) {
    // The caller was overwritten by the program it called: load it again, by its own kind.
    const char kind = returns.ReturnKinds[top] == "S" ? 'S' : 'P';
    CallHook(k_.hooks.LoadLibraryProgram, k_, kind, DecimalValue(number));
  }
  const int r = returns.ReturnSteps[top];
  PopReturnAddress(k_);
  if (r - 1 <= p.partition.LastProgramStep) {
    // Back into user memory.
    m_.display.Indicateur0.Caption.clear();
    m_.run.InModuleProgram = false;
    RpnLiftStack(k_);
  }
  if (k_.program.listing.Prog.Visible) FillProgramListing(k_);
  next_ = r;
  return Outcome::Next;
}

Outcome Runner::LibraryProgram(int s, const Instruction& i) {
  PendingArgument& pending = k_.instructions.pending;
  const bool starred = i.indirect == kNoCode;
  const std::string_view name = DirectForm(i.code).mnemonic;
  int m = 0;
  if (!ReadOperand(s + 1, m)) return Damaged(s);
  next_ = fallback_ = s + 2;
  if (starred) m = NearestEven16OrFail(Register(m));
  pending.Waiting = {i.code, false};
  pending.ArgFirstPart = m;
  Trace(s, [&] {
    const std::string shown = starred ? std::string(name.substr(0, 2)) + "*" : std::string(name);
    return shown + " " + std::string(CodeText(s + 1));
  });
  if (!InModule()) {
    Operand(DirectForm(i.code).code, false, m);
    if (DirectForm(i.code).code == kLdp) {
      NormalEnd(s + 1);
      return Outcome::Ended;
    }
    return Outcome::Next;
  }
  // Inside a library program LDP does nothing; LPG 0 leaves the library program.
  const int direct = DirectForm(i.code).code;
  if (direct == kLdp) return Outcome::Next;
  const bool sibling = direct == kLpg;
  if (sibling && m == 0) {
    program_links::LeaveModuleProgram(k_);
    return Outcome::Next;
  }
  return CallLibraryProgram(s, sibling ? 'S' : 'P', m);
}

Outcome Runner::CallLibraryProgram(int s, char kind, int m) {
  RunCallState& call = k_.program.call;
  // Loading program m overwrites the steps after the call: the call is read from a copy.
  for (int j = 0; j < kCallCopySteps; ++j) {
    const std::string code = Code(s + 2 + j);
    const std::string mnemonic = Mnemonic(s + 2 + j);
    SetStep(k_, kScratchFirstStep + j, code, mnemonic);
  }
  MarkCallingProgram();
  call.PgmReturnStep = s + 5;
  CallHook(k_.hooks.LoadLibraryProgram, k_, kind, m);

  constexpr int copy = kScratchFirstStep;
  const int code = Step(copy).code;
  const Family family = code == kNoCode ? Family::None : InstructionOf(code).family;
  // Anything but a call only loads: the run goes on after the program number, in the
  // program now loaded.
  if (family != Family::UserLabel && code != kSbr) return Outcome::Next;

  // Until its label or address is found the call belongs to the calling program.
  call.PgmCallPending = true;
  struct Resolved {
    bool& pending;
    ~Resolved() { pending = false; }
  } resolved{call.PgmCallPending};
  if (family == Family::UserLabel) {
    if (kind == 'S') Trace(s, [&] { return std::string(TrimView(Mnemonic(copy))); });
    if (!Push(call.PgmReturnStep - 2)) return Stop(s);
    const int step = FindLabelNamedByOrFail(k_, copy);
    if (step == 0) return Stop(0);
    next_ = step - 1;
    return Outcome::Next;
  }
  const Target target = ReadTarget(copy + 1);
  if (!target.valid) return Damaged(s);
  if (target.label) {
    Trace(s, [&] { return "SBR " + TargetText(target); });
    if (!Push(call.PgmReturnStep - 1)) return Stop(s);
    const int step = FindLabel(target);
    if (step == 0) return Stop(0);
    next_ = step - 1;
  } else {
    Trace(copy, [&] { return "SBR " + TargetText(target); });
    if (!Push(call.PgmReturnStep)) return Stop(s);
    next_ = Offset(target.address);
  }
  return Outcome::Next;
}

}  // namespace

// INT as a step is INT, never its third-layer form.
void IntegerPartStep(Korva& k) {
  SetKeyLayer(k, KeyLayer::Primary);
  IntegerPartKey(k);
}

// FRC as a step: the third layer of INT gives the fractional part.
void FractionalPartStep(Korva& k) {
  SetKeyLayer(k, KeyLayer::Third);
  IntegerPartKey(k);
}

void SwitchToRpnStep(Korva& k) { SwitchRpnAlgInstruction(k, InstructionOf(CodeOf("RPN")).key); }
void SwitchToAlgStep(Korva& k) { SwitchRpnAlgInstruction(k, InstructionOf(CodeOf("ALG")).key); }

void ApplyOperatorInstruction(Korva& k, const Instruction& i) {
  if (!i.invOp.empty() && (InvPending(k) || i.op == i.invOp)) {
    ClearInv(k);
    AosApplyOperator(k, i.invOp);
  } else {
    AosApplyOperator(k, i.op);
  }
}

void RunProgram(Korva& k, RunStart start) {
  k.changes.Touch(View::Display);
  Runner runner(k);
  runner.Run(start);
  if (!k.machine.run.ProgramRunning) CallHook(k.hooks.TellPrintFileFailure, k);
}

}  // namespace korva
