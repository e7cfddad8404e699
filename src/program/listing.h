// The program listing beside the calculator: its lines (one per step, "sss  cc  MNE" and
// an optional " // comment"), the pointer's line, the comments of user steps, the wide and
// narrow widths, and the search by mnemonic prefix.
//
// FillProgramListing (program_keys.h) is the one routine that rebuilds the listing; while
// it builds, it also brings every step's stored mnemonic up to date with its code.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Keeps the pointer inside the area and selects its line.
void PositionProgramListing(Korva& k);

// A press on line `line` of the listing: with the left button the pointer moves to that
// step (and learn mode shows it).
void ProgMouseDown(Korva& k, int button, int line);
// A click: the pointer's line is selected again.
void ProgClick(Korva& k);
// A double click in learn mode on a step of user memory opens the comment editor.
void ProgDblClick(Korva& k);

// The comment editor: OK writes the comment of the pointer's step, close leaves it.
void Picture26Click(Korva& k);
void Picture25Click(Korva& k);

// The width button: wide or narrow listing.
void PicProgClick(Korva& k);

// The search button: opens or closes the search panel (left button).
void ChercherMouseDown(Korva& k, int button);
// The search text as typed: kept in upper case.
void Text1Change(Korva& k, std::string_view text);
// Search the previous and the next step whose mnemonic begins with the search text.
void Picture7Click(Korva& k);
void Picture8Click(Korva& k);
// Closes the search panel.
void Picture9Click(Korva& k);

// The listing line of a step as the listing writes it, without its comment.
std::string ListingLine(const Korva& k, int step);

}  // namespace korva
