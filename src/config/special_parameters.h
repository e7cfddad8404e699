// The special parameters form Specini (SHIFT ALT I): where the program keeps its data. Page 1
// holds the temporary folder, the execution delay, how text listings load and the two
// printer-font options; page 2 the ten resource folders' names and what a renamed folder
// becomes; page 3 the place of the settings store. OK writes the pages, relocates the
// renamed folders, moves the store when another place was chosen and reads every setting
// again; Cancel writes nothing.
//
// This is the form's model, filled afresh at each opening: the dialog
// (config/ui/special_parameters_form.h) shows it and hands every action here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/folder_relocation.h"
#include "config/store_transfer.h"

namespace korva {

class Korva;

// The form's texts: the language file's lines where it gives one, the built-in texts else.
struct SpecialParametersCaptions {
  std::string Title = "Special parameters";  // the form and SpecLbl(1..3)
  std::string Yes = "Yes";                   // Option2(0), Option3(0)
  std::string No = "No";                     // Option2(1), Option3(1)
  std::string TempDir = "Temporary Directory :";          // Label(0)
  std::string Delay = "Execution delay :";                // Label(1)
  std::string DelayUnit = "Milliseconds";                 // Label(2)
  std::string StartLst = "Loading .LST files :";          // Label(3)
  std::string Store = "Korva config  in :";               // Label(4)
  std::string FixedFonts = "Fixed fonts for PC100  :";    // Label(5)
  std::string ThemeFonts = "Install themes fonts  :";     // Label(6)
  std::string Folders = "Folders";                        // Frame1(2)
  // Lbl(1..10); index 0 unused.
  std::array<std::string, 11> Lbl{"",
                                  "Buttons directory :",
                                  "Fonts directory :",
                                  "Printers directory :",
                                  "Programs directory :",
                                  "Skins directory :",
                                  "Sounds directory :",
                                  "Themes directory :",
                                  "Wallpapers directory :",
                                  "PC100 directory :",
                                  "Music directory :"};
  std::string IfNewName = "If new name :";      // LblChx
  std::string Replace = "replace old one";      // Chx(0)
  std::string Copy = "copy from old";           // Chx(1)
  std::string Copying = "Copie";                // Label1: the strip's text while copying
  std::string Replacing = "Remplace";           // Label2: the strip's text while replacing
  // Option1(0..2). The second is the per-user config folder's korva.ini, which stands for
  // the ini file of the Windows folder.
  std::array<std::string, 3> Option1{"INI file [local]", "INI file [config folder]", "Register"};
};

// The items of the two lists of page 1, as they are stored.
inline const std::vector<std::string> kTempDirItems{"Local", "Temporary", "Windows"};
inline const std::vector<std::string> kStartLstItems{"Overlay", "Append"};

struct SpecialParametersForm {
  // GetConfigStore() when the form was loaded: OK moves the store when Option1 differs
  // from its option. The view button BtVoir stands beside that option.
  std::string LoadedStore;
  StoreOption LoadedOption = StoreOption::LocalIni;
  // The page shown, 1..3; 0 when an arrow of no page hid them all.
  int Page = 1;

  // Page 1.
  std::string DirTemp;   // the temporary folder's mode, as typed or chosen
  std::string Text1;     // the execution delay, ms
  std::string Combo1;    // "Overlay" or "Append"
  bool FixedFontsOnly = true;   // Option2(0) "Yes" selected, else Option2(1)
  bool InstallFonts = false;    // Option3(0) "Yes" selected, else Option3(1)

  // Page 2: Texte(1..10), the folder names (relative to the data folder when inside it),
  // and what the form showed at load, kept for a folder whose relocation fails.
  std::array<std::string, 11> Texte;
  std::array<std::string, 11> LoadedNames;
  bool LblChx = true;   // "If new name :" ticked
  bool Chx0 = false;    // "replace old one"
  bool Chx1 = true;     // "copy from old"

  // Page 3: the store option chosen (shown in bold).
  StoreOption Option1 = StoreOption::LocalIni;

  // The progress strip Picture1 while OK relocates folders.
  RelocationProgress Progress;

  SpecialParametersCaptions Captions;
};

// The ten default folder names (BtnFld): the [Names] keys, "Buttons" .. "Music".
std::string DefaultFolderName(int index);

// Load: the form filled from the calculator's variables and the store, page 1 shown.
SpecialParametersForm OpenSpecialParameters(Korva& k);

// ParmAutre(index): the left arrow (10 n + 1) goes back a page and the right arrow
// (10 n + 2) forward one, around the three; any other index hides every page.
void ShowSpecialParametersPageByArrow(SpecialParametersForm& form, int index);

// Text1.Change: a text that is not a number (an empty one too) is put back to the delay in
// force. True when it was put back (the box then selects its whole text).
bool EditExecutionDelay(const Korva& k, SpecialParametersForm& form, const std::string& text);

// Chx(index) chosen: the tick "If new name :" is set with it.
void ChooseRenamedFolderMode(SpecialParametersForm& form, int index);
// LblChx clicked to `ticked`: unticked, no mode is chosen; ticked, "copy from old" is.
void TickIfNewName(SpecialParametersForm& form, bool ticked);
// What a renamed folder becomes by the page's choice.
RelocationMode RenamedFolderMode(const SpecialParametersForm& form);

// The reset buttons: Picture33 (TempDir "Local"), Picture3 (delay "500"), Picture2
// ("Overlay") and BtnFld(index) (the folder's default name).
void ResetTempDir(SpecialParametersForm& form);
void ResetExecutionDelay(SpecialParametersForm& form);
void ResetStartLst(SpecialParametersForm& form);
void ResetFolderName(SpecialParametersForm& form, int index);

// OK (Cde_Valid): writes the pages, refreshes the temporary folder, relocates renamed
// folders, moves the store when another place was chosen, and reads every setting again.
// A store that cannot be moved stays where it was, and the user is told.
void AcceptSpecialParameters(Korva& k, SpecialParametersForm& form);

// Cancel (Cde_Annul): nothing is written.
void CancelSpecialParameters(Korva& k);

// Moves the ini store from one file to another: a copy beside the target, read back and
// compared, renamed into place; only then is the old file deleted. False when any step
// failed: the old file is then kept and nothing half-made is left at the target.
bool MoveIniStoreFile(const std::string& from, const std::string& to);

}  // namespace korva
