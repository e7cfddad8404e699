// The .ti5p program package ("Android TI5x"): a zip archive holding a program's key codes
// (member prog00), a PNG picture of its magnetic card (card00) and an HTML help page
// (help00), with a mimetype member first. Exported from the program in memory and its
// help file; imported into memory, its card and help becoming the program's companion
// files (.png, .htm and the .hlp made back from the page).
//
// An import reads only those three members, into memory and within a size cap, and never
// unpacks the archive: nothing but the program's own companion files is written, beside
// the package, and an existing one is replaced only when the user says so.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/program_image.h"

namespace korva {

class Korva;

// The member names of a package, and what a member may weigh to be read.
inline constexpr const char* kTi5pProgramMember = "prog00";
inline constexpr const char* kTi5pCardMember = "card00";
inline constexpr const char* kTi5pHelpMember = "help00";
inline constexpr const char* kTi5pMimetypeMember = "mimetype";
inline constexpr const char* kTi5pMimetype = "application/x-ti5p";
inline constexpr std::size_t kTi5pMaxProgramBytes = 1u << 20;
inline constexpr std::size_t kTi5pMaxHelpBytes = 4u << 20;
inline constexpr std::size_t kTi5pMaxCardBytes = 16u << 20;

// prog00: "<state>", "    <calc>", "        <prog>", one code a line, then the closing tags
// in the other order; lines end with CR LF.
std::string Ti5pProgramEntry(const ProgramImage& image);
// The steps of a prog00 entry, step 0 first: each blank-separated word left once the tags
// are cut is a step, its first two characters the code. Words past user memory are left.
ProgramImage ParseTi5pProgramEntry(std::string_view entry);

// help00 from the bytes of a help file (.hlp): title, the two label lines as card comments,
// the title as a heading, then each text line closed by "<BR>". UTF-8.
std::string Ti5pHelpPage(std::string_view hlpBytes);
// A help file made back from such a page: the card comments (or the title and two empty
// label lines when the page has none), then the text lines without their markup. Blank lines
// are left out. UTF-8, lines ended with CR LF.
std::string HelpFileFromTi5pPage(std::string_view page);

// The members an import uses, read whole into memory. A package without a readable prog00
// is no package; card and help may be missing.
struct Ti5pMembers {
  std::string program;
  std::optional<std::string> card;
  std::optional<std::string> help;
};
// nullopt when the archive does not open, has no prog00, or when one of the three members is
// a link, larger than its cap or cannot be read whole (a package that lies is not trusted
// with the rest either).
std::optional<Ti5pMembers> ReadTi5pMembers(const std::string& path);

// Reads the package into a program image and, once that succeeded, writes its card and help
// beside it as <base>.png, <base>.htm and the <base>.hlp made from the page. When one of
// these exists already with other content, the user is asked once whether the package's
// may replace them (No keeps them all); a missing .hlp is then made from the .htm that stays. Nothing of the
// calculator changes: the caller puts the image in. nullopt when the package is unreadable.
std::optional<ProgramImage> ImportTi5p(Korva& k, const std::string& path);

// Writes the package at path from the user program: prog00, and, when the previous program's
// help file is there, help00 and the card picture the host draws from the title and key
// labels shown (card00). Written whole (temporary file beside it, then a rename). The page
// and the card are left beside the package as <base>.htm and <base>.png when no such files
// are there. False when the package could not be written (the old file is then as it was).
bool ExportTi5p(Korva& k, const std::string& path);

}  // namespace korva
