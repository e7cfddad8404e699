// The text program files: .t58, .soa, .rpn, .t59 (and any other extension), .prg (SIM59
// keywords) and .lst listings.
//
// A reader turns the file into an image only: tokens become codes through MnemonicToKeyCode,
// the mnemonics are made again from the codes when the image is put into the calculator.
// Every read rewrites the report error.lst in the data folder with a line per problem, and
// removes it when the read found none. A writer makes each step's token from its code in the
// context of the steps before it, as the listing shows it, and writes the file whole.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "files/program_formats.h"
#include "files/sim59_keywords.h"
#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"
#include "instructions/step_space.h"

namespace korva {
namespace {

// A file may fill user memory, steps 0..999, and no further: the module area and the
// scratch steps after it are never a text file's to write.
constexpr int kAreaLastStep = kUserSteps - 1;

constexpr std::string_view kReportName = "error.lst";
constexpr std::string_view kLineEnd = "\r\n";

std::string ThreeDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

// The lines of a decoded text, without their ends ("\r\n", "\n" or a lone "\r").
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The characters from..from+count of a UTF-8 text (to its end without a count), found in
// one pass: listing lines may be long.
std::string_view Chars(std::string_view s, std::size_t from, std::size_t count = std::string_view::npos) {
  auto skip = [](std::string_view t, std::size_t n) {
    std::size_t pos = 0;
    for (; n > 0 && pos < t.size(); --n) {
      ++pos;
      while (pos < t.size() && (static_cast<unsigned char>(t[pos]) & 0xC0) == 0x80) ++pos;
    }
    return pos;
  };
  const std::string_view rest = s.substr(skip(s, from));
  return count == std::string_view::npos ? rest : rest.substr(0, skip(rest, count));
}

// The value of a code or mnemonic of one to three digits ("05", "1"); nullopt otherwise.
std::optional<int> SmallNumber(std::string_view text) {
  const std::string_view t = TrimView(text);
  if (t.empty() || t.size() > 3 || !std::all_of(t.begin(), t.end(), IsAsciiDigit)) return std::nullopt;
  int v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

bool IsCommentLine(std::string_view line) {
  const std::string_view t = TrimView(line);
  return t.size() >= 2 && (t.substr(0, 2) == "//" || t.substr(0, 2) == "/*");
}

// The report of one read: built in memory and written whole at the end, or removed when
// nothing went wrong.
class ReadReport {
 public:
  ReadReport(Korva& k, const std::string& programPath) : k_(k) {
    const LocalDateTime now = k.host.LocalNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d %02d:%02d", now.day, now.month, now.year, now.hour,
                  now.minute);
    const std::string rule(35, '=');
    lines_ = {rule, " " + std::string(stamp) + " " + FileNameFromPath(programPath), rule};
  }

  void Add(std::string line) {
    lines_.push_back(std::move(line));
    problems_ = true;
  }
  void Unknown(int step, std::string_view token) { Add(" Step " + ThreeDigits(step) + " unknow " + std::string(token)); }
  // The file holds more steps than its area: what follows the last step is not read.
  void Full(std::string_view token, int lastStep = kAreaLastStep) {
    Add(" Step " + ThreeDigits(lastStep) + " full, not read from " + std::string(token));
  }
  bool Problems() const { return problems_; }

  void Finish() {
    auto& flag = k_.instructions.mnemonics.textReport.ProgramTextError;
    flag = flag || problems_;
    if (k_.config.DataFolder.empty()) return;
    const std::string path = JoinPath(k_.config.DataFolder, kReportName);
    if (!problems_) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
      return;
    }
    lines_.emplace_back(35, '=');
    std::string text;
    for (const std::string& l : lines_) (text += l) += kLineEnd;
    (void)WriteFileWhole(path, TextFileBytes(text));
  }

 private:
  Korva& k_;
  std::vector<std::string> lines_;
  bool problems_ = false;
};

// Fills an image step by step, never past the last step of user memory.
class ImageBuilder {
 public:
  explicit ImageBuilder(ReadReport& report) : report_(report) {}

  bool Full() const { return full_; }
  int NextStep() const { return static_cast<int>(image.steps.size()); }

  // False once memory is full: the token is reported and the caller stops reading.
  bool Add(std::string code, std::string textMnemonic, std::string_view token) {
    if (full_) return false;
    if (NextStep() > kAreaLastStep) {
      full_ = true;
      report_.Full(token);
      return false;
    }
    image.steps.push_back({std::move(code), std::move(textMnemonic), std::move(pendingComment_)});
    pendingComment_.clear();
    return true;
  }
  void CommentNextStep(std::string comment) { pendingComment_ = std::move(comment); }

  ProgramImage image;

 private:
  ReadReport& report_;
  std::string pendingComment_;
  bool full_ = false;
};

// A text step "~xy": the code is its two characters, the mnemonic "~" and them.
std::pair<std::string, std::string> TextStep(std::string_view token) {
  return {StepCodeColumn(Chars(token, 1, 2)), std::string(Chars(token, 0, 3))};
}

// The code of a token: a text step, or what MnemonicToKeyCode makes of it, with a report
// line for a token it does not know.
bool AddToken(Korva& k, ImageBuilder& b, ReadReport& report, std::string_view token) {
  if (token.front() == '~') {
    auto [code, mnemonic] = TextStep(token);
    return b.Add(std::move(code), std::move(mnemonic), token);
  }
  if (b.NextStep() > kAreaLastStep) return b.Add({}, {}, token);
  auto& flag = k.instructions.mnemonics.textReport.ProgramTextError;
  const bool before = flag;
  flag = false;
  std::string code = StepCodeColumn(MnemonicToKeyCode(k, token));
  if (flag) report.Unknown(b.NextStep(), token);
  flag = before;
  return b.Add(std::move(code), {}, token);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The tokens of one line, cut at blanks, each turned into a step. For .soa files a ")" that
// follows one character is a token of its own ("5)" is "5" and ")"), and a token that
// starts with "{" ends the line (the rest is a remark). False once memory is full.
bool ReadTokens(Korva& k, ImageBuilder& b, ReadReport& report, std::string_view upperLine, bool soa) {
  const std::string_view rest = upperLine;
  std::size_t pos = 0;
  while (pos < rest.size()) {
    while (pos < rest.size() && IsBlank(rest[pos])) ++pos;
    if (pos >= rest.size()) break;
    std::size_t end = pos;
    if (soa) {
      const std::size_t second = pos + Chars(rest.substr(pos), 0, 1).size();
      if (second < rest.size() && rest[second] == ')') end = second;
    }
    if (end == pos) {
      while (end < rest.size() && !IsBlank(rest[end])) ++end;
    }
    const std::string_view token = rest.substr(pos, end - pos);
    if (soa && token.front() == '{') break;
    if (!AddToken(k, b, report, token)) return false;
    pos = end;
  }
  return true;
}

void ReadTokenFile(Korva& k, ImageBuilder& b, ReadReport& report, std::string_view text, ProgramFileType type) {
  const bool keepsComments = type == ProgramFileType::T58 || type == ProgramFileType::Rpn;
  const bool soa = type == ProgramFileType::Soa;
  for (std::string_view line : SplitLines(text)) {
    const std::string_view trimmed = TrimView(line);
    if (trimmed.empty()) continue;
    if (IsCommentLine(line)) {
      // The comment keeps its letter case; several lines in a row leave the last one.
      if (keepsComments) b.CommentNextStep(Trim(TrimView(trimmed.substr(2))));
      continue;
    }
    const std::string upper = UpperCase(line);
    if (soa) {
      const std::string_view t = TrimView(upper);
      if (t.front() == '{') continue;
      if (t.substr(0, 5) == "[END]" || t.substr(0, 6) == "[DATA]") return;
    }
    if (!ReadTokens(k, b, report, upper, soa)) return;
  }
}

// SIM59 keywords, one a line.
void ReadKeywordFile(Korva& k, ImageBuilder& b, ReadReport& report, std::string_view text) {
  for (std::string_view line : SplitLines(text)) {
    if (TrimView(line).empty() || IsCommentLine(line)) continue;
    const std::string keyword = Trim(UpperCase(line));
    if (keyword.front() == '~') {
      if (!AddToken(k, b, report, keyword)) return;
      continue;
    }
    if (const std::optional<int> code = Sim59KeywordCode(keyword)) {
      if (!b.Add(std::to_string(*code), {}, keyword)) return;
      continue;
    }
    // Not a keyword: an operand's digits, or a mnemonic as it stands.
    if (!AddToken(k, b, report, keyword)) return;
  }
}

// The mnemonic of every step of an image as the listing shows it, made in a program memory
// of the image's own: the rules that tell an operand from an instruction read the steps
// before, so the image is put into a scratch memory that stands in for the calculator's
// for the length of the walk and is swapped out again, leaving the calculator's steps, its
// pending operand and its mnemonic table as they were.
struct DecodedStep {
  std::string mnemonic;  // three characters, or "~" and two of text
  // The operand the step's instruction takes; None for a text step and for a step that is
  // itself an operand.
  Operand operand = Operand::None;
  bool call = false;  // SBR: its label or address does not end a line
};

enum class Forms {
  AsLoaded,      // the table's forms as they are
  AosUntilRpn,   // the AOS forms until a step RPN, then as the RPN and ALG steps switch them
};

std::vector<DecodedStep> DecodeImage(Korva& k, const ProgramImage& image, Forms forms) {
  ProgramMemory scratch;
  const int first = std::max(image.firstStep, 0);
  const int count = std::min(static_cast<int>(image.steps.size()), kProgramSteps - first);
  for (int i = 0; i < count; ++i) {
    const auto s = static_cast<std::size_t>(first + i);
    const ProgramImage::Step& step = image.steps[static_cast<std::size_t>(i)];
    scratch.StepCodes[s] = FixedText(StepCodeColumn(step.code), 2);
    if (!step.mnemonic.empty() && step.mnemonic.front() == '~') scratch.StepMnemonics[s] = step.mnemonic;
  }

  struct Swap {
    Swap(Korva& c, ProgramMemory& m) : k(c), memory(m), pending(c.instructions.pending) {
      std::swap(k.program.memory, memory);
    }
    ~Swap() {
      std::swap(k.program.memory, memory);
      k.instructions.pending = pending;
    }
    Swap(const Swap&) = delete;
    Swap& operator=(const Swap&) = delete;
    Korva& k;
    ProgramMemory& memory;
    PendingArgument pending;
  } swap(k, scratch);

  std::vector<DecodedStep> decoded;
  decoded.reserve(static_cast<std::size_t>(count));
  std::optional<MnemonicWalk> walk;
  if (forms == Forms::AosUntilRpn) walk.emplace(k, "ALG");
  auto& memory = k.program.memory;
  for (int i = 0; i < count; ++i) {
    const int step = first + i;
    const auto s = static_cast<std::size_t>(step);
    DecodedStep d;
    if (memory.StepMnemonics[s].front() == '~') {
      d.mnemonic = memory.StepMnemonics[s];
    } else {
      if (walk) walk->ApplyForms();
      const std::string code = StepCodeColumn(memory.StepCodes[s]);
      d.mnemonic = FixedText(KeyCodeToMnemonic(k, code, step), 3);
      memory.StepMnemonics[s] = d.mnemonic;
      // An operand comes back as its own code text; an instruction as its mnemonic.
      const int instruction = CodeOfKey(code);
      if (instruction != kNoCode && TrimView(d.mnemonic) != TrimView(code)) {
        d.operand = InstructionOf(instruction).operand;
        d.call = InstructionOf(instruction).family == Family::Call;
      }
    }
    if (walk) walk->EnterStep(step);
    decoded.push_back(std::move(d));
  }
  return decoded;
}

// A listing: one step a line, "sss cc MNE // comment"; the code in columns 5 and 6, the
// mnemonic from column 8. With [Parametres] StartLst APPEND the memory is kept and the first
// line's number says where loading starts; otherwise loading starts at step 0.
void ReadListing(Korva& k, ImageBuilder& b, ReadReport& report, std::string_view text, ListingLoad load) {
  bool append = false;
  if (load == ListingLoad::IntoUserMemory) {
    const std::string store = GetConfigStore(k);
    const SettingValue mode = ReadSetting(k, store, "Parametres", "StartLst");
    if (mode.isDefault) WriteConfigValue(k, "Parametres", "StartLst", "Overlay", store);
    append = mode.text == "Append";
  }
  const std::vector<std::string_view> lines = SplitLines(text);

  // With APPEND the memory is kept: the image carries the program's steps before the start
  // and, once the lines are loaded, those after them.
  const ProgramMemory& m = k.program.memory;
  const auto memoryStep = [&m](int s) {
    const auto i = static_cast<std::size_t>(s);
    const bool isText = m.StepMnemonics[i].front() == '~';
    return ProgramImage::Step{StepCodeColumn(m.StepCodes[i]), isText ? m.StepMnemonics[i] : "", m.StepComments[i]};
  };
  if (append && !lines.empty()) {
    if (const std::optional<int> number = SmallNumber(Chars(lines.front(), 0, 3))) {
      const int start = std::min(*number, kAreaLastStep + 1);
      for (int s = 0; s < start; ++s) b.image.steps.push_back(memoryStep(s));
    }
  }
  const int firstLoaded = b.NextStep();

  std::vector<std::string_view> stepLines;
  for (std::string_view line : lines) {
    if (CharCount(TrimView(line)) < 6) continue;
    const std::string_view part = Chars(line, 7);
    const std::string code = StepCodeColumn(Chars(line, 4, 2));
    std::string mnemonic = !part.empty() && part.front() == '~' ? std::string(Chars(part, 0, 3)) : "";
    const std::string_view token = TrimView(line);
    if (!b.Add(code, std::move(mnemonic), token)) break;
    const std::size_t marker = line.find("//");
    if (marker != std::string_view::npos) b.image.steps.back().comment = Trim(line.substr(marker + 2));
    stepLines.push_back(line);
  }
  if (append) {
    const int programEnd = std::min(k.program.area.UserLastStep, kAreaLastStep);
    for (int s = b.NextStep(); s <= programEnd; ++s) b.image.steps.push_back(memoryStep(s));
  }

  // The mnemonic a line shows is only checked: the one made from the code stands. Listings
  // are written with the AOS forms until a step RPN, and are checked the same way.
  const std::vector<DecodedStep> decoded = DecodeImage(k, b.image, Forms::AosUntilRpn);
  for (std::size_t i = 0; i < stepLines.size(); ++i) {
    const std::string_view line = stepLines[i];
    const std::string& made = decoded[static_cast<std::size_t>(firstLoaded) + i].mnemonic;
    // The shown mnemonic: columns 8 to 10, before a comment marker ("005 01 1 // x").
    std::string_view shown = Chars(line, 7);
    shown = Chars(shown.substr(0, shown.find("//")), 0, 3);
    const std::string a = UpperCase(TrimView(shown));
    const std::string wanted = UpperCase(TrimView(made));
    if (a == wanted) continue;
    const std::optional<int> va = SmallNumber(a);
    if (va && va == SmallNumber(wanted)) continue;
    report.Add(" Replace " + std::string(Chars(line, 0, 10)) + " by " + std::string(Chars(line, 0, 6)) + " " + made);
  }
}

// ---- Writers ------------------------------------------------------------------------

// The token a step is written as: its text, or its mnemonic without blanks.
std::string Token(const DecodedStep& d) { return Trim(d.mnemonic); }

// A comment on one line of its own.
std::string OneLine(std::string_view comment) {
  std::string c = Trim(comment);
  std::replace_if(c.begin(), c.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
  return c;
}

bool IsDigitCode(std::string_view code) {
  const std::optional<int> v = SmallNumber(code);
  return v && *v < 10;
}
bool IsLabelCode(std::string_view code) {
  const std::optional<int> v = SmallNumber(code);
  return !v || *v > 9;
}

// A jump or test whose operand is a label or an address (GTO, the tests), SBR apart.
bool IsBranch(const DecodedStep& d) { return d.operand == Operand::Address && !d.call; }
// A test that reads a flag or register before its address (IFF, DSZ, CAS, CA*).
bool IsTestAndBranch(const DecodedStep& d) {
  return d.operand == Operand::FlagAddress || d.operand == Operand::RegisterAddress;
}

// Tokens in lines cut so that a program reads as it runs: a label starts a line; RTN, R/S,
// a run of pauses and the operand that completes a branch end one; no line grows past 255
// characters. A comment stands on its own line before its step.
std::vector<std::string> TokenLines(Korva& k, const ProgramImage& image) {
  const std::vector<DecodedStep> decoded = DecodeImage(k, image, Forms::AosUntilRpn);
  std::vector<std::string> out;
  std::string line;
  auto flush = [&] {
    if (!TrimView(line).empty()) out.push_back(TrimRight(line));
    line.clear();
  };
  auto endWith = [&](const std::string& token) {
    line += token;
    flush();
  };
  const std::size_t n = decoded.size();
  std::vector<std::string> codes;
  for (const ProgramImage::Step& s : image.steps) codes.push_back(StepCodeColumn(s.code));
  for (std::size_t i = 0; i < n; ++i) {
    const ProgramImage::Step& step = image.steps[i];
    const std::string token = Token(decoded[i]);
    if (!TrimView(step.comment).empty()) {
      flush();
      out.push_back("// " + OneLine(step.comment));
    }
    const std::string& code = codes[i];
    if (token == "PAU") {
      if (i + 1 < n && Token(decoded[i + 1]) != "PAU") {
        endWith(token);
        continue;
      }
    }
    if (token == "RTN" || token == "R/S") {
      endWith(token);
      continue;
    }
    const bool branchLabel = i >= 1 && IsBranch(decoded[i - 1]) && IsLabelCode(code);
    const bool branchAddress = i >= 2 && IsBranch(decoded[i - 2]) && IsDigitCode(codes[i - 1]);
    const bool testLabel = i >= 2 && IsTestAndBranch(decoded[i - 2]) && IsLabelCode(code);
    const bool testAddress = i >= 3 && IsTestAndBranch(decoded[i - 3]) && IsDigitCode(codes[i - 1]);
    if (branchLabel || branchAddress || testLabel || testAddress) {
      endWith(token);
      continue;
    }
    if (token == "LBL") flush();
    if (TrimView(line).size() > 255) flush();
    line += token;
    line += ' ';
  }
  flush();
  return out;
}

// Tokens joined by blanks in lines of about 62 characters; no comments. The first line
// begins with a blank.
std::vector<std::string> T59Lines(Korva& k, const ProgramImage& image) {
  const std::vector<DecodedStep> decoded = DecodeImage(k, image, Forms::AsLoaded);
  std::vector<std::string> out;
  std::string line = " ";
  for (const DecodedStep& d : decoded) {
    if (TrimView(line).size() > 62) {
      out.push_back(TrimRight(line));
      line.clear();
    }
    if (!line.empty() && line.back() != ' ') line += ' ';
    line += Token(d);
  }
  if (!TrimView(line).empty()) out.push_back(TrimRight(line));
  return out;
}

std::vector<std::string> KeywordLines(Korva& k, const ProgramImage& image) {
  std::vector<std::string> out;
  for (const DecodedStep& d : DecodeImage(k, image, Forms::AsLoaded)) {
    out.push_back(Trim(MnemonicToSim59Name(k, d.mnemonic)));
  }
  return out;
}

// "sss cc MNE", and " // comment" when comments are shown. Module steps are numbered from 0.
std::vector<std::string> ListingLines(Korva& k, const ProgramImage& image) {
  const std::vector<DecodedStep> decoded = DecodeImage(k, image, Forms::AosUntilRpn);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const ProgramImage::Step& step = image.steps[i];
    int number = std::max(image.firstStep, 0) + static_cast<int>(i);
    if (number >= kModuleFirstStep) number -= kModuleFirstStep;
    std::string line = ThreeDigits(number) + " " + FixedText(StepCodeColumn(step.code), 2) + " " + Token(decoded[i]);
    if (k.program.ShowComments && !TrimView(step.comment).empty()) line += " // " + OneLine(step.comment);
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace

std::optional<ProgramImage> ReadTextProgramFile(Korva& k, const std::string& path, ProgramFileType type,
                                                ListingLoad load) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  const std::string text = DecodeText(*bytes);

  auto& textReport = k.instructions.mnemonics.textReport;
  textReport.ProgramTextError = false;
  // The report is this reader's: MnemonicToKeyCode only tells it which token was unknown.
  const bool reportWasOpen = textReport.ReportOpen;
  textReport.ReportOpen = false;

  ReadReport report(k, path);
  ImageBuilder builder(report);
  switch (type) {
    case ProgramFileType::Prg:
      ReadKeywordFile(k, builder, report, text);
      break;
    case ProgramFileType::Lst:
      ReadListing(k, builder, report, text, load);
      break;
    case ProgramFileType::Rpn: {
      // An RPN program may be written in the RPN forms ("DWN", "[E]"): they read as their
      // codes whatever the entry mode now is.
      MnemonicWalk rpnForms(k, "RPN");
      rpnForms.ApplyForms();
      ReadTokenFile(k, builder, report, text, type);
      break;
    }
    default:
      ReadTokenFile(k, builder, report, text, type);
      break;
  }
  report.Finish();
  textReport.ReportOpen = reportWasOpen;
  builder.image.entryMode = type == ProgramFileType::Rpn ? EntryMode::Rpn : EntryMode::Aos;
  builder.image.endsWithinUserSteps = true;
  return std::move(builder.image);
}

std::optional<std::vector<std::string>> ReadModuleProgramPieces(Korva& k, const std::string& path, int capacity) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  const std::string text = DecodeText(*bytes);
  k.instructions.mnemonics.textReport.ProgramTextError = false;
  ReadReport report(k, path);
  std::vector<std::string> pieces;
  auto addField = [&](std::string_view field) {
    // A field in double quotes is its text between them, commas included.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    const std::string cut = std::string(field) + ' ';
    std::size_t from = 0;
    for (std::size_t blank = cut.find(' '); blank != std::string::npos; blank = cut.find(' ', from)) {
      const std::string_view piece = std::string_view(cut).substr(from, blank - from);
      if (static_cast<int>(pieces.size()) >= capacity) {
        report.Full(piece.empty() ? std::string_view("\"\"") : piece, capacity - 1);
        return false;
      }
      pieces.emplace_back(piece);
      from = blank + 1;
    }
    return true;
  };
  bool more = true;
  for (std::string_view line : SplitLines(text)) {
    // A line of blanks holds no field.
    if (!more || TrimView(line).empty()) continue;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; more && i <= line.size(); ++i) {
      if (i < line.size() && line[i] == '"') quoted = !quoted;
      if (i < line.size() && (line[i] != ',' || quoted)) continue;
      more = addField(TrimView(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  report.Finish();
  return pieces;
}

bool WriteTextProgramFile(Korva& k, const std::string& path, ProgramFileType type, const ProgramImage& image) {
  std::vector<std::string> lines;
  switch (type) {
    case ProgramFileType::T58:
    case ProgramFileType::Soa:
    case ProgramFileType::Rpn:
      lines = TokenLines(k, image);
      break;
    case ProgramFileType::Prg:
      lines = KeywordLines(k, image);
      break;
    case ProgramFileType::Lst:
      lines = ListingLines(k, image);
      break;
    default:
      lines = T59Lines(k, image);
      break;
  }
  std::string text;
  for (const std::string& l : lines) (text += l) += kLineEnd;
  return WriteFileWhole(path, TextFileBytes(text));
}

}  // namespace korva
