#include "keyboard/typed_mnemonic.h"

#include "base/text_codec.h"
#include "instructions/code_sets.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "keyboard/typed_operands.h"
#include "core/korva.h"

namespace korva {

namespace {

std::string& Caption(Korva& k) { return k.machine.display.Indicateur3.Caption; }

// Every beginning of `text` (trimmed, at most three characters) into `starts`.
void AddStarts(std::set<std::string>& starts, std::string_view text) {
  const std::string t = FirstChars(TrimView(text), 3);
  for (std::size_t n = 1; n <= CharCount(t); ++n) starts.insert(FirstChars(t, n));
}

// A label names the key after LBL by that step's mnemonic: no digit may begin it (a digit
// there is an address digit) and the apostrophe of A'..E' is no label character.
bool CanBeLabel(std::string_view text) {
  return !text.empty() && !IsAsciiDigit(text[0]) && text.find('\'') == std::string_view::npos;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void Build(TypedVocabulary& v, const MnemonicArray& table) {
  v.mnemonicStarts.clear();
  v.labelStarts.clear();
  v.shortLabels.clear();
  std::set<std::string> labels;
  for (int code = 0; code < kInstructionCodes; ++code) {
    const Instruction& i = InstructionOf(code);
    const std::string_view current = TrimView(table[static_cast<std::size_t>(code)]);
    for (std::string_view name : {std::string_view(i.mnemonic), current}) {
      if (name.empty()) continue;
      AddStarts(v.mnemonicStarts, name);
      if (CanBeLabel(name) && CharCount(name) <= 3) labels.insert(std::string(name));
    }
    if (!i.starred.empty()) AddStarts(v.mnemonicStarts, i.starred);
  }
  for (std::string_view s : MnemonicSpellings()) {
    if (CharCount(s) <= 3) AddStarts(v.mnemonicStarts, s);
  }
  for (const std::string& l : labels) AddStarts(v.labelStarts, l);
  // A label ends its field early when no longer label can follow it; a sign or other
  // single character always does, a single letter never (A..E are given by their keys).
  for (const std::string& l : labels) {
    const std::size_t n = CharCount(l);
    if (n == 1) {
      if (!IsAsciiLetter(l[0])) v.shortLabels.insert(l);
    } else if (n == 2) {
      bool extended = false;
      for (const std::string& other : labels) extended = extended || (CharCount(other) == 3 && other.rfind(l, 0) == 0);
      if (!extended) v.shortLabels.insert(l);
    }
  }
}

}  // namespace

const TypedVocabulary& CurrentTypedVocabulary(Korva& k) {
  TypedVocabulary& v = k.keyboard.typedVocabulary;
  const MnemonicArray& table = k.instructions.mnemonics.MnemonicTable;
  bool same = v.built;
  for (std::size_t c = 0; same && c < table.size(); ++c) same = v.builtFrom[c] == table[c];
  if (!same) {
    Build(v, table);
    for (std::size_t c = 0; c < table.size(); ++c) v.builtFrom[c] = table[c];
    v.built = true;
  }
  return v;
}

bool TypedMnemonicAccepts(Korva& k, std::string_view text) {
  return CurrentTypedVocabulary(k).mnemonicStarts.count(std::string(text)) != 0;
}

bool TypedLabelAccepts(Korva& k, std::string_view text) {
  return CurrentTypedVocabulary(k).labelStarts.count(std::string(text)) != 0;
}

bool TypedShortLabel(Korva& k, std::string_view text) {
  return CurrentTypedVocabulary(k).shortLabels.count(std::string(text)) != 0;
}

int TypedIndirectBase(const Korva& k, std::string_view text) {
  const std::string_view t = TrimView(text);
  if (t.size() != 3 || t[2] != '*') return kNoCode;
  const int code = CodeOfMnemonic(k, t);
  if (code == kNoCode || !code_sets::kMergedForms.Has(code)) return kNoCode;
  const Instruction& base = DirectForm(code);
  return base.at.row >= 0 && base.code != code ? base.code : kNoCode;
}

void PressInstructionKey(Korva& k, int code) {
  const KeyAt at = InstructionOf(code).at;
  SetKeyPosition(k, KeyPosition{at.row, at.column, at.layer});
  PressKey(k);
}

void TypedMnemonicCharacter(Korva& k, int c) {
  std::string& caption = Caption(k);
  k.changes.Touch(View::Display);
  if (c == 8) {
    if (!caption.empty()) caption.pop_back();
    k.host.ProcessEvents();
    TypedMnemonicKeyTest(k);
    return;
  }
  const std::string typed = Trim(caption) + static_cast<char>(c);
  if (typed.size() > 3) {
    caption = typed;
    ExecuteTypedCaption(k);
    return;
  }
  if (!TypedMnemonicAccepts(k, typed)) return;
  caption = typed;
  TypedMnemonicKeyTest(k);
}

void TypedMnemonicKeyTest(Korva& k) {
  std::string& caption = Caption(k);
  if (caption.empty()) return;
  const std::string text = caption.substr(0, 3);
  KeyPosition at = MnemonicToKeyPosition(k, text);
  if (!at.IsKey()) {
    if (text.size() < 3) return;
    caption.clear();
    k.changes.Touch(View::Display);
    const int base = TypedIndirectBase(k, text);
    if (base == kNoCode) return;  // RTN, and texts that name no key
    PressInstructionKey(k, base);
    PressInstructionKey(k, codes::kInd);
    return;
  }
  // IND has nothing to make indirect while no instruction waits: the letter that completed
  // it is refused, as any character that means nothing here.
  if (CodeAtKey(at.KeyRow, at.KeyColumn, at.ShiftState) == codes::kInd && k.instructions.pending.Waiting.Empty()) {
    caption.pop_back();
    return;
  }
  if (at.ShiftState == static_cast<int>(KeyLayer::Second)) {
    const std::string kept = caption;
    const KeyAt second = InstructionOf(codes::kSecond).at;
    SetKeyPosition(k, KeyPosition{second.row, second.column, 0});
    PressKey(k);
    caption = kept;
    at = MnemonicToKeyPosition(k, text);
  }
  SetKeyPosition(k, at);
  PressKey(k);
}

}  // namespace korva
