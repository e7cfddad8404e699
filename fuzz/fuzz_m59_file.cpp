// .m59 memory images with their .info: any bytes, split at the first "@@" into the image
// and its .info (no "@@": no .info). An image that reads writes back and reads again as the
// same steps and registers.
#include "files/program_formats.h"
#include "fuzz_support.h"
#include "machine/registers.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  const std::size_t split = bytes.find("@@");
  korva::testing::WriteFile(box.Data() / "in.m59", std::string(bytes.substr(0, split)));
  if (split != std::string_view::npos) korva::testing::WriteFile(box.Data() / "in.info", std::string(bytes.substr(split + 2)));
  const std::optional<ProgramImage> image = ReadM59File(box.k, (box.Data() / "in.m59").string());
  if (!image) return 0;
  Require(image->registers && image->partition && image->steps.size() <= 960);
  Require(static_cast<int>(image->registers->size()) <= image->partition->LastDataRegister + 1);

  const std::string out = (box.Data() / "out.m59").string();
  Require(WriteM59File(box.k, out, *image));
  const std::optional<ProgramImage> back = ReadM59File(box.k, out);
  Require(back.has_value());
  Require(back->steps.size() == image->steps.size());
  for (std::size_t i = 0; i < image->steps.size(); ++i) Require(back->steps[i].code == image->steps[i].code);
  // The image written back may hold fewer program lines and so more registers: those are 0.
  for (std::size_t r = 0; r < back->registers->size(); ++r) {
    const std::string got = DataRegisterImage((*back->registers)[r]);
    Require(r < image->registers->size() ? got == DataRegisterImage((*image->registers)[r]) : got == std::string(16, '0'));
  }
  return 0;
}
