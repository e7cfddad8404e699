// The documentation area beside the calculator: the program card (label strip Etiq), the
// help text TexteHlp, the page view ImageHlp over it, the buttons that open and close them
// (help bubble Picture20, close Picture21, edit Picture51, PDF Picture52, page Picture54,
// picture Picture59), and the card view, where the title, the key labels and the card strip
// picture stand on the calculator face above the user keys.
//
// The area's state is in k.docs, k.skins (the label strip, the text and the labels) and
// k.shell.layout (Picture51); the views show it and forward clicks here.
#pragma once

#include <string>

namespace korva {

class Korva;

// Hides and empties the whole documentation; the edit button is offered on the empty
// area when a program file is current, the help generator exists and the user has not
// switched the offer off (SHIFT ALT G).
void ResetProgramDocPanel(Korva& k);

// Puts the title, the key labels and the card strip picture on the face (true) or takes
// them off (false), and lays the side area out for it: the tall layout (the text in the
// card's place) at height 680 with the labels on the face, else the card layout.
void ShowCardLabelsOnCalculator(Korva& k, bool show);

// The side area's layouts. The tall one puts the help text in the label strip's place (the
// strip off the window): the taller window with the labels on the face. The card one puts
// the strip at the top and the text, textHeight high, under it. Both put the close and edit
// buttons beside the text's top, the document buttons in their row under it and the page
// view over it.
void UseTallDocLayout(Korva& k);
void UseCardDocLayout(Korva& k, int textHeight);
// The help text's height in the card layout for the window's height (the taller window
// gives it the room the taller face adds).
int CardTextHeight(const Korva& k);

// The skin's display reaches down into the card's band: no card on the calculator.
bool NoRoomForCardOnFace(const Korva& k);

// ALT !: the labels move between the face and the program card. The setting
// CardLabelsOnCalculator is not changed.
void ToggleProgramCard(Korva& k);
// ALT R and Picture52.Click: the program's PDF document in the desktop's viewer.
void OpenPdfDocumentation(Korva& k);

// Picture20.Click: the help bubble opens and closes the card and the help text.
void HelpButtonClick(Korva& k);
// Picture21.Click: closes the documentation view (text, page view, their buttons); the
// card stays.
void CloseDocumentationView(Korva& k);

// The document buttons shown or hidden for the current program.
void TestPdfButton(Korva& k);
void TestPageButton(Korva& k);
// Shows the picture at once when the help text is hidden and blank.
void TestPictureButton(Korva& k);

// Picture59.Click: the program's picture in the page view, or back to the text.
void PictureButtonClick(Korva& k);
// Picture54, left click: the program's page, in the page view ([Parametres] Browser
// "Interne") or in the desktop's browser (anything else, stored as "Externe"); or back to
// the text while the page shows.
void PageButtonClick(Korva& k);
// Picture51.Click: the offer on an empty area writes a help file and opens it in the help
// generator; with the text on screen the generator opens the help file; with the page
// view on screen the picture editor opens the picture.
void DocumentationEditButtonClick(Korva& k);
// TexteHlp.MouseDown, left button: the panel tool row with the edit button shows, or hides
// when it shows.
void HelpTextMouseDown(Korva& k, int button);

// The help generator in force: [Programmes] HLPgen when not blank, else the generator in
// the program folder.
std::string HelpGeneratorPath(Korva& k);

// The panel colour tools, the card-parameters button and, while documentation is loaded,
// the edit button, hidden.
void HideDocumentationToolButtons(Korva& k);

}  // namespace korva
