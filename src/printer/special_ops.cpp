// The OPs that reach outside the calculator: the date and time (OP 50, NOW), a note from the
// music folder (OP 57, SND), the paper cut (OP 59, CUT, the PC keyboard's full reset) and
// the user keys A..E shown or hidden (OP 43, FNC).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "config/sounds.h"
#include "core/hooks.h"
#include "core/korva.h"
#include "instructions/op_handlers.h"
#include "machine/calculator_error.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "printer/paper.h"
#include "printer/print_registers.h"
#include "printer/printout.h"

namespace korva {

namespace {

// --- OP 50 -----------------------------------------------------------------------------

// The patterns of x = 10..27: YYYY the year, MM the month, DD the day, HH the hour, NN the
// minutes, SS the seconds; "." is the decimal point of the result.
constexpr std::array<std::string_view, 18> kDateTimePatterns = {
    "YYYY",     "YYYYMM",   "YYYY.MM", "YYYYMMDD", "YYYYMM.DD", "YYYY.MMDD", "MMDDYYYY", "MMDD.YYYY", "DDMMYYYY",
    "DDMM.YYYY", "HH",      "NN",      "SS",       "HHNN",      "HH.NN",     "HHNNSS",   "HHNN.SS",   "HH.NNSS",
};
constexpr int kFirstPatternX = 10;

// The table that OP 50 prints for x = 99 (MM after HH means minutes there).
constexpr std::array<std::string_view, 25> kDateTimeTable = {
    "+------------------+", "|    O P   5 0     |", "+------------------+", "| X  |  FORMAT     |",
    "+----+-------------+", "| 10 |  YYYY       |", "| 11 |  YYYYMM     |", "| 12 |  YYYY.MM    |",
    "| 13 |  YYYYMMDD   |", "| 14 |  YYYYMM.DD  |", "| 15 |  YYYY.MMDD  |", "| 16 |  MMDDYYYY   |",
    "| 17 |  MMDD.YYYY  |", "| 18 |  DDMMYYYY   |", "| 19 |  DDMM.YYYY  |", "+----+-------------+",
    "| 20 |  HH         |", "| 21 |  MM         |", "| 22 |  SS         |", "| 23 |  HHMM       |",
    "| 24 |  HH.MM      |", "| 25 |  HHMMSS     |", "| 26 |  HHMM.SS    |", "| 27 |  HH.MMSS    |",
    "+----+-------------+",
};

void AppendDigits(std::string& out, int value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? 0 : value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  out += digits;
}

// The moment written with the pattern, "." as the locale's separator, so that reading the
// text back as the user's number gives the decimal point where the pattern has it.
std::string DateTimeText(const LocalDateTime& t, std::string_view pattern, char separator) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("YYYY")) {
      AppendDigits(out, t.year, 4);
      i += 4;
      continue;
    }
    const struct {
      std::string_view token;
      int value;
    } fields[] = {{"MM", t.month}, {"DD", t.day}, {"HH", t.hour}, {"NN", t.minute}, {"SS", t.second}};
    bool matched = false;
    for (const auto& f : fields) {
      if (!rest.starts_with(f.token)) continue;
      AppendDigits(out, f.value, 2);
      i += 2;
      matched = true;
      break;
    }
    if (matched) continue;
    out += pattern[i] == '.' ? separator : pattern[i];
    ++i;
  }
  return out;
}

// Days from 1 January 1970 to the date (proleptic Gregorian calendar).
std::int64_t DaysSince1970(int year, int month, int day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// Whole seconds from 1 January 1970 00:00:01 to the moment, both read on the local clock.
double SecondsSince1970(const LocalDateTime& t) {
  const std::int64_t days = DaysSince1970(t.year, t.month, t.day);
  return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - 1);
}

void PrintDateTimeTable(Korva& k) {
  Printout p(k, PrintoutKind::Unstoppable);
  for (std::string_view line : kDateTimeTable) p.Line(line, 500);
}

// --- OP 57 -----------------------------------------------------------------------------

// The name x spells as printer codes, a pair of digits each (tens first), from the left;
// a last single digit and the blanks at both ends are dropped. Only the whole part of x
// counts. A negative x, or one too large to be written without an exponent, spells
// nothing: a calculator error.
std::string SoundNameOf(double x) {
  if (!(x >= 0) || !(x < 1e15)) throw CalculatorError();
  const std::string digits = PlainNumberText(std::floor(x));
  std::string name;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int tens = digits[i] - '0';
    const int units = digits[i + 1] - '0';
    if (tens < 0 || tens > 9 || units < 0 || units > 9) throw CalculatorError();
    name += PrinterCharTable(units, tens);
  }
  return Trim(name);
}

// A note's name is a bare file name: letters, digits and "_" only, so that no printer code
// ("\", "/", ".", ":") can lead out of the folder the note is looked for in.
bool IsNoteName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_') return false;
  }
  return true;
}

// The note's file: in the music folder when it is there (letter case aside), else the
// program folder's file of that name, which is asked for even when it is missing.
std::string NoteFileToPlay(const Korva& k, const std::string& name) {
  const std::string file = name + ".wav";
  const std::string inMusic = ExistingFilePath(JoinPath(Trim(k.config.ResourceFolders[kMusic]), file));
  if (!inMusic.empty()) return inMusic;
  const std::string inProgram = JoinPath(k.config.env.ProgramFolder, file);
  const std::string found = ExistingFilePath(inProgram);
  return found.empty() ? inProgram : found;
}

// t gives a note's length in eighths of a second, 1 to 10; anything else holds 400 ms.
int NoteLengthMs(double t) {
  if (t >= 1 && t <= 10) return static_cast<int>(std::lround(t * 125));
  return 400;
}

// --- OP 43 -----------------------------------------------------------------------------

constexpr int kUserKeys = 5;
// The face labels of key A make a pair with the strip's only when they are a key's width;
// another width means they hold a title across the strip.
constexpr int kUserKeyLabelWidth = 800;

// Key `index` (0..4, A..E) shown (its cover off, its labels back) or hidden.
void SetUserKeyShown(Korva& k, int index, bool shown) {
  SkinsState& s = k.skins;
  s.CacheFonc[static_cast<std::size_t>(index)].Visible = !shown;
  // Each pair: the strip's label, then the face's: second functions, then primaries.
  const int pairs[2][2] = {{index, index + 10}, {index + 5, index + 15}};
  for (const auto& pair : pairs) {
    FaceControl& strip = s.LabelEti[static_cast<std::size_t>(pair[0])];
    FaceControl& face = s.LabelEti[static_cast<std::size_t>(pair[1])];
    if (index == 0 && face.Width != kUserKeyLabelWidth) continue;
    strip.Visible = shown;
    face.Visible = shown && s.CardLabelsOnCalculator;
  }
}

}  // namespace

void OpDateTime(Korva& k) {
  MachineState& m = k.machine;
  const double x = m.XRegister;
  if (x == 99) {
    PrintDateTimeTable(k);
    return;
  }
  const LocalDateTime now = k.host.LocalNow();
  const double index = x - kFirstPatternX;
  if (index >= 0 && index < static_cast<double>(kDateTimePatterns.size()) && index == std::floor(index)) {
    const char separator = k.shell.DecimalSeparator;
    const std::string text = DateTimeText(now, kDateTimePatterns[static_cast<std::size_t>(index)], separator);
    if (const std::optional<double> value = NumberTextValue(text, separator)) m.XRegister = *value;
    return;
  }
  m.XRegister = SecondsSince1970(now);
}

void OpPlaySoundFile(Korva& k) {
  if (!k.config.sounds.SoundOn) return;
  const std::string name = SoundNameOf(k.machine.XRegister);
  // A name that is not a bare note name plays nothing, yet holds the note's length, so a
  // tune keeps its time.
  if (IsNoteName(name)) k.host.PlaySound(NoteFileToPlay(k, name));
  k.host.ProcessEvents();
  k.host.SleepMs(NoteLengthMs(k.machine.TRegister));
  EndNumberEntry(k);
}

void OpCutPaper(Korva& k) {
  // The CUT button's cut (its sound, the print file emptied when so set), and then the
  // paper in its ready position, still centred, so that the next printout readies it.
  PaperCutClick(k);
  k.shell.layout.Plotter.Visible = false;
  ResetPaperTape(k);
  k.changes.Touch(View::Paper);
}

void OpShowHideUserKeys(Korva& k) {
  EndNumberEntry(k);
  k.skins.carre.Visible = false;
  k.changes.Touch(View::Pointer);
  const double x = k.machine.XRegister;
  if (x == 0 || x == 99) {
    for (int i = 0; i < kUserKeys; ++i) SetUserKeyShown(k, i, x == 0);
  } else if (x >= 1 && x <= 5 && x == std::floor(x)) {
    SetUserKeyShown(k, static_cast<int>(x) - 1, true);
  } else if (x >= 11 && x <= 15 && x == std::floor(x)) {
    SetUserKeyShown(k, static_cast<int>(x) - 11, false);
  }
  k.changes.Touch(View::Face);
  // The key codes up leave out the covered keys: they are drawn again.
  if (k.keyboard.Overlay == KeyboardOverlay::KeyCodes) CallHook(k.hooks.RedrawKeyCodeOverlay, k);
}

}  // namespace korva
