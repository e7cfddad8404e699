// The two formats of other TI-59 emulators: .ti (a header, then one byte a step) and the
// .m59 memory image (120 lines of 16 digits: the program lines, then the registers) with
// its .info line naming the partition.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "core/korva.h"
#include "files/program_formats.h"
#include "machine/registers.h"

namespace korva {

namespace {

// ---- Step codes ---------------------------------------------------------------------

constexpr int kFileSteps = 1000;
constexpr std::string_view kNopCode = "68";

// The code of a step as the two formats write it: a blank or cleared step "00", a one-digit
// code with a "0" in front; a text step has no code of its own.
std::string NormalisedCode(const ProgramImage::Step& step) {
  if (!step.mnemonic.empty()) return std::string(kNopCode);
  const std::string code = Trim(step.code);
  if (code.empty()) return "00";
  if (code.size() == 1) return "0" + code;
  return code;
}

bool IsDecimalCode(std::string_view code) {
  return code.size() == 2 && IsAsciiDigit(code[0]) && IsAsciiDigit(code[1]);
}

// Trailing empty steps are no part of a program.
void DropTrailingEmptySteps(ProgramImage& image) {
  while (!image.steps.empty() && image.steps.back().code == "00") image.steps.pop_back();
}

// The steps at their places in a file of kFileSteps steps, from firstStep on.
std::array<std::string, kFileSteps> FileSteps(const ProgramImage& image) {
  std::array<std::string, kFileSteps> codes;
  codes.fill("00");
  for (std::size_t i = 0; i < image.steps.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(std::max(image.firstStep, 0)) + i;
    if (at < codes.size()) codes[at] = NormalisedCode(image.steps[i]);
  }
  return codes;
}

// ---- .ti ----------------------------------------------------------------------------

constexpr std::size_t kEmulatorHeader = 1600;
constexpr std::size_t kPocketPcHeader = 800;

// The byte of a code: "00".."99" are 0..99; a digit 1 or 2 and a letter A..Z are 100 x digit
// + the letter's place ("1A" 100, "2I" 208). The program's own codes "3x" and text steps
// have none and are written as NOP.
unsigned char TiByte(std::string_view code) {
  if (IsDecimalCode(code)) return static_cast<unsigned char>((code[0] - '0') * 10 + (code[1] - '0'));
  if (code.size() == 2 && (code[0] == '1' || code[0] == '2') && code[1] >= 'A' && code[1] <= 'Z')
    return static_cast<unsigned char>((code[0] - '0') * 100 + (code[1] - 'A'));
  return TiByte(kNopCode);
}

// The code of a byte; nothing for a byte no code has (126..199, 226..255).
std::optional<std::string> TiCode(unsigned char byte) {
  if (byte < 100) return std::string{static_cast<char>('0' + byte / 10), static_cast<char>('0' + byte % 10)};
  const int letter = byte % 100;
  if (letter > 25) return std::nullopt;
  return std::string{static_cast<char>('0' + byte / 100), static_cast<char>('A' + letter)};
}

// ---- .m59 ---------------------------------------------------------------------------

constexpr int kImageLines = 120;
constexpr int kLineChars = 16;
constexpr int kStepsPerLine = 8;
constexpr int kMinProgramLines = 20;
// A TI-59 as it starts: 480 steps, registers 0..59.
constexpr int kDefaultProgramLines = 60;
constexpr std::size_t kMaxM59Bytes = 4096;
constexpr std::string_view kZeroLine = "0000000000000000";
// The emulators that share these files run on Windows.
constexpr std::string_view kLineEnd = "\r\n";

// The program part holds every step line and is a multiple of ten lines, twenty at least.
int ProgramLinesFor(int steps) {
  const int stepLines = (steps + kStepsPerLine - 1) / kStepsPerLine;
  return std::max(kMinProgramLines, (stepLines + 9) / 10 * 10);
}

std::string InfoPath(const std::string& m59Path) {
  return m59Path.substr(0, m59Path.size() >= 3 ? m59Path.size() - 3 : 0) + "info";
}

// "Partition : 159.99 ( 10 OP 17 )" for a program part of 20 lines: the last step, the last
// register, and the OP 17 number that makes that partition.
std::string InfoLine(int programLines) {
  const int lastRegister = kImageLines - 1 - programLines;
  std::string registers = std::to_string(lastRegister);
  if (lastRegister >= 0 && lastRegister < 10) registers = "0" + registers;
  return "Partition : " + std::to_string(kStepsPerLine * programLines - 1) + "." + registers + " ( " +
         std::to_string((kImageLines - programLines) / 10) + " OP 17 )";
}

std::optional<int> WholeNumber(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The program lines an .info line names, from its last step and OP 17 number, which must
// agree; nothing for any other text.
std::optional<int> ProgramLinesOfInfo(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
  constexpr std::string_view kHead = "Partition :";
  line = TrimView(line);
  if (!line.starts_with(kHead)) return std::nullopt;
  line = TrimView(line.substr(kHead.size()));
  const std::size_t dot = line.find('.');
  const std::size_t open = line.find('(');
  const std::size_t op = line.find("OP 17");
  if (dot == std::string_view::npos || open == std::string_view::npos || op == std::string_view::npos || op < open)
    return std::nullopt;
  const std::optional<int> lastStep = WholeNumber(line.substr(0, dot));
  const std::optional<int> row = WholeNumber(TrimView(line.substr(open + 1, op - open - 1)));
  if (!lastStep || !row || (*lastStep + 1) % kStepsPerLine != 0) return std::nullopt;
  const int lines = (*lastStep + 1) / kStepsPerLine;
  if (lines < kMinProgramLines || lines > kImageLines || lines % 10 != 0) return std::nullopt;
  if (*row != (kImageLines - lines) / 10) return std::nullopt;
  return lines;
}

// The 120 lines of an image, each 16 digits; nothing when the file is anything else. Line
// ends may be "\n" or "\r\n", the last one is optional.
std::optional<std::vector<std::string_view>> ImageLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    // Blank lines after the image are an editor's, not the image's.
    if (line.empty() && lines.size() == kImageLines) continue;
    if (line.size() != kLineChars || !std::all_of(line.begin(), line.end(), IsAsciiDigit)) return std::nullopt;
    if (lines.size() == kImageLines) return std::nullopt;
    lines.push_back(line);
  }
  if (lines.size() != kImageLines) return std::nullopt;
  return lines;
}

}  // namespace

std::optional<ProgramImage> ReadTiProgramFile(Korva&, const std::string& path, TiHeader* header) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kEmulatorHeader + kFileSteps + 1);
  if (!bytes) return std::nullopt;
  // A whole file only: a shorter one lost steps, a longer one is something else.
  const std::size_t headerBytes = bytes->size() > kEmulatorHeader + kFileSteps - 2 ? kEmulatorHeader : kPocketPcHeader;
  if (bytes->size() != headerBytes + kFileSteps) return std::nullopt;
  ProgramImage image;
  for (std::size_t i = headerBytes; i < bytes->size(); ++i) {
    std::optional<std::string> code = TiCode(static_cast<unsigned char>((*bytes)[i]));
    if (!code) return std::nullopt;
    image.steps.push_back({std::move(*code), "", ""});
  }
  DropTrailingEmptySteps(image);
  if (header) *header = headerBytes == kEmulatorHeader ? TiHeader::Emulator : TiHeader::PocketPc;
  return image;
}

bool WriteTiProgramFile(Korva&, const std::string& path, const ProgramImage& image, TiHeader header) {
  std::string bytes(header == TiHeader::Emulator ? kEmulatorHeader : kPocketPcHeader, '\0');
  for (const std::string& code : FileSteps(image)) bytes += static_cast<char>(TiByte(code));
  return WriteFileWhole(path, bytes);
}

std::optional<ProgramImage> ReadM59File(Korva&, const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMaxM59Bytes);
  if (!bytes) return std::nullopt;
  const std::optional<std::vector<std::string_view>> lines = ImageLines(*bytes);
  if (!lines) return std::nullopt;
  int programLines = kDefaultProgramLines;
  // An image without its .info is taken as a TI-59 as it starts; a .info that names no
  // partition makes the pair unreadable.
  if (PathExists(InfoPath(path))) {
    const std::optional<std::string> info = ReadWholeFile(InfoPath(path), kMaxM59Bytes);
    const std::optional<int> named = info ? ProgramLinesOfInfo(*info) : std::nullopt;
    if (!named) return std::nullopt;
    programLines = *named;
  }

  ProgramImage image;
  for (int line = 0; line < programLines; ++line) {
    const std::string_view text = (*lines)[static_cast<std::size_t>(line)];
    // The highest step of the line comes first.
    for (int s = 0; s < kStepsPerLine; ++s) {
      const std::size_t at = static_cast<std::size_t>(2 * (kStepsPerLine - 1 - s));
      image.steps.push_back({std::string(text.substr(at, 2)), "", ""});
    }
  }
  DropTrailingEmptySteps(image);
  const int registers = kImageLines - programLines;
  std::vector<DataRegister> values(static_cast<std::size_t>(registers));
  // The last line is register 0.
  for (int r = 0; r < registers; ++r)
    values[static_cast<std::size_t>(r)] = DataRegisterOfImage((*lines)[static_cast<std::size_t>(kImageLines - 1 - r)]);
  image.registers = std::move(values);
  image.partition = Partition{kStepsPerLine * programLines - 1, std::max(registers - 1, 0), "9"};
  return image;
}

bool WriteM59File(Korva&, const std::string& path, const ProgramImage& image) {
  const int steps = static_cast<int>(image.steps.size()) + std::max(image.firstStep, 0);
  const int programLines = ProgramLinesFor(steps);
  // Beyond 960 steps the program does not fit a TI-59's memory.
  if (programLines > kImageLines) return false;
  const std::array<std::string, kFileSteps> codes = FileSteps(image);
  std::string text;
  for (int line = 0; line < programLines; ++line) {
    for (int s = kStepsPerLine - 1; s >= 0; --s) {
      const std::string& code = codes[static_cast<std::size_t>(kStepsPerLine * line + s)];
      text += IsDecimalCode(code) ? code : std::string(kNopCode);
    }
    text += kLineEnd;
  }
  const int registers = kImageLines - programLines;
  for (int r = registers - 1; r >= 0; --r) {
    std::string line(kZeroLine);
    if (image.registers && static_cast<std::size_t>(r) < image.registers->size()) {
      line = DataRegisterImage((*image.registers)[static_cast<std::size_t>(r)]);
      // A register holding characters that are not digits (steps a partition packed in)
      // has no image in a file of digits.
      if (line.size() != kLineChars || !std::all_of(line.begin(), line.end(), IsAsciiDigit)) line = kZeroLine;
    }
    text += line;
    text += kLineEnd;
  }
  if (!WriteFileWhole(path, text)) return false;
  return WriteFileWhole(InfoPath(path), InfoLine(programLines) + std::string(kLineEnd));
}

}  // namespace korva
