// The choosers of the outside programs that edit a program's documentation, and the browser
// menu of its page:
// - Programs, a one-line window opened by a right click on the documentation edit button
//   Picture51, chooses either the help generator ([Programmes] HLPgen) that edits the
//   program's help file, or the image editor of the program's picture type ([Programmes]
//   PNGEditor, JPGEditor, GIFEditor).
// - MenuBrw, popped up by a right click on the page button Picture54, chooses where the
//   program's page opens ([Parametres] Browser: "Externe" the desktop's browser, "Interne"
//   the window's own view).
// Every choice is written at once.
//
// ToolChoice is Programs' model: the window shows it and forwards the user's actions here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config/text_editor.h"

namespace korva {

class Korva;

// Programs as it is shown.
struct ToolChoice {
  // TypImg: "HLP" for the help generator, else the picture's type in capitals.
  std::string type;
  // ImgFic: the program that is to edit it.
  std::string path;
};

// The [Programmes] key of a choice: "HLPgen" for the help generator, else the type followed
// by "Editor" ("PNGEditor").
std::string ToolSettingKey(const ToolChoice& choice);

// What Programs shows, or nullopt when it does not open.
// Help generator (helpGenerator): the current program's help file must exist; the path is
// [Programmes] HLPgen trimmed, else <program folder>/Morlith, and kDefaultTextEditor when
// no file is there.
// Image editor: the program's picture, .png, else .jpg, else .gif, the first that exists;
// the path is the type's key trimmed, else kDefaultImageEditor.
std::optional<ToolChoice> ToolChoiceFor(Korva& k, bool helpGenerator);
// Programs opens: the mode is the help generator when OpenChildForm asks for it, and
// OpenChildForm is cleared (the window is not one the tray hides and brings back).
std::optional<ToolChoice> OpenToolChoice(Korva& k);
// Chem: the open dialog on the current path, programs only; the file chosen becomes the
// path, a cancel changes nothing. Pending events run afterwards.
void BrowseToolPath(Korva& k, ToolChoice& choice);
// OK, the window's only way out: the choice's key := the path shown, trimmed, changed or not.
void ConfirmToolChoice(Korva& k, const ToolChoice& choice);

// Picture51.MouseDown: a right press (kRightButton) while the program's documentation is
// loaded shows Programs. It chooses the help generator while the help text is what the
// documentation area shows (the text box visible; the page view, not built yet, counts as
// hidden), and the picture's editor otherwise; a program without that file opens nothing.
// Other buttons do nothing here.
void DocumentationEditButtonMouseDown(Korva& k, int button);

// MenuBrw as it pops up: the captions of items 0 "Navigateur" (a title), 2 "Externe" and 3
// "Interne" (the language's where it gave them), item 1 a separator, and the check marks.
struct BrowserMenu {
  std::array<std::string, 4> captions;
  bool externChecked = true;
  bool internChecked = false;
};
// The menu as it is now: the marks are those set by the last pop-up or choice.
BrowserMenu CurrentBrowserMenu(const Korva& k);
// Picture54.MouseDown: a right press marks "Interne" when [Parametres] Browser, trimmed, is
// "Interne", else "Externe", and asks the host to pop the menu up. Other buttons do nothing
// here.
void PageButtonMouseDown(Korva& k, int button);
// mnB.Click: 2 writes "Externe", 3 "Interne", at once, and moves the mark there; any other
// index (the title, the separator) does nothing.
void BrowserMenuClick(Korva& k, int index);

}  // namespace korva
