#include "core/korva.h"
#include "files/program_formats.h"

namespace korva {

std::optional<ProgramImage> ReadTiProgramFile(Korva& k, const std::string&) {
  k.notBuilt.Record("ReadTiProgramFile");
  return std::nullopt;
}

bool WriteTiProgramFile(Korva& k, const std::string&, const ProgramImage&) {
  k.notBuilt.Record("WriteTiProgramFile");
  return false;
}

std::optional<ProgramImage> ReadM59File(Korva& k, const std::string&) {
  k.notBuilt.Record("ReadM59File");
  return std::nullopt;
}

bool WriteM59File(Korva& k, const std::string&, const ProgramImage&) {
  k.notBuilt.Record("WriteM59File");
  return false;
}

}  // namespace korva
