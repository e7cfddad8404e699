// The print-file form `fichier` (ALT F): where the printed lines also go. The user picks a
// folder, a name and an extension, may create or delete a folder, open the file in a text
// viewer, and choose the paper's font. OK makes the choice PrinterFileFolder and
// PrinterFileName; closing the form changes nothing. The print file itself is never created,
// moved or tested by the form.
//
// This is the form's model: the dialog (printer/ui/print_file_form.h) shows it and hands
// every action here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;
struct PaperFont;

// The extensions the form offers, as it shows them.
inline constexpr std::array<std::string_view, 3> kPrintFileExtensions{".LST", ".PRT", ".TXT"};

// The form's texts: the language file's lines 37 to 44, the built-in texts where it gives
// none.
struct PrintFileFormCaptions {
  std::string title = "Management file Korva.lst";  // Mng(0), the print file's name put in
  std::string fileName = "File name :";             // Mng(1)
  std::string folder = "Directory :";               // Mng(2)
  std::string newFolder = "Nom du nouveau répertoire :";  // Mng(3)
  std::string deleteFolder = "Supprimer répertoire :";    // Mng(4)
  std::string proceed = "Continuer ?";                    // Mng(5)
  std::string create = "Create";                          // Cde_Cre
  std::string remove = "Delete";                          // Cde_Del
};

struct PrintFileForm {
  // The folder shown, without a trailing "/" (except the root itself).
  std::string folder;
  // TextFic: the name without its extension.
  std::string name;
  // Exten: the extension in capitals with its ".", or "" for a name that has none.
  std::string extension;
  PrintFileFormCaptions captions;
};

// The form opens: the folder, name and extension of the current print file, and the
// captions. A print-file name whose last four characters begin with "." has them as its
// extension; any other name is shown whole with no extension, so that OK gives it back
// unchanged.
PrintFileForm OpenPrintFileForm(Korva& k);

// The extensions the list offers: the three of the form, and the shown one when it is
// another.
std::vector<std::string> PrintFileExtensionChoices(const PrintFileForm& form);

// The file the form names: the folder, then the name and the extension in lower case.
std::string ChosenPrintFilePath(const PrintFileForm& form);
// The existing file the form names ("" when there is none), letter case aside: the open
// button Ouvrir shows exactly when there is one.
std::string ExistingChosenPrintFile(const PrintFileForm& form);

// OK: PrinterFileName becomes the name followed by the extension in lower case (an empty
// name too) and PrinterFileFolder the folder followed by "/". Used from the next printed
// line.
void AcceptPrintFileForm(Korva& k, const PrintFileForm& form);

// OKCre: creates the folder `name` (trimmed) in `parent`. False when the name is blank (the
// panel stays open); true otherwise, whether or not the folder could be made (a name that
// exists, one with a "/", "." or "..": nothing happens and nothing is reported).
bool CreatePrintFileFolder(const std::string& parent, std::string_view name);

// Cde_Del: the highlighted folder ("" when none is: nothing happens, no question). The
// question names the folder and the number of its files; on Yes every file in it goes and
// then the folder itself, when that leaves it empty (a subfolder keeps it). What cannot be
// deleted stays and nothing is reported. True when the files were deleted.
bool DeletePrintFileFolder(Korva& k, const PrintFileForm& form, const std::string& highlighted);

// Ouvrir: the chosen print file in the user's text editor ([Programmes] HLPEditor, started
// with the file as its one argument) when one is set and starts, else with the desktop's
// default application. Nothing when the file does not exist.
void OpenPrintFileInViewer(Korva& k, const PrintFileForm& form);

// Polices: the font chosen for the paper (its name, size, bold and italic; the colours stay)
// is drawn from the next repaint, and the printer's two buttons go.
void ApplyPaperFont(Korva& k, const PaperFont& chosen);

// The form's command (ALT F, the menus): nothing in learn mode; otherwise the display blink
// stops, the side panels close and the host shows the form modally.
void ShowPrintFileManager(Korva& k);

}  // namespace korva
