// A program's own look: ALT A records the current theme and keyboard cover for the current
// program in <Themes folder>/<base>.alt, and opening a program brings them back when the
// settings ask for it ([Parametres] AutoLoad).
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// What an association file says: line 1 the theme's file name, line 2 the cover's picture
// name (empty without a cover). Further lines are ignored.
struct ThemeAssociation {
  std::string Theme;
  std::string Cover;

  bool operator==(const ThemeAssociation&) const = default;
};

// The two lines of a file's text (UTF-8), each trimmed.
ThemeAssociation ParseThemeAssociation(std::string_view text);
// The file's text: line 1, and line 2 only with a cover; lines end in CR LF.
std::string ThemeAssociationText(const ThemeAssociation& association);

// The name an association file is known by for a program path: its file name without its
// folder, cut before its first "." (the whole name without one). "" without a file name.
std::string AssociationBaseName(std::string_view programPath);

// ALT A: outside learn mode and with a program file current, writes the association of
// the current theme (Classic.thm for the built-in look) and cover, and says so.
void AssociateThemeWithProgram(Korva& k);

// At the end of opening a program, with AutoLoad on: the theme its association names
// (else <base>.thm of the Themes folder) is loaded, then the keyboard cover named with it.
// Names in the association are bare file names; any other names nothing.
void AutoLoadProgramTheme(Korva& k);

}  // namespace korva
