// Statistics import: any text as a data series, parsed and fed through Σ+, typed and from
// the clipboard.
#include "files/statistics_import.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  Sandbox box;
  (void)ParseStatisticsData(box.k, text);
  ImportStatisticsData(box.k, text);
  box.host.clipboard = std::string(text);
  ImportStatisticsData(box.k, "");
  return 0;
}
