// The skin loader: pictures with their fallback to the built-in skin, the settings file
// with its defaults and odd values, the skin list and ALT K.
#include "skins/skin_loader.h"

#include <gtest/gtest.h>

#include "config/settings_store.h"
#include "skins/card_reader.h"
#include "skins/skin_mask.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

// Built-in pictures are unpacked to the temporary folder and the user's skins lie in the skins
// folder, so the path of a picture tells which of the two was applied.
class SkinLoaderTest : public SkinsTest {
 protected:
  std::string TempPicture(const std::string& member) { return (temp / member).string(); }
  std::string SkinPicture(const std::string& file) { return (skins / file).string(); }
  // Falling back also clears SkinName. This holds for AOS mode only, since RPN has its own set of
  // built-in pictures.
  void ExpectBuiltIn() {
    EXPECT_EQ(k.skins.SkinName, "");
    EXPECT_EQ(k.skins.Picture1.Picture, TempPicture("ti581.bmp"));
    EXPECT_EQ(k.skins.Picture1c.Picture, TempPicture("ti582.bmp"));
  }
};

TEST_F(SkinLoaderTest, NamedSkinWithItsPictures) {
  // The false asks for covers by letter, such as Blue3c.bmp, without the plain Blue3.bmp.
  MakeSkin("Blue", false);
  WriteFile(skins / "Blue4.ico", Ico(16));
  k.skins.SkinName = "Blue";
  ApplySkin(k);
  EXPECT_EQ(k.skins.SkinName, "Blue");
  EXPECT_EQ(k.skins.Picture1.Picture, SkinPicture("Blue1.bmp"));
  EXPECT_EQ(k.skins.Picture1c.Picture, SkinPicture("Blue2.bmp"));
  EXPECT_EQ(k.skins.CacheFonc[2].Picture, SkinPicture("Blue3c.bmp"));
  EXPECT_EQ(k.skins.Picture4.Picture, SkinPicture("Blue4.ico"));  // no 4.bmp: the icon
  // Covers sized to their pictures (30 x 10 pixels at 96 dpi), bottom at 925, centred in
  // cells 705 wide.
  const FaceControl& cover = k.skins.CacheFonc[1];
  // At 15 twips a pixel, 30 by 10 pixels give 450 by 150. The top is then 775, and the left edge
  // is 1440 + 127 = 1567, as the half is dropped.
  EXPECT_EQ(cover.Width, 450);
  EXPECT_EQ(cover.Height, 150);
  EXPECT_EQ(cover.Top, 925 - 150);
  EXPECT_EQ(cover.Left, 580 + 860 + (705 - 450) / 2);
}

TEST_F(SkinLoaderTest, UserPicturesAreSizedByTheirPixelsWhateverTheirDensity) {
  // 72, 96 and 300 dots per inch, and none stated: 15 twips a pixel all the same.
  for (int dotsPerMeter : {2835, 3780, 11811, 0}) {
    SCOPED_TRACE(dotsPerMeter);
    MakeSkin("Face");
    // Written after MakeSkin, which puts a Face2.bmp of its own in place on each round.
    WriteFile(skins / "Face2.bmp", Bmp(354, 576, 0x202020, dotsPerMeter));
    k.skins.SkinName = "Face";
    ApplySkin(k);
    EXPECT_EQ(k.skins.Picture1c.PictureWidth, 354 * 15);
    EXPECT_EQ(k.skins.Picture1c.PictureHeight, 576 * 15);
  }
  // The built-in art has twice the pixels for the same size.
  k.skins.SkinName.clear();
  ApplySkin(k);
  // 21 * 15 / 2 is 157.5, which is rounded up.
  EXPECT_EQ(k.skins.Picture1c.PictureWidth, 158);  // 21 pixels at two to 15 twips
}

TEST_F(SkinLoaderTest, FallbackChain) {
  // Each case starts from a complete skin and spoils one thing. The skin is taken whole or not at
  // all: if one needed picture fails, the built-in skin replaces every picture.
  struct Case {
    const char* what;
    void (*prepare)(const fs::path& skins);
    bool builtIn;
  };
  const Case cases[] = {
      {"complete", [](const fs::path&) {}, false},
      {"no upper body", [](const fs::path& s) { fs::remove(s / "Try1.bmp"); }, true},
      {"no keyboard", [](const fs::path& s) { fs::remove(s / "Try2.bmp"); }, true},
      {"upper body not a picture", [](const fs::path& s) { WriteFile(s / "Try1.bmp", "hello"); }, true},
      {"keyboard cut short", [](const fs::path& s) { WriteFile(s / "Try2.bmp", Bmp(354, 576).substr(0, 2000)); }, true},
      {"cover C missing, plain cover there",
       [](const fs::path& s) {
         // The plain cover stands in for a missing lettered one, so this skin is still complete.
         fs::remove(s / "Try3c.bmp");
         WriteFile(s / "Try3.bmp", Bmp(30, 10));
       },
       false},
      {"cover C and plain cover missing", [](const fs::path& s) { fs::remove(s / "Try3c.bmp"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is emptied because a case may have deleted or added files that the next one would
    // inherit.
    fs::remove_all(skins);
    MakeSkin("Try", false);
    c.prepare(skins);
    k.skins.SkinName = "Try";
    ApplySkin(k);
    if (c.builtIn) {
      ExpectBuiltIn();
    } else {
      EXPECT_EQ(k.skins.SkinName, "Try");
      EXPECT_EQ(k.skins.Picture1.Picture, SkinPicture("Try1.bmp"));
    }
  }
  // Cover C was the only file missing in that case, and its picture now comes from the built-in
  // set along with the bodies.
  EXPECT_EQ(k.skins.CacheFonc[2].Picture, TempPicture("ti583.bmp"));  // the last case
}

TEST_F(SkinLoaderTest, CoverLookUps) {
  MakeSkin("Cov");
  WriteFile(skins / "Cov3c.bmp", Bmp(30, 10));
  WriteFile(skins / "Cov4.bmp", Bmp(8, 8));
  k.skins.SkinName = "Cov";
  // A lettered cover is preferred; a letter without a file of its own gives the plain cover.
  EXPECT_EQ(SkinKeyCoverPath(k, "c"), SkinPicture("Cov3c.bmp"));
  EXPECT_EQ(SkinKeyCoverPath(k, "d"), SkinPicture("Cov3.bmp"));
  fs::remove(skins / "Cov3.bmp");
  // The path is handed back without a look at the disk, so the caller has to check that the file
  // is there.
  EXPECT_EQ(SkinKeyCoverPath(k, "d"), SkinPicture("Cov3.bmp"));  // existing or not
  EXPECT_TRUE(SkinHasThirdFunctionImage(k, "Cov"));
  EXPECT_FALSE(SkinHasThirdFunctionImage(k, "Other"));
  EXPECT_FALSE(SkinHasThirdFunctionImage(k, ""));
  EXPECT_FALSE(SkinHasThirdFunctionImage(k, "   "));
  // A name that contains a folder is refused as such, as are empty and blank names.
  EXPECT_FALSE(SkinHasThirdFunctionImage(k, "../Skins/Cov"));
}

TEST_F(SkinLoaderTest, NameThatLeavesTheFolderGivesTheBuiltInSkin) {
  MakeSkin("Real");
  // A complete set of pictures is put outside the skins folder. Without it the built-in skin would
  // appear simply because the files were missing, and the test would show nothing about the name.
  fs::copy(skins / "Real1.bmp", data / "Out1.bmp");
  fs::copy(skins / "Real2.bmp", data / "Out2.bmp");
  fs::copy(skins / "Real3.bmp", data / "Out3.bmp");
  k.skins.SkinName = "../Out";
  ApplySkin(k);
  ExpectBuiltIn();
}

TEST_F(SkinLoaderTest, BuiltInSkinFollowsTheEntryMode) {
  k.machine.CalcMode = EntryMode::Rpn;
  ApplySkin(k);
  EXPECT_EQ(k.skins.Picture1.Picture, TempPicture("ti58rpn1.bmp"));
  EXPECT_EQ(k.skins.CacheFonc[4].Picture, TempPicture("ti58rpn3.bmp"));
  EXPECT_EQ(k.skins.CacheFonc[4].Top, 220);
  // Covers stand 860 apart from 580 on, so the fifth starts at 4020.
  EXPECT_EQ(k.skins.CacheFonc[4].Left, 580 + 4 * 860);
  // The mode option is brought into line with CalcMode as part of applying the skin.
  EXPECT_TRUE(k.skins.Qsk[1].Selected);
  EXPECT_EQ(SkinBaseName(k), "ti58rpn");
}

TEST_F(SkinLoaderTest, SettingsFileDefaults) {
  MakeSkin("Bare");
  // A settings file with no keys is not the same as no file: here each setting takes its default,
  // while a skin without a file leaves the layout alone.
  WriteIni("Bare", "[Parametres]\r\n");
  k.skins.SkinName = "Bare";
  ApplySkin(k);
  const SkinsState& s = k.skins;
  EXPECT_EQ(s.carrebase.Top, 480);
  EXPECT_EQ(s.carrebase.Height, 435);
  EXPECT_EQ(s.carrebase.Left, 600);
  EXPECT_EQ(s.carrebase.Width, 645);
  EXPECT_EQ(s.carrebase.BorderWidth, 2);
  EXPECT_TRUE(s.carrebase.BorderVisible);
  EXPECT_EQ(s.HitZone, KeyHitZone::Single);
  const DisplayControls& d = k.machine.display;
  EXPECT_EQ(d.D[0].Top, 420);
  EXPECT_EQ(d.D[0].Height, 720);
  // Digits are half as wide as they are high, 360 for 720.
  EXPECT_EQ(d.D[0].Width, 360);
  EXPECT_EQ(d.IndicEXE.Left, 340);
  EXPECT_EQ(s.carte.Top, 1350);
  // The reader tab starts 130 above the card.
  EXPECT_EQ(s.carte2.Top, 1220);
  EXPECT_EQ(s.carte2.Left, 0);
  EXPECT_FALSE(s.carte2.Visible);
  EXPECT_EQ(s.Module.Left, 4650);
  // With no reader colour given, the card takes the colour of the panel, and ReaderOwnColour
  // records that it is not the skin's own.
  EXPECT_EQ(s.carte.ForeColor, s.Panneau.ForeColor);
  EXPECT_FALSE(s.ReaderOwnColour);
  EXPECT_EQ(s.Label12.Caption, "Texas Instruments");
  EXPECT_TRUE(s.Image3.Visible);
  EXPECT_EQ(s.Label12.FontName, "Times New Roman");
  EXPECT_EQ(s.Label12.FontSize, 16.0);
  EXPECT_EQ(s.Picture20.Left, 5220);
  // The help icon goes 540 below the top of the card unless the settings place it.
  EXPECT_EQ(s.Picture20.Top, 1350 + 540);
  EXPECT_TRUE(s.CardLabelsOnCalculator);
  // Colours: the recorded copies (the built-in ones here).
  EXPECT_EQ(s.KeyFrameColour, kBuiltInKeyFrameColour);
  // No digit set named: the red one, without a word.
  EXPECT_EQ(k.skins.glyphs.DigitSetName, "Red");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SkinLoaderTest, SettingsFileValues) {
  MakeSkin("Full");
  WriteIni("Full",
           "[Parametres]\r\nCouleur1=255\r\nCouleur2=bad\r\nCouleur3=16777216\r\nCouleur4=12\r\nDiodes=gREEN\r\n"
           "[Cadre]\r\nTop=500\r\nHeight=400\r\nLeft=610\r\nWidth=640\r\nThick=3\r\nVisible=n\r\nLabel=double\r\n"
           "[Display]\r\nTop=450\r\nLeft=300\r\nHeight=360\r\n"
           "[Card]\r\nPresent=N\r\n"
           "[Reader]\r\nLeft=5100\r\nTop=1400\r\nColor=65280\r\nText=Mon lecteur\r\nText_Color=255\r\n"
           "Font=Arial\r\nBold=vrai\r\nItalic=Oui\r\nSize=12\r\n"
           "[Help]\r\nLeft=4000\r\nTop=0\r\n");
  // A value unlike the built-in colour, so that the test can tell which of the two replaces the
  // unusable Couleur2.
  k.skins.IniUserKeyLabelColour = 777;
  k.skins.SkinName = "Full";
  ApplySkin(k);
  const SkinsState& s = k.skins;
  EXPECT_EQ(s.KeyFrameColour, 255u);
  // A colour accepted from the skin is also recorded, which is how it can outlast the skin.
  EXPECT_EQ(s.IniKeyFrameColour, 255u);
  EXPECT_EQ(s.UserKeyLabelColour, 777u);  // not usable: the recorded copy
  // 16777216 is one more than the largest 24-bit colour, 16777215, so it is refused just like a
  // word.
  EXPECT_EQ(s.IndicatorColour, kBuiltInIndicatorColour);
  EXPECT_EQ(s.KeyCodeColour, 12u);
  EXPECT_EQ(s.carre.BorderColor, 255u);
  // The case of "gREEN" does not matter, and the set is kept under its proper name.
  EXPECT_EQ(k.skins.glyphs.DigitSetName, "Green");
  EXPECT_EQ(k.skins.glyphs.IniDigitSetName, "Green");

  EXPECT_EQ(s.carrebase.Top, 500);
  EXPECT_EQ(s.carrebase.Height, 400);
  EXPECT_EQ(s.carrebase.Left, 610);
  EXPECT_EQ(s.carrebase.Width, 640);
  EXPECT_EQ(s.carrebase.BorderWidth, 3);
  EXPECT_FALSE(s.carrebase.BorderVisible);
  EXPECT_EQ(s.HitZone, KeyHitZone::DoubleKey);

  // Digits 360 high: 180 wide, run indicator 300 x 165, point raised from 30 to 40.
  const DisplayControls& d = k.machine.display;
  EXPECT_EQ(d.D[5].Height, 360);
  EXPECT_EQ(d.D[5].Width, 180);
  EXPECT_EQ(d.IndicEXE.Height, 300);
  EXPECT_EQ(d.IndicEXE.Width, 165);
  EXPECT_EQ(d.IndicEXE.Left, 300);
  EXPECT_EQ(d.Virgule.Height, 40);
  EXPECT_EQ(d.Virgule.Width, 40);
  EXPECT_EQ(d.D[0].Top, 450);
  EXPECT_EQ(d.moins.Height, 360);

  EXPECT_FALSE(s.CardLabelsOnCalculator);
  EXPECT_EQ(s.carte2.Left, 5100);
  EXPECT_EQ(s.carte2.Width, 3000);
  EXPECT_EQ(s.ReaderTab, ReaderTabLook::Plain);
  EXPECT_TRUE(s.carte2.Visible);
  EXPECT_EQ(s.Module.Left, 5440);
  EXPECT_EQ(s.carte.Top, 1400);
  // The 130 between tab and card holds for a moved reader too: 1400 - 130.
  EXPECT_EQ(s.carte2.Top, 1270);
  EXPECT_EQ(s.carte.ForeColor, 65280u);
  EXPECT_TRUE(s.ReaderOwnColour);
  EXPECT_EQ(s.Label12.Caption, "Mon lecteur");
  // The picture beside the caption shows only with the built-in caption; a text of the skin's own
  // hides it and centres the label.
  EXPECT_FALSE(s.Image3.Visible);
  EXPECT_EQ(s.Label12.Left, 1800);
  EXPECT_EQ(s.Label12.Alignment, 2);
  EXPECT_EQ(s.Label12.ForeColor, 255u);
  EXPECT_EQ(s.Label12.FontName, "Arial");
  EXPECT_TRUE(s.Label12.FontBold);
  EXPECT_FALSE(s.Label12.FontItalic);  // "Oui" has three letters
  EXPECT_EQ(s.Label12.FontSize, 12.0);
  EXPECT_EQ(s.Picture20.Left, 4000);
  // A Top of 0 gives the fixed default of 1350 + 540, not a place under the moved card, which
  // would be 1400 + 540 = 1940.
  EXPECT_EQ(s.Picture20.Top, 1890);  // numeric and below 1
  // Config2 is centred on the module, so it moves whenever the reader does.
  EXPECT_EQ(s.Config2.Left, s.Module.Left + (s.Module.Width - s.Config2.Width) / 2);
  EXPECT_EQ(s.Label10.Left, 5440 + 760);
}

TEST_F(SkinLoaderTest, OddWords) {
  struct Case {
    const char* label;
    KeyHitZone zone;
  };
  // The word counts in any case but only when complete, so "Doubl" gives the single zone.
  const Case cases[] = {{"Double", KeyHitZone::DoubleKey},
                       {"DOUBLE", KeyHitZone::DoubleKey},
                       {"None", KeyHitZone::Single},
                       {"Doubl", KeyHitZone::Single},
                       {"", KeyHitZone::Single}};
  MakeSkin("Odd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteIni("Odd", std::string("[Cadre]\r\nLabel=") + c.label + "\r\n[Card]\r\nPresent=Non\r\n");
    k.skins.SkinName = "Odd";
    ApplySkin(k);
    EXPECT_EQ(k.skins.HitZone, c.zone);
    EXPECT_TRUE(k.skins.CardLabelsOnCalculator);  // only "N" hides the labels
  }
}

// The program's labels go on the face or off it with the skin: a skin with settings says
// so with [Card] Present, the built-in skin follows the setting; a skin without settings
// leaves them as they are.
TEST_F(SkinLoaderTest, TheSkinPutsTheProgramsLabelsOnTheFaceOrTakesThemOff) {
  MakeSkin("Card");
  MakeSkin("Bare");
  struct Case {
    const char* skin;
    const char* ini;  // nullptr: no settings file
    bool setting;     // CardLabelsOnCalculator before
    bool shownBefore;
    bool shown;
  };
  // In the first five cases the state before is the opposite of the one expected, so only
  // ApplySkin can have brought it about. In the first three the setting also disagrees with the
  // result, which shows that the skin's file wins over it.
  const Case cases[] = {
      {"Card", "[Card]\r\nPresent=N\r\n", true, true, false},
      {"Card", "[Card]\r\nPresent=O\r\n", false, false, true},
      {"Card", "[Cadre]\r\nTop=480\r\n", false, false, true},  // an absent key shows them
      {"", nullptr, true, false, true},
      {"", nullptr, false, true, false},
      {"Bare", nullptr, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "'" << c.skin << "' " << (c.ini ? c.ini : "no settings"));
    // Bare gets no file in any case, which is what the last one relies on.
    if (c.ini) WriteIni(c.skin, c.ini);
    SkinsState& s = k.skins;
    for (std::size_t i = 0; i < 10; ++i) s.LabelEti[i].Caption = "L" + std::to_string(i);
    // Only labels 10 to 19 and LabelPrg2 are switched here; they are the ones whose visibility the
    // skin decides.
    for (std::size_t i = 10; i < 20; ++i) s.LabelEti[i].Visible = c.shownBefore;
    s.LabelPrg2.Visible = c.shownBefore;
    s.CardLabelsOnCalculator = c.setting;
    s.SkinName = c.skin;
    ApplySkin(k);
    EXPECT_EQ(s.LabelPrg2.Visible, c.shown);
    EXPECT_EQ(s.LabelEti[10].Visible, c.shown);
    EXPECT_EQ(s.LabelEti[19].Visible, c.shown);
  }
}

TEST_F(SkinLoaderTest, CollapsedReaderTabPlacesTheHelpIcon) {
  MakeSkin("Tab");
  WriteIni("Tab", "[Reader]\r\nLeft=4000\r\n");
  k.skins.SkinName = "Tab";
  ApplySkin(k);
  EXPECT_EQ(k.skins.ReaderTab, ReaderTabLook::Collapsed);
  EXPECT_EQ(k.skins.carte2.Width, 300);
  EXPECT_FALSE(k.skins.carte.Visible);
  // A collapsed tab is 300 wide, and the icon starts 385 to the left of its right edge: 4000 + 300
  // - 385.
  EXPECT_EQ(k.skins.Picture20.Left, 3915);
}

TEST_F(SkinLoaderTest, SkinWithoutSettingsKeepsTheGeometryBeforeIt) {
  MakeSkin("Moved");
  WriteIni("Moved", "[Parametres]\r\nCouleur3=4242\r\n[Cadre]\r\nTop=510\r\nLeft=620\r\n[Display]\r\nTop=500\r\n");
  MakeSkin("NoIni");
  k.skins.SkinName = "Moved";
  ApplySkin(k);
  // The order of the two skins is the point: the second has no settings file, so what the first
  // one set must still be in force.
  k.skins.SkinName = "NoIni";
  ApplySkin(k);
  EXPECT_EQ(k.skins.SkinName, "NoIni");
  EXPECT_EQ(k.skins.carrebase.Top, 510);
  EXPECT_EQ(k.skins.carrebase.Left, 620);
  EXPECT_EQ(k.machine.display.D[0].Top, 500);
  // It passes through the recorded copy that the first skin's colour was written to.
  EXPECT_EQ(k.skins.IndicatorColour, 4242u);  // the recorded colour stays
}

TEST_F(SkinLoaderTest, ModeAutoSwitchesTheEntryMode) {
  MakeSkin("Mode");
  k.skins.ModeAuto = true;
  struct Case {
    const char* ini;
    const char* before;
    const char* after;
  };
  // An unknown word such as RPNX leaves the mode alone, whereas a file without the key switches to
  // AOS.
  const Case cases[] = {
      {"[Parametres]\r\nMode=RPN\r\n", "AOS", "RPN"},
      {"[Parametres]\r\nMode=aos\r\n", "RPN", "AOS"},
      {"[Parametres]\r\nMode=RPNX\r\n", "RPN", "RPN"},
      {"[Cadre]\r\nTop=480\r\n", "RPN", "AOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteIni("Mode", c.ini);
    k.machine.CalcMode = EntryModeFromName(c.before);
    k.skins.SkinName = "Mode";
    ApplySkin(k);
    EXPECT_EQ(EntryModeName(k.machine.CalcMode), std::string(c.after));
  }
  // Without ModeAuto, or with the configured colours winning, the mode stays.
  WriteIni("Mode", "[Parametres]\r\nMode=RPN\r\nCouleur1=1\r\n");
  k.machine.CalcMode = EntryMode::Aos;
  k.skins.ModeAuto = false;
  ApplySkin(k);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  // ModeAuto governs the mode alone; colours are still taken from the skin.
  EXPECT_EQ(k.skins.KeyFrameColour, 1u);
  WriteIni("Mode", "[Parametres]\r\nMode=RPN\r\nCouleur1=2\r\n");
  k.skins.ModeAuto = true;
  k.skins.ColoursFromIni = true;
  ApplySkin(k);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  // With ColoursFromIni set, the 2 in the file is ignored and the colour from the previous round
  // remains.
  EXPECT_EQ(k.skins.KeyFrameColour, 1u);
}

TEST_F(SkinLoaderTest, MissingModeAppliesAosEvenInAos) {
  MakeSkin("NoMode");
  WriteIni("NoMode", "[Parametres]\r\nCouleur1=1\r\n");
  k.skins.ModeAuto = true;
  // A pending addition marks the state: the mode is AOS before and after, so only the emptied
  // stack shows that it was applied again.
  k.machine.Pile[0] = {{2, AosOperator::Add}};
  k.skins.SkinName = "NoMode";
  ApplySkin(k);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  EXPECT_TRUE(k.machine.Pile[0].empty());  // the entry mode was applied: pending operations gone
}

TEST_F(SkinLoaderTest, EveryKeyOperableAfterASkin) {
  MakeSkin("Keys");
  // Keys switched off under an earlier keyboard cover must not stay dead when another skin is
  // applied.
  k.skins.KeyOperable[3][0] = false;
  k.skins.KeyOperable[4][1] = false;
  k.skins.KeyboardCover = "Keys5.bmp";
  k.skins.SkinName = "Keys";
  ApplySkin(k);
  for (const auto& row : k.skins.KeyOperable) {
    for (bool operable : row) EXPECT_TRUE(operable);
  }
  EXPECT_EQ(k.skins.KeyboardCover, "");
  // The built-in skin takes another way through ApplySkin, so the same rule is checked for it.
  k.skins.KeyOperable[0][0] = false;
  k.skins.SkinName.clear();
  ApplySkin(k);
  EXPECT_TRUE(k.skins.KeyOperable[0][0]);
}

TEST_F(SkinLoaderTest, ListSkinsByMode) {
  // The lower picture is what lists a skin, so Other1.bmp does not count. "Odd2.x2.bmp" gives
  // "Odd", cut at the first "2.".
  for (const char* file : {"Plain2.bmp", "Blackrpn2.bmp", "Odd2.x2.bmp", "Other1.bmp", "lower2.BMP"}) {
    WriteFile(skins / file, Bmp(2, 2));
  }
  ListSkins(k, "Plain");
  // The leading empty entry stands for the built-in skin.
  EXPECT_EQ(k.skins.Combo6Items, (std::vector<std::string>{"", "lower", "Odd", "Plain"}));
  EXPECT_EQ(k.skins.Combo6.Caption, "Plain");
  // The list follows the mode option rather than CalcMode, which is not touched here.
  k.skins.Qsk[0].Selected = false;
  k.skins.Qsk[1].Selected = true;
  ListSkins(k, "");
  EXPECT_EQ(k.skins.Combo6Items, (std::vector<std::string>{"", "Blackrpn"}));
  fs::remove_all(skins);
  ListSkins(k, "");
  // Even without a folder the built-in skin can be picked.
  EXPECT_EQ(k.skins.Combo6Items, (std::vector<std::string>{""}));
}

// ALT K.
TEST_F(SkinLoaderTest, TheSavedPartComesBackAndIsShown) {
  MakeSkin("Blue");
  k.skins.SkinName = "Blue";
  k.skins.IniIndicatorColour = 4242;
  k.skins.CardLabelsOnCalculator = false;
  ApplySkin(k);
  const SkinsSaved saved = SaveSkinsState(k);

  // Each saved value is changed and applied first, so that finding it again later must be the work
  // of the restore.
  k.skins.SkinName.clear();
  k.skins.IniIndicatorColour = 1;
  k.skins.CardLabelsOnCalculator = true;
  ApplySkin(k);
  ExpectBuiltIn();

  RestoreSkinsState(k, saved);
  // SkinsState contains the saved part as a base class; the cast compares that part and leaves out
  // what is worked out again from it.
  EXPECT_EQ(static_cast<const SkinsSaved&>(k.skins), saved);
  // Restoring also applies the skin; setting the name alone would leave the built-in pictures on
  // the face.
  EXPECT_EQ(k.skins.Picture1.Picture, SkinPicture("Blue1.bmp"));
  EXPECT_EQ(k.skins.IndicatorColour, 4242u);  // a skin without settings takes the recorded colour
}

TEST_F(SkinLoaderTest, EveryChangeOfTheFaceIsTold) {
  MakeSkin("Blue");
  WriteFile(skins / "Blue.msk", "TL L 0 0 10 10\r\n");
  k.shell.ProgramFilePath = "prog.t59";
  // Each case names an action and one view that must be told to redraw. An action that changes two
  // views stands twice.
  const struct {
    const char* what;
    void (*act)(Korva&);
    View view;
  } cases[] = {
      {"apply a skin", [](Korva& c) { c.skins.SkinName = "Blue"; ApplySkin(c); }, View::Face},
      {"apply a skin", [](Korva& c) { c.skins.SkinName = "Blue"; ApplySkin(c); }, View::Display},
      {"the built-in skin", [](Korva& c) { c.skins.SkinName.clear(); ApplySkin(c); }, View::Face},
      {"reset the layout", ResetSkinLayout, View::Face},
      {"reset the layout", ResetSkinLayout, View::Display},
      {"shift the display", [](Korva& c) { ShiftDisplayLayout(c, 30); }, View::Display},
      {"indicator colours", ApplySkinIndicatorColours, View::Face},
      {"draw the reader", [](Korva& c) { DrawCardReader(c, 255); }, View::Face},
      {"lay out the reader tab", [](Korva& c) { c.skins.carte2.Left = 5100; LayoutCardReaderSlot(c); }, View::Face},
      {"draw the label strip", DrawProgramLabelStrip, View::Face},
      {"the mask", [](Korva& c) { c.skins.SkinName = "Blue"; ApplySkinMask(c); }, View::Face},
      {"list the skins", [](Korva& c) { ListSkins(c, "Blue"); }, View::Panels},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share k and its counters keep growing, so the starting value is read just before
    // the action.
    const auto before = k.changes.Of(c.view);
    c.act(k);
    // Only a difference is asked for, since one action may report the same view several times.
    EXPECT_NE(k.changes.Of(c.view), before);
  }
}

// Read looks only at Mine.ini, so tests that use it must name their skin "Mine". A missing key
// reads as an empty string.
class SaveSkinIniTest : public SkinLoaderTest {
 protected:
  std::string Read(const char* section, const char* key) {
    return ReadConfigValue(k, (skins / "Mine.ini").string(), section, key);
  }
};

// The built-in skin has no name and so no file to write to; saving does nothing and says nothing.
TEST_F(SaveSkinIniTest, BuiltInSkinWritesNothing) {
  ApplySkin(k);
  SaveSkinIni(k);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fs::is_empty(skins));
}

TEST_F(SaveSkinIniTest, WritesTheLookAndConfirms) {
  MakeSkin("Mine");
  // Holds keys that saving does not write, beside ones that it does, to show that the file is
  // updated and not replaced.
  WriteIni("Mine", "[Reader]\r\nText=Gardé\r\nCoulAuto=Oui\r\n[Cadre]\r\nLabel=Double\r\n[Display]\r\nHeight=720\r\n");
  k.skins.SkinName = "Mine";
  ApplySkin(k);
  // The look in force: reader text back to the built-in caption, frame moved.
  k.skins.Label12.Caption = "Texas Instruments";
  k.skins.carrebase.Top = 490;
  k.skins.KeyFrameColour = 4242;
  // Clears what applying the skin may have reported, so that the count below covers saving only.
  host.messages.clear();
  SaveSkinIni(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Korva: Mine.ini enregistré !");
  EXPECT_EQ(Read("Parametres", "Mode"), "AOS");
  EXPECT_EQ(Read("Parametres", "Couleur1"), "4242");
  EXPECT_EQ(Read("Parametres", "Diodes"), "Red");
  EXPECT_EQ(Read("Cadre", "Top"), "490");
  EXPECT_EQ(Read("Cadre", "Visible"), "O");
  EXPECT_EQ(Read("Card", "Present"), "O");
  EXPECT_EQ(Read("Reader", "Left"), "0");
  // The reader stands at its default height, so no key is written and the default goes on
  // applying.
  EXPECT_EQ(Read("Reader", "Top"), "");
  EXPECT_EQ(Read("Reader", "Color"), "");
  EXPECT_EQ(Read("Reader", "Text"), "Gardé");  // the built-in caption is not written
  EXPECT_EQ(Read("Reader", "Bold"), "False");
  EXPECT_EQ(Read("Reader", "Size"), "16");
  // The help icon is where the layout would put it anyway. Writing its place would pin it there
  // even if the reader moved later.
  EXPECT_EQ(Read("Help", "Left"), "");
  EXPECT_EQ(Read("Help", "Top"), "");
  // Keys ALT K does not hold keep their values.
  EXPECT_EQ(Read("Reader", "CoulAuto"), "Oui");
  EXPECT_EQ(Read("Cadre", "Label"), "Double");
  EXPECT_EQ(Read("Display", "Height"), "720");
  // The new content goes to a file beside the old one, which must not be left behind.
  EXPECT_FALSE(fs::exists(skins / "Mine.ini.saving"));

  // Applied again, every element comes back to the same place.
  const int helpTop = k.skins.Picture20.Top;
  const int helpLeft = k.skins.Picture20.Left;
  ApplySkin(k);
  EXPECT_EQ(k.skins.Picture20.Top, helpTop);
  EXPECT_EQ(k.skins.Picture20.Left, helpLeft);
  EXPECT_EQ(k.skins.carrebase.Top, 490);
  EXPECT_EQ(k.skins.carte.Top, 1350);
}

TEST_F(SaveSkinIniTest, TheHelpIconComesBackToItsPlace) {
  struct Case {
    const char* ini;
    int left, top;
  };
  // The hard cases are those in which the icon stands at its usual place while the reader does
  // not. With Reader Top=1400 the layout would give 1940, so a Help Top of 1890 must be written
  // although it equals the default. Likewise 5220 must be kept beside a collapsed tab, which would
  // pull the icon to 3915.
  const Case cases[] = {
      {"[Reader]\r\nTop=1400\r\n[Help]\r\nTop=1890\r\n", 5220, 1890},
      {"[Reader]\r\nLeft=4000\r\n[Help]\r\nLeft=5220\r\n", 5220, 1890},
      {"[Reader]\r\nLeft=4000\r\n", 4000 + 300 - 385, 1890},
      {"[Reader]\r\nTop=1400\r\n", 5220, 1940},
      {"[Reader]\r\nLeft=5100\r\n[Help]\r\nLeft=6000\r\nTop=2000\r\n", 6000, 2000},
      {"", 5220, 1890},
  };
  MakeSkin("Mine");
  k.skins.SkinName = "Mine";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteIni("Mine", c.ini);
    ApplySkin(k);
    // Checked before saving, so that a wrong first placement is not mistaken for a loss in the
    // round trip.
    ASSERT_EQ(k.skins.Picture20.Left, c.left);
    ASSERT_EQ(k.skins.Picture20.Top, c.top);
    SaveSkinIni(k);
    ApplySkin(k);
    EXPECT_EQ(k.skins.Picture20.Left, c.left);
    EXPECT_EQ(k.skins.Picture20.Top, c.top);
  }
}

TEST_F(SaveSkinIniTest, FractionsReadAndWriteInAnyLocale) {
  MakeSkin("Mine");
  // Numbers use a point whatever the locale, and an exponent is read too: 1.5e3 is 1500.
  WriteIni("Mine", "[Reader]\r\nSize=12.5\r\n[Display]\r\nHeight=1.5e3\r\n");
  k.skins.SkinName = "Mine";
  ApplySkin(k);
  EXPECT_EQ(k.skins.Label12.FontSize, 12.5);
  EXPECT_EQ(k.machine.display.D[11].Height, 1500);
  SaveSkinIni(k);
  EXPECT_EQ(Read("Reader", "Size"), "12.5");
  // Wiped so that 12.5 can only come back from the file.
  k.skins.Label12.FontSize = 0;
  ApplySkin(k);
  EXPECT_EQ(k.skins.Label12.FontSize, 12.5);
}

TEST_F(SaveSkinIniTest, AFailedWriteIsReportedAndChangesNothing) {
  MakeSkin("Mine");
  k.skins.SkinName = "Mine";
  ApplySkin(k);
  // Created after the skin is applied, so only the saving meets it.
  fs::create_directories(skins / "Mine.ini");  // a folder where the file should be
  host.messages.clear();
  SaveSkinIni(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("Mine.ini"), std::string::npos);
  // The message has to name the file without being the confirmation, whose wording ends this way.
  EXPECT_EQ(host.messages[0].find("enregistré !"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(skins / "Mine.ini"));
}

}  // namespace
}  // namespace korva::testing
