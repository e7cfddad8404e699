// Moving or copying a resource folder to the new name the user gave it, with the progress
// strip the special parameters form shows while the files go.
//
// The rules of a relocation:
// - A target inside the old folder, or the old folder inside the target, is refused with a
//   message before anything is made or copied.
// - The top-level files of the old folder are copied (hidden dot-files are not: they and
//   the old folder stay), then every subfolder tree, depth first, hidden files included.
//   A subfolder that already exists at the target is merged into; a file of the same name
//   there is replaced, unless it was changed after the one being copied: the work then
//   stops, so a newer file is never overwritten unseen. Copies keep the time of their
//   original, so a relocation tried again after a failure replaces its own earlier copies.
// - Symbolic links (to files or folders) are neither followed nor copied: they stay in the
//   old folder, so nothing is read from outside the tree and nothing lands outside the target.
// - Each copy is verified (same size and same bytes) before it counts as done. The first
//   failure stops the work with a message naming the file or folder; nothing is deleted.
// - A move deletes the old files only once the whole copy succeeded, then removes the old
//   folders deepest first; a folder that still holds something stays, without a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

class Korva;

// What the form's options ask for a renamed folder: nothing, a copy, or a move ("replace
// old one").
enum class RelocationMode : unsigned char { None, Copy, Move };

// The progress strip: its caption and the left edge of its moving image (twips, -3000 at
// the start, 20 further each step, back at -3000 after 150 steps). Changes counts every
// change of the strip, so that the form's view repaints it when told.
struct RelocationProgress {
  bool Visible = false;
  std::string Message;
  int ImageLeft = -3000;
  std::uint32_t Changes = 0;
};

// The folder a typed name means: an absolute path as it stands ("/..." or the stored drive
// form "X:\..."), a name beginning with "\" and any other name inside the data folder (so
// "MySkins" and "\MySkins" are the same folder, while "/MySkins" is the absolute one);
// blanks around it ignored. The rule is the one InitResourceFolders reads [Names] with.
std::string RelocationTarget(const Korva& k, std::string_view typed);

// Relocates resource folder `index` (1..10) to the typed name as `mode` says, advancing
// `progress` and letting the window repaint as it goes. A blank name means the folder's
// default name, as in [Names]. False when the work stopped on a failure or was refused
// (the user is told; nothing that was not copied and verified is deleted); the caller then
// keeps the folder's old name.
bool UpdateDir(Korva& k, int index, std::string_view typed, RelocationMode mode,
               RelocationProgress& progress);

// Creates every missing folder on the way to `path`, from the top down, but not `path`
// itself. A folder that cannot be made is passed over (the next step reports it).
void Structure(const std::string& path);

// One step of the progress image: 20 twips to the right, back to -3000 once past -5; then
// the window repaints (no user input).
void AvanceRouleau(Korva& k, RelocationProgress& progress);

}  // namespace korva
