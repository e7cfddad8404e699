#include "base/text_codec.h"
#include "files/program_formats.h"

namespace korva {

ProgramFileType ProgramFileTypeOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return ProgramFileType::Other;
  const std::string ext = UpperAscii(std::string(path.substr(dot + 1)));
  if (ext == "T58") return ProgramFileType::T58;
  if (ext == "SOA") return ProgramFileType::Soa;
  if (ext == "RPN") return ProgramFileType::Rpn;
  if (ext == "T59") return ProgramFileType::T59;
  if (ext == "PRG") return ProgramFileType::Prg;
  if (ext == "LST") return ProgramFileType::Lst;
  if (ext == "TI") return ProgramFileType::Ti;
  if (ext == "TI5P") return ProgramFileType::Ti5p;
  if (ext == "M59") return ProgramFileType::M59;
  return ProgramFileType::Other;
}

}  // namespace korva
