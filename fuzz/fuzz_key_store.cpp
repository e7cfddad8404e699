// The key store: any bytes as its file, its text written again, and a value set from the
// input read back.
#include "base/text_codec.h"
#include "config/key_store.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  KeyStore store = KeyStore::Parse(bytes);
  // What the store writes, it reads back as the same store.
  const std::string text = store.Serialize();
  Require(KeyStore::Parse(text).Serialize() == text);

  for (const std::string& sub : store.SubKeys("Software")) {
    const std::string path = "Software\\" + sub;
    for (const auto& [name, value] : store.Values(path)) Require(store.Query(path, name) == value);
  }
  // Any text (strings inside the program are UTF-8) stored as a value reads back as it was,
  // through the file's text too.
  const std::string value = DecodeText(bytes);
  if (store.Set("Software\\Korva\\Fuzz", "Value", value)) {
    Require(store.Query("Software\\Korva\\Fuzz", "Value") == value);
    Require(KeyStore::Parse(store.Serialize()).Query("Software\\Korva\\Fuzz", "Value") == value);
  }
  store.DeleteValue("Software\\Korva\\Fuzz", "Value");
  store.DeleteKey("Software\\Korva", "Fuzz");
  return 0;
}
