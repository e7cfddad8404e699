// A register block file in the documentation report: any bytes as a .wri file of the
// program, listed and printed as a register table in both layouts. A table holds at most
// 25 values, each shown in 15 characters, and every band row is 79 characters.
#include "base/text_codec.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block file is one short line; the reader takes files of up to a megabyte.
  if (size > 64 * 1024) return 0;
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  korva::testing::WriteFile(box.Data() / "prog_02.wri", std::string(bytes));

  const std::optional<RegisterTable> table = ReadRegisterTable((box.Data() / "prog_02.wri").string());
  Require(table.has_value() && table->block == 2 && table->values.size() <= kRegisterTableValues);

  for (const bool enhanced : {false, true}) {
    DocReport report(box.k, !enhanced, enhanced);
    report.DocProgramPath = (box.Data() / "prog.t59").string();
    const std::vector<std::string> files = ReportRegisterFiles(report);
    Require(files.size() == 1);
    PrintRegisterTables(report, files);
    Require(report.DocLineOnPage == 29);
    if (!enhanced) {
      for (std::size_t pos = 0; pos < report.text.size();) {
        const std::size_t end = report.text.find("\r\n", pos);
        Require(end != std::string::npos && CharCount(std::string_view(report.text).substr(pos, end - pos)) == 79);
        pos = end + 2;
      }
    }
  }
  return 0;
}
