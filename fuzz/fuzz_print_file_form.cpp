// The print-file form's folders: the input's first line is the print file's folder below
// the data folder, its second the print file's name, and every later line a folder name
// typed for OKCre and then highlighted for Cde_Del. Whatever the names, a folder is made
// only inside the folder shown, and deleting one takes only that folder's own files: a
// sentinel file beside the data folder's folders is never touched.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "printer/print_file_form.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= bytes.size() && lines.size() < 24) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(from, std::min<std::size_t>(end - from, 120)));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

bool Inside(const fs::path& p, const fs::path& folder) {
  const fs::path rel = p.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Lines(AsText(data, size));
  Sandbox box;
  Korva& k = box.k;
  const fs::path shown = box.Data() / "prints";
  fs::create_directories(shown);
  const fs::path sentinel = box.Data() / "keep.txt";
  korva::testing::WriteFile(sentinel, "keep");
  const std::string sub = lines.empty() ? "" : lines[0];
  k.printer.paper.PrintFile.PrinterFileFolder = shown.string() + "/";
  if (!sub.empty() && sub.find('\0') == std::string::npos) {
    std::error_code ec;
    if (Inside(shown / sub, shown) && fs::create_directories(shown / sub, ec))
      k.printer.paper.PrintFile.PrinterFileFolder = (shown / sub).string() + "/";
  }
  if (lines.size() > 1) k.printer.paper.PrintFile.PrinterFileName = lines[1];

  PrintFileForm form = OpenPrintFileForm(k);
  (void)PrintFileExtensionChoices(form);
  (void)ExistingChosenPrintFile(form);
  AcceptPrintFileForm(k, form);
  const PrintFileForm again = OpenPrintFileForm(k);
  Require(again.folder == form.folder && ChosenPrintFilePath(again) == ChosenPrintFilePath(form));

  form.folder = shown.string();
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& name = lines[i];
    if (name.find('\0') != std::string::npos) continue;
    std::vector<fs::path> before;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(box.folders.root, ec), end; !ec && it != end; it.increment(ec))
      before.push_back(it->path());
    (void)CreatePrintFileFolder(shown.string(), name);
    for (fs::recursive_directory_iterator it(box.folders.root, ec), end; !ec && it != end; it.increment(ec))
      if (std::find(before.begin(), before.end(), it->path()) == before.end()) Require(Inside(it->path(), shown));
    // The folder list offers the folders inside the one shown.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) continue;
    box.host.answers.push_back(Answer::Yes);
    (void)DeletePrintFileFolder(k, form, (shown / name).string());
    box.host.answers.clear();
    Require(fs::exists(sentinel));
  }
  return 0;
}
