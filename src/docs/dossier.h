// Dossier, the documentation window (ALT D): what kind of document to make of the current
// program (the classic or the enhanced text report, or the graphic program sheet), where it
// goes (one of the installed printers, or a text file), and the program's information that
// the program sheet prints (programmer, date, library, partitioning, PC-100C printer).
//
// This is the window's model, filled afresh at each opening: the dialog
// (docs/ui/dossier_window.h) shows it and hands every action here. The information comes
// from the program's .infos file when it has one, else from [Documentation] of the
// settings; the kind and the output chosen last are kept in the settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// The document kinds, as the settings store them ("0", "1", "2").
enum class DossierKind : int {
  Classic = 0,       // Option1(0): a text report framed with characters
  Enhanced = 1,      // Option1(1): the same with graphic frames, printer only
  ProgramSheet = 2,  // Option1(2): the graphic program sheet, printer only
};

// At most this many printers are offered; the text-file output always follows them.
inline constexpr int kMaxDossierPrinters = 19;
inline constexpr std::string_view kTextFileOutput = "Fichier Texte";

// The program's information, as the panel Picture2 shows and edits it.
struct ProgramInfo {
  std::string Programmer;    // Text1, "Programmeur"
  std::string Date;          // Text2, "Date"
  std::string Library;       // Text3, "Module"
  std::string Partitioning;  // Text4, "Partition"
  bool Pc100 = false;        // Check1, "PC100": the PC-100C printer is used
  bool operator==(const ProgramInfo&) const = default;
};

// The [Documentation] section of a .infos file's bytes: each value trimmed and cut to 255
// characters, empty when absent; "PC100" true when its first character, in capitals, is
// "O" or "Y". Bytes that are not an ini file give empty information.
ProgramInfo ParseProgramInfo(std::string_view bytes);

// The .infos file of the current program: its base name (the path up to the first "." of
// the file name, as for its register files) and ".infos" ("prog.t59" and "prog.ti5p" both
// give "prog.infos"), when that file exists (in any letter case); "" otherwise, and for a
// program without a file.
std::string ProgramInfoFilePath(const Korva& k);

// The window's texts: the language file's lines where it gives them, the built-in texts
// else.
struct DossierCaptions {
  std::string Titre = "Documentation";  // Titre and Titre2, the title bars
  std::string Label1 = "Imprimante :";  // the output panel's heading
  std::string Label6 = "Printer :";     // beside Check1
  std::string Command1 = "Imprime";     // the print button
  std::array<std::string, 3> Option1{"Version classique", "Version am\xC3\xA9lior\xC3\xA9" "e", "Program sheet"};
  std::string Label2 = "Programmer :";
  std::string Label3 = "Date :";
  std::string Label4 = "Library :";
  std::string Label5 = "Partitioning :";
  bool operator==(const DossierCaptions&) const = default;
};

// The theme's colours as the window takes them when it opens (0x00BBGGRR).
struct DossierColours {
  std::uint32_t Background = 0;  // the main window's background: the window and its captions
  std::uint32_t PanelFore = 0;   // the documentation text's fore colour
  std::uint32_t PanelBack = 0;   // and its back colour
};

// What the form chose, as the report and the program sheet take it.
struct DossierChoices {
  DossierKind Kind = DossierKind::Classic;
  // Every line goes to a text file (the last output choice is selected).
  bool TextFile = false;
  // The current printer: the installed printer that the last printer output chosen named;
  // choosing the text file leaves it as it was. "" when no printer was chosen.
  std::string Printer;
  // The information as it stands in the panel's boxes (typed, not necessarily confirmed).
  ProgramInfo Info;
  bool operator==(const DossierChoices&) const = default;
};

struct DossierForm {
  // The window's caption: the main menu's documentation item without its "[ALT D]" and a
  // final "...".
  std::string Caption;
  DossierCaptions Captions;
  DossierColours Colours;

  // The kind selected (Option1).
  DossierKind Kind = DossierKind::Classic;
  // Impr(1..OutputChoiceCount): the printers' device names, then "Fichier Texte".
  std::vector<std::string> Outputs;
  int OutputChoiceCount = 0;
  // The selected output, 1..OutputChoiceCount (shown bold); 0 for none.
  int SelectedOutput = 0;
  // The text-file choice is offered (the classic kind only).
  bool TextFileShown = true;
  // The information icon Image1 (the program-sheet kind only).
  bool InfoIconShown = false;
  // The information panel Picture2 is laid over the choices.
  bool InfoPanelShown = false;
  // The printer that the chosen output made current; "" while none was chosen.
  std::string CurrentPrinter;
  // Every printer the system listed, in its order (the choices offer the first 19).
  std::vector<std::string> InstalledPrinters;

  // The information panel's boxes, as typed.
  ProgramInfo Info;

  // Sizes in twips: the window, the output panel Imprimantes and the print button's top.
  int WindowHeight = 4100;
  int ImprimantesHeight = 0;
  int Command1Top = 2640;
};

// The top of output choice n inside Imprimantes, in twips.
constexpr int DossierOutputTop(int n) { return 300 * n + 240; }
// The window's place from the main window's top left corner, and its width, in twips.
inline constexpr int kDossierOffsetTop = 800;
inline constexpr int kDossierOffsetLeft = 5900;
inline constexpr int kDossierWidth = 6765;
// The top of Imprimantes inside the choices panel, in twips.
inline constexpr int kDossierImprimantesTop = 1200;

// Korva.ShowProgramDossier (ALT D, the main menu's item 10, the ALT menu's documentation
// item): outside learn mode, when user memory holds steps or a library-module program is
// current, selects the program area (the module program whenever one is current) and,
// when that area does not end at step 0, shows the window modally.
void ShowProgramDossier(Korva& k);

// Load: outputs from the host's printers, captions from the language file (a file that
// cannot be read keeps the built-in texts and the load goes on), the kind and the output
// chosen last, the program's information.
DossierForm OpenDossier(Korva& k);

// Option1(index) clicked: the text-file choice is offered with the classic kind only (a
// hidden choice that was selected gives way to output 1); the information icon with the
// program sheet only.
void ChooseDossierKind(DossierForm& form, DossierKind kind);
// Impr(n) clicked: n becomes the selected output (bold), and the first installed printer
// of that name the current printer. Numbers out of range change nothing.
void ChooseDossierOutput(DossierForm& form, int n);

// Image1 clicked: the information panel shows over the choices.
void ShowDossierInfoPanel(DossierForm& form);
// Cde_Valid: the panel's five values are written to the program's .infos file when it has
// one, else to [Documentation] of the settings; the panel hides.
void AcceptDossierInfo(Korva& k, DossierForm& form);
// Cde_Annul: the panel hides; nothing is written.
void CancelDossierInfo(DossierForm& form);

// What the form has chosen, for the report.
DossierChoices DossierChoicesOf(const DossierForm& form);
// Command1 ("Imprime"): the report of the choices (the program sheet for that kind). The
// window closes afterwards (CloseDossier).
void PrintDossier(Korva& k, const DossierForm& form);
// The report itself: its sections, the printer or the text file, the page frames.
void RunDocumentationReport(Korva& k, const DossierChoices& choices);

// Unload (a close icon, Esc, after the print button): the kind and the output number are
// kept in the settings for the next opening, and the tray no longer has a window to hide.
void CloseDossier(Korva& k, const DossierForm& form);

}  // namespace korva
