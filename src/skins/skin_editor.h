// The skin parameters editor (the form Parmsk): one skin's settings file <skin>.ini and its
// keyboard cover's list of inoperative keys, shown over pictures of the skin and edited.
//
// SkinEditor is the window's model: the window (skins/ui/skin_editor_window.h) paints it and
// hands every action here. The controls are the only state; nothing is written before OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ini_file.h"
#include "config/panel_colours_state.h"
#include "skins/skins_state.h"

namespace korva {

class Korva;

// The window's size in twips, and the pages' top.
inline constexpr int kSkinEditorWidth = 5770;
inline constexpr int kSkinEditorHeight = 7700;
inline constexpr int kSkinEditorPageTop = 600;

// The places a preview stands for "as the loader puts it when the file names none".
inline constexpr int kReaderPreviewLeft = 5390;
inline constexpr int kReaderPreviewTop = 1550;
inline constexpr int kHelpPreviewLeft = 5140;
inline constexpr int kHelpPreviewTop = 2090;
// The background shape of page 3, whose colour the reader outline sets itself against.
inline constexpr std::uint32_t kReaderPageColour = 16761024;
inline constexpr const char* kTexasInstruments = "Texas Instruments";

// The cover's check boxes Check4(column x 10 + row).
inline constexpr int kCoverBoxCount = 50;
inline constexpr std::array<int, kKeyColumns> kCoverBoxLefts{1645, 2230, 2815, 3400, 3970};
inline constexpr std::array<int, kKeyRows> kCoverBoxTops{1045, 1500, 1955, 2410, 2865, 3320, 3775, 4220, 4670};

// A scroll bar: its value and range.
struct ScrollValue {
  int Value = 0;
  int Min = 0;
  int Max = 32767;

  bool operator==(const ScrollValue&) const = default;
};

// The captions the language file may give (built-in texts here).
struct SkinEditorCaptions {
  std::string frameColour = "Couleur contour touches :";    // Lang(34), line 66
  std::string labelColour = "Couleur labels fonctions :";   // Lang(35), line 67
  std::string indicatorColour = "Couleur des indicateurs :";  // Lang(39), line 69
  std::string digitColour = "Couleur afficheur :";          // Lang(40), line 70
  std::string keyCodeColour = "Couleur des codes des touches :";  // Lang(41), line 71
  std::string frame = " Cadre ";                            // Frame1, line 104
  std::string visible = "Visible :";                        // Lang(1), line 105
  std::string thickness = "Epaisseur :";                    // Lang(2), line 106
  std::string positionColon = "Position :";                 // Lang(4), Lang(8), line 107
  std::string position = "Position";                        // Lang(5)
  std::string dimension = "Dimension";                      // Lang(6), line 108
  std::string dimensionColon = "Dimension :";               // Lang(7)
  std::string labelsShown = "Labels visibles :";            // Lang(3), line 109
  std::string doubleLabels = "Labels fonctions actifs  :";  // Lang(9), line 114
  std::string cover = "Cache clavier";                      // Lang(10), line 115
  std::string coverKeys = "Touches désactivées";            // Lang(11), line 116
  std::string hint = "(*) Fond transparent";                // Lang(53), line 146
  std::string font = "Font...";                             // sk_mnu.mn_r(1), line 208
  std::string colour = "Color...";                          // sk_mnu.mn_r(3), line 209
  std::string mode = "Mode :";                              // Lang(52), never from the file

  bool operator==(const SkinEditorCaptions&) const = default;
};

struct SkinEditor {
  // The skin edited (the gallery's Combo6 text) and the gallery's two preview pictures.
  std::string skin;
  std::string upperPicture;  // Skins.ti58t: Picture6, Picture9
  std::string lowerPicture;  // Skins.ti58b: Picture1, Picture10
  std::string title;         // Lang(0): <skin>.ini
  int page = 1;              // Label2 "page / count"
  int pageCount = 3;
  SkinEditorCaptions captions;
  std::uint32_t panelBackColour = 4210752;
  std::uint32_t panelForeColour = 16777215;

  // Page 1.
  std::string mode = "AOS";  // Combo7
  std::uint32_t indicatorColour = kBuiltInIndicatorColour;  // Picture37 (Couleur3)
  std::uint32_t keyCodeColour = kBuiltInKeyCodeColour;      // Picture38 (Couleur4)
  std::uint32_t frameColour = kBuiltInKeyFrameColour;       // Picture24 (Couleur1)
  FaceControl carrebase = skins_design::KeyFrame();         // the frame on Picture1
  ScrollValue chtop{480, 0, 1000}, chleft{600, 0, 32767}, chheight{435, 0, 1000}, chwidth{645, 0, 32767};
  bool doubleLabels = false;  // Check3

  // Page 2: the display preview on Picture6 and its controls.
  std::array<FaceControl, 14> D{};  // D(3)..D(13) used
  FaceControl IndicEXE = Placed<FaceControl>(340, 540, 330, 600);
  FaceControl Indicateur1 = Placed<FaceControl>(950, 1205, 1600, 240, true, "2nd     INV");
  std::array<FaceControl, 14> LblAffich{};  // LblAffich(4)..LblAffich(13) used
  std::array<FaceControl, 11> Lab{};        // program label previews
  ScrollValue chaff{420, 0, 2550}, chaff2{340, 10, 5000}, chaff3{720, 0, 720};
  ScrollValue chaff4{0, -120, 300}, chaff5{0, -90, 300};
  bool indicatorPopup = false;  // Picture15
  bool columnsPopup = false;    // Picture17
  std::uint32_t labelColour = kBuiltInUserKeyLabelColour;  // Picture31 (Couleur2)
  bool labelsShown = true;  // Check2
  // The digit set: option Diod(0..3), the custom sets' list Combo8 and the hint Lang(53).
  DigitSetOption digitOption = DigitSetOption::Red;
  std::string customSetText;
  std::vector<std::string> customSetItems;
  bool hintEnabled = false;
  bool hintVisible = false;

  // Page 3: the reader preview carte2 and the help icon preview Picture20 with its pop-up.
  FaceControl carte2 = Placed<FaceControl>(kReaderPreviewLeft, kReaderPreviewTop, 300, 1425);
  FaceControl Picture20 = skins_design::PixelBox(Placed<FaceControl>(kHelpPreviewLeft, kHelpPreviewTop, 360, 360));
  bool helpPopup = false;  // Picture19
  ScrollValue chcarte{kReaderPreviewLeft, 10, 5390}, chcarte2{kReaderPreviewTop, 500, 2900};
  ScrollValue chHelp{kHelpPreviewLeft, 4600, 5390}, chHelp2{kHelpPreviewTop, 360, 3440};
  std::uint32_t readerColour = 0;  // fore colour of carte2; Picture11 and Label1's back follow
  bool coulAuto = false;
  std::string readerText = kTexasInstruments;  // Text1
  // Label1: the reader text's font (caption = font name), style, size and colour.
  FaceControl Label1 = skins_design::Font(Placed<FaceControl>(0, 0, 2500, 420, true, "Times New Roman"), 16);

  // Page 4: the keyboard cover and its boxes (checked: the key works).
  std::string coverPicture;
  std::string coverIni;
  std::array<bool, kCoverBoxCount> Check4 = [] {
    std::array<bool, kCoverBoxCount> all{};
    all.fill(true);
    return all;
  }();

  // What the last OK said when it could not write; the editor stays open with the values.
  std::string writeError;
  bool closed = false;
  // Bumped by every change the window shows.
  int changes = 0;

  bool operator==(const SkinEditor&) const = default;
};

// The skin parameters editor on `skin` over the gallery, modal; returns when it is closed.
void ShowSkinEditor(Korva& k, const std::string& skin, const std::string& upperPicture,
                     const std::string& lowerPicture);

// Load: the model as the window opens (colours, captions, pages, cover, custom sets) and the
// skin's settings read into it.
SkinEditor OpenSkinEditor(Korva& k, const std::string& skin, const std::string& upperPicture = {},
                          const std::string& lowerPicture = {});
// <Skins>/<skin>.ini of the edited skin; empty when the name would leave the folder.
std::string SkinEditorIniPath(Korva& k, const SkinEditor& e);
// Chg_Couleurs and Chg_Langue.
void SkinEditorColours(Korva& k, SkinEditor& e);
void SkinEditorCaptionsFromLanguage(Korva& k, SkinEditor& e);
// Load_Ini: every key of the settings file given to its control; a missing file changes
// nothing.
void LoadSkinEditorIni(Korva& k, SkinEditor& e);
// Every key of the settings file as OK writes it, in the file's order.
std::vector<IniWrite> SkinEditorIniWrites(Korva& k, const SkinEditor& e);
// The cover's [Cadre] Inoperant: the unchecked keys' codes, each followed by ",".
std::string SkinEditorInoperantText(const SkinEditor& e);
// Cde_Valid: writes every key, the cover's list, and puts the settings on the face when the
// skin is the one shown. A write that fails is reported and the editor stays open.
void ConfirmSkinEditor(Korva& k, SkinEditor& e);
// Cde_Annul, Picture50 and Escape: closed, nothing written.
void CancelSkinEditor(SkinEditor& e);
// Picture4: the settings file read again over pages 1 to 3 (the cover's boxes stay).
void ReloadSkinEditor(Korva& k, SkinEditor& e);
// ParmAutre(0) and ParmAutre(1).
void PreviousSkinEditorPage(SkinEditor& e);
void NextSkinEditorPage(SkinEditor& e);
// The keys the form sees first: Escape (27) closes. True when taken.
bool SkinEditorKey(SkinEditor& e, int keyCode);

// Masque_Deplace: the three adjustment pop-ups hidden. The clicks that open them.
void HideSkinEditorPopups(SkinEditor& e);
void ToggleIndicatorPopup(SkinEditor& e);
void ToggleColumnsPopup(SkinEditor& e);
void ToggleHelpPopup(SkinEditor& e);

// Page 1.
enum class EditorSwatch { KeyFrame, UserKeyLabel, Indicator, KeyCode, Reader };
// A swatch's colour dialog (cancel: no change) and its reset; the previews follow.
void ChooseSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch);
void ResetSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch);
void SetSkinEditorColour(Korva& k, SkinEditor& e, EditorSwatch swatch, std::uint32_t colour);
void SetFrameVisible(SkinEditor& e, bool visible);
void SetFrameTop(SkinEditor& e, int v);
void SetFrameLeft(SkinEditor& e, int v);
void SetFrameHeight(SkinEditor& e, int v);
void SetFrameWidth(SkinEditor& e, int v);
void SetFrameThickness(SkinEditor& e, int v);
void ResetFramePosition(SkinEditor& e);
void ResetFrameSize(SkinEditor& e);
void SetDoubleLabels(SkinEditor& e, bool on);
void SetSkinEditorMode(SkinEditor& e, const std::string& mode);

// Page 2: the display preview.
void SetDigitTop(SkinEditor& e, int v);        // chaff
void SetIndicatorLeft(SkinEditor& e, int v);   // chaff2
void SetDigitHeight(SkinEditor& e, int v);     // chaff3
void SetIndicatorOffset(SkinEditor& e, int v); // chaff4
void SetColumnsOffset(SkinEditor& e, int v);   // chaff5
void ResetDisplayPosition(SkinEditor& e);      // Picture5
void ResetDigitSize(SkinEditor& e);            // Picture7
// Change_Posit and Bouge_Indic.
void KeepIndicatorInRange(SkinEditor& e);
void PlaceIndicatorRows(SkinEditor& e);
void SetLabelsShown(SkinEditor& e, bool shown);
// The digit set: Diod(0..3), Combo8 Click, Change and focus.
void SelectEditorDigitSet(Korva& k, SkinEditor& e, DigitSetOption option);
void EditorCustomSetClicked(Korva& k, SkinEditor& e, const std::string& text);
void EditorCustomSetChanged(Korva& k, SkinEditor& e);
void EditorCustomSetFocus(SkinEditor& e, bool focused);

// Page 3: the reader and help icon previews.
// CoulCarte: the reader preview (the skin's reader picture, or its outline) and the help
// icon in the colour.
void DrawReaderPreview(Korva& k, SkinEditor& e, std::uint32_t colour);
void SetReaderLeft(SkinEditor& e, int v);
void SetReaderTop(SkinEditor& e, int v);
void ResetReaderPosition(SkinEditor& e);
void SetReaderText(SkinEditor& e, const std::string& text);
void ResetReaderText(SkinEditor& e);
void ResetReaderFont(SkinEditor& e);
void SetCoulAuto(SkinEditor& e, bool on);
// mn_r(1) "Font..." and mn_r(3) "Color...": the font dialog (a new host call) and the colour
// dialog on the sample; cancel leaves it as it was.
void ChooseReaderFont(Korva& k, SkinEditor& e);
void ChooseReaderTextColour(Korva& k, SkinEditor& e);
void SetHelpLeft(SkinEditor& e, int v);
void SetHelpTop(SkinEditor& e, int v);
void ResetHelpPosition(SkinEditor& e);

// Page 4.
void SetCoverKey(SkinEditor& e, int index, bool operable);

}  // namespace korva
