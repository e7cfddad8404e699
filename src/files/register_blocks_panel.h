// Saving and opening "with data": the card drawer's data box Check1 (in its frame Frame3)
// asks for the data registers with the next open or save, and the register-blocks panel
// PanReg chooses which blocks of 25 registers the save writes beside the program.
#pragma once

#include <string>

namespace korva {

class Korva;

// Check1.Click and Frame3.Click: the data box ticks or unticks.
void ToggleCardDataBox(Korva& k);

// Cde_Enreg.Click with the data box ticked: the panel shows at its place beside the
// calculator; the save waits for its OK.
void ShowRegisterBlocksPanel(Korva& k);
// ChReg(index).Click: block index + 1 ticks or unticks; an index outside 0..39 changes
// nothing.
void ToggleRegisterBlock(Korva& k, int index);
// OKreg.Click: the panel hides and the save dialog runs; a program written with the data
// box still ticked brings the ticked blocks' files with it.
void RegisterBlocksPanelOk(Korva& k);
// Picture40.Click: the panel hides and nothing is saved.
void CloseRegisterBlocksPanel(Korva& k);

// After a program was written (path) or read with the data box ticked: the ticked blocks
// are written, or every block file that exists is read; either consumes the box.
void SaveRegisterBlocksWithProgram(Korva& k, const std::string& path);
void LoadRegisterBlocksWithProgram(Korva& k, const std::string& path);

}  // namespace korva
