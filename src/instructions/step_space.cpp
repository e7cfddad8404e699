/*
 * Brings step texts to the forms that listings and prompts need, and tells number texts from
 * others. Each function works on its argument alone and touches no calculator state.
 */
#include "instructions/step_space.h"

#include <algorithm>

#include "base/text_codec.h"

namespace korva {

std::string StepCodeColumn(std::string_view stored) {
  std::string code = Trim(stored);
  if (code.empty()) return "00";
  if (code.size() == 1) code.insert(0, "0");
  return code;
}

std::string FixedText(std::string_view text, std::size_t width) {
  // Plain ASCII is the common case: no character counting needed.
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    std::string out(text.substr(0, std::min(width, text.size())));
    out.resize(width, ' ');
    return out;
  }
  // Width counts characters here, so resize, which counts bytes, would pad a text holding a
  // two-byte "£" one blank short.
  std::string out = FirstChars(text, width);
  const std::size_t count = CharCount(out);
  if (count < width) out.append(width - count, ' ');
  return out;
}

bool IsNumberText(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  if (b < e && (text[b] == '+' || text[b] == '-')) ++b;
  bool digits = false, point = false;
  for (std::size_t i = b; i < e; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A lone sign or point leaves digits false, so "-" and "." are refused while "5." and ".5" pass.
  return digits;
}

}  // namespace korva
