// Skin files: the input is a skin's settings file, and after its first NUL byte (which no
// settings file holds) its mask file; the skin is then applied with pictures of its own and
// the built-in ones packed beside the program.
#include "fuzz_support.h"
#include "skins/skin_loader.h"
#include "skins/skin_mask.h"
#include "skins/skins_fixture.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  const std::size_t nul = bytes.find('\0');
  const std::string ini(bytes.substr(0, nul));
  const std::string mask(nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1));
  (void)ParseSkinMask(mask);

  Sandbox box;
  const fs::path img = box.Program() / "korva.img";
  if (!fs::exists(img)) korva::testing::MakeZip(img, korva::testing::BuiltInMembers());
  // The built-in pictures are unpacked once for the whole run, beside the archive, as a
  // later start finds them: unpacking them again for every input would test nothing new.
  box.k.config.TempFolder = (box.Program() / "TempDir").string();
  const fs::path skins = box.Data() / "Skins";
  korva::testing::WriteFile(skins / "Fz1.bmp", korva::testing::Bmp(10, 11));
  korva::testing::WriteFile(skins / "Fz2.bmp", korva::testing::Bmp(12, 13));
  korva::testing::WriteFile(skins / "Fz3.bmp", korva::testing::Bmp(30, 10));
  korva::testing::WriteFile(skins / "Fz.ini", ini);
  if (nul != std::string_view::npos) korva::testing::WriteFile(skins / "Fz.msk", mask);
  box.k.skins.SkinName = "Fz";
  ApplySkin(box.k);
  SaveSkinIni(box.k);
  return 0;
}
