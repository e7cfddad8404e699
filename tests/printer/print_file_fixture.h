// A keyed calculator whose print file lies in a folder of its own, so that a test reads back
// exactly the lines a printout wrote (trailing blanks included).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "program/program_fixture.h"
#include "support/test_files.h"

namespace korva::testing {

class PrintFileTest : public ProgramTest {
 protected:
  PrintFileTest() {
    k.printer.paper.PrintFile.PrinterFileFolder = dir_.string() + "/";
    k.printer.paper.PrintFile.PrinterFileName = "korva.lst";
  }

  // The print file's lines, without their CR LF.
  std::vector<std::string> Printed() const {
    const std::string text = ReadFile(dir_ / "korva.lst");
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
      lines.push_back(text.substr(from, end - from));
    }
    return lines;
  }
  void ForgetPrinted() const { std::filesystem::remove(dir_ / "korva.lst"); }

  TempFolder folder_{"korva-print"};
  const std::filesystem::path& dir_ = folder_.path();
};

}  // namespace korva::testing
