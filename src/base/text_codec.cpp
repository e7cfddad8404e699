/*
 * Converts text between UTF-8 and Windows-1252, and maps, compares and cuts UTF-8 text by
 * character. Multi-byte UTF-8 is decoded in one place, NextChar, which moves the position forward
 * on every call, so the loops over a text end even on malformed input. Callers differ in what they
 * do with a malformed byte: the case mappings copy it, the conversion to Windows-1252 gives up,
 * and the counting functions take it as one character.
 */
#include "base/text_codec.h"

#include <cstdint>

namespace korva {
namespace {

// Characters of the bytes 0x80..0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

// The size of c picks one to four bytes: the lead byte holds the top bits, each later byte six
// more. U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// Decodes one character at `pos`; on a malformed sequence returns the byte itself as a
// character and advances one byte, so callers never stall.
char32_t NextChar(std::string_view s, std::size_t& pos, bool* valid = nullptr) {
  // The caller must make sure that pos is inside the text; this read is unchecked.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  auto fail = [&]() -> char32_t {
    if (valid) *valid = false;
    ++pos;
    return b0;
  };
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    return fail();
  }
  // Checked before the loop, so a sequence cut off by the end of the text is malformed and nothing
  // past the end is read.
  if (pos + len > s.size()) return fail();
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return fail();
    c = (c << 6) | (b & 0x3F);
  }
  // A character must use its shortest form: C0 AF would decode to '/', which has a one-byte form.
  // Surrogates and values above U+10FFFF are refused as well.
  const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return fail();
  pos += len;
  return c;
}

char32_t FoldChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Capitals lie 32 below their small letters here, except that D7 is the multiplication sign.
  // EqualsNoCase relies on each pair having the same UTF-8 length, so a pair added here must keep
  // to that.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    case 0x0178: return 0x00FF;  // Ÿ
    default: return c;
  }
}

char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // F7 is the division sign, not a letter. U+00DF lies below this range and stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x0161: return 0x0160;
    case 0x0153: return 0x0152;
    case 0x017E: return 0x017D;
    case 0x00FF: return 0x0178;
    default: return c;
  }
}

// f sees only characters that decoded properly. A stray byte C9 would otherwise be taken for
// U+00C9, mapped, and written back as two bytes.
template <typename F>
std::string MapChars(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t start = pos;
    bool valid = true;
    const char32_t c = NextChar(s, pos, &valid);
    if (!valid) {
      out.append(s.substr(start, pos - start));  // keep a stray byte as it is
      continue;
    }
    AppendUtf8(out, f(c));
  }
  return out;
}

}  // namespace

bool NextUtf8Char(std::string_view s, std::size_t& pos, char32_t& c) {
  bool valid = true;
  c = NextChar(s, pos, &valid);
  return valid;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  bool valid = true;
  while (pos < bytes.size() && valid) {
    // Names and settings are mostly ASCII: those bytes need no decoding.
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    NextChar(bytes, pos, &valid);
  }
  return valid;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b < 0xA0) {
      const char32_t c = kHigh1252[b - 0x80];
      // An undefined byte keeps its own number: 81 becomes U+0081.
      AppendUtf8(out, c ? c : b);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    bool valid = true;
    const char32_t c = NextChar(utf8, pos, &valid);
    if (!valid) return std::nullopt;
    // These characters have the same number as their byte. U+0080 to U+009F are left to the table,
    // since most of those bytes stand for other characters.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    int byte = -1;
    for (int i = 0; i < 32; ++i) {
      // The second test reverses the undefined bytes: U+0081 gives 81 again, while U+0080 finds no
      // slot because byte 80 belongs to U+20AC.
      if (kHigh1252[i] == c || (kHigh1252[i] == 0 && c == static_cast<char32_t>(0x80 + i))) {
        byte = 0x80 + i;
        break;
      }
    }
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

// Text that is not valid UTF-8 has no Windows-1252 form either, so its bytes are returned
// unchanged.
std::string TextFileBytes(std::string_view utf8) {
  std::optional<std::string> bytes = Utf8ToWindows1252(utf8);
  // Windows-1252 bytes that would read as UTF-8 ("Âª" is C2 AA, which reads "ª") would come
  // back as other characters: such a text is written in UTF-8, which reads back the same.
  if (!bytes || ReadsAsUtf8(*bytes)) return std::string(utf8);
  return std::move(*bytes);
}

std::string DecodeText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return Windows1252ToUtf8(bytes);
}

// The first non-ASCII byte hands the decision to the full check. Pure ASCII gives false because
// its bytes are the same in both encodings.
bool ReadsAsUtf8(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return IsValidUtf8(bytes);
  return false;
}

// Unlike DecodeText, this keeps a leading byte-order mark.
std::string AsUtf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string TrimRight(std::string_view text) {
  std::size_t e = text.size();
  while (e > 0 && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(0, e));
}

std::string FoldCase(std::string_view utf8) { return MapChars(utf8, FoldChar); }
std::string LowerCase(std::string_view utf8) { return MapChars(utf8, FoldChar); }
std::string UpperCase(std::string_view utf8) { return MapChars(utf8, UpperChar); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Folding keeps the byte length of every character (the accented letters and their
  // lower case take two bytes each), so texts of different lengths never match.
  if (a.size() != b.size()) return false;
  // ASCII texts are compared without allocating. At the first non-ASCII byte in either text the
  // loop stops, and both are folded and compared whole.
  bool ascii = true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca >= 0x80 || cb >= 0x80) {
      ascii = false;
      break;
    }
    const auto la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
    const auto lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
    if (la != lb) return false;
  }
  return ascii || FoldCase(a) == FoldCase(b);
}

// The cut falls between characters, never inside a valid sequence; a text shorter than count is
// returned whole.
std::string FirstChars(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) NextChar(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

std::string CharAt(std::string_view utf8, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < index && pos < utf8.size(); ++n) NextChar(utf8, pos);
  if (pos >= utf8.size()) return "";
  const std::size_t start = pos;
  NextChar(utf8, pos);
  return std::string(utf8.substr(start, pos - start));
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t pos = 0;
  std::size_t n = 0;
  while (pos < utf8.size()) {
    NextChar(utf8, pos);
    ++n;
  }
  return n;
}

std::string RightAligned(std::string_view text, std::size_t width) {
  // The sizes are compared first because the unsigned subtraction would wrap for a text longer
  // than width.
  std::string out = text.size() < width ? std::string(width - text.size(), ' ') : std::string();
  out.append(text);
  return out;
}

}  // namespace korva
