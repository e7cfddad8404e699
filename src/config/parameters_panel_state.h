// The parameters panel's pages as the window shows them: what the user may change before
// the OK reads it back (config/parameters_panel.h).
#pragma once

#include <string>
#include <vector>

namespace korva {

// The page shown inside the panel: none while it is closed, the About page or one of the
// three parameter pages.
enum class ParametersPage : unsigned char { None, About, Page1, Page2, Page3 };

// One control of the pages per member, named as the window names it. A yes/no pair holds
// true while its "yes" option is selected.
struct ParametersPanelPages {
  ParametersPage Shown = ParametersPage::None;
  // The two buttons of the closed panel: Parameters (0) and About (1).
  bool Bouton0Visible = true;
  bool Bouton1Visible = true;

  // Page 1.
  std::string Text5;                       // the pause, ms
  std::vector<std::string> Combo1Items;    // plotter line widths "1".."20"
  std::string Combo1;
  std::string Combo2;                      // the language code (items: config LanguageCodes)
  bool OptMaj = false;                     // ask to reload after an outside edit
  bool OptLst = false;                     // cutting the paper erases the print file
  bool OptCom = false;                     // comments in the listing
  bool OptAcc = false;                     // module programs' code visible
  bool OptEtd = false;                     // extended learn mode
  bool Opt17 = false;                      // OP 17 automatic
  bool OptReg = false;                     // the card reader offers "with the data"
  std::string Lang18;                      // the print-file question, with the file's extension

  // Page 2.
  bool Check2 = false;                     // load the last program at start
  bool SkAper = false;                     // preview skins
  bool SkAperVisible = true;
  std::vector<std::string> Combo5Items;    // "" (built-in look), then the skins
  std::string Combo5;
  std::vector<std::string> Combo4Items;    // "600", "680"
  std::string Combo4;
  std::vector<std::string> Combo7Items;    // "AOS", "RPN"
  std::string Combo7;
  bool ModAuto = false;                    // choose the skin by the entry mode
  bool LabAuto = false;                    // card labels on the calculator
  int VScroll1 = 90;                       // 100 - slide speed
  std::string Label5;                      // the slide speed shown
};

}  // namespace korva
