#include "keyboard/typed_operands.h"

#include <charconv>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "config/sounds.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/op_handlers.h"
#include "instructions/pending_argument.h"
#include "keyboard/typed_mnemonic.h"
#include "printer/printer_keys.h"
#include "program/labels.h"
#include "program/listing.h"
#include "program/operand_executor.h"
#include "program/program_keys.h"
#include "core/korva.h"

namespace korva {

namespace {

// Places in the caption, counted from 0: the mnemonic takes 0-2, a blank 3, the operand
// fields begin at 4.
constexpr std::size_t kField = 4;
// "IND" at 4-6 marks an indirect prompt; its register is at 8-9.
constexpr std::size_t kIndirectRegister = 8;

// What the operand of a prompt takes, by the kind of the instruction waiting.
enum class TypedClass {
  Register,          // two digits
  ExtendedRegister,  // three digits
  FormatFlag,        // one digit, or "I" and a register (FIX, STF)
  Test,              // an address or label, or "I" and a register
  Branch,            // an address or label (GTO, SBR)
  RegisterAddress,   // two digits, then an address or label (DSZ, CAS, CA* after IND)
  FlagAddress,       // one digit, then an address or label (IFF, CA* from its key)
  Other,             // anything, untested
};

std::string& Caption(Korva& k) { return k.machine.display.Indicateur3.Caption; }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The instruction a prompt's first three characters name: a mnemonic or a spelling of
// it, or the starred name of an indirect form without a code of its own ("DS*").
PendingInstruction CaptionInstruction(const Korva& k, std::string_view head) {
  const std::string_view name = TrimView(head);
  if (name.empty()) return {};
  if (const int code = CodeOfMnemonic(k, name); code != kNoCode) return {code, false};
  for (const Instruction& i : kInstructionTable) {
    if (i.starred == name) return {i.code, true};
  }
  return {};
}

TypedClass ClassOf(const PendingInstruction& w, const std::string& caption) {
  if (w.Empty()) return TypedClass::Other;
  const Instruction& i = w.Entry();
  switch (i.operand) {
    case Operand::Register:
    case Operand::Program: return TypedClass::Register;
    case Operand::ExtendedRegister: return TypedClass::ExtendedRegister;
    case Operand::Digit: return TypedClass::FormatFlag;
    case Operand::Address: return i.family == Family::Test ? TypedClass::Test : TypedClass::Branch;
    case Operand::RegisterAddress:
    case Operand::FlagAddress:
      // Told apart by the prompt shown: CA* opens with a one-digit field from its key and
      // with a register from CAS IND.
      return caption.size() > kField + 1 && caption[kField + 1] == ' ' ? TypedClass::FlagAddress
                                                                        : TypedClass::RegisterAddress;
    case Operand::None:
    case Operand::Label: break;
  }
  return TypedClass::Other;
}

// Where the address field begins, for the classes that have one.
std::size_t AddressStart(TypedClass c) {
  switch (c) {
    case TypedClass::RegisterAddress: return kField + 3;
    case TypedClass::FlagAddress: return kField + 2;
    default: return kField;
  }
}

bool ReadsIndirect(const std::string& caption) { return caption.compare(kField, 3, "IND") == 0; }

struct Prompt {
  std::string head;
  PendingInstruction waiting;
  TypedClass kind;
};

Prompt PromptOf(const Korva& k, const std::string& caption) {
  Prompt p;
  p.head = caption.substr(0, 3);
  p.waiting = CaptionInstruction(k, p.head);
  p.kind = ClassOf(p.waiting, caption);
  return p;
}

void Place(Korva& k, char c, bool sound) {
  std::string& caption = Caption(k);
  const std::size_t at = caption.find('_');
  if (at == std::string::npos) return;
  if (sound) PlayEventSound(k, kSoundKey);
  caption[at] = c;
  k.changes.Touch(View::Display);
}

// A character for the address field that begins at `start`: up to three digits, or a
// label typed as the mnemonic of its key. False when it is dropped.
bool PlaceAddressCharacter(Korva& k, std::size_t start, int c) {
  const std::string& caption = Caption(k);
  const std::size_t first = caption.find('_');
  if (first == std::string::npos || first < start) return false;
  const std::string typed = caption.substr(start, first - start);
  bool allDigits = true;
  for (char t : typed) allDigits = allDigits && IsDigit(t);
  if (IsDigit(c) && allDigits) {
    Place(k, static_cast<char>(c), true);
    return true;
  }
  if (IsDigit(c) && typed.size() != 1) return false;  // a digit only as a label's second character
  if (!TypedLabelAccepts(k, typed + static_cast<char>(c))) return false;
  Place(k, static_cast<char>(c), false);
  return true;
}

// Ends the field that begins at `start` after a complete short label.
void CutShortLabel(Korva& k, std::size_t start) {
  std::string& caption = Caption(k);
  if (caption.size() >= start + 2) {
    const std::string two = caption.substr(start, 2);
    if (two.find('_') == std::string::npos && TypedShortLabel(k, two)) caption.resize(start + 2);
  }
  if (caption.size() >= start + 1) {
    const std::string one = caption.substr(start, 1);
    if (one != "_" && TypedShortLabel(k, one)) caption.resize(start + 1);
  }
}

// After a placed character or Backspace: turns GTO IND and SBR IND into GT* and SB* (the
// register digits typed are kept), ends a field at a short label, and runs the instruction
// once no "_" is left.
void Complete(Korva& k) {
  std::string& caption = Caption(k);
  Prompt p = PromptOf(k, caption);
  if (p.kind == TypedClass::Branch && ReadsIndirect(caption)) {
    const std::string digits = caption.size() >= kIndirectRegister + 2 ? caption.substr(kIndirectRegister, 2) : "__";
    caption = p.head.substr(0, 2) + "* " + digits;
  } else if (p.kind == TypedClass::Branch || (p.kind == TypedClass::Test && !ReadsIndirect(caption)) ||
             p.kind == TypedClass::RegisterAddress || p.kind == TypedClass::FlagAddress) {
    CutShortLabel(k, AddressStart(p.kind));
  }
  k.changes.Touch(View::Display);
  if (caption.find('_') != std::string::npos) return;
  if (CharCount(caption) > 3) {
    ExecuteTypedCaption(k);
  } else {
    TypedMnemonicKeyTest(k);
  }
}

void Backspace(Korva& k) {
  std::string& caption = Caption(k);
  const Prompt p = PromptOf(k, caption);
  const std::size_t first = caption.find('_');
  if (first == std::string::npos) return;
  if (p.kind == TypedClass::RegisterAddress && first == kField + 3) {
    caption = p.head + " __ ___";
  } else if (p.kind == TypedClass::FlagAddress && first == kField + 2) {
    caption = p.head + " _ ___";
  } else if (first > kField && caption[first - 1] != ' ') {
    // Before the register of an indirect prompt there is nothing to take back: Escape
    // removes the prompt.
    caption[first - 1] = '_';
  }
  Complete(k);
}

// "I" in a prompt of FIX, STF or a test: its indirect form, which typed digits fill (the
// digit keys no longer count for it).
void MakeIndirect(Korva& k, const std::string& head) {
  Caption(k) = head + " IND __";
  ClearPendingArguments(k);
  k.changes.Touch(View::Display);
}

// The whole number of the caption's digits from `from` (blanks trimmed); 0 when none.
int NumberAt(const std::string& caption, std::size_t from, std::size_t count = std::string::npos) {
  const std::string_view t = from < caption.size() ? TrimView(std::string_view(caption).substr(from, count)) : "";
  int n = 0;
  std::from_chars(t.data(), t.data() + t.size(), n);
  return n;
}

// The operand an address field gives from `from`: three digits, or the step after the
// label typed. False when the label is missing (the calculator error is signalled).
bool AddressOrLabel(Korva& k, const std::string& caption, std::size_t from, int& operand) {
  const std::string text = from < caption.size() ? Trim(caption.substr(from)) : "";
  bool digits = !text.empty();
  for (char c : text) digits = digits && IsDigit(c);
  if (digits) {
    operand = NumberAt(caption, from);
    return true;
  }
  const int step = FindLabelOrFail(k, text);
  if (step == 0) return false;
  operand = step + 1;
  return true;
}

// The keyboard trace's line before FIX and OP 50 / 51: x, then the instruction.
void TraceBefore(Korva& k, const std::string& what) {
  if (!k.machine.run.TraceOn || !k.config.trace.TraceKeyboard) return;
  PrintPaperLine(k, " " + FormatXForPrinter(k) + "  " + what);
}

}  // namespace

void TypedOperandCharacter(Korva& k, int c) {
  if (c == 8) {
    Backspace(k);
    return;
  }
  const std::string caption = Caption(k);
  const Prompt p = PromptOf(k, caption);
  const std::size_t first = caption.find('_');
  if (first == std::string::npos) return;
  const bool digit = IsDigit(c);
  const bool indirect = ReadsIndirect(caption);
  switch (p.kind) {
    case TypedClass::Register:
    case TypedClass::ExtendedRegister:
      if (!digit) return;
      Place(k, static_cast<char>(c), true);
      break;
    case TypedClass::FormatFlag:
    case TypedClass::Test:
      if (c == 'I') {
        MakeIndirect(k, p.head);
        return;
      }
      if (p.kind == TypedClass::FormatFlag || indirect) {
        if (!digit) return;
        Place(k, static_cast<char>(c), true);
      } else if (!PlaceAddressCharacter(k, kField, c)) {
        return;
      }
      break;
    case TypedClass::Branch:
      if (indirect) {
        if (!digit) return;
        Place(k, static_cast<char>(c), true);
      } else if (!PlaceAddressCharacter(k, kField, c)) {
        return;
      }
      break;
    case TypedClass::RegisterAddress:
    case TypedClass::FlagAddress: {
      const std::size_t address = AddressStart(p.kind);
      if (first < address) {
        if (!digit) return;
        Place(k, static_cast<char>(c), true);
      } else if (!PlaceAddressCharacter(k, address, c)) {
        return;
      }
      break;
    }
    case TypedClass::Other:
      Place(k, static_cast<char>(c), false);
      break;
  }
  Complete(k);
}

void ExecuteTypedCaption(Korva& k) {
  const std::string caption = Caption(k);
  ClearPendingArguments(k);
  const Prompt p = PromptOf(k, caption);
  PendingArgument& pending = k.instructions.pending;
  const bool indirect = ReadsIndirect(caption);
  int operand = 0;
  bool found = true;
  switch (p.kind) {
    case TypedClass::Other:
      Caption(k) = caption.substr(0, 3);
      TypedMnemonicKeyTest(k);
      return;
    case TypedClass::Register:
    case TypedClass::ExtendedRegister:
      operand = NumberAt(caption, kField);
      if (p.waiting.code == codes::kOp && (operand == 50 || operand == 51)) {
        TraceBefore(k, "OP " + std::to_string(operand));
      }
      break;
    case TypedClass::FormatFlag:
      operand = indirect ? NumberAt(caption, kIndirectRegister) : NumberAt(caption, kField, 1);
      if (p.waiting.code == codes::kFix) {
        TraceBefore(k, indirect ? "FX*" + caption.substr(kIndirectRegister, 2) : "FIX " + caption.substr(kField, 1));
      }
      break;
    case TypedClass::Test:
      if (indirect) {
        operand = NumberAt(caption, kIndirectRegister);
      } else {
        found = AddressOrLabel(k, caption, kField, operand);
      }
      break;
    case TypedClass::Branch:
      found = AddressOrLabel(k, caption, kField, operand);
      break;
    case TypedClass::RegisterAddress:
      pending.ArgFirstPart = NumberAt(caption, kField, 2);
      found = AddressOrLabel(k, caption, AddressStart(p.kind), operand);
      break;
    case TypedClass::FlagAddress:
      pending.ArgFirstPart = NumberAt(caption, kField, 1);
      found = AddressOrLabel(k, caption, AddressStart(p.kind), operand);
      break;
  }
  if (found) {
    pending.Waiting = {p.waiting.code, p.waiting.indirect || indirect};
    ExecuteOperandInstruction(k, operand);
  } else {
    pending.Waiting = {};  // the next key is not taken as a label
  }
  // Typed entry starts again from an idle caption, whatever the instruction left.
  Caption(k).clear();
  k.changes.Touch(View::Display);

  if (k.host.IsPanelShown("TraceReg")) {
    switch (p.kind) {
      case TypedClass::FormatFlag: ShowRegisterPanel(k); break;
      case TypedClass::RegisterAddress:
      case TypedClass::FlagAddress: PositionProgramListing(k); break;
      default:
        ShowRegisterPanel(k);
        FillProgramListing(k);
        break;
    }
  }
  if (k.machine.run.TraceOn && k.config.trace.TraceKeyboard) PrintTraceResult(k);
}

}  // namespace korva
