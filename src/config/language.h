// The language files korva<code>.lan: one text of the user interface per line, addressed
// by line number (from 1), read as UTF-8 when the file is valid UTF-8, else as
// Windows-1252. A line is used whole, without trimming; a line may be empty, and a file
// may stop before the highest line used (the missing lines give nothing).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/language_state.h"

namespace korva {

class Korva;

// The built-in captions are French: a language code that is empty (a fresh start) or that
// cannot name a file counts as "FR", both for the file read and for every choice between
// French and other texts.
//
// The code as it counts: LanguageCode trimmed, or "FR" when it is empty or unusable.
std::string EffectiveLanguageCode(const Korva& k);
// Whether the texts are to be French: the code that counts is "FR" (in any letter case).
bool LanguageIsFrench(const Korva& k);

// The caption of the main window's label Lang(n): what the language files gave it, else its
// built-in text.
std::string LangCaption(const Korva& k, int n, std::string_view builtIn);
// The word for yes or no of the yes/no pairs: language line 34 or 35, else "Oui" or "Non".
std::string YesCaption(const Korva& k);
std::string NoCaption(const Korva& k);
// A text of ours that no language line covers, in the language the texts are to be in.
std::string OurText(const Korva& k, std::string_view french, std::string_view english);

// The file name of a language: "korva" + code + ".lan".
std::string LanguageFileName(std::string_view code);
// The language file of the code that counts: the one in the program folder (a user's own file
// there wins), else the one packed into korva.img, unpacked into the temporary folder.
// "" when there is none.
std::string LanguageFilePath(Korva& k);
// The lines of a language file's bytes, line ends (CR LF, LF or CR) removed.
std::vector<std::string> LanguageFileLines(std::string_view bytes);
// The lines of the current language file; nullopt when it is missing or unreadable.
std::optional<std::vector<std::string>> ReadLanguageFile(Korva& k);

// Line `line` of the current language file; "" when the file is shorter, missing or
// unreadable.
std::string ReadLanguageLine(Korva& k, int line);
// Line `line` for a message, or the built-in text when the language file gives no text
// there (no file, a shorter file, an empty line).
std::string LanguageLineOr(Korva& k, int line, const std::string& builtIn);

// Line `line` (from 1) of a language file's lines, with `suffix`, into `caption` when the
// file has that line and it is not empty; otherwise the caption keeps its built-in text.
void TakeLanguageLine(const std::vector<std::string>& lines, int line, std::string& caption,
                      std::string_view suffix = {});

// Gives each line of a language file that names a caption of the main window to that
// caption; lines that name none are skipped, and captions the lines do not reach keep
// what they had.
void TakeLanguageLines(LanguageCaptions& captions, const std::vector<std::string>& lines);

}  // namespace korva
