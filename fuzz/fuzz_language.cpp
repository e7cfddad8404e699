// A language file: any bytes split into lines and taken into the captions.
#include <string>

#include "config/language.h"
#include "config/language_state.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = LanguageFileLines(AsText(data, size));
  LanguageCaptions captions;
  TakeLanguageLines(captions, lines);
  // A line never holds a line break of its own.
  for (const std::string& line : lines) Require(line.find_first_of("\r\n") == std::string::npos);
  return 0;
}
