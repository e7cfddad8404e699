// Program information files: any bytes as the .infos file beside a program. The
// documentation window reads them into its boxes (each value at most 255 characters of
// valid text), and OK writes the boxes back into the same file, which then reads back with
// the same PC-100C flag.
#include "docs/dossier.h"

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

bool Fits(const std::string& value) { return IsValidUtf8(value) && CharCount(value) <= 255 && value == Trim(value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  korva::testing::WriteFile(box.Data() / "prog.infos", std::string(bytes));
  k.shell.ProgramFilePath = (box.Data() / "prog.t59").string();

  DossierForm form = OpenDossier(k);
  const ProgramInfo& info = form.Info;
  Require(info == ParseProgramInfo(bytes));
  Require(Fits(info.Programmer) && Fits(info.Date) && Fits(info.Library) && Fits(info.Partitioning));

  AcceptDossierInfo(k, form);
  const auto written = ReadWholeFile((box.Data() / "prog.infos").string());
  Require(written.has_value());
  if (IniDocument::Parse(bytes).Usable()) Require(ParseProgramInfo(*written).Pc100 == info.Pc100);
  return 0;
}
