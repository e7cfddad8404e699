// Opening, closing and confirming the parameters panel Panneau (its pages are filled and
// read by config/parameters_panel.h).
#pragma once

namespace korva {

class Korva;

// Korva.Bouton.Click: the panel's buttons, 0 Parameters and 1 About, in the wide window.
// Open, the panel slides shut and the pages' changes are dropped; closed, it opens on
// the parameters (refilled) or the About page and slides in. Nothing in learn mode.
void ParametersPanelButton(Korva& k, int index);

// ALT I: the parameters page, by the panel's button in the wide window or in place in a
// narrow one (always open and refilled in the calculator-only window). Nothing in learn
// mode.
void ToggleParametersPage(Korva& k);

// Korva.Picture23.Click: the OK of the three pages. The pages' values are applied at once
// and written to the settings in one write; when that write fails the user is told and
// the panel stays open with the values the user gave.
void ConfirmParametersPage(Korva& k);

}  // namespace korva
