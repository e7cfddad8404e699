// What the tests of the emulator formats share: a calculator in a throw-away desktop, the
// fixture folder, and a program image as its list of step codes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "files/program_image.h"

namespace korva::testing {

inline const std::filesystem::path kEmulatorData = std::filesystem::path(__FILE__).parent_path() / "data";

inline ProgramImage ImageOfCodes(const std::vector<std::string>& codes) {
  ProgramImage image;
  for (const std::string& c : codes) image.steps.push_back({c, "", ""});
  return image;
}

inline std::vector<std::string> CodesOf(const ProgramImage& image) {
  std::vector<std::string> codes;
  for (const auto& s : image.steps) codes.push_back(s.code);
  return codes;
}

class EmulatorFilesTest : public ConfigTest {
 protected:
  std::string Path(const std::string& name) const { return (root / name).string(); }
};

}  // namespace korva::testing
