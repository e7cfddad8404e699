// The design geometry of the calculator face in the main window: where the upper body,
// the keyboard, the display's controls, the lamps, the card reader and the label strip
// stand before any skin moves them. Twips; the keyboard's controls are in the keyboard
// picture's own coordinates, the display's and the reader tab's in the upper body's.
#pragma once

namespace korva {

class Korva;

// The upper body in the window, and the keyboard inside it.
inline constexpr int kPicture1Left = 120;
inline constexpr int kPicture1Top = 120;
inline constexpr int kPicture1Width = 5305;
inline constexpr int kPicture1Height = 8640;
inline constexpr int kPicture1cLeft = 0;
inline constexpr int kPicture1cTop = 1980;
inline constexpr int kPicture1cWidth = 5305;
inline constexpr int kPicture1cHeight = 6600;

// The printer bar beside the calculator, low in the window: its paper rises above it.
inline constexpr int kPrinterLeft = 5600;
inline constexpr int kPrinterTop = 6860;

// The card drawer at rest in the reader, and pulled out.
inline constexpr int kCardDrawerInLeft = 140;
inline constexpr int kCardDrawerOutLeft = 4040;
inline constexpr int kCardDrawerWidth = 5571;
inline constexpr int kCardDrawerHeight = 1405;

// Puts the design places of the display's indicator labels and of the lamps on the keyboard
// in place, once (the machine places the cells itself and the face's own controls start at
// their design places). Later calls do nothing.
void EnsureFaceDesign(Korva& k);

}  // namespace korva
