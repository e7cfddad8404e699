// Opening and saving programs: the open and save dialogs, the choice of reader and writer by
// the file's type, what follows an open or a save (title, folder, card, help and labels),
// the card drawer's buttons and ALT O / ALT S, and the path rules that name a program's
// companion files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "machine/machine_state.h"

namespace korva {

class Korva;

// The program base name of a path: the path up to its file name's first "." (a "." in a
// folder name does not count; the dots that begin a hidden file's name belong to the
// name). A file name without a "." gives <dataFolder>/Korva.
std::string ProgramBaseNameOf(std::string_view path, std::string_view dataFolder);
// The base name of the current program file (k.shell.ProgramFilePath).
std::string ProgramBaseName(const Korva& k);

// k.files.CurrentFolder := the folder of path (up to its last "/" or "\"); nothing for a
// path without a folder or a folder that does not exist.
void ChangeToFileFolder(Korva& k, const std::string& path);

// The companion files that travel with a program saved under a new name: each kind the
// old base name has (.hlp, .bmp, .crd, .htm, .pdf, .png, .jpg, .gif) is copied to the new
// base name; a file is never copied onto itself, and a copy that fails is left out.
void CarryCompanionFiles(Korva& k, const std::string& fromPath, const std::string& toPath);

// The entry mode a program file brings (a .rpn is RPN, the other types AOS when saved):
// when it differs, it is applied and the built-in skin of the mode loaded.
void SwitchEntryModeOfFile(Korva& k, EntryMode mode);

// Reads the file by its type and, only when the read succeeded, puts the program into the
// calculator; the path then becomes the program file (title, folder, card, help and
// labels follow). On failure memory and the program file stay as they were; the reader
// reports what was wrong. True when the program was opened.
bool OpenProgramFile(Korva& k, const std::string& path);
// Opens k.shell.ProgramFilePath (the command line, the reload, the program list).
bool OpenProgramByExtension(Korva& k);

// Writes the program to path in the format its end names (filterEntry: the save dialog's
// entry chosen, which tells the two .ti headers apart). The file is written whole; on
// failure the old file and the program file stay as they were. On success the path is the
// program file and its companion files are carried over from the previous one.
bool SaveProgramFile(Korva& k, const std::string& path, int filterEntry);

// The dialogs' filter lists for the entry mode, the language and the skins' own-mode
// switch (the open list's entries are numbered as k.files.FileDialogFilterIndex).
std::vector<FileDialogFilter> OpenDialogFilters(const Korva& k);
std::vector<FileDialogFilter> SaveDialogFilters(const Korva& k);

// The open dialog (Cde_Ouvrir): the chosen file is opened, with the data box ticked its
// register block files too; the card slides back in whatever happens.
void OpenProgramDialog(Korva& k);
// The save dialog (Cde_Enreg without the data box, or the register-blocks panel's OK): the
// program is written as chosen, with the data box ticked the ticked register blocks beside it.
void SaveProgramDialog(Korva& k);

// Cde_Ouvrir.Click and Cde_Enreg.Click: the key sound, then the dialog (with the data box
// ticked, the register blocks' panel comes first).
void OpenProgramButton(Korva& k);
void SaveProgramButton(Korva& k);
// ALT O and ALT S: outside learn mode, the card comes out and its button acts.
void OpenProgramShortcut(Korva& k);
void SaveProgramShortcut(Korva& k);
// ALT U: the program file read again (outside learn mode).
void ReloadProgramFile(Korva& k);

// The card slides back into the reader when it is out.
void SlideCardIntoReader(Korva& k);
// One slide of the card drawer from Left `from` to `to`, a step of SlideSpeed at a time,
// letting the window repaint after each; it ends exactly at `to`.
void SlideCard(Korva& k, int from, int to);

// carte.Click: the card drawer clicked slides out of the reader, or back in when it is out
// (a skin with a reader tab takes the click as the tab's).
void CardDrawerClick(Korva& k);
// carte2.Click: the reader tab clicked opens the drawer (the slot widens to let the card
// out) or closes it.
void CardSlotClick(Korva& k);

}  // namespace korva
