// The readers and writers of the program file formats, chosen by the file's type. A reader
// gives the whole image or nothing; nothing of the calculator changes until the caller
// puts a read image in (ApplyProgramImage). A writer writes the file whole (temporary file
// beside it, then rename) and leaves the old file as it was when it fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_image.h"

namespace korva {

class Korva;

enum class ProgramFileType { T58, Soa, Rpn, T59, Prg, Lst, Ti, Ti5p, M59, Other };

// The type by the text after the path's last ".", in any letter case; Other for the rest.
ProgramFileType ProgramFileTypeOf(std::string_view path);

// The text formats: .t58, .soa, .rpn, .t59 (and any other extension), .prg (SIM59
// keywords) and .lst. The reader writes its report error.lst in the data folder.
// A listing read into user memory follows [Parametres] StartLst (APPEND keeps the program in
// memory); a library load reads its steps alone, from the first.
enum class ListingLoad { IntoUserMemory, Alone };
std::optional<ProgramImage> ReadTextProgramFile(Korva& k, const std::string& path, ProgramFileType type,
                                                ListingLoad load = ListingLoad::IntoUserMemory);
bool WriteTextProgramFile(Korva& k, const std::string& path, ProgramFileType type, const ProgramImage& image);
// A library program file (.t59) as the module loaders read it: fields end at a comma or a
// line end, each cut at every single blank, so that two blanks in a row give an empty
// piece (a step of its own). The pieces as written, at most `capacity`; a file holding more
// is reported (error.lst, ProgramTextError) and read no further. Nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> ReadModuleProgramPieces(Korva& k, const std::string& path, int capacity);

// The emulator formats: .ti, and .m59 with its .info beside it.
// A .ti file has one of two headers: 1600 bytes ("TI59 Emulator") or 800 ("TI59 Pocket PC").
// The reader tells which one it found, so that the next save dialog offers the same.
enum class TiHeader { Emulator, PocketPc };
std::optional<ProgramImage> ReadTiProgramFile(Korva& k, const std::string& path, TiHeader* header = nullptr);
bool WriteTiProgramFile(Korva& k, const std::string& path, const ProgramImage& image,
                        TiHeader header = TiHeader::Emulator);
std::optional<ProgramImage> ReadM59File(Korva& k, const std::string& path);
bool WriteM59File(Korva& k, const std::string& path, const ProgramImage& image);

}  // namespace korva
