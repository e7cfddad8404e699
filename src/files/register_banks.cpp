#include "files/register_banks.h"

#include <optional>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "machine/calculator_error.h"
#include "machine/registers.h"

namespace korva {

namespace {

constexpr int kBankRegisters = 30;
constexpr int kBlockRegisters = 25;
// Far more than 30 values take; a larger file is no bank.
constexpr std::size_t kMaxBankFileBytes = 64 * 1024;

// The program's base name: the path up to the first "." of its file name, so that a
// program in a dotted folder (~/.local/...) keeps its banks beside it.
bool InRange(RegisterBankKind kind, int n) {
  return n >= 1 && n <= (kind == RegisterBankKind::Ti59Bank ? kTi59Banks : kRegisterBlocks);
}

// The register numbers of bank or block n in the file's order.
std::vector<int> BankRegisters(RegisterBankKind kind, int n) {
  std::vector<int> numbers;
  if (kind == RegisterBankKind::Ti59Bank) {
    for (int r = 149 - kBankRegisters * n; r >= 120 - kBankRegisters * n; --r) numbers.push_back(r);
  } else {
    for (int r = kBlockRegisters * (n - 1); r < kBlockRegisters * n; ++r) numbers.push_back(r);
  }
  return numbers;
}

// The value texts of a bank file: on each line, every text before a "#"; what follows a
// line's last "#" is no value.

}  // namespace

std::string RegisterBankFilePath(const Korva& k, const std::string& programPath, RegisterBankKind kind, int n) {
  std::string number = std::to_string(n);
  if (number.size() < 2) number.insert(0, "0");
  return ProgramBaseNameOf(programPath, k.config.DataFolder) + "_" + number + (kind == RegisterBankKind::Ti59Bank ? ".w59" : ".wri");
}

bool WriteRegisterBank(Korva& k, const std::string& programPath, RegisterBankKind kind, int n) {
  if (!InRange(kind, n)) return false;
  std::string line;
  try {
    for (int r : BankRegisters(kind, n)) {
      line += LocaleNumberText(ReadRegister(k, r), k.shell.DecimalSeparator);
      line += '#';
    }
  } catch (const CalculatorError&) {
    return false;
  }
  line += "\r\n";
  return WriteFileWhole(RegisterBankFilePath(k, programPath, kind, n), line);
}

std::vector<std::string_view> RegisterFileValueTexts(std::string_view bytes) {
  std::vector<std::string_view> values;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = TrimView(bytes.substr(pos, end - pos));
    for (std::size_t from = 0, hash = line.find('#'); hash != std::string_view::npos;
         from = hash + 1, hash = line.find('#', from))
      values.push_back(line.substr(from, hash - from));
    pos = end + 1;
  }
  return values;
}

std::optional<std::vector<RegisterBankValue>> ReadRegisterBankValues(const Korva& k, const std::string& programPath,
                                                                      RegisterBankKind kind, int n) {
  if (!InRange(kind, n)) return std::nullopt;
  const std::string path = ExistingFilePath(RegisterBankFilePath(k, programPath, kind, n));
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path, kMaxBankFileBytes);
  if (!bytes) return std::nullopt;
  const std::vector<int> registers = BankRegisters(kind, n);
  const std::vector<std::string_view> texts = RegisterFileValueTexts(*bytes);
  std::vector<RegisterBankValue> values;
  for (std::size_t i = 0; i < texts.size() && i < registers.size(); ++i)
    values.push_back({registers[i], std::string(texts[i])});
  return values;
}

bool ReadRegisterBank(Korva& k, const std::string& programPath, RegisterBankKind kind, int n) {
  const std::optional<std::vector<RegisterBankValue>> values = ReadRegisterBankValues(k, programPath, kind, n);
  if (!values) return false;
  try {
    for (const RegisterBankValue& value : *values) {
      const std::string text = NormalizeDecimalSeparator(k, value.text);
      const std::optional<double> v = ParseLocaleNumber(text, k.shell.DecimalSeparator);
      if (!v) break;
      WriteRegister(k, value.reg, *v);
    }
  } catch (const CalculatorError&) {
    // A value without a register image, or a register beyond the memory: the reading
    // ends there, as at a text that is no number.
  }
  return true;
}

bool SaveCheckedRegisterBlocks(Korva& k, const std::string& programPath, const std::array<bool, kRegisterBlocks>& ticked) {
  bool all = true;
  for (int i = 0; i < kRegisterBlocks; ++i) {
    if (ticked[static_cast<std::size_t>(i)] && !WriteRegisterBank(k, programPath, RegisterBankKind::Block, i + 1))
      all = false;
  }
  return all;
}

void LoadAllRegisterBlocks(Korva& k, const std::string& programPath) {
  for (int n = 1; n <= kRegisterBlocks; ++n) ReadRegisterBank(k, programPath, RegisterBankKind::Block, n);
}

}  // namespace korva
