// The state of the docs subsystem of one calculator.
#pragma once

#include <cstdint>
#include <string>

#include "core/control.h"
#include "skins/skins_state.h"

namespace korva {

// The icon a document button shows: the page (PicHTM), the picture (PicIMG), or the way
// back to the help text (PicTXT) while its document is on screen.
enum class DocButtonIcon : unsigned char { Page, Picture, Text };

// Where the documentation area's buttons stand (twips of the main window).
inline constexpr int kPictureButtonLeft = 10700;  // Picture59
inline constexpr int kPageButtonLeft = 11060;     // Picture54
inline constexpr int kPdfButtonLeft = 11400;      // Picture52
inline constexpr int kEditButtonParkedLeft = 5740;
inline constexpr int kEditButtonOfferLeft = 5120;
// The card toolbar: the card-parameters button first, each next one 310 twips to its left.
inline constexpr int kCardToolbarLeft = 11580;
inline constexpr int kCardToolbarTop = 190;
inline constexpr int kCardToolbarStep = 310;
// The side area's two layouts (twips): the card layout, the label strip Etiq above the help
// text TexteHlp and the close and edit buttons beside the text's top; the tall layout,
// the text in the strip's place while the labels are on the face at the taller height.
inline constexpr int kLabelStripTop = 140;
inline constexpr int kLabelStripOffWindowTop = -2000;
inline constexpr int kDocTextTop = 1350;
inline constexpr int kCardTextHeight600 = 5400;
inline constexpr int kCardTextHeight680 = 6500;
inline constexpr int kDocButtonsTop = 1380;
inline constexpr int kTallTextTop = 140;
inline constexpr int kTallTextHeight = 7710;
inline constexpr int kTallDocButtonsTop = 170;

// The background colour of the window in the classic look (&HFFC0C0).
inline constexpr std::uint32_t kClassicBackground = 16761024;

struct DocsState {
  // [Carte] ImgLeft: the card strip picture (.crd) is shown on the calculator.
  bool ShowCardPicture = true;
  // [Carte] ImgRight: the program's picture (.bmp) is shown on the label strip.
  bool ShowProgramPicture = true;

  // The current program's documentation is loaded (docs/companion_files.h): it gates the
  // documentation area, its edit button and the card strip picture.
  bool ProgramHelpLoaded = false;
  // The help text, each line ended by CR LF.
  std::string HelpText;
  // The pictures shown: the program's picture (.bmp) on the label strip and the card
  // strip picture (.crd) on the face; "" for none.
  std::string ProgramPicture;
  std::string CardStripPicture;
  bool CardStripPictureVisible = false;

  // The documentation area's buttons: the close button of the documentation view, the
  // PDF, page and picture buttons in one row under the text.
  Control Picture21 = Placed(11700, 1380, 300, 300, false);
  Control Picture52 = Placed(kPdfButtonLeft, 0, 300, 300, false);
  Control Picture54 = Placed(kPageButtonLeft, 0, 300, 300, false);
  Control Picture59 = Placed(kPictureButtonLeft, 0, 300, 300, false);
  DocButtonIcon Picture54Icon = DocButtonIcon::Page;
  DocButtonIcon Picture59Icon = DocButtonIcon::Picture;
  // The page view laid over the help text, and the local file it shows ("" none).
  Control ImageHlp = Placed(0, 0, 0, 0, false);
  std::string ImageHlpFile;
  // The card strip picture's place on the face: the card in the slot above the user keys.
  Control ImgCard2 = Placed(kFaceCardLeft, kFaceCardTop, kFaceCardWidth, kFaceCardHeight, false);

  // The card toolbar's own buttons: grid colour, label colour, card parameters (its reset
  // and strip colour are the background toolbar's Picture44 and Picture45, k.shell.menus).
  Control Picture46 = Placed(kCardToolbarLeft - 3 * kCardToolbarStep, kCardToolbarTop, 300, 300, false);
  Control Picture47 = Placed(kCardToolbarLeft - 4 * kCardToolbarStep, kCardToolbarTop, 300, 300, false);
  Control Picture53 = Placed(kCardToolbarLeft, kCardToolbarTop, 300, 300, false);

  // The card-parameters panel Params3 and the "Oui" choice of its three option pairs.
  Control Params3 = Placed(8000, 140, 4000, 2200, false);
  bool Option10Yes = true;  // ShowProgramPicture
  bool Option11Yes = true;  // CardLabelsOnCalculator
  bool Option12Yes = true;  // ShowCardPicture
  bool Frame14Visible = true;
  int Frame15Top = 1320;
};

}  // namespace korva
