// The lines of a documentation report's text file, for comparing them whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/report_output.h"
#include "support/test_files.h"

namespace korva::testing {

// The report's text split at its CR LF line ends (each line without it).
inline std::vector<std::string> ReportTextLines(const DocReport& report) {
  EXPECT_TRUE(report.text.empty() || report.text.ends_with("\r\n")) << "every line ends with CR LF";
  return CrLfLines(report.text);
}

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace korva::testing
