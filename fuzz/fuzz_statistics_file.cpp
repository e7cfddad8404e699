// The statistics data file (ALT F12): any bytes as the .prn file the open dialog chose. Its
// values, whether they stand in rows under heading lines or across the lines after a column
// of names, are fed through the statistics import as the clipboard's text would be.
#include <string>

#include "files/clipboard.h"
#include "files/statistics_import.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  Korva& k = box.k;
  const fs::path file = box.Data() / "series.prn";
  korva::testing::WriteFile(file, std::string(AsText(data, size)));
  box.host.fileChoices.push_back(FileDialogChoice{file.string(), 1});
  ImportStatisticsDataFile(k);
  Require(box.host.fileChoices.empty());
  return 0;
}
