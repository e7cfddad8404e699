// .ti files: any bytes as a file of another emulator. A file that reads writes back as the
// same bytes, its header emptied.
#include "files/program_formats.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  const std::string path = (box.Data() / "in.ti").string();
  korva::testing::WriteFile(path, std::string(bytes));
  TiHeader header = TiHeader::Emulator;
  const std::optional<ProgramImage> image = ReadTiProgramFile(box.k, path, &header);
  if (!image) return 0;
  Require(image->steps.size() <= 1000);
  const std::string out = (box.Data() / "out.ti").string();
  Require(WriteTiProgramFile(box.k, out, *image, header));
  const std::size_t headerBytes = header == TiHeader::Emulator ? 1600 : 800;
  std::string expected(bytes);
  std::fill(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(headerBytes), '\0');
  Require(korva::testing::ReadFile(out) == expected);
  return 0;
}
