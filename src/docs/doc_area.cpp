/*
 * Controls the documentation area: the help text, the page view laid over it, the buttons around
 * them, and whether the card's labels stand on the strip or on the calculator's face. Clicks
 * mostly go through LoadProgramHelpAndLabels, then a layout, then the Test functions, which offer
 * a button where a companion file exists. Those functions read whether the text or the page view
 * is visible, so visibility must be settled before they run. ResetProgramDocPanel and
 * CloseDocumentationView lead back to an empty area; the first also forgets the loaded help. The
 * icons on Picture54 and Picture59 are state as well, telling a click whether to open something or
 * return to the text.
 */
#include "docs/doc_area.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/panel_colours.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "config/text_editor.h"
#include "core/korva.h"
#include "docs/card_colours.h"
#include "docs/companion_files.h"
#include "skins/card_reader.h"

namespace korva {
namespace {

// The order is the preference: with both a png and a gif beside the program, the png is used.
// EditPicture relies on each kind being three letters long.
constexpr std::array<std::string_view, 3> kPictureKinds = {"png", "jpg", "gif"};

void Touch(Korva& k) {
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
}

bool Tall(const Korva& k) { return k.shell.ScreenHeightMode == ScreenHeight::H680; }

bool HelpTextBlank(const Korva& k) { return Trim(k.docs.HelpText).empty(); }

// The companion file of a kind when it exists, else "".
std::string Existing(const Korva& k, std::string_view kind) {
  const std::string path = FindProgramDocFile(k, kind);
  return !path.empty() && FileExists(path) ? path : std::string();
}

std::string FirstPicture(const Korva& k) {
  for (std::string_view kind : kPictureKinds) {
    std::string path = Existing(k, kind);
    if (!path.empty()) return path;
  }
  return {};
}

// The help generator, else the text editor in force (the generator is an outside
// program the user installs; a text editor always edits a help file).
std::string GeneratorOrEditor(Korva& k) {
  const std::string generator = HelpGeneratorPath(k);
  return FileExists(generator) ? generator : TextEditorInForce(k);
}

bool PageViewShown(const Korva& k) { return k.docs.ImageHlp.Visible; }

void PlaceButtonRow(Korva& k, Control& button) {
  const FaceControl& text = k.skins.TexteHlp;
  // The row stands 340 above the text's lower edge: a text with Top 1000 and Height 2000 puts the
  // button at 2660.
  button.Top = text.Top + text.Height - 340;
}

void SetDocTops(Korva& k, int textTop, int buttonsTop) {
  k.skins.TexteHlp.Top = textTop;
  k.docs.Picture21.Top = buttonsTop;
  k.shell.layout.Picture51.Top = buttonsTop;
}

// The document buttons in their row under the text, the page view over the text.
void FollowText(Korva& k) {
  // Callers set the text's Top and Height first, because everything here is derived from them.
  DocsState& d = k.docs;
  for (Control* button : {&d.Picture52, &d.Picture54, &d.Picture59}) PlaceButtonRow(k, *button);
  d.ImageHlp.Top = k.skins.TexteHlp.Top;
  d.ImageHlp.Height = k.skins.TexteHlp.Height;
}

void RecolourReader(Korva& k) { AutoColourCardReader(k); }

void FaceLabelsVisible(Korva& k, bool visible) {
  SkinsState& s = k.skins;
  s.LabelPrg2.Visible = visible;
  // A face label shows only if its counterpart on the card does: label 13 follows label 3, and
  // label 19 follows label 9.
  for (std::size_t i = 10; i < 20; ++i) s.LabelEti[i].Visible = visible && s.LabelEti[i - 10].Visible;
}

// The page view over the help text's rectangle, on a local file.
void ShowInPageView(Korva& k, const std::string& file) {
  DocsState& d = k.docs;
  const FaceControl& text = k.skins.TexteHlp;
  d.ImageHlp = Placed(text.Left, text.Top, text.Width, text.Height, true);
  d.ImageHlpFile = file;
}

void BackToText(Korva& k) {
  // TexteHlp is not touched: it was only covered by the page view, so hiding the view uncovers it
  // as it was.
  DocsState& d = k.docs;
  d.Picture59Icon = DocButtonIcon::Picture;
  d.Picture54Icon = DocButtonIcon::Page;
  k.shell.layout.Picture51.Visible = false;
  d.ImageHlp.Visible = false;
  d.ImageHlpFile.clear();
  Touch(k);
}

void StartOn(Korva& k, const std::string& program, const std::string& file) {
  if (!Trim(program).empty()) k.host.StartProgram(program, {file});
}

// "game.t59" gives "Game": the name's first letter in capitals, without point and type.
std::string TitleFromProgramFile(const std::string& path) {
  std::string name = FileNameFromPath(path);
  // The last four characters are cut whatever they are, so a name of four or fewer gives an empty
  // title. Only a to z are capitalised.
  name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// Serves the edit button when neither text nor page view shows: it creates a starter help file if
// there is none, opens it and loads the documentation again.
void EditOnEmptyArea(Korva& k) {
  const std::string help = FindProgramDocFile(k, "hlp");
  if (help.empty()) return;
  bool created = false;
  if (!FileExists(help)) {
    const std::string title = TitleFromProgramFile(k.shell.ProgramFilePath);
    // The two "#####" lines parse as rows of five empty labels, not as banners. For game.t59 the
    // title is "Game" and the text "Game...". `created` stays false for a file that already
    // existed, which protects it from the removal below.
    created = WriteFileWhole(help, TextFileBytes(title + "\r\n#####\r\n#####\r\n" + title + "...\r\n"));
  }
  const std::string generator = GeneratorOrEditor(k);
  k.shell.layout.Picture51.Visible = false;
  if (Trim(generator).empty()) {
    std::error_code ignored;
    // With no program to edit it, the starter file is taken away again, so the folder is left as
    // it was.
    if (created) std::filesystem::remove(help, ignored);
  } else {
    StartOn(k, generator, help);
  }
  LoadProgramHelpAndLabels(k);
  Touch(k);
}

void EditPicture(Korva& k) {
  const std::string picture = FirstPicture(k);
  if (picture.empty()) return;
  // The path ends in one of kPictureKinds, so its last three letters are the type and a png is
  // looked up under "EditorPNG".
  std::string type = UpperAscii(picture.substr(picture.size() - 3));
  const std::string key = "Editor" + type;
  std::string editor = Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", key));
  if (editor.empty()) editor = std::string(kDefaultImageEditor);
  if (!k.host.StartProgram(editor, {picture})) {
    editor = std::string(kDefaultImageEditor);
    if (!k.host.StartProgram(editor, {picture})) return;
  }
  // The editor that actually started is stored, so a configured one that failed is replaced by the
  // default. If neither starts, the setting stays as it was.
  WriteConfigValue(k, "Programmes", key, editor, GetConfigStore(k));
}

}  // namespace

std::string HelpGeneratorPath(Korva& k) {
  const std::string stored = Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", "HLPgen"));
  // The path is not tested for existence; callers do that.
  return stored.empty() ? JoinPath(k.config.env.ProgramFolder, kHelpGeneratorName) : stored;
}

void HideDocumentationToolButtons(Korva& k) {
  HidePanelColourTools(k);
  k.docs.Picture53.Visible = false;
  // Without loaded help, Picture51 may be the offer to create a help file made by
  // ResetProgramDocPanel, so it is kept.
  if (k.docs.ProgramHelpLoaded) k.shell.layout.Picture51.Visible = false;
  Touch(k);
}

// Empties the area and hides its controls, then decides whether to offer Picture51 for writing a
// new help file. It clears the captions itself, because ToggleProgramCard also calls it directly.
void ResetProgramDocPanel(Korva& k) {
  SkinsState& s = k.skins;
  DocsState& d = k.docs;
  s.Picture20.Visible = false;
  d.Picture21.Visible = false;
  HideDocumentationToolButtons(k);
  d.Picture52.Visible = d.Picture54.Visible = d.Picture59.Visible = false;
  s.TexteHlp.Visible = false;
  d.ImageHlp.Visible = false;
  d.ImageHlpFile.clear();
  s.Etiq.Visible = false;
  s.LabelPrg.Caption.clear();
  s.LabelPrg2.Caption.clear();
  for (FaceControl& label : s.LabelEti) label.Caption.clear();
  s.TexteHlp.Caption.clear();
  d.HelpText.clear();
  d.ProgramPicture.clear();
  d.CardStripPicture.clear();
  d.CardStripPictureVisible = false;
  d.ImgCard2.Visible = false;
  d.ProgramHelpLoaded = false;
  k.host.ProcessEvents();
  RecolourReader(k);

  Control& edit = k.shell.layout.Picture51;
  // Picture51 is offered only for a program with its own file, when the help generator exists and
  // Tag is not "N". Module programs and an empty path park it at kEditButtonParkedLeft.
  if (k.machine.run.InModuleProgram || Trim(k.shell.ProgramFilePath).empty()) {
    edit.Left = kEditButtonParkedLeft;
    edit.Visible = false;
  } else if (FileExists(HelpGeneratorPath(k)) && edit.Tag != "N") {
    edit.Left = kEditButtonOfferLeft;
    edit.Top = kTallDocButtonsTop;
    edit.Visible = true;
  } else {
    edit.Visible = false;
  }
  Touch(k);
}

int CardTextHeight(const Korva& k) { return Tall(k) ? kCardTextHeight680 : kCardTextHeight600; }

void UseTallDocLayout(Korva& k) {
  k.skins.Etiq.Top = kLabelStripOffWindowTop;
  SetDocTops(k, kTallTextTop, kTallDocButtonsTop);
  k.skins.TexteHlp.Height = kTallTextHeight;
  // This comes after the new Top and Height, which the buttons and the page view copy.
  FollowText(k);
  Touch(k);
}

void UseCardDocLayout(Korva& k, int textHeight) {
  k.skins.Etiq.Top = kLabelStripTop;
  SetDocTops(k, kDocTextTop, kDocButtonsTop);
  k.skins.TexteHlp.Height = textHeight;
  FollowText(k);
  Touch(k);
}

bool NoRoomForCardOnFace(const Korva& k) {
  const Control& digit = k.machine.display.D[0];
  // Touching is still room: a digit ending at 800 fits above a card picture at 800, but not above
  // one at 780.
  return digit.Top + digit.Height > k.docs.ImgCard2.Top;
}

void ShowCardLabelsOnCalculator(Korva& k, bool show) {
  SkinsState& s = k.skins;
  DocsState& d = k.docs;
  if (show) {
    // The face labels go first, because the test for the strip picture below reads
    // LabelEti[10].Visible.
    FaceLabelsVisible(k, true);
    if (Tall(k) && s.CardLabelsOnCalculator) {
      UseTallDocLayout(k);
    } else {
      // On the lower screen, or with the setting off, the strip keeps its place in the window and
      // shows only together with the help text.
      UseCardDocLayout(k, kCardTextHeight600);
      s.Etiq.Visible = s.TexteHlp.Visible;
    }
    const bool strip = !d.CardStripPicture.empty() && s.LabelEti[10].Visible && d.ShowCardPicture && d.ProgramHelpLoaded;
    d.CardStripPictureVisible = strip;
    d.ImgCard2.Visible = strip;
    if (strip) k.host.ProcessEvents();
    RecolourReader(k);
  } else {
    FaceLabelsVisible(k, false);
    d.CardStripPictureVisible = false;
    d.ImgCard2.Visible = false;
    // The card reader is coloured again after the strip picture's visibility has changed, as in
    // the other branch.
    RecolourReader(k);
    UseCardDocLayout(k, CardTextHeight(k));
    if (d.ProgramHelpLoaded) s.Etiq.Visible = true;
    Control& edit = k.shell.layout.Picture51;
    if (edit.Tag.empty() && !d.ProgramHelpLoaded) edit.Top = kTallDocButtonsTop;
  }
  Touch(k);
}

// Closes the view but keeps the loaded help, the captions and the strip, so the text can be shown
// again.
void CloseDocumentationView(Korva& k) {
  DocsState& d = k.docs;
  d.Picture21.Visible = false;
  HideDocumentationToolButtons(k);
  d.Picture52.Visible = d.Picture54.Visible = d.Picture59.Visible = false;
  k.skins.TexteHlp.Visible = false;
  d.ImageHlp.Visible = false;
  d.ImageHlpFile.clear();
  d.Picture54Icon = DocButtonIcon::Page;
  d.Picture59Icon = DocButtonIcon::Picture;
  Touch(k);
}

// Moves the card between face and strip. Ignored in LrnMode and when the face has no room; without
// a current program the panel is only reset.
void ToggleProgramCard(Korva& k) {
  if (k.keyboard.LrnMode || NoRoomForCardOnFace(k)) return;
  if (Trim(k.shell.ProgramFilePath).empty() && !k.machine.run.InModuleProgram) {
    ResetProgramDocPanel(k);
    return;
  }
  HideCardToolbar(k);
  HideDocumentationToolButtons(k);
  CallHook(k.hooks.CloseSidePanels, k, 1);
  LoadProgramHelpAndLabels(k);
  SkinsState& s = k.skins;
  // LabelPrg2 is asked too, because LabelEti[10] stays hidden on the face when card label 0 is
  // hidden.
  if (s.LabelEti[10].Visible || s.LabelPrg2.Visible) {
    ShowCardLabelsOnCalculator(k, false);
    if (!HelpTextBlank(k)) {
      s.TexteHlp.Visible = true;
      k.docs.Picture21.Visible = true;
      TestPdfButton(k);
      TestPageButton(k);
    }
    // With a blank help text nothing else was shown, and this call opens the program's picture
    // directly if there is one.
    TestPictureButton(k);
  } else {
    // The strip starts off the window; if ShowCardLabelsOnCalculator picks the card layout, it
    // brings the strip back to kLabelStripTop.
    s.Etiq.Top = kLabelStripOffWindowTop;
    CloseDocumentationView(k);
    ShowCardLabelsOnCalculator(k, true);
  }
  Touch(k);
}

void OpenPdfDocumentation(Korva& k) {
  if (k.keyboard.LrnMode) return;
  k.host.SetHourglassPointer(true);
  const std::string pdf = Existing(k, "pdf");
  if (!pdf.empty()) k.host.OpenDocument(pdf);
  k.host.SetHourglassPointer(false);
}

void HelpButtonClick(Korva& k) {
  if (k.keyboard.LrnMode) return;
  PlayEventSound(k, 0);
  SkinsState& s = k.skins;
  DocsState& d = k.docs;
  const bool viewShown = s.TexteHlp.Visible || PageViewShown(k);
  // Three situations follow: labels on the face of the tall window, where the text needs no strip;
  // strip already showing, where a click closes the view or else the strip; and neither, where the
  // strip and the text open together.
  if (s.LabelEti[10].Visible && Tall(k)) {
    if (viewShown) {
      CloseDocumentationView(k);
      HideDocumentationToolButtons(k);
      return;
    }
    if (d.ProgramHelpLoaded) {
      CallHook(k.hooks.CloseSidePanels, k, 1);
      LoadProgramHelpAndLabels(k);
      s.TexteHlp.Height = kTallTextHeight;
      SetDocTops(k, kTallTextTop, kTallDocButtonsTop);
      // Loading may have found the help file gone and emptied the text, so it is checked again
      // before the text is shown.
      if (!HelpTextBlank(k)) s.TexteHlp.Visible = d.Picture21.Visible = true;
    }
  } else if (s.Etiq.Visible) {
    if (viewShown) {
      CloseDocumentationView(k);
      HideDocumentationToolButtons(k);
    } else {
      HideCardToolbar(k);
      d.Picture52.Visible = d.Picture59.Visible = false;
      k.shell.menus.Picture48.Visible = false;
      s.Etiq.Visible = false;
    }
    Touch(k);
    return;
  } else {
    CallHook(k.hooks.CloseSidePanels, k, 1);
    s.Etiq.Visible = true;
    if (d.ProgramHelpLoaded) {
      LoadProgramHelpAndLabels(k);
      // Loading hides the strip when the help file can no longer be read, so the text follows the
      // strip's state instead of being set to true.
      s.TexteHlp.Visible = d.Picture21.Visible = s.Etiq.Visible;
    }
  }
  if (s.TexteHlp.Visible) {
    TestPdfButton(k);
    TestPageButton(k);
    TestPictureButton(k);
  } else if (HelpTextBlank(k)) {
    // With no text to show, a picture beside the program is opened in its place.
    TestPictureButton(k);
  }
  Touch(k);
}

void TestPdfButton(Korva& k) {
  Control& b = k.docs.Picture52;
  b.Visible = (k.skins.TexteHlp.Visible || PageViewShown(k)) && !Existing(k, "pdf").empty();
  b.Left = kPdfButtonLeft;
  PlaceButtonRow(k, b);
  Touch(k);
}

void TestPageButton(Korva& k) {
  Control& b = k.docs.Picture54;
  // Resetting the icon makes the next click open the page. PageButtonClick relies on this when the
  // help text is blank, as there is then no text to return to.
  k.docs.Picture54Icon = DocButtonIcon::Page;
  b.Visible = (k.skins.TexteHlp.Visible || PageViewShown(k)) && !Existing(k, "htm").empty();
  b.Left = kPageButtonLeft;
  PlaceButtonRow(k, b);
  Touch(k);
}

// More than a test: when there is a picture, no visible text and a blank help text, it opens the
// picture itself. The icon is set to Picture first, so that call cannot take the branch back to
// the text.
void TestPictureButton(Korva& k) {
  Control& b = k.docs.Picture59;
  k.docs.Picture59Icon = DocButtonIcon::Picture;
  b.Left = kPictureButtonLeft;
  PlaceButtonRow(k, b);
  if (FirstPicture(k).empty()) {
    b.Visible = false;
  } else if (k.skins.TexteHlp.Visible) {
    b.Visible = true;
  } else if (HelpTextBlank(k)) {
    PictureButtonClick(k);
  }
  Touch(k);
}

void PictureButtonClick(Korva& k) {
  DocsState& d = k.docs;
  if (d.Picture59Icon == DocButtonIcon::Text) {
    BackToText(k);
    return;
  }
  k.host.SetHourglassPointer(true);
  const std::string picture = FirstPicture(k);
  if (!picture.empty()) {
    ShowInPageView(k, picture);
    HideDocumentationToolButtons(k);
    d.Picture21.Visible = true;
    Control& edit = k.shell.layout.Picture51;
    edit.Top = d.Picture21.Top;
    // Set after HideDocumentationToolButtons, which hides this button when help is loaded.
    edit.Visible = true;  // the picture can be edited
    d.Picture54Icon = DocButtonIcon::Page;
    // With a text underneath, Picture59 becomes the way back to it. Otherwise the other documents
    // are offered; TestPictureButton is not called here, as it would open the picture again.
    if (!HelpTextBlank(k)) {
      d.Picture59Icon = DocButtonIcon::Text;
      d.Picture59.Visible = true;
    } else {
      TestPdfButton(k);
      TestPageButton(k);
    }
    k.host.ProcessEvents();
    Touch(k);
  }
  k.host.SetHourglassPointer(false);
}

void PageButtonClick(Korva& k) {
  DocsState& d = k.docs;
  if (d.Picture54Icon == DocButtonIcon::Text) {
    BackToText(k);
    return;
  }
  k.host.SetHourglassPointer(true);
  const std::string page = Existing(k, "htm");
  if (!page.empty()) {
    // Only "Interne" selects the page view. Any other value, an empty one included, opens the page
    // outside and is stored as "Externe" below.
    const bool intern = Trim(ReadConfigValue(k, GetConfigStore(k), "Parametres", "Browser")) == "Interne";
    if (!intern) {
      k.host.OpenDocument(page);
    } else {
      d.Picture54Icon = DocButtonIcon::Text;
      d.Picture59Icon = DocButtonIcon::Picture;
      ShowInPageView(k, page);
      HideDocumentationToolButtons(k);
      d.Picture21.Visible = true;
      k.shell.layout.Picture51.Visible = false;
      // The page view is already showing, so the tests can offer the buttons although the text is
      // hidden.
      if (HelpTextBlank(k)) {
        TestPdfButton(k);
        TestPageButton(k);
      }
      k.host.ProcessEvents();
    }
    WriteConfigValue(k, "Parametres", "Browser", intern ? "Interne" : "Externe", GetConfigStore(k));
    Touch(k);
  }
  k.host.SetHourglassPointer(false);
}

// What is edited depends on what shows: nothing leads to a possibly new help file, the text to its
// help file, and the page view to the program's picture.
void DocumentationEditButtonClick(Korva& k) {
  if (!k.skins.TexteHlp.Visible && !PageViewShown(k)) {
    EditOnEmptyArea(k);
  } else if (!PageViewShown(k)) {
    const std::string help = FindProgramDocFile(k, "hlp");
    if (!help.empty()) StartOn(k, GeneratorOrEditor(k), help);
    CloseDocumentationView(k);
  } else {
    EditPicture(k);
  }
}

void HelpTextMouseDown(Korva& k, int button) {
  if (button != kLeftButton) return;
  // The buttons take the lower layout's place on the 600 screen and whenever the strip shows, and
  // the tall one otherwise.
  const int top = k.shell.ScreenHeightMode == ScreenHeight::H600 || k.skins.Etiq.Visible ? kDocButtonsTop : kTallDocButtonsTop;
  DocsState& d = k.docs;
  Control& edit = k.shell.layout.Picture51;
  d.Picture21.Top = edit.Top = top;
  // Picture51 serves as the switch: its visibility tells whether this click hides the tools or
  // brings them out.
  if (edit.Visible) {
    HidePanelColourTools(k);
    d.Picture53.Visible = false;
    edit.Visible = false;
    HideCardToolbar(k);
  } else {
    PanelColourTools& tools = k.config.colourTools;
    // Each button is placed 300 to the right of the one before: 10180, 10480, 10780 and 11080.
    int left = 10180;
    for (Control* c : {&tools.Picture41, &tools.Picture42, &tools.Picture43, &d.Picture53}) {
      c->Left = left;
      c->Top = top;
      c->Visible = true;
      left += 300;
    }
    edit.Visible = true;
    HideCardToolbar(k);
    TestPdfButton(k);
    TestPageButton(k);
    TestPictureButton(k);
  }
  Touch(k);
}

}  // namespace korva
