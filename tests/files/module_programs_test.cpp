// The programs of our own library modules MU and LE (modules/PGM/<code>), loaded as PGM loads
// them: each reads cleanly, its help file names the keys the program really has, its help's
// examples give the results they show, and each gives the known answers when run from its
// user keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_codec.h"
#include "docs/companion_files.h"
#include "files/module_programs.h"
#include "program/program_fixture.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

const fs::path kModulesFolder = fs::path(KORVA_SOURCE_DIR) / "modules" / "PGM";
constexpr const char* kModuleCodes[] = {"MU", "LE"};

std::string ProgramName(const char* code, int number, const char* extension) {
  char name[16];
  std::snprintf(name, sizeof name, "%s-%02d.%s", code, number, extension);
  return name;
}

// The program numbers present, in order.
std::vector<int> ProgramNumbers(const char* code) {
  std::vector<int> numbers;
  for (int n = 1; n <= 99; ++n) {
    if (fs::exists(kModulesFolder / code / ProgramName(code, n, "t59"))) numbers.push_back(n);
  }
  return numbers;
}

// Every program of every module, as (code, number).
std::vector<std::pair<const char*, int>> AllPrograms() {
  std::vector<std::pair<const char*, int>> programs;
  for (const char* code : kModuleCodes)
    for (int number : ProgramNumbers(code)) programs.emplace_back(code, number);
  return programs;
}

class ModuleProgramsTest : public testing::ProgramTest {
 protected:
  ModuleProgramsTest() {
    k.config.DataFolder = data.path().string();
    k.files.ModuleFolder = kModulesFolder.string();
  }

  // The program as PGM loads it into the module area; its codes, step 1000 first.
  std::vector<std::string> Load(const char* code, int number) {
    k.program.call.LoadedModuleCode = code;
    k.instructions.mnemonics.textReport.ProgramTextError = false;
    LoadPluggedModuleProgram(k, std::to_string(number));
    EXPECT_TRUE(k.machine.run.InModuleProgram);
    std::vector<std::string> codes;
    for (int s = kModuleFirstStep; s <= k.program.area.ModuleLastStep; ++s)
      codes.push_back(Trim(k.program.memory.StepCodes[static_cast<std::size_t>(s)]));
    return codes;
  }
  ProgramHelp Help(const char* code, int number) const {
    return ParseProgramHelp(testing::ReadFile(kModulesFolder / code / ProgramName(code, number, "hlp")));
  }
  fs::path ReportPath() const { return data.path() / "error.lst"; }

  testing::TempFolder data{"korva-modules"};
};

TEST_F(ModuleProgramsTest, ProgramsAreNumberedFromOneWithoutGaps) {
  for (const char* code : kModuleCodes) {
    const std::vector<int> numbers = ProgramNumbers(code);
    ASSERT_FALSE(numbers.empty()) << kModulesFolder / code;
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << code;
  }
}

// Every token is known (no report left, no unknown step), and the help file beside the
// program has a title and a label over a key exactly where the program has that label.
TEST_F(ModuleProgramsTest, EachProgramReadsCleanlyAndItsHelpLabelsItsKeys) {
  const std::array<std::string, 5> keyCodes = {"11", "12", "13", "14", "15"};  // A..E
  for (const auto& [code, number] : AllPrograms()) {
    SCOPED_TRACE(ProgramName(code, number, "t59"));
    const std::vector<std::string> steps = Load(code, number);
    EXPECT_FALSE(fs::exists(ReportPath())) << testing::ReadFile(ReportPath());
    EXPECT_FALSE(k.instructions.mnemonics.textReport.ProgramTextError);
    ASSERT_FALSE(steps.empty());
    EXPECT_LE(steps.size(), 480u);  // fits the user memory of the smallest partition we expect
    // A program starts with its first label: nothing (a note, a stray word) before it.
    EXPECT_EQ(steps[0], "76");

    std::array<bool, 5> labelled{};
    for (std::size_t s = 0; s + 1 < steps.size(); ++s) {
      if (steps[s] != "76") continue;
      const auto key = std::find(keyCodes.begin(), keyCodes.end(), steps[s + 1]);
      if (key != keyCodes.end()) labelled[static_cast<std::size_t>(key - keyCodes.begin())] = true;
    }

    const fs::path helpPath = kModulesFolder / code / ProgramName(code, number, "hlp");
    ASSERT_TRUE(fs::exists(helpPath));
    const ProgramHelp help = ParseProgramHelp(testing::ReadFile(helpPath));
    // The program list shows titles and runs the program that characters 4-5 name.
    EXPECT_EQ(help.title.substr(0, 6), ProgramName(code, number, "").substr(0, 5) + " ") << help.title;
    EXPECT_GT(help.title.size(), 6u);
    EXPECT_FALSE(help.keys.banner);
    EXPECT_EQ(help.keys.count, 5);
    EXPECT_EQ(help.secondKeys.count, 5);
    EXPECT_FALSE(help.text.empty());
    for (std::size_t key = 0; key < 5; ++key) {
      EXPECT_EQ(!help.keys.labels[key].empty(), labelled[key]) << "key " << keyCodes[key];
    }
  }
}

// A run: keys pressed, then x when the program stops.
struct Stop {
  const char* keys;
  double x;
};
struct RunCase {
  const char* code;
  int program;
  const char* name;
  std::vector<Stop> stops;
};

TEST_F(ModuleProgramsTest, ProgramsGiveTheKnownResults) {
  const RunCase cases[] = {
      {"MU", 1, "primes", {{"97 A", 1}, {"2 A", 1}, {"3 A", 1}, {"5 A", 1}, {"7919 A", 1}, {"49999 A", 1}}},
      // Squares of primes, an even number, 1 and 0, a product of two primes.
      {"MU", 1, "composites", {{"91 A", 0}, {"25 A", 0}, {"9 A", 0}, {"4 A", 0}, {"1 A", 0}, {"0 A", 0}, {"1001 A", 0}}},
      {"MU", 1, "sign dropped", {{"13 +/- A", 1}}},
      {"MU", 2, "gcd and lcm", {{"84 A 36 B C", 12}, {"D", 252}}},
      {"MU", 2, "coprime", {{"17 A 5 B C", 1}, {"D", 85}}},
      {"MU", 2, "one is zero", {{"0 A 36 B C", 36}, {"36 A 0 B C", 36}}},
      {"MU", 2, "signs", {{"12 +/- A 18 B C", 6}, {"D", 36}}},
      {"MU", 3, "to base 2 and back", {{"2 A 10 B", 1010}, {"1010 C", 10}, {"0 B", 0}}},
      {"MU", 3, "to base 8 and back", {{"8 A 255 B", 377}, {"377 C", 255}}},
      {"MU", 3, "base 10 is the number", {{"10 A 4096 B", 4096}}},
      {"MU", 4, "two real roots", {{"1 A 3 +/- B 2 C D", 2}, {"R/S", 1}}},
      {"MU", 4, "double root", {{"1 A 2 +/- B 1 C D", 1}, {"R/S", 1}}},
      {"MU", 4, "leading coefficient not 1", {{"2 A 2 +/- B 12 +/- C D", 3}, {"R/S", -2}}},
      {"MU", 4, "complex roots", {{"1 A 2 B 5 C D", -1}, {"R/S", 2}}},
      {"MU", 5, "combinations and arrangements", {{"10 A 3 B C", 120}, {"D", 720}, {"52 A 5 B C", 2598960}}},
      {"MU", 5, "none chosen", {{"5 A 0 B C", 1}, {"D", 1}}},
      {"MU", 5, "more chosen than there are", {{"3 A 5 B C", 0}, {"D", 0}}},
      {"LE", 1, "one die at a time", {{"1 A B", 4}, {"B", 6}, {"B", 4}, {"B", 2}}},
      {"LE", 1, "two dice", {{"1 A C", 10}, {"C", 6}}},
      {"LE", 1, "another seed", {{"12345 A B", 5}, {"B", 2}, {"B", 4}}},
      {"LE", 1, "seed zero", {{"0 A B", 4}, {"B", 3}}},
      {"LE", 2, "a Monday in January", {{"1 A 1 B 2024 C D", 1}}},
      {"LE", 2, "a Sunday in July", {{"7 A 20 B 1969 C D", 7}}},
      {"LE", 2, "leap day of a century year", {{"2 A 29 B 2000 C D", 2}}},
      {"LE", 2, "after February of a century that is not leap", {{"3 A 1 B 1900 C D", 4}, {"2 A 28 B 2100 C D", 7}}},
      {"LE", 2, "the last day of a year", {{"12 A 31 B 2023 C D", 7}}},
      {"LE", 2, "the first Gregorian day", {{"10 A 15 B 1582 C D", 5}}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearKey(k);
    Load(c.code, c.program);
    for (const Stop& stop : c.stops) {
      SCOPED_TRACE(stop.keys);
      Keys("CLR");
      Keys(stop.keys);
      EXPECT_FALSE(k.machine.run.ProgramRunning);
      EXPECT_NEAR(X(), stop.x, 1e-9);
    }
  }
}

// The help's examples, "Example: 84 A 36 B C gives 12, then D gives 252.": the keys from a
// cleared display, then x when the program stops. Every key the help labels is in one.
struct Example {
  std::string keys;
  double x = 0;
};
std::vector<std::vector<Example>> ExamplesOf(const std::string& helpText) {
  std::vector<std::vector<Example>> examples;
  std::size_t from = 0;
  while (from < helpText.size()) {
    std::size_t end = helpText.find("\r\n", from);
    if (end == std::string::npos) end = helpText.size();
    std::string line = helpText.substr(from, end - from);
    from = end + 2;
    constexpr std::string_view kHead = "Example: ";
    if (!line.starts_with(kHead)) continue;
    line = line.substr(kHead.size());
    if (!line.empty() && line.back() == '.') line.pop_back();
    std::vector<Example>& run = examples.emplace_back();
    for (std::size_t at = 0; at <= line.size();) {
      std::size_t next = line.find(", then ", at);
      if (next == std::string::npos) next = line.size();
      const std::string part = line.substr(at, next - at);
      const std::size_t gives = part.find(" gives ");
      EXPECT_NE(gives, std::string::npos) << part;
      if (gives == std::string::npos) break;
      run.push_back({part.substr(0, gives), std::stod(part.substr(gives + 7))});
      at = next + 7;
    }
  }
  return examples;
}

TEST_F(ModuleProgramsTest, EachHelpsExamplesGiveTheirResultsAndRunEveryLabelledKey) {
  const char* keyNames[] = {"A", "B", "C", "D", "E"};
  for (const auto& [code, number] : AllPrograms()) {
    SCOPED_TRACE(ProgramName(code, number, "t59"));
    const ProgramHelp help = Help(code, number);
    const std::vector<std::vector<Example>> examples = ExamplesOf(help.text);
    ASSERT_FALSE(examples.empty());
    std::array<bool, 5> run{};
    for (const std::vector<Example>& example : examples) {
      ClearKey(k);
      Load(code, number);
      Keys("CLR");
      for (const Example& stop : example) {
        SCOPED_TRACE(stop.keys);
        Keys(stop.keys);
        EXPECT_FALSE(k.machine.run.ProgramRunning);
        EXPECT_NEAR(X(), stop.x, 1e-9);
        std::istringstream keys(stop.keys);
        for (std::string key; keys >> key;)
          for (std::size_t i = 0; i < 5; ++i) run[i] = run[i] || key == keyNames[i];
      }
    }
    for (std::size_t i = 0; i < 5; ++i) {
      if (!help.keys.labels[i].empty()) { EXPECT_TRUE(run[i]) << "no example runs " << keyNames[i]; }
    }
  }
}

TEST_F(ModuleProgramsTest, QuadraticSetsFlagOneOnlyForComplexRoots) {
  Load("MU", 4);
  Keys("1 A 2 B 5 C D");
  EXPECT_NE(k.program.CalculatorFlags[1], 0);
  Keys("1 A 3 +/- B 2 C D");
  EXPECT_EQ(k.program.CalculatorFlags[1], 0);
}

}  // namespace
}  // namespace korva
