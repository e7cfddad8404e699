// The lines of a documentation report's text file, for comparing them whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/report_output.h"

namespace korva::testing {

// The report's text split at its CR LF line ends (each line without it).
inline std::vector<std::string> ReportTextLines(const DocReport& report) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = report.text.find("\r\n"); end != std::string::npos; end = report.text.find("\r\n", from)) {
    lines.push_back(report.text.substr(from, end - from));
    from = end + 2;
  }
  EXPECT_EQ(from, report.text.size()) << "every line ends with CR LF";
  return lines;
}

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace korva::testing
