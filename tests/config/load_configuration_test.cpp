// Every setting read into the calculator at start, in its place, with its default; a bad
// value never stops the load; what the user changes afterwards is what the exit writes.
#include "config/load_configuration.h"

#include <functional>
#include <map>
#include <tuple>

#include "config/config_fixture.h"
#include "config/ini_file.h"
#include "config/paths.h"
#include "config/save_configuration.h"
#include "config/settings_store.h"

namespace korva::testing {
namespace {

// Checks that stored settings reach the calculator state k, and that changed state reaches the
// settings file. Load writes an ini text, works out the folders and then runs LoadConfiguration,
// after which a test looks at the fields of k. The state is not reset between two loads, so
// whatever an earlier load or the test itself put there is still present when the next one starts.
// Tests use this to tell a setting that was really assigned from one that merely had the right
// value already. The last test goes the other way, through SaveConfiguration, and reads the file
// back key by key.
class LoadConfigurationTest : public ConfigTest {
 protected:
  // The text replaces the whole settings file, so a key left out of it is absent for this load.
  // The folders are settled before LoadConfiguration runs, because some settings are resolved
  // against them, such as a wallpaper given by its bare name.
  void Load(const std::string& ini) {
    WriteFile(LocalIni(), ini);
    ResolveTempFolder(k);
    InitResourceFolders(k);
    LoadConfiguration(k);
  }

  // Every variable the load sets, away from its default, so that a key the load forgets
  // shows. (Not the entry mode: an absent Mode keeps the mode in use.)
  void Disturb() {
    PaperFont& paper = k.printer.paper.Tape.Font;
    // The numbers are chosen to be none of the defaults: size 30 against 12, colours 99 and 98
    // against 0 and 16777215. A new setting with a default belongs in this method too, or the
    // defaults test cannot notice that the load skips it.
    paper = {"Arial", 30, true, true, 99, 98};
    k.themes.ThemeName = "Old";
    k.shell.WidthMode = WindowWidth::Medium;
    k.shell.ScreenHeightMode = ScreenHeight::H680;
    k.config.WindowAtStart = {500, 700};
    k.shell.layout.ViewAllChecked = false;
    k.shell.layout.DocEditButtonOff = true;
    k.shell.layout.TIlogo.Visible = false;
    k.skins.Module.Visible = k.skins.Module.Enabled = false;
    k.skins.carte.Visible = k.skins.carte.Enabled = false;
    k.skins.Panneau.Visible = false;
    k.config.sounds.SpeakerShown = k.config.sounds.SoundOn = false;
    k.config.sounds.SoundFiles[0] = "old.wav";
    k.config.trace.TraceSwitchVisible = false;
    k.config.trace.TraceDetail = true;
    k.program.partition.CalculatorModel = "8";
    k.program.ExtendedLrn = true;
    k.program.ModuleCodeVisible = true;
    k.skins.glyphs.DigitSetName = "Grey";
    k.shell.layout.AdvanceButtonLeft = false;
    k.shell.layout.AdvanceButtonLeftInPrinter = 4300;
  }
};

TEST_F(LoadConfigurationTest, AnEmptyStoreGivesTheDefaults) {
  // Without this step a freshly built state could pass by itself. Now each disturbed field has to
  // be written back by the load, even though the file holds no key at all.
  Disturb();
  Load("");
  const PaperFont& paper = k.printer.paper.Tape.Font;
  EXPECT_EQ(paper.Name, "Courier");
  EXPECT_EQ(paper.Size, 12);
  EXPECT_EQ(paper.TextColor, 0u);
  // 16777215 is 0xFFFFFF, all three colour bytes full: white paper, with the text colour 0 as
  // black.
  EXPECT_EQ(paper.PaperColor, 16777215u);
  EXPECT_FALSE(paper.Bold || paper.Italic);
  // The classic theme: no file, so nothing of it applies.
  EXPECT_EQ(k.themes.ThemeName, "Classic");
  // At the top of the screen, centred across it.
  EXPECT_EQ(k.config.WindowAtStart.Top, 0);
  // Left is optional. Empty means that no place is stored, which is different from a stored 0 at
  // the left edge.
  EXPECT_FALSE(k.config.WindowAtStart.Left);
  // Every part of the window shown, "View all" ticked, the help-generator button offered.
  const WindowLayout& l = k.shell.layout;
  EXPECT_TRUE(l.ViewAllChecked);
  EXPECT_FALSE(l.DocEditButtonOff);
  EXPECT_TRUE(l.TIlogo.Visible && l.LogoShown);
  EXPECT_TRUE(k.skins.Module.Visible && k.skins.Module.Enabled && k.skins.Config2.Visible);
  EXPECT_TRUE(k.skins.carte.Visible && k.skins.carte.Enabled);
  EXPECT_TRUE(k.skins.Panneau.Visible);
  EXPECT_FALSE(l.PanelSwitchedOff);
  EXPECT_TRUE(k.config.sounds.SpeakerShown);
  // 330 is the button's place on the left side; 4300, which Disturb put here, is the one on the
  // right.
  EXPECT_EQ(l.AdvanceButtonLeftInPrinter, 330);
  // Sounds on with their own files; trace options off, its switch shown.
  EXPECT_TRUE(k.config.sounds.SoundOn);
  // Comparing with a freshly built SoundSettings covers the whole set of names, so the "old.wav"
  // put in by Disturb must be gone. The trace options below are compared as a whole in the same
  // way.
  EXPECT_EQ(k.config.sounds.SoundFiles, SoundSettings{}.SoundFiles);
  EXPECT_EQ(k.config.trace, TraceSettings{});
  // The print file in the data folder.
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileName, "Korva.lst");
  // The folder is kept with its closing slash and apart from the file name. A folder read from
  // RepFic gets the slash added too, as the table in the next test shows.
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileFolder, data.string() + "/");
  EXPECT_EQ(k.program.partition.CalculatorModel, "9");
  // Disturb leaves the mode alone, so this is the mode k was built with and not a default set by
  // the load. The RPN label has to agree with it.
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  EXPECT_FALSE(k.machine.display.LabelRPN.Visible);
  EXPECT_EQ(k.shell.WidthMode, WindowWidth::Full);
  EXPECT_EQ(k.shell.ScreenHeightMode, ScreenHeight::H600);
  // No catalogue: the modules panel offers no module.
  EXPECT_FALSE(k.files.modules.OML[0].Visible);
  // Where two descriptions of a setting disagree, the settings' own defaults hold: no
  // rebuilt listing after each step, no module code, the default digit set (shown red).
  EXPECT_FALSE(k.program.ExtendedLrn);
  EXPECT_FALSE(k.program.ModuleCodeVisible);
  EXPECT_EQ(k.skins.glyphs.DigitSetName, "");
}

TEST_F(LoadConfigurationTest, EverySettingLandsInItsVariable) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    // A std::function and not a plain function pointer, because the RepFic case captures a local
    // variable.
    std::function<bool(const Korva&)> landed;
  };
  // Declared before the table because the table borrows from it: the stored text is its c_str()
  // and the check captures it by reference. It must outlive the table and must not be changed in
  // between.
  const fs::path prints = root / "prints";
  // Several values are not taken over as they stand. "ENG" becomes "EN", "58" becomes model "8",
  // "green" becomes "Green", a speed of 150 ends as 0, and Oui or RPN count in lower case too. The
  // four Couleur settings and Diodes each land in two fields, the one in force and the Ini one
  // beside it. Add a row here for each new setting.
  const Case cases[] = {
      {"PC100", "Font", "Lucida", [](const Korva& c) { return c.printer.paper.Tape.Font.Name == "Lucida"; }},
      {"PC100", "Size", "9.75", [](const Korva& c) { return c.printer.paper.Tape.Font.Size == 9.75; }},
      {"PC100", "TextColor", "255", [](const Korva& c) { return c.printer.paper.Tape.Font.TextColor == 255; }},
      {"PC100", "PaperColor", "65280", [](const Korva& c) { return c.printer.paper.Tape.Font.PaperColor == 65280; }},
      {"PC100", "Bold", "Oui", [](const Korva& c) { return c.printer.paper.Tape.Font.Bold; }},
      {"PC100", "Italic", "oui", [](const Korva& c) { return c.printer.paper.Tape.Font.Italic; }},
      {"PC100", "OnlyFixed", "Non", [](const Korva& c) { return !c.printer.PrinterFixedFontsOnly; }},
      {"PC100", "InstallFonts", "Oui", [](const Korva& c) { return c.themes.InstallThemeFonts; }},
      {"Apparence", "Theme", "Night", [](const Korva& c) { return c.themes.ThemeName == "Night"; }},
      {"Parametres", "Pause", "250", [](const Korva& c) { return c.program.PauseMs == 250; }},
      {"Parametres", "Mode", "rpn", [](const Korva& c) { return c.machine.CalcMode == EntryMode::Rpn; }},
      {"Parametres", "ModeAuto", "Oui", [](const Korva& c) { return c.skins.ModeAuto; }},
      {"Parametres", "PreviewSkins", "Non", [](const Korva& c) { return !c.skins.PreviewSkins; }},
      {"Parametres", "ChoixCoul", "Ini", [](const Korva& c) { return c.skins.ColoursFromIni; }},
      {"Parametres", "Ecran", "680", [](const Korva& c) { return c.shell.ScreenHeightMode == ScreenHeight::H680; }},
      {"Parametres", "Largeur", "2",
       [](const Korva& c) { return c.shell.WidthMode == WindowWidth::CalculatorOnly; }},
      {"Apparence", "Couleur1", "1",
       [](const Korva& c) { return c.skins.KeyFrameColour == 1 && c.skins.IniKeyFrameColour == 1; }},
      {"Apparence", "Couleur2", "2",
       [](const Korva& c) { return c.skins.UserKeyLabelColour == 2 && c.skins.IniUserKeyLabelColour == 2; }},
      {"Apparence", "Couleur3", "3",
       [](const Korva& c) { return c.skins.IndicatorColour == 3 && c.skins.IniIndicatorColour == 3; }},
      {"Apparence", "Couleur4", "4",
       [](const Korva& c) { return c.skins.KeyCodeColour == 4 && c.skins.IniKeyCodeColour == 4; }},
      {"Apparence", "Diodes", "green",
       [](const Korva& c) { return c.skins.glyphs.DigitSetName == "Green" && c.skins.glyphs.IniDigitSetName == "Green"; }},
      {"Apparence", "HlpCoul1", "11", [](const Korva& c) { return c.skins.TexteHlp.ForeColor == 11; }},
      {"Apparence", "HlpCoul2", "12", [](const Korva& c) { return c.skins.TexteHlp.BackColor == 12; }},
      {"Apparence", "LblCoul1", "13", [](const Korva& c) { return c.skins.Etiq.FillColor == 13; }},
      {"Apparence", "LblCoul2", "14", [](const Korva& c) { return c.skins.Etiq.BackColor == 14; }},
      {"Apparence", "LblCoul3", "15", [](const Korva& c) { return c.skins.Etiq.ForeColor == 15; }},
      {"Apparence", "Fond", "16", [](const Korva& c) { return c.skins.ImgFond.BackColor == 16; }},
      {"Apparence", "Wallpaper", "sky.jpg",
       [](const Korva& c) { return FileNameFromPath(c.skins.WallpaperFile) == "sky.jpg" && !c.skins.ImgFond.Picture.empty(); }},
      {"Parametres", "Top", "1500", [](const Korva& c) { return c.config.WindowAtStart.Top == 1500; }},
      {"Parametres", "Left", "3000", [](const Korva& c) { return c.config.WindowAtStart.Left == 3000.0; }},
      {"Boutons", "Module", "mod.bmp",
       [](const Korva& c) { return FileNameFromPath(c.themes.buttons.ModuleButtonImage) == "mod.bmp"; }},
      {"Boutons", "Off", "off.bmp",
       [](const Korva& c) { return FileNameFromPath(c.themes.buttons.OffSwitchImage) == "off.bmp"; }},
      {"Special", "Tempo", "900", [](const Korva& c) { return c.shell.TempoMs == 900; }},
      {"Parametres", "Trait", "5", [](const Korva& c) { return c.printer.PlotterLineWidth == 5; }},
      {"Parametres", "VoirPGM", "Oui", [](const Korva& c) { return c.program.ModuleCodeVisible; }},
      {"Parametres", "QuestionMaj", "Oui", [](const Korva& c) { return c.files.AskReloadAfterEdit; }},
      {"FicPrt", "EffaceFic", "Oui", [](const Korva& c) { return c.printer.paper.PrintFile.EraseLogOnCut; }},
      {"FicPrt", "RepFic", prints.c_str(),
       [&](const Korva& c) { return c.printer.paper.PrintFile.PrinterFileFolder == prints.string() + "/"; }},
      {"FicPrt", "NomFic", "out.lst", [](const Korva& c) { return c.printer.paper.PrintFile.PrinterFileName == "out.lst"; }},
      {"Parametres", "LRNétendu", "Oui", [](const Korva& c) { return c.program.ExtendedLrn; }},
      {"Parametres", "Commentaires", "Oui", [](const Korva& c) { return c.program.ShowComments; }},
      {"Parametres", "Langue", "ENG", [](const Korva& c) { return c.config.LanguageCode == "EN"; }},
      {"Apparence", "Skin", "Blue", [](const Korva& c) { return c.skins.SkinName == "Blue"; }},
      {"Apparence", "Printer", "mine.bmp", [](const Korva& c) { return c.config.PrinterPaperImage == "mine.bmp"; }},
      {"Parametres", "Vitesse", "150", [](const Korva& c) { return c.shell.SlideSpeed == 0; }},
      {"Parametres", "Son", "Non", [](const Korva& c) { return !c.config.sounds.SoundOn; }},
      {"Parametres", "3rd", "Oui", [](const Korva& c) { return c.keyboard.ThirdLayerShown; }},
      {"Parametres", "Calc", "58", [](const Korva& c) { return c.program.partition.CalculatorModel == "8"; }},
      {"Parametres", "OP17", "Auto", [](const Korva& c) { return c.files.Op17Auto; }},
      {"Carte", "ImgLeft", "Non", [](const Korva& c) { return !c.docs.ShowCardPicture; }},
      {"Carte", "ImgRight", "Non", [](const Korva& c) { return !c.docs.ShowProgramPicture; }},
      {"Carte", "Calculatrice", "Non", [](const Korva& c) { return !c.skins.CardLabelsOnCalculator; }},
      {"Sons", "Stop", "halt.wav", [](const Korva& c) { return c.config.sounds.SoundFiles[kSoundStop] == "halt.wav"; }},
      {"Trace", "Détail", "Oui", [](const Korva& c) { return c.config.trace.TraceDetail; }},
      {"Positions", "Chercher_btn_left", "6000", [](const Korva& c) { return c.program.listing.Chercher.Left == 6000; }},
      {"Positions", "Chercher_btn_top", "300", [](const Korva& c) { return c.program.listing.Chercher.Top == 300; }},
      {"Positions", "Chercher_panel_left", "6100", [](const Korva& c) { return c.program.listing.Fcher.Left == 6100; }},
      {"Positions", "Chercher_panel_top", "400", [](const Korva& c) { return c.program.listing.Fcher.Top == 400; }},
  };
  // The wallpaper case asks for a picture that is not empty, so the file has to exist before the
  // load. Its bare name in the setting is looked up in this folder.
  WriteFile(data / "Wallpapers" / "sky.jpg", "jpg");
  // The table returns to Parametres and Apparence several times, but a reader looks only at the
  // first section of a name. One header per row would hide most of the keys, so the rows are
  // gathered under one header for each section first.
  std::map<std::string, std::string> sections;
  for (const Case& c : cases) sections[c.section] += std::string(c.key) + "=" + c.stored + "\n";
  std::string ini;
  for (const auto& [name, body] : sections) ini += "[" + name + "]\n" + body;
  // One load takes in all rows at once, so this also shows that no setting overwrites the field of
  // another one.
  Load(ini);
  for (const Case& c : cases) EXPECT_TRUE(c.landed(k)) << c.section << " " << c.key << "=" << c.stored;
}

TEST_F(LoadConfigurationTest, AHiddenPartUnticksViewAll) {
  struct Case {
    const char* key;
    std::function<bool(const Korva&)> hidden;
    // The state "View all" should have after the load with this one part hidden.
    bool viewAll;
  };
  const Case cases[] = {
      {"VoirSon", [](const Korva& c) { return !c.config.sounds.SpeakerShown; }, false},
      {"VoirLogo", [](const Korva& c) { return !c.shell.layout.TIlogo.Visible && !c.shell.layout.LogoShown; }, false},
      {"VoirPanneau", [](const Korva& c) { return !c.skins.Panneau.Visible && c.shell.layout.PanelSwitchedOff; }, false},
      {"VoirModule",
       [](const Korva& c) { return !c.skins.Module.Visible && !c.skins.Module.Enabled && !c.skins.Config2.Visible; },
       false},
      {"VoirReader", [](const Korva& c) { return !c.skins.carte.Visible && !c.skins.carte.Enabled; }, false},
      // The help-generator button is not one of the parts "View all" shows.
      {"VoirGenHlp", [](const Korva& c) { return c.shell.layout.DocEditButtonOff; }, true},
  };
  // The cases share one k. A part hidden by one round must be shown again in the next, where its
  // key is absent, so the load has to assign the shown state as well as the hidden one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Enabled beforehand so that carte2 can be shown at all; the last check of the loop then
    // expects it to be visible exactly when carte is.
    k.skins.carte2.Enabled = true;
    Load(std::string("[Apparence]\n") + c.key + "=Non\n");
    EXPECT_TRUE(c.hidden(k));
    EXPECT_EQ(k.shell.layout.ViewAllChecked, c.viewAll);
    // The others stay shown.
    int shown = k.config.sounds.SpeakerShown + k.shell.layout.TIlogo.Visible + k.skins.Panneau.Visible +
                k.skins.Module.Visible + k.skins.carte.Visible;
    // The sum counts five parts, each bool adding 0 or 1. Hiding one leaves 4, while the
    // help-generator button is not in the sum, so its case keeps all 5.
    EXPECT_EQ(shown, c.viewAll ? 5 : 4);
    EXPECT_EQ(k.skins.carte2.Visible, k.skins.carte.Visible);
  }
}

TEST_F(LoadConfigurationTest, TheAdvanceButtonAndTheCardButtonsStandWhereTheSettingsSay) {
  // Only the first element names its type, and the braces after it take that type. "r" and "Right"
  // both mean the right side, while an unknown "x" and an empty value fall back to the left. As k
  // is kept between rounds, "L" after "Right" also shows that the button moves back.
  for (const auto& [stored, left] : {std::pair{"r", 4300}, {"Right", 4300}, {"L", 330}, {"x", 330}, {"", 330}}) {
    Load(std::string("[Boutons]\nPositAdv=") + stored + "\n");
    EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, left) << stored;
    EXPECT_EQ(k.shell.layout.AdvanceButtonLeft, left == 330) << stored;
  }
  // The two card buttons share one Top, 550 when card data is offered and 660 when not, and Frame3
  // and Check1 are visible only in the first case. An empty value counts as Non. All five fields
  // have to change together.
  for (const auto& [stored, offered, top] : {std::tuple{"Oui", true, 550}, {"Non", false, 660}, {"", false, 660}}) {
    Load(std::string("[Parametres]\nAvecDatas=") + stored + "\n");
    const SkinsState& s = k.skins;
    EXPECT_EQ(s.CardDataOffered, offered) << stored;
    EXPECT_EQ(s.Cde_Ouvrir.Top, top) << stored;
    EXPECT_EQ(s.Cde_Enreg.Top, top) << stored;
    EXPECT_EQ(s.Frame3.Visible, offered) << stored;
    EXPECT_EQ(s.Check1.Visible, offered) << stored;
  }
}

TEST_F(LoadConfigurationTest, ABadOrHugeNumberNeverStopsTheLoad) {
  // Known values for the settings that should keep what they had. They are set before the load,
  // since a value that is refused leaves no other trace.
  k.shell.TempoMs = 700;
  k.program.listing.Chercher.Left = 4444;
  k.config.WindowAtStart = {300, 400};
  k.shell.SlideSpeed = 30;
  Load(
      "[PC100]\nSize=1e30\nTextColor=blue\n"
      "[Parametres]\nPause=99999\nTop=1e40\nLeft=abc\nVitesse=70000\n"
      "[Special]\nTempo=99999\n"
      "[Positions]\nChercher_btn_left=70000\nChercher_panel_top=200\n"
      "[Trace]\nLRN=Oui\n"
      "[Modules]\nModule1=01 ML Master Library\n");
  // Before the wallpaper a value the variable cannot hold takes the default...
  EXPECT_EQ(k.printer.paper.Tape.Font.Size, 12);
  EXPECT_EQ(k.printer.paper.Tape.Font.TextColor, 0u);
  EXPECT_EQ(k.program.PauseMs, 500);
  // ...from there on it keeps what the variable had; text that is no number is the default.
  EXPECT_EQ(k.config.WindowAtStart.Top, 300);
  // Left was 400 before the load. The text "abc" counts as no number and gives the default, which
  // is no stored place, while Top just above it holds a number too big to store and keeps its 300.
  EXPECT_FALSE(k.config.WindowAtStart.Left);
  EXPECT_EQ(k.shell.TempoMs, 700);
  EXPECT_EQ(k.shell.SlideSpeed, 30);
  EXPECT_EQ(k.program.listing.Chercher.Left, 4444);
  // The load went on to its end.
  EXPECT_EQ(k.program.listing.Fcher.Top, 200);
  EXPECT_TRUE(k.config.trace.TraceInLrn);
  // The keys count from 1 and the array from 0: Module1 fills OML[0].
  EXPECT_EQ(k.files.modules.OML[0].Caption, "01 ML Master Library");
}

TEST_F(LoadConfigurationTest, OlderKeysAreMigratedBeforeTheyAreRead) {
  // The file has only the old key, Image under Parametres, and no Skin under Apparence. The name
  // can reach SkinName only if the old key is carried over before the skin is read.
  Load("[Parametres]\nImage=Blue\n");
  EXPECT_EQ(k.skins.SkinName, "Blue");
}

TEST_F(LoadConfigurationTest, WhatTheUserChangesIsWhatTheExitWrites) {
  Load("");
  // The logo's own Visible flag stays true from the load, and only LogoShown changes. The same
  // goes for Module and carte, where only Enabled is cleared, and for the panel with
  // PanelSwitchedOff. So the save has to go by these fields and not by what is visible at the
  // moment.
  k.shell.layout.LogoShown = false;
  k.shell.layout.PanelSwitchedOff = true;
  k.shell.layout.DocEditButtonOff = true;
  k.shell.layout.AdvanceButtonLeft = false;
  k.skins.Module.Enabled = false;
  k.skins.carte.Enabled = false;
  k.skins.CardDataOffered = true;
  k.program.ExtendedLrn = true;
  k.program.ShowComments = true;
  k.program.ModuleCodeVisible = true;
  k.shell.WidthMode = WindowWidth::Medium;
  k.shell.ScreenHeightMode = ScreenHeight::H680;
  // The two colours differ on purpose: the file must get 77. Writing 88 would turn a colour lent
  // by a skin into the user's own setting.
  k.skins.IniKeyCodeColour = 77;
  k.skins.KeyCodeColour = 88;  // a skin's colour in force is not the stored one
  k.program.listing.Chercher.Left = 6001;
  // Top comes first, then Left: 150 and 2250.
  k.config.WindowAtStart = {150, 2250};
  SaveConfiguration(k);

  // Some flags are stored the other way round. PanelSwitchedOff and DocEditButtonOff are true in
  // the state but give "Non", as the keys say whether the part is shown. The enumerations are
  // stored as their codes, Medium as 1 and H680 as 680, and the button on the right as "R".
  const std::pair<std::pair<const char*, const char*>, const char*> expected[] = {
      {{"Apparence", "VoirLogo"}, "Non"},      {{"Apparence", "VoirPanneau"}, "Non"},
      {{"Apparence", "VoirGenHlp"}, "Non"},    {{"Boutons", "PositAdv"}, "R"},
      {{"Apparence", "VoirModule"}, "Non"},    {{"Apparence", "VoirReader"}, "Non"},
      {{"Parametres", "AvecDatas"}, "Oui"},    {{"Parametres", "LRNétendu"}, "Oui"},
      {{"Parametres", "Commentaires"}, "Oui"}, {{"Parametres", "VoirPGM"}, "Oui"},
      {{"Parametres", "Largeur"}, "1"},        {{"Parametres", "Ecran"}, "680"},
      {{"Apparence", "Couleur4"}, "77"},       {{"Positions", "Chercher_btn_left"}, "6001"},
      // The window never closed in its normal state: it keeps the place it opened at.
      {{"Parametres", "Top"}, "150"},          {{"Parametres", "Left"}, "2250"},
  };
  // The values are read from the file itself and not through a second load, so a mistake made
  // alike in saving and loading cannot cancel out. A key that was not written reads as nullopt and
  // fails the comparison.
  for (const auto& [where, value] : expected)
    EXPECT_EQ(ReadIniValue(LocalIni(), where.first, where.second), value) << where.first << " " << where.second;
}

}  // namespace
}  // namespace korva::testing
