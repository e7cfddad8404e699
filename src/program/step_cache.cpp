/*
 * Sorts a program step by its mnemonic into text, stop, number or plain code, and reads its code
 * text as both a key and a decimal value.
 */
#include "program/step_cache.h"

#include "base/text_codec.h"

namespace korva {

// Five digits at most keep the result within 99999; a blank or sign also gives -1, so callers trim
// first.
int DecimalValue(std::string_view text) {
  if (text.empty() || text.size() > 5) return -1;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

DecodedStep DecodeStep(std::string_view code, std::string_view mnemonic) {
  DecodedStep d;
  const std::string_view codeText = TrimView(code);
  d.code = CodeOfKey(codeText);
  d.ind = d.code == codes::kInd;
  d.codeValue = DecimalValue(codeText);
  const std::string_view name = TrimView(mnemonic);
  // The untrimmed mnemonic is tested, so a blank before "~" means no text step.
  if (!mnemonic.empty() && mnemonic[0] == '~') {
    d.action = StepAction::Text;
  } else if (name == "R/S") {
    d.action = StepAction::RunStop;
  } else if (IsNumberText(name)) {
    d.action = StepAction::Number;
    // Stays -1 for a name over five digits, though the action is still Number.
    d.number = DecimalValue(name);
  }
  return d;
}

}  // namespace korva
