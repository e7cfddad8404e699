#include "printer/key_trace.h"

#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "core/korva.h"
#include "instructions/instruction_table.h"
#include "instructions/op_handlers.h"
#include "instructions/step_decoding.h"
#include "instructions/step_space.h"
#include "machine/number_entry.h"
#include "machine/rpn_stack.h"

namespace korva {

namespace {

// The keys traced by their mnemonic alone, right of the number field.
constexpr CodeSet kNameOnly = CodeSet{}
                                  .With(codes::kClr)
                                  .With(CodeOf("CP"))
                                  .With(CodeOf("CMS"))
                                  .With(CodeOf("PAU"))
                                  .With(CodeOf("NOP"))
                                  .With(codes::kRst)
                                  .With(CodeOf("LST"))
                                  .With(codes::kRunStop);

// Keys that produce a new x on their own: x before them and their mnemonic, never an INV
// mark.
constexpr CodeSet kValueAndName = CodeSet{}.With(CodeOf("PCT")).With(CodeOf("RND")).With(CodeOf("NOW"));

// Keys traced by nothing before they act: the user keys, the layer, mode and editing keys,
// the keys that open an operand prompt (their line comes with the operand), and the keys
// whose own line follows them.
constexpr CodeSet kSilent =
    OfFamily(Family::UserLabel).Without(CodeSet::Where([](const Instruction& i) { return i.at.layer == 3; })) |
    CodeSet::Where([](const Instruction& i) {
      return (i.code >= CodeOf("STX") && i.code <= CodeOf("FRC")) ||
             (i.code >= CodeOf("RPN") && i.code <= CodeOf("INP"));
    }) |
    CodeSet{}
        .With(codes::kSecond)
        .With(CodeOf("CE"))
        .With(codes::kLrn)
        .With(CodeOf("PGM"))
        .With(codes::kInd)
        .With(CodeOf("41"))
        .With(CodeOf("STO"))
        .With(CodeOf("RCL"))
        .With(CodeOf("SUM"))
        .With(CodeOf("46"))
        .With(CodeOf("EXC"))
        .With(CodeOf("PRD"))
        .With(CodeOf("51"))
        .With(CodeOf("56"))
        .With(codes::kFix)
        .With(CodeOf("DEG"))
        .With(CodeOf("GTO"))
        .With(CodeOf("EX*"))
        .With(codes::kPdStar)
        .With(CodeOf("EQ"))
        .With(codes::kOp)
        .With(CodeOf("RAD"))
        .With(codes::kSbr)
        .With(CodeOf("ST*"))
        .With(CodeOf("RC*"))
        .With(CodeOf("SM*"))
        .With(codes::kLbl)
        .With(CodeOf("GE"))
        .With(CodeOf("AVR"))
        .With(CodeOf("GRD"))
        .With(CodeOf("HIR"))
        .With(CodeOf("STF"))
        .With(codes::kIff)
        .With(CodeOf("PI"))
        .With(CodeOf("."))
        .With(codes::kDsz)
        .With(CodeOf("ADV"))
        .With(CodeOf("PRT"))
        .With(CodeOf("KEY"))
        .With(CodeOf("SND"))
        .With(CodeOf("LIB"))
        .With(CodeOf("CUT"))
        .With(CodeOf("FNC"))
        .With(kThirdLayerToggleCode)
        .With(kThirdLayerSwitchCode);

bool TraceWanted(const Korva& k) { return k.machine.run.TraceOn && k.config.trace.TraceKeyboard; }

// A trace line is put on paper from its second character.
void PrintTrace(Korva& k, const std::string& line) { PrintPaperLine(k, " " + line); }

// A digit key that completes an instruction's operand, while its prompt shows the first
// digit: OP 50 and OP 51 (the date, the random number) and FIX show x and the instruction
// before it acts; every other digit prints nothing.
void TraceDigit(Korva& k, char digit) {
  const std::string& prompt = k.machine.display.Indicateur3.Caption;
  if (prompt.find("__") != std::string::npos) return;
  const bool op = prompt.rfind("OP ", 0) == 0;
  if (!op && prompt.rfind("FIX", 0) != 0) return;
  // The first digit keyed stands before the prompt's last underscore ("OP  5_", "FIX IND 2_").
  const std::size_t blank = prompt.rfind('_');
  const char first = blank != std::string::npos && blank > 0 ? prompt[blank - 1] : ' ';
  if (op) {
    const std::string number{first, digit};
    if (number == "50" || number == "51") PrintTrace(k, FormatXForPrinter(k) + "  OP " + number);
  } else if (prompt.find("IND") != std::string::npos) {
    if (IsAsciiDigit(first)) PrintTrace(k, FormatXForPrinter(k) + "  FX*" + first + digit);
  } else {
    PrintTrace(k, FormatXForPrinter(k) + "  FIX " + digit);
  }
}

}  // namespace

void PrintTraceKey(Korva& k) {
  if (!TraceWanted(k)) return;
  const std::string& keyed = k.keyboard.KeyCode;
  const int code = CodeOfKey(keyed);
  if (code == kNoCode) return;
  const Instruction& i = InstructionOf(code);
  if (i.family == Family::Digit) {
    TraceDigit(k, static_cast<char>('0' + code));
    return;
  }
  if (code == codes::kInv) {
    k.keyboard.TraceInvPending = true;
    return;
  }
  if (kSilent.Has(code)) return;
  if (kNameOnly.Has(code)) {
    PrintTrace(k, std::string(16, ' ') + std::string(i.mnemonic));
    return;
  }
  if (code == CodeOf("(")) {
    if (!RpnActive(k)) PrintTrace(k, std::string(16, ' ') + "(");
    return;
  }
  const std::string mnemonic = FixedText(StepCodeToMnemonic(k, keyed, kNoStepContext), 3);
  if (kValueAndName.Has(code)) {
    PrintTrace(k, FormatXForPrinter(k) + "    " + mnemonic);
    return;
  }
  // Every other key, |x| with the one-number functions: x, the INV mark, the mnemonic.
  PrintTrace(k, FormatXForPrinter(k) + (InvPending(k) ? "   I" : "    ") + mnemonic);
  k.keyboard.TraceInvPending = false;
}

void PrintTraceResult(Korva& k) {
  if (!TraceWanted(k)) return;
  std::string t = k.machine.TraceLine;
  if (Trim(t).empty()) return;
  bool& invPending = k.keyboard.TraceInvPending;
  const std::string m = t.substr(0, 3);
  // A loop or a test goes on to its address: its line waits.
  if (m == "CAS" || m == "CA*" || m == "DSZ" || m == "IFF") return;
  if (m == "OP ") {
    const std::string op = t.size() >= 6 ? t.substr(4, 2) : std::string();
    if (op == "00" || op == "05" || op == "06") {
      PrintTrace(k, std::string(13, ' ') + t);
    } else if (op == "01" || op == "02" || op == "03" || op == "04") {
      PrintTrace(k, FormatXForPrinter(k) + " " + t);
    } else if (op == "50" || op == "51") {
      PrintTrace(k, FormatXForPrinter(k));
    }
    return;
  }
  if (m == "FIX" || m == "FX*") {
    PrintTrace(k, FormatXForPrinter(k));
    return;
  }
  if (m == "PGM") {
    PrintTrace(k, std::string(13, ' ') + t);
    return;
  }
  if (m == "STX" || m == "RCX" || m == "SMX" || m == "PDX" || m == "EXX") {
    const std::string operand = t.size() > 4 ? t.substr(4, 3) : std::string();
    PrintTrace(k, FormatXForPrinter(k) + m + operand + (invPending ? "I" : " "));
    invPending = false;
    return;
  }
  if (invPending) {
    t += 'I';
    invPending = false;
  }
  PrintTrace(k, FormatXForPrinter(k) + RightAligned(t, 7));
}

}  // namespace korva
