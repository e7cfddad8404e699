// The migration of an ini file of an older version: any bytes, migrated twice.
#include <string>

#include "config/migration.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string once = MigrateIniText(AsText(data, size));
  // A second run changes nothing more.
  Require(MigrateIniText(once) == once);
  return 0;
}
