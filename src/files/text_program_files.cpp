#include "core/korva.h"
#include "files/program_formats.h"

namespace korva {

std::optional<ProgramImage> ReadTextProgramFile(Korva& k, const std::string&, ProgramFileType) {
  k.notBuilt.Record("ReadTextProgramFile");
  return std::nullopt;
}

bool WriteTextProgramFile(Korva& k, const std::string&, ProgramFileType, const ProgramImage&) {
  k.notBuilt.Record("WriteTextProgramFile");
  return false;
}

}  // namespace korva
