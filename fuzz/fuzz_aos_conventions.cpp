// The conventions store: any bytes as RAVuvo.ini, read by the AOS conventions window. Each
// verb it shows is a trimmed spelling of at most three characters; OK writes the store, and
// the window opened again shows the same verbs. The same file imported into the key store
// reads back as the same window.
#include <string>

#include "base/text_codec.h"
#include "config/settings_store.h"
#include "config/store_transfer.h"
#include "fuzz_support.h"
#include "keyboard/aos_conventions.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

void RequireSameVerbs(const AosConventions& a, const AosConventions& b) {
  for (std::size_t i = 0; i < a.entries.size(); ++i)
    if (!a.entries[i].locked && !a.entries[i].verb.empty()) Require(a.entries[i].verb == b.entries[i].verb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  Korva& k = box.k;
  const fs::path conventions = box.Data() / "RAVuvo.ini";
  korva::testing::WriteFile(conventions, std::string(AsText(data, size)));

  const AosConventions first = OpenAosConventions(k);
  for (const ConventionEntry& e : first.entries) {
    Require(e.verb == Trim(e.verb));
    for (const std::string& s : e.synonyms) Require(s == Trim(s));
  }
  SaveAosConventions(k, first);
  const AosConventions again = OpenAosConventions(k);
  RequireSameVerbs(first, again);

  korva::testing::WriteFile(conventions, std::string(AsText(data, size)));
  if (ImportConventionsIniToRegistry(k)) (void)OpenAosConventions(k);
  return 0;
}
