/*
 * Runs the colour page of the settings and the small colour tools over the parameters panel.
 * FillColourPage copies the colours and the digit set in use into the page's state, the swatch and
 * digit-set handlers change that state, and ApplyColourPage writes it back to the face and to the
 * configured copies. The page's edits therefore stay off the face until they are applied, and
 * filling has to come before applying. The panel tools have no such stage: a colour chosen there
 * goes straight into the help text control and the theme hook is called at once.
 */
#include "config/panel_colours.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr std::string_view kMark = " (*)";
constexpr int kHintLanguageLine = 146;
// The tools over the open parameters panel, and the rule that the panel is open.
constexpr int kOpenPanelMaxLeft = 6500;
constexpr int kToolsFromPanelLeft = 4000;
constexpr int kToolSpacing = 300;
constexpr std::uint32_t kClassicPanelBack = 4210752;  // red, green and blue 64
constexpr std::uint32_t kClassicPanelText = 16777215;  // white

// Each swatch's face colour, its configured copy and the default of its key, by Swatch.
struct SwatchColours {
  // Pointers to members, so one table row can serve both for reading and for writing the colour in
  // whichever SkinsState is passed.
  std::uint32_t SkinsState::*face;
  std::uint32_t SkinsState::*configured;
  std::uint32_t reset;
};
constexpr std::array<SwatchColours, kSwatchCount> kSwatchColours{{
    {&SkinsState::KeyFrameColour, &SkinsState::IniKeyFrameColour, kBuiltInKeyFrameColour},
    {&SkinsState::UserKeyLabelColour, &SkinsState::IniUserKeyLabelColour, kBuiltInUserKeyLabelColour},
    {&SkinsState::IndicatorColour, &SkinsState::IniIndicatorColour, kBuiltInIndicatorColour},
    {&SkinsState::KeyCodeColour, &SkinsState::IniKeyCodeColour, kBuiltInKeyCodeColour},
}};

// The enumerator's value is the row index and nothing checks its range, so the table rows must
// keep the order of Swatch, and a new swatch needs its row at the matching place.
const SwatchColours& ColoursOf(Swatch swatch) { return kSwatchColours[static_cast<std::size_t>(swatch)]; }
std::uint32_t& FaceColour(Korva& k, Swatch swatch) { return k.skins.*ColoursOf(swatch).face; }
std::uint32_t& ConfiguredColour(Korva& k, Swatch swatch) { return k.skins.*ColoursOf(swatch).configured; }

constexpr std::array<Swatch, kSwatchCount> kSwatches{Swatch::KeyFrame, Swatch::UserKeyLabel, Swatch::Indicator,
                                                     Swatch::KeyCode};

std::uint32_t& SwatchOf(Korva& k, Swatch swatch) {
  return k.config.colourPage.Swatches[static_cast<std::size_t>(swatch)];
}

// True as well for a text that is the mark alone; stripping it then leaves an empty name, which
// InsideFolder refuses.
bool EndsWithMark(std::string_view text) {
  return text.size() >= kMark.size() && text.substr(text.size() - kMark.size()) == kMark;
}

// A set name that stays inside the Fonts folder (the list is editable).
bool InsideFolder(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string FontsFolderOf(const Korva& k) { return k.config.ResourceFolders[kFonts]; }

const char* BuiltInLetter(DigitSetOption option) {
  switch (option) {
    case DigitSetOption::Green: return "V";
    case DigitSetOption::Grey: return "G";
    default: return "R";
  }
}

// Aper(0..5) from <folder>/<prefix><n><extension>; a picture that is missing leaves its
// preview empty. The pictures of the archive are asked for first.
void ShowPreviews(Korva& k, const std::string& folder, const std::string& prefix, const std::string& extension,
                  bool packaged = false) {
  auto& previews = k.config.colourPage.Previews;
  for (int n = 0; n < kDigitPreviewCount; ++n) {
    const std::string name = prefix + std::to_string(n) + extension;
    if (packaged) ExtractPackagedResources(k, name);
    previews[static_cast<std::size_t>(n)] = ExistingFilePath(folder + "/" + name);
  }
}

// The letter and "D" make the prefix, so Green asks for VD0.BMP, VD1.BMP and so on in the
// temporary folder.
void ShowBuiltInPreviews(Korva& k, DigitSetOption option) {
  ShowPreviews(k, k.config.TempFolder, std::string(BuiltInLetter(option)) + "D", ".BMP", true);
}

// The sub-folders of the Fonts folder, sorted by name as a list box sorts (letter case
// aside); none when the folder cannot be listed.
std::vector<std::string> CustomSetFolders(const Korva& k) {
  std::vector<std::string> names;
  const std::string fonts = FontsFolderOf(k);
  if (fonts.empty()) return names;
  std::error_code ec;
  // The error-code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // names found so far are returned.
  for (auto it = std::filesystem::directory_iterator(fonts, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    // A separate code for each entry, so one that cannot be examined is left out without ending
    // the walk.
    std::error_code entryEc;
    if (it->is_directory(entryEc)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperAscii(a);
    const std::string ub = UpperAscii(b);
    // Names that differ only in letter case compare by their bytes, which keeps the order fixed:
    // "ABC" comes before "abc".
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

void ShowPanelColours(Korva& k) {
  CallHook(k.hooks.ApplyThemePanelColours, k);
}

// The member pointer picks the text or the background colour. A cancelled dialog returns early,
// leaving the colour as it was and the tools still on show.
void ChoosePanelColour(Korva& k, std::uint32_t Control::*colour) {
  Control& text = k.skins.TexteHlp;
  const std::optional<std::uint32_t> chosen = k.host.ChooseColour(text.*colour);
  if (!chosen) return;
  text.*colour = *chosen;
  ShowPanelColours(k);
  HidePanelColourTools(k);
}

}  // namespace

std::vector<std::string> CustomDigitSetItems(const Korva& k) {
  std::vector<std::string> items;
  const std::string fonts = FontsFolderOf(k);
  for (const std::string& name : CustomSetFolders(k)) {
    const bool transparent = FileExists(fonts + "/" + name + "/0.ico");
    // The mark belongs to the shown text, not to the folder name: folder "Thin" is listed as "Thin
    // (*)". Code that turns an item back into a set name has to strip it first.
    items.push_back(transparent ? name + std::string(kMark) : name);
  }
  return items;
}

std::uint32_t SwatchResetColour(Swatch swatch) { return ColoursOf(swatch).reset; }

void FillColourPage(Korva& k) {
  ColourPageState& p = k.config.colourPage;
  LedGlyphState& g = k.skins.glyphs;
  for (Swatch swatch : kSwatches) SwatchOf(k, swatch) = FaceColour(k, swatch);

  p.CustomSetItems.clear();
  p.HintEnabled = false;
  p.HintVisible = false;
  p.HintText = DigitSetHintText(k);
  p.CustomSetItems = CustomDigitSetItems(k);
  for (const std::string& item : p.CustomSetItems) {
    // One marked item is enough to let the hint appear when the list gets the focus.
    if (EndsWithMark(item)) p.HintEnabled = true;
  }
  g.IniDigitSetName = g.DigitSetName;
  p.CustomSetsShown = !p.CustomSetItems.empty();

  const std::string& name = g.DigitSetName;
  if (name == "Green") {
    SelectDigitSetOption(k, DigitSetOption::Green);
  } else if (name == "Grey") {
    // With no custom folder to list, a name that is none of the built-in ones also selects Red on
    // the page.
    SelectDigitSetOption(k, DigitSetOption::Grey);
  } else if (name == "Red" || !p.CustomSetsShown) {
    SelectDigitSetOption(k, DigitSetOption::Red);
  } else {
    SelectDigitSetOption(k, DigitSetOption::Custom);
    // The text must be set before the call below, which reads the set's name from it. Selecting
    // Custom has just emptied the previews, and that call fills them again.
    p.CustomSetText = name;
    CustomDigitSetChanged(k);
  }
}

void ApplyColourPage(Korva& k) {
  ColourPageState& p = k.config.colourPage;
  SkinsState& s = k.skins;
  LedGlyphState& g = s.glyphs;
  // Assigned from right to left: the page's swatch goes to the configured copy, then to the face
  // colour, so both end up equal.
  for (Swatch swatch : kSwatches) FaceColour(k, swatch) = ConfiguredColour(k, swatch) = SwatchOf(k, swatch);
  s.ColoursFromIni = true;
  s.carre.BorderColor = s.KeyFrameColour;
  s.LabelPrg2.ForeColor = s.UserKeyLabelColour;

  std::string custom = p.CustomSetText;
  // "Thin (*)" has 8 characters and the mark 4, so "Thin" is what gets stored as the set name.
  if (custom.size() > kMark.size() && EndsWithMark(custom)) custom.resize(custom.size() - kMark.size());
  std::string chosen;
  switch (p.Option) {
    case DigitSetOption::Red: chosen = "Red"; break;
    case DigitSetOption::Green: chosen = "Green"; break;
    case DigitSetOption::Grey: chosen = "Grey"; break;
    case DigitSetOption::Custom: chosen = custom; break;
  }
  // Both names change together, and only when the choice differs from the set in use.
  if (chosen != g.DigitSetName) g.DigitSetName = g.IniDigitSetName = chosen;

  // The loader reloads the glyphs only when the name changed; a set it cannot load turns
  // both names back to Red, and that is what the panel's write then keeps.
  CallHook(k.hooks.ApplyIndicatorColours, k);
}

// Changes the page's swatch only; a cancelled dialog leaves it alone.
void ChooseSwatchColour(Korva& k, Swatch swatch) {
  std::uint32_t& colour = SwatchOf(k, swatch);
  if (const std::optional<std::uint32_t> chosen = k.host.ChooseColour(colour)) colour = *chosen;
}

void ResetSwatch(Korva& k, Swatch swatch) { SwatchOf(k, swatch) = SwatchResetColour(swatch); }

// A built-in set clears the custom name and shows its own pictures. Custom keeps the name and only
// empties the previews, so the caller follows up with CustomDigitSetChanged to fill them.
void SelectDigitSetOption(Korva& k, DigitSetOption option) {
  ColourPageState& p = k.config.colourPage;
  p.Option = option;
  if (option == DigitSetOption::Custom) {
    p.Previews.fill(std::string());
    return;
  }
  p.CustomSetText.clear();
  ShowBuiltInPreviews(k, option);
}

void CustomDigitSetClicked(Korva& k) {
  SelectDigitSetOption(k, DigitSetOption::Custom);
  CustomDigitSetChanged(k);
}

void CustomDigitSetChanged(Korva& k) {
  ColourPageState& p = k.config.colourPage;
  std::string name = p.CustomSetText;
  if (EndsWithMark(name)) name.resize(name.size() - kMark.size());
  const std::string folder = FontsFolderOf(k) + "/" + name;
  // The name is checked before the disk is touched, since the list accepts typed text such as
  // "../x". Bitmaps win when a folder holds both D0.bmp and D0.ico.
  if (InsideFolder(name) && FileExists(folder + "/D0.bmp")) {
    ShowPreviews(k, folder, "D", ".bmp");
    p.HintVisible = false;
  } else if (InsideFolder(name) && FileExists(folder + "/D0.ico")) {
    ShowPreviews(k, folder, "D", ".ico");
    // The mark was stripped above, so adding it here leaves exactly one, whether the text was
    // picked from the list or typed without it.
    p.CustomSetText = name + std::string(kMark);
    p.HintVisible = true;
  } else {
    // Only the pictures fall back to the red set; the chosen option and the text stay as they are.
    ShowBuiltInPreviews(k, DigitSetOption::Red);
  }
}

void CustomDigitSetFocus(Korva& k, bool focused) {
  ColourPageState& p = k.config.colourPage;
  p.CustomSetFocused = focused;
  if (focused) {
    if (p.HintEnabled) p.HintVisible = true;
  } else {
    // Once the focus has gone, the hint stays only for a set whose own text carries the mark.
    p.HintVisible = EndsWithMark(p.CustomSetText);
  }
}

std::string DigitSetHintText(Korva& k) {
  return "(*) " + LanguageLineOr(k, kHintLanguageLine, "chiffres sur fond transparent");
}

// Reacts only to the left button while the panel is open. With the panel at 2000 the tools start
// at 2000 + 4000 = 6000.
void ParametersPanelMouseDown(Korva& k, int button) {
  const int left = k.skins.Panneau.Left;
  if (button != kLeftButton || left > kOpenPanelMaxLeft) return;
  const int top = k.shell.ScreenHeightMode == ScreenHeight::H600 ? 1300 : 1700;
  TogglePanelColourTools(k, left + kToolsFromPanelLeft, top);
}

// The tools are placed on each call, even one that hides them. From 6000 they stand at 6000, 6300
// and 6600.
void TogglePanelColourTools(Korva& k, int left, int top) {
  PanelColourTools& t = k.config.colourTools;
  int place = left;
  for (Control* c : {&t.Picture41, &t.Picture42, &t.Picture43}) {
    c->Left = place;
    c->Top = top;
    place += kToolSpacing;
  }
  // The first tool stands for all three, which holds because they are shown and hidden together.
  if (t.Picture41.Visible) {
    HidePanelColourTools(k);
    return;
  }
  for (Control* c : {&t.Picture41, &t.Picture42, &t.Picture43}) c->Visible = true;
  k.changes.Touch(View::Panels);
}

void HidePanelColourTools(Korva& k) {
  PanelColourTools& t = k.config.colourTools;
  for (Control* c : {&t.Picture41, &t.Picture42, &t.Picture43}) c->Visible = false;
  k.changes.Touch(View::Panels);
}

void ChoosePanelTextColour(Korva& k) { ChoosePanelColour(k, &Control::ForeColor); }

void ChoosePanelBackColour(Korva& k) { ChoosePanelColour(k, &Control::BackColor); }

void ResetPanelColours(Korva& k) {
  k.skins.TexteHlp.BackColor = kClassicPanelBack;
  k.skins.TexteHlp.ForeColor = kClassicPanelText;
  ShowPanelColours(k);
  // Called only on a reset, after the theme hook; choosing a single colour does not call it.
  CallHook(k.hooks.LayoutCardReaderSlot, k);
  HidePanelColourTools(k);
}

}  // namespace korva
