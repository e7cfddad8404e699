// The calculator and the outside through the clipboard: x as text (ALT C), a paste (ALT P)
// that is a number for x, a data series for the statistics or, in learn mode, program text
// inserted at the pointer, and a statistics data file chosen in the open dialog (ALT F12).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// ALT C: x to the clipboard as the calculator writes it (the locale's separator). Nothing
// in learn mode.
void CopyXToClipboardText(Korva& k);

// ALT P. In calculator mode a number on the clipboard becomes x (in RPN it replaces X, the
// stack does not lift) and any other text goes to the statistics import. In learn mode the
// text is program text: a text that starts with "//" or "/*" becomes the comment of the
// pointer's step; otherwise its mnemonics or key codes ("//" to the line end is a remark)
// are inserted at the pointer, the steps after it moved up and the branch addresses beyond
// it corrected. One unknown or over-long token refuses the whole paste and sets
// ProgramTextError. Steps that do not fit below the partition's last step are not pasted:
// the pointer then stands one past that step, as keying a full memory leaves it, and
// ProgramTextError is set.
void PasteFromClipboard(Korva& k);

// The codes of pasted program text, two characters each, one a step; nullopt when a token
// is unknown or longer than three characters. Sets or clears ProgramTextError.
std::optional<std::vector<std::string>> PastedProgramCodes(Korva& k, std::string_view text);

// The data text the statistics import takes from the text of a .prn or .txt file: values
// across the first line lose a leading column that is no number; values in rows start at the
// first row whose columns are all numbers. Each taken line ends with CR LF.
std::string StatisticsDataFromFileText(const Korva& k, std::string_view text);

// ALT F12: a .prn or .txt data file chosen in the open dialog goes to the statistics
// import. Cancelling or a file that cannot be read imports nothing.
void ImportStatisticsDataFile(Korva& k);

}  // namespace korva
