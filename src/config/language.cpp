/*
 * Turns the configured language code into a language file, splits that file into lines and hands
 * each line to captions by its number. The code is first reduced to a usable one, which names the
 * file; the file is looked for on disk, decoded and then split. Main window captions are filled in
 * bulk from lines already read and stay in the configuration, where the caption getters find them.
 * Single-line lookups instead go through the path search and file read again at each call.
 */
#include "config/language.h"

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"

namespace korva {

namespace {

// A code stays a plain part of a file name: no folder separator, no NUL.
bool IsPlainCode(std::string_view code) {
  for (char c : code) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

// Gives one line to the caption(s) it names; a line that names none changes nothing.
void TakeLine(LanguageCaptions& c, int n, const std::string& line) {
  const std::string labelled = line + " :";
  if (n >= 2 && n <= 27 && n != 11) {
    c.Lang[n] = line;
    return;
  }
  switch (n) {
    case 1: c.Lang[1] = line; c.Lang[51] = labelled; break;
    // The three page titles of the parameters panel.
    case 11: c.Lang[0] = line; c.Lang[11] = line; c.Lang[55] = line; break;
    // The register label Lang(28) keeps its built-in caption; this line labels Lang(46).
    case 28: c.Lang[46] = line; break;
    case 29: case 30: case 36: case 45: c.Lang[n] = line; break;
    case 31: c.Cde_Enreg = line; break;
    case 32: c.Cde_Ouvrir = line; break;
    case 33: c.A_Enter = line; break;
    case 34: c.Yes = line; break;
    case 35: c.No = line; break;
    case 49: c.mnu[0] = line; break;
    case 50: c.mnu[1] = line; break;
    // The offset changes from group to group because mnu[2], [6], [9], [13] and [15] take no line:
    // 53 gives mnu[5], then 54 gives mnu[7]. A wider case range needs its offset checked against
    // the array's 20 entries.
    case 51: case 52: case 53: c.mnu[n - 48] = line; break;
    case 54: case 55: c.mnu[n - 47] = line; break;
    case 56: case 57: case 58: c.mnu[n - 46] = line; break;
    case 59: c.mnu[14] = line; break;
    case 60: c.mnu[16] = line; break;
    case 61: case 62: c.mnu[n - 43] = line; break;
    case 63: case 64: c.Lang[n - 32] = line; break;
    case 65: c.Lang[33] = line; c.Lang[37] = line; break;
    case 66: case 67: c.Lang[n - 32] = line; break;
    case 68: case 69: case 70: case 71: c.Lang[n - 30] = line; break;
    case 72: c.Check1 = line; break;
    case 73: c.Lang[42] = line; break;
    // The entry mode's item: its mode word follows the mode when it is shown.
    case 74: c.mnu[17] = line; break;
    case 76: c.mTheme[0] = line; break;
    case 77: c.mTheme[2] = line; break;
    case 78: case 79: c.Lang[n - 35] = line; break;
    case 80: case 81: case 82: case 83: c.Lang[n - 33] = line; break;
    case 86: c.mTheme[4] = line; break;
    case 97: c.mFav[0] = line; break;
    case 98: c.mFav[2] = line; break;
    case 99: c.SkTitre = line; break;
    case 100: c.SkTitre2 = line; break;
    case 101: c.SkAper = line; break;
    case 102: c.SkAvec = line; break;
    case 110: c.mTray[2] = line; break;
    case 111: c.mTray[4] = line; break;
    case 112: c.Check2 = labelled; break;
    case 146: c.Lang[53] = "(*) " + line; break;
    case 148: c.Lang[56] = labelled; break;
    case 149: c.Lang[65] = line; break;
    case 150: case 151: case 152: c.Lang[n - 89] = labelled; break;
    case 156: case 157: case 158: case 159: case 160: c.SkLabel[n - 155] = line; break;
    case 161: c.mnB[0] = line; break;
    case 162: case 163: c.mnB[n - 160] = line; break;
    case 203: c.mnuSP11 = line; break;
    case 204: c.Lang[54] = line; break;
    default:
      if (n >= 164 && n <= 174) c.SkLabel[n - 158] = line;
      break;
  }
}

}  // namespace

std::string EffectiveLanguageCode(const Korva& k) {
  std::string code = Trim(k.config.LanguageCode);
  // Letter case is kept, so " en " becomes "en" and goes into the file name as typed.
  if (code.empty() || !IsPlainCode(code)) return "FR";
  return code;
}

bool LanguageIsFrench(const Korva& k) { return UpperAscii(EffectiveLanguageCode(k)) == "FR"; }

// Falls back only when no text was ever given: a caption set from an empty line is shown empty.
// The negative test must come before the cast to an unsigned index.
std::string LangCaption(const Korva& k, int n, std::string_view builtIn) {
  const auto& lang = k.config.language.Lang;
  if (n < 0 || static_cast<std::size_t>(n) >= lang.size()) return std::string(builtIn);
  const auto& caption = lang[static_cast<std::size_t>(n)];
  return caption ? *caption : std::string(builtIn);
}

std::string YesCaption(const Korva& k) { return k.config.language.Yes.value_or("Oui"); }
std::string NoCaption(const Korva& k) { return k.config.language.No.value_or("Non"); }

std::string OurText(const Korva& k, std::string_view french, std::string_view english) {
  return std::string(LanguageIsFrench(k) ? french : english);
}

std::string LanguageFileName(std::string_view code) { return "korva" + std::string(code) + ".lan"; }

std::string LanguageFilePath(Korva& k) {
  const std::string code = EffectiveLanguageCode(k);
  const std::string name = LanguageFileName(code);
  std::string path = FindExistingFile(JoinPath(k.config.env.ProgramFolder, name));
  if (!path.empty() || k.config.TempFolder.empty()) return path;
  // Unpacking has to come before the second search, which looks for the file it leaves in the
  // temporary folder.
  ExtractPackagedResources(k, name);
  return FindExistingFile(JoinPath(k.config.TempFolder, name));
}

// Empty lines are kept because they count in the numbering: "A\r\n\nB" gives "A", "" and "B". A
// line end at the very end adds no further line, so "A\n" gives just "A".
std::vector<std::string> LanguageFileLines(std::string_view bytes) {
  const std::string text = DecodeText(bytes);
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLanguageFile(Korva& k) {
  const std::string path = LanguageFilePath(k);
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return LanguageFileLines(*bytes);
}

// To take several lines, call ReadLanguageFile once and use TakeLanguageLine on the result.
std::string ReadLanguageLine(Korva& k, int line) {
  const auto lines = ReadLanguageFile(k);
  if (!lines || line < 1 || static_cast<std::size_t>(line) > lines->size()) return "";
  return (*lines)[static_cast<std::size_t>(line) - 1];
}

std::string LanguageLineOr(Korva& k, int line, const std::string& builtIn) {
  std::string text = ReadLanguageLine(k, line);
  return text.empty() ? builtIn : text;
}

void TakeLanguageLine(const std::vector<std::string>& lines, int line, std::string& caption, std::string_view suffix) {
  if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return;
  const std::string& text = lines[static_cast<std::size_t>(line) - 1];
  // The suffix goes only onto text from the file, so a built-in caption must already carry its
  // own.
  if (!text.empty()) caption = text + std::string(suffix);
}

// Unlike TakeLanguageLine, this passes empty lines on too, and they replace the captions they
// name.
void TakeLanguageLines(LanguageCaptions& captions, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) TakeLine(captions, static_cast<int>(i) + 1, lines[i]);
}

}  // namespace korva
