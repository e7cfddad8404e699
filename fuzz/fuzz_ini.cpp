// The ini engine: any bytes as a settings file, then a read of every key and one write.
#include <vector>

#include "config/ini_file.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  IniDocument doc = IniDocument::Parse(bytes);
  if (!doc.Usable()) return 0;
  for (const std::string& section : doc.SectionNames()) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.Entries(section)) {
      // The quick look-up reads what the document reads.
      Require(IniDocument::Lookup(bytes, section, key) == doc.Get(section, key));
      keys.push_back(key);
    }
    // All the section's keys (and one that is not there) in one pass: each as read alone.
    keys.push_back("Fuzz-Absent");
    const auto values = IniDocument::Lookup(bytes, section, keys);
    Require(values.size() == keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) Require(values[i] == IniDocument::Lookup(bytes, section, keys[i]));
  }
  // A value written reads back, from the document and from its text (values are trimmed
  // and a line break becomes a space, so the probe holds neither).
  const std::string probe = "v" + std::to_string(size) + "x";
  if (doc.Set("Fuzz", "Probe", probe)) {
    Require(doc.Get("Fuzz", "Probe") == probe);
    Require(IniDocument::Parse(doc.Serialize()).Get("Fuzz", "Probe") == probe);
  }
  doc.DeleteKey("Fuzz", "Probe");
  if (!doc.SectionNames().empty()) doc.DeleteSection(doc.SectionNames().front());
  (void)doc.Serialize();
  return 0;
}
