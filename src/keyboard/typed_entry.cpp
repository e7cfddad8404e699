#include "keyboard/typed_entry.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/pending_argument.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "keyboard/typed_mnemonic.h"
#include "keyboard/typed_operands.h"
#include "machine/display.h"
#include "machine/number_text.h"
#include "program/listing.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr int kBackspace = 8;
constexpr int kEscape = 27;
constexpr int kEquals = 61;
constexpr int kSquared = 178;  // "²"

int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The side parameters panel counts as open once it has slid in past this place (twips).
constexpr int kPanelOpenBelowLeft = 6500;

// A panel over the calculator that takes the typed characters for itself (or none).
bool PanelTakesTyping(const Korva& k) {
  const FaceControl& panel = k.skins.Panneau;
  // The panel slides between its open and closed places; a panel never placed is closed.
  const bool panelOpen = panel.Visible && panel.Left >= k.shell.PanelOpenLeft && panel.Left < kPanelOpenBelowLeft;
  return k.program.trace.MessTrace.Visible || k.program.listing.ProgCom.Visible || k.program.trace.Params.Visible ||
         k.files.modules.Params2.Visible || k.program.listing.Fcher.Visible || panelOpen;
}

// The key a typed character stands for by itself: the digits, the point, the signs and
// "=", on the layer set now; "%" on the 2nd layer (the percent function). No key for any
// other character.
KeyPosition TypedKey(const Korva& k, int c) {
  const std::string text(1, static_cast<char>(c));
  const KeyPosition at = MnemonicToKeyPosition(k, text);
  if (!at.IsKey()) return at;
  const int code = CodeAtKey(at.KeyRow, at.KeyColumn, at.ShiftState);
  const Instruction& i = InstructionOf(code);
  const bool ownKey = i.mnemonic == text && at.ShiftState == 0;
  if (!ownKey && c != '%') return {};
  return KeyPosition{at.KeyRow, at.KeyColumn, c == '%' ? at.ShiftState : static_cast<int>(k.keyboard.ShiftState)};
}

bool PressTypedKey(Korva& k, int c) {
  const KeyPosition at = TypedKey(k, c);
  if (!at.IsKey()) return false;
  SetKeyPosition(k, at);
  return PressKey(k);
}

std::uint64_t DigitsValue(std::string_view digits) {
  const std::string_view t = TrimView(digits);
  std::uint64_t v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

// Backspace on the number being keyed: takes back the last digit of the exponent or of the
// mantissa, or the decimal point keyed last. No key is pressed: no sound, no trace, INV,
// 2nd and the pending operations stay.
void BackspaceOnEntry(Korva& k) {
  MachineState& m = k.machine;
  if (m.EntryTerminated) return;
  if (m.EeMode && m.ExponentEntry) {
    std::string& e = m.EntryDigits;
    if (!e.empty()) e.pop_back();
    if (TrimView(e).empty()) e = "00";
    m.EntryValue = static_cast<double>(DigitsValue(e));
    m.SciExponent = static_cast<int>(m.EntryValue);
    DisplayExponentEntry(k);
    const int n = m.SciExponent;
    m.XRegister = n < 0 ? m.SciMantissa / Pow10(-n) : m.SciMantissa * Pow10(n);
    k.changes.Touch(View::Display);
    return;
  }
  // The digits as their value writes them: zeros before the first digit keyed are only
  // the display's.
  const std::string digits = std::to_string(DigitsValue(m.EntryDigits));
  if (digits.size() < 2) {
    m.EntryDigits = "0";
    m.shown.SetDecimalPointPosition(99);
    m.EntryValue = 0;
    m.display.moins.Visible = false;
    m.DisplayNegative = false;
  } else if (m.shown.DecimalPointPosition() == 9) {
    m.shown.SetDecimalPointPosition(99);
  } else {
    m.EntryDigits = digits.substr(0, digits.size() - 1);
    if (m.shown.DecimalPointPosition() < 10) m.shown.SetDecimalPointPosition(m.shown.DecimalPointPosition() + 1);
    m.EntryValue = static_cast<double>(DigitsValue(m.EntryDigits));
    m.EntryFull = false;
  }
  const bool negative = m.DisplayNegative;
  DisplayEntryDigits(k);
  double x = NormalizeResultDigits(k, m.EntryValue);
  if (x == 0) {
    m.DisplayNegative = false;
    m.display.moins.Visible = false;
  } else {
    m.DisplayNegative = negative;
    if (negative) x = -x;
  }
  if (m.shown.DecimalPointPosition() < 10) x = NormalizeResultDigits(k, x / Pow10(9 - m.shown.DecimalPointPosition()));
  m.XRegister = x;
  k.changes.Touch(View::Display);
}

}  // namespace

void CalcModeKeyPress(Korva& k, int keyAscii) {
  MachineState& m = k.machine;
  m.LedTextHeld = false;
  if (k.program.trace.MessTrace.Visible && keyAscii == kEquals) {
    k.program.trace.TraceStepCommand = TraceCommand::NextStep;
    return;
  }
  if (m.run.ProgramRunning) return;
  if (PanelTakesTyping(k)) return;
  const int c = Upper(keyAscii);
  if (k.keyboard.KeyWaitState == KeyWait::Waiting) {
    if (c > 0 && c < 128) KeyWhileProgramWaits(k, kTypedCharacter, std::string(1, static_cast<char>(c)));
    return;
  }
  if (keyAscii == kSquared) {
    const KeyAt second = InstructionOf(codes::kSecond).at;
    k.keyboard.KeyRow = second.row;
    k.keyboard.KeyColumn = second.column;
    PressKey(k);
    return;
  }
  std::string& caption = m.display.Indicateur3.Caption;
  if (keyAscii == kEscape) {
    caption.clear();
    ClearPendingArguments(k);
    k.instructions.pending.Waiting = {};
    k.changes.Touch(View::Display);
    return;
  }
  // The caption is ASCII: every other character has no place in a mnemonic or an operand.
  if (c <= 0 || c >= 128) return;

  if (caption.empty()) {
    if ((c >= 40 && c <= 57) || c == kEquals || c == '%' || c == kBackspace) {
      if (c == kBackspace) {
        BackspaceOnEntry(k);
        return;
      }
      if (!TypedKey(k, c).IsKey()) return;  // ","
      caption = std::string(1, static_cast<char>(c));
      PressTypedKey(k, c);
      return;
    }
    TypedMnemonicCharacter(k, c);
  } else if (caption.find(' ') == std::string::npos) {
    TypedMnemonicCharacter(k, c);
  } else {
    TypedOperandCharacter(k, c);
  }
}

void LrnModeKeyPress(Korva& k, int keyAscii) {
  DisplayControls& d = k.machine.display;
  if (keyAscii == kEquals && k.program.trace.MessTrace.Visible) {
    k.program.trace.TraceStepCommand = TraceCommand::NextStep;
    return;
  }
  if (keyAscii == kEquals && k.program.listing.ProgCom.Visible) {
    SaveStepComment(k);
    return;
  }
  if (PanelTakesTyping(k)) return;
  const int c = Upper(keyAscii);
  Control& field = d.ChpSaisie;
  std::string& typed = field.Caption;
  k.changes.Touch(View::Display);
  if (c == kEscape) {
    d.Indicateur3.Caption.clear();
    typed.clear();
    field.Visible = false;
    ClearPendingArguments(k);
    return;
  }
  if (c == kBackspace) {
    const std::size_t n = CharCount(typed);
    if (n == 1) {
      typed.clear();
      field.Visible = false;
    } else if (n == 2) {
      typed = FirstChars(typed, 1);
    }
    return;
  }
  if (c <= 0 || c > 255) return;
  const std::string character = Windows1252ToUtf8(std::string(1, static_cast<char>(c)));
  // Characters that may take part in a mnemonic besides letters and digits.
  static constexpr std::string_view kSigns = "/*>=%:^+-#@!";
  const bool sign = kSigns.find(static_cast<char>(c)) != std::string_view::npos || c == kSquared;
  if (typed.empty()) {
    if (PressTypedKey(k, c)) return;
    const bool startsAtOnce = c == kSquared || std::string_view(">:^#@!").find(static_cast<char>(c)) != std::string_view::npos;
    if (!startsAtOnce) {
      typed = character;
      field.Visible = true;
      return;
    }
  } else {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && !sign) return;
  }
  typed += character;
  field.Visible = true;
  const std::string text = typed;
  const KeyPosition at = MnemonicToKeyPosition(k, text);
  if (at.IsKey()) {
    if (at.ShiftState == static_cast<int>(KeyLayer::Second)) {
      const KeyAt second = InstructionOf(codes::kSecond).at;
      SetKeyPosition(k, KeyPosition{second.row, second.column, 0});
      PressKey(k);
    }
    SetKeyPosition(k, MnemonicToKeyPosition(k, text));
    d.Indicateur3.Caption = text;
    typed.clear();
    field.Visible = false;
    PressKey(k);
    return;
  }
  if (CharCount(text) < 3) return;
  typed.clear();
  field.Visible = false;
  const int code = CodeOfMnemonic(k, text);
  int first = kNoCode, second = kNoCode;
  if (code != kNoCode && InstructionOf(code).family == Family::Return) {
    first = codes::kInv;
    second = codes::kSbr;
  } else if (const int base = TypedIndirectBase(k, text); base != kNoCode) {
    first = base;
    second = codes::kInd;
  }
  if (first == kNoCode) return;
  PressInstructionKey(k, first);
  d.Indicateur3.Caption.clear();
  PressInstructionKey(k, second);
}

}  // namespace korva
