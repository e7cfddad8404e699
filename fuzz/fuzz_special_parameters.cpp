// The special parameters form's store moves: the first byte picks where OK moves the store
// (the config folder's ini file, or the key store with the conventions), the rest is
// korva.ini in the data folder and, after its first NUL byte, the conventions file
// RAVuvo.ini. The form opens on that store, OK moves it, and a second OK moves it back to
// the data folder. Every step reads the store it left behind; nothing is written outside
// the data and config folders.
#include <string>

#include "config/settings_store.h"
#include "config/special_parameters.h"
#include "config/store_transfer.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const StoreOption there = data[0] % 2 ? StoreOption::Register : StoreOption::ConfigFolderIni;
  const std::string_view bytes = AsText(data + 1, size - 1);
  const std::size_t nul = bytes.find('\0');
  Sandbox box;
  Korva& k = box.k;
  korva::testing::WriteFile(box.Data() / "korva.ini", std::string(bytes.substr(0, nul)));
  if (nul != std::string_view::npos) korva::testing::WriteFile(box.Data() / "RAVuvo.ini", std::string(bytes.substr(nul + 1)));

  for (const StoreOption to : {there, StoreOption::LocalIni}) {
    SpecialParametersForm form = OpenSpecialParameters(k);
    form.Option1 = to;
    AcceptSpecialParameters(k, form);
    (void)ReadConfigValue(k, GetConfigStore(k), "Parametres", "StartLst");
  }

  RequireFilesOnlyIn(box.folders.root, {box.Data(), box.folders.root / "config", box.Program()});
  return 0;
}
