// The program card's colours and its parameters: the card toolbar (grid Picture46, strip
// Picture45, labels Picture47, reset Picture44, parameters Picture53) over the label strip
// Etiq, the same reset and colour buttons on the background toolbar for the window's
// background colour, and the card-parameters panel Params3 with its three choices.
#pragma once

namespace korva {

class Korva;

// Etiq.MouseDown and LabelPrg.MouseDown, left button: the card toolbar shows, or hides
// when it shows.
void CardMouseDown(Korva& k, int button);
// ImgCard.Click: the card-parameters button alone shows, or hides when it shows.
void CardPictureClick(Korva& k);
// The card toolbar is open (Picture44 stands anywhere but the background toolbar's place).
bool CardToolbarOpen(const Korva& k);
void HideCardToolbar(Korva& k);

// Picture46 and Picture47: the grid and the label colour, chosen in the colour dialog.
void ChooseCardGridColour(Korva& k);
void ChooseCardLabelColour(Korva& k);
// Picture45: the strip colour on the card toolbar, the window background colour on the
// background toolbar. Each writes its [Apparence] key at once.
void ChooseCardOrBackgroundColour(Korva& k);
// Picture44: the classic card colours, or the classic background without its wallpaper.
void ResetCardOrBackgroundColour(Korva& k);

// Picture53.Click: the card-parameters panel opens on the settings in force.
void OpenCardParameters(Korva& k);
// Option10, Option11, Option12: index 0 "Oui", 1 "Non".
void SelectCardOption(Korva& k, int pair, int index);
// Picture55.Click (OK): the three choices become the settings, at once in [Carte]; the
// documentation is loaded again and the labels go where the choice says.
void ConfirmCardParameters(Korva& k);
// Picture58.Click (Cancel): nothing changes.
void CancelCardParameters(Korva& k);

}  // namespace korva
