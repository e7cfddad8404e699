// A program's companion files: the files beside it that share its base name (help text and
// key labels .hlp, card picture .bmp, card strip picture .crd, pages .htm and .pdf, a
// picture .png/.jpg/.gif), how each is named, the help file's format, and the loading of
// the help and labels onto the label strip and the face.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

class Korva;

// The path of one companion file of the current program, untested: kind "t59" is the
// program file itself, "hlp", "bmp", "crd", "htm", "pdf", "png", "jpg", "gif" the base
// name with that extension. For a library-module program, the module's file, in the
// language's variant (<code>-<NN><LL>.<kind>) when that exists. "" for any other kind and
// when there is no current program.
std::string FindProgramDocFile(const Korva& k, std::string_view kind);

// One label line of a help file: the labels of five user keys, or one banner across the
// row (the separator found once). The separator is "¤" when the line holds one, else "|"
// when it holds exactly one or five, else "#". Each label is closed by a separator: text
// after the last one, and labels past the fifth, are dropped.
struct HelpLabelRow {
  std::array<std::string, 5> labels;
  int count = 0;        // labels found (0..5)
  bool banner = false;  // labels[0] is shown across the whole row
  bool operator==(const HelpLabelRow&) const = default;
};
HelpLabelRow ParseHelpLabelLine(std::string_view line);

// A help file: line 1 the title (trimmed), line 2 the labels of A..E, line 3 those of
// A'..E', then the help text (each line right-trimmed, ended by CR LF). The bytes are
// Windows-1252 unless they read as UTF-8; the texts are UTF-8.
struct ProgramHelp {
  std::string title;
  HelpLabelRow keys;
  HelpLabelRow secondKeys;
  std::string text;
};
ProgramHelp ParseProgramHelp(std::string_view bytes);
// nullopt when the file is missing or unreadable.
std::optional<ProgramHelp> ReadProgramHelpFile(const std::string& path);

// The current program's help text, title and key labels onto the label strip and the face,
// with the card and strip pictures the [Carte] settings show. Nothing while a program
// runs; without a readable help file the documentation is emptied.
void LoadProgramHelpAndLabels(Korva& k);

}  // namespace korva
