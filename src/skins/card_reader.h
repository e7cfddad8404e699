// The TI-59 card reader on the face (the drawer `carte`, its tab `carte2` on the upper body,
// the help icon `Picture20`) and the program label strip `Etiq`, drawn as shapes kept on
// those controls for the widgets to paint.
#pragma once

#include <cstdint>
#include <string>

#include "skins/skins_state.h"

namespace korva {

class Korva;

// The tab is collapsed (300 wide, drawer hidden) when its left is below this.
inline constexpr int kReaderTabOpenLeft = 5020;

// Draws the help icon, the drawer and (when the drawer is hidden) the tab in the colour,
// or shows the skin's reader picture <skin>6.bmp on the drawer.
void DrawCardReader(Korva& k, std::uint32_t colour);
// The help icon (24 x 24 pixels) painted in the colour all round a speech bubble with its
// tail at the lower left; the bubble stays unpainted.
void DrawHelpIcon(FaceControl& icon, std::uint32_t colour);
// Lays out the reader tab from its left and sets its tag.
void LayoutCardReaderSlot(Korva& k);
// With the skin's [Reader] CoulAuto on, redraws the reader in its own or the panel colour.
void AutoColourCardReader(Korva& k);
// Redraws the label strip for its current colours.
void DrawProgramLabelStrip(Korva& k);

// The skin's reader picture <Skins>/<skin>6.bmp, empty when there is none.
std::string SkinReaderPicture(Korva& k);

// A wallpaper is named: the rounded outlines of the panels and the reader give way to plain
// rectangles.
bool HasWallpaper(const Korva& k);

// Setting a picture box's back colour wipes what was drawn on it.
void SetBackColor(FaceControl& c, std::uint32_t colour);

}  // namespace korva
