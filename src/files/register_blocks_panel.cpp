/*
 * Two pieces of state steer saving and opening with data: the Check1 flag says whether registers
 * go along, and the Ticked array says which blocks a save writes. The panel's OK hides it and
 * hands over to the save dialog. The two WithProgram functions do the register transfer; they
 * return at once while the flag is off, and clear it once they have run.
 */
#include "files/register_blocks_panel.h"

#include <tuple>

#include "core/korva.h"
#include "files/program_files.h"
#include "files/register_banks.h"

namespace korva {

// ToggleRegisterBlock checks its index against kRegisterBlocks and then indexes Ticked directly,
// so the two sizes must agree.
static_assert(std::tuple_size_v<decltype(RegisterBlocksPanel::Ticked)> == kRegisterBlocks);

namespace {

// The panel's place beside the calculator whenever it is shown.
constexpr int kPanelLeft = 5490;

void SetDataBox(Korva& k, bool ticked) {
  k.skins.Check1.Selected = ticked;
  k.changes.Touch(View::Face);
}

void HidePanel(Korva& k) {
  k.files.registerBlocks.PanReg.Visible = false;
  k.changes.Touch(View::Panels);
}

}  // namespace

void ToggleCardDataBox(Korva& k) { SetDataBox(k, !k.skins.Check1.Selected); }

void ShowRegisterBlocksPanel(Korva& k) {
  Control& panel = k.files.registerBlocks.PanReg;
  panel.Left = kPanelLeft;
  panel.Visible = true;
  k.changes.Touch(View::Panels);
}

void ToggleRegisterBlock(Korva& k, int index) {
  if (index < 0 || index >= kRegisterBlocks) return;
  bool& tick = k.files.registerBlocks.Ticked[static_cast<std::size_t>(index)];
  tick = !tick;
  k.changes.Touch(View::Panels);
}

void RegisterBlocksPanelOk(Korva& k) {
  HidePanel(k);
  SaveProgramDialog(k);
}

void CloseRegisterBlocksPanel(Korva& k) { HidePanel(k); }

void SaveRegisterBlocksWithProgram(Korva& k, const std::string& path) {
  if (!k.skins.Check1.Selected) return;
  // A block that cannot be written is left out; the program itself is saved.
  SaveCheckedRegisterBlocks(k, path, k.files.registerBlocks.Ticked);
  // The flag is cleared even when a block could not be written; Ticked keeps its choice for a
  // later save.
  SetDataBox(k, false);
}

void LoadRegisterBlocksWithProgram(Korva& k, const std::string& path) {
  if (!k.skins.Check1.Selected) return;
  LoadAllRegisterBlocks(k, path);
  k.changes.Touch(View::Registers);
  SetDataBox(k, false);
}

}  // namespace korva
