// The documentation report's header and source listing: any bytes as the program's help
// file and as its source text (the first byte picks the layout: classic to the text file,
// classic or enhanced to the printer). Every line the text file gets ends with CR LF, a
// framed source line is 77 characters, and every page ends with its form feed.
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  Require(from == text.size());
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int layout = data[0] % 3;
  const std::string bytes(AsText(data + 1, size - 1));
  Sandbox box;
  Korva& k = box.k;
  const fs::path program = box.Program() / "prog.t58";
  korva::testing::WriteFile(program, bytes);
  korva::testing::WriteFile(box.Program() / "prog.hlp", bytes);
  k.shell.ProgramFilePath = program.string();

  {
    DocReport header(k, layout == 0, layout == 2);
    header.DocProgramPath = program.string();
    PrintHeaderAndCard(header);
    Require(header.DocLineOnPage >= 0);
    if (header.textFile) TextLines(header.text);
  }

  DocReport listing(k, layout == 0, layout == 2);
  listing.DocProgramPath = program.string();
  PrintSourceListing(listing);
  Require(listing.DocLineOnPage == 0);
  if (!listing.textFile) return 0;
  const std::vector<std::string> lines = TextLines(listing.text);
  int feeds = 0;
  for (const std::string& line : lines) {
    if (line == "\f") ++feeds;
    if (line.starts_with("       |")) Require(CharCount(line) == 77);
  }
  Require(feeds == listing.DocPageNumber);
  return 0;
}
