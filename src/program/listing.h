// The program listing beside the calculator: its lines (one per step, "sss  cc  MNE" and
// an optional " // comment"), the pointer's line, the comments of user steps, the wide and
// narrow widths, and the search by mnemonic prefix.
//
// FillProgramListing (program_keys.h) rebuilds the listing: it brings every step's stored
// mnemonic up to date with its code (RegenerateMnemonics) and lists the steps as stored.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// True when the listing can show the area: a partition with program steps, and no module
// program current that the user may not see.
bool ListingShowsSteps(const Korva& k);
// Rebuilds the listing from the stored mnemonics, for a caller that has just brought
// them up to date (a step keyed in learn mode); FillProgramListing does both.
void ListStepsAsStored(Korva& k);

// Keeps the pointer inside the area and selects its line.
void PositionProgramListing(Korva& k);

// Prog, mouse down on line `line`: with the left button the pointer moves to that step
// (and learn mode shows it).
void PressListingLine(Korva& k, int button, int line);
// Prog, click: the pointer's line is selected again.
void ReselectPointerLine(Korva& k);
// Prog, double click: in learn mode on a step of user memory, opens the comment editor.
void OpenStepCommentEditor(Korva& k);

// The comment editor ProgCom: OK (Picture26) writes the comment of the pointer's step,
// close (Picture25) leaves it.
void SaveStepComment(Korva& k);
void CloseStepCommentEditor(Korva& k);

// The width button PicProg: wide or narrow listing.
void ToggleListingWidth(Korva& k);

// The search button Chercher, mouse down: opens or closes the search panel (left button).
void ToggleSearchPanel(Korva& k, int button);
// The search text Text1 as typed: kept in upper case.
void SetSearchText(Korva& k, std::string_view text);
// Search the previous (Picture7) and the next (Picture8) step whose mnemonic begins with
// the search text.
void SearchPreviousStep(Korva& k);
void SearchNextStep(Korva& k);
// Closes the search panel (Picture9).
void CloseSearchPanel(Korva& k);

// The listing line of a step as the listing writes it, without its comment.
std::string ListingLine(const Korva& k, int step);

}  // namespace korva
