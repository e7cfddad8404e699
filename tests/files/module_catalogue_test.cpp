// The library module catalogue and the panels on the module slot: the options read from
// [Modules], plugging a module (OK, OP 69, LIB), the catalogue's editing with its checks, the
// slot's slide, the plugged module's program list and the folder chooser.
#include "files/module_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/settings_store.h"
#include "program/program_fixture.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Drives the module catalogue through its panel handlers and the keyboard, with no window. A test
// writes a korva.ini whose [Modules] section LoadModuleList turns into options, then clicks or
// keys its way through. The outcome is checked in up to three places: the panel in
// k.files.modules, the slot in k.skins and the settings read back from the store. The plugged
// module is a two-character code in k.program.call, held apart from the option that is checked, so
// tests that need one plug it after the catalogue is read.
class ModuleCatalogueTest : public testing::ProgramTest {
 protected:
  ModuleCatalogueTest() {
    program = tmp.path() / "program";
    data = tmp.path() / "data";
    modules = tmp.path() / "pgm";
    for (const fs::path& d : {program, data, modules}) fs::create_directories(d);
    k.config.env.ProgramFolder = program.string();
    k.config.env.UserConfigFolder = (tmp.path() / "config").string();
    k.config.DataFolder = data.string();
  }

  // The settings hold these [Modules] keys (the module folder exists unless named), then the
  // catalogue is read.
  void Catalogue(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string ini = "[Modules]\r\nRepertoire=" + modules.string() + "\r\n";
    for (const auto& [key, value] : keys) ini += key + "=" + value + "\r\n";
    testing::WriteFile(data / "korva.ini", ini);
    LoadModuleList(k);
  }
  // A catalogue of n modules numbered from 1.
  void CatalogueOf(int n) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 1; i <= n; ++i) {
      const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
      // The number is padded to two digits and the code is M plus a letter counted from B: 1 gives
      // "01 MB Module 01", 10 gives "10 MK Module 10". The codes stay distinct and alphabetic up
      // to 25.
      keys.emplace_back("Module" + std::to_string(i), number + " M" + std::string(1, static_cast<char>('A' + i)) + " Module " + number);
    }
    Catalogue(keys);
  }
  // Reads the store anew on each call, so it shows what a handler wrote and not what k holds. A
  // key that is missing or empty compares equal to "".
  std::string Stored(const std::string& key) { return ReadConfigValue(k, GetConfigStore(k), "Modules", key); }
  // Counts from 0 while the settings keys count from 1: with no blank entries, Module3 is
  // Option(2).
  const ModuleOption& Option(int i) const { return k.files.modules.OML[static_cast<std::size_t>(i)]; }
  // Holds two blanks, not an empty string, while no module is plugged.
  const std::string& Plugged() const { return k.program.call.LoadedModuleCode; }

  testing::TempFolder tmp;
  fs::path program, data, modules;
};

const std::vector<std::pair<std::string, std::string>> kThreeModules = {
    {"Module1", "01 ML Master Library"}, {"Module2", "02 PA Applied Statistics"}, {"Module3", "06 AV Aviation"}};

TEST_F(ModuleCatalogueTest, EntriesFillTheOptionsWithoutGapsAndThePluggedOneIsChecked) {
  Catalogue({{"Module1", " 01 ML Master Library "}, {"Module2", "02 PA Applied"}, {"Module3", "  "},
             {"Module4", "06 AV Aviation"}, {"Sous-Repertoire", "oui"}, {"Chargé", "AV"}});
  EXPECT_EQ(Option(0).Caption, "01 ML Master Library");
  EXPECT_EQ(Option(1).Caption, "02 PA Applied");
  EXPECT_EQ(Option(2).Caption, "06 AV Aviation");
  EXPECT_TRUE(Option(2).Visible);
  EXPECT_FALSE(Option(3).Visible);
  EXPECT_EQ(Option(3).Caption, "");
  EXPECT_EQ(Option(3).Top, 600 + 3 * 380);
  EXPECT_TRUE(k.files.ModuleSubfolders);
  EXPECT_EQ(k.files.ModuleFolder, modules.string());
  // Chargé is taken only while no module is plugged, and checks nothing by itself.
  EXPECT_EQ(Plugged(), "AV");
  EXPECT_FALSE(Option(2).Checked);
  // Read again with the module plugged: its option is checked and named on the slot.
  LoadModuleList(k);
  EXPECT_TRUE(Option(2).Checked);
  // The help icon stands 40 below the top of the checked row: 600 + 2 * 380 + 40 = 1400.
  EXPECT_EQ(k.files.modules.HelpSSL.Top, Option(2).Top + 40);
  // The label runs downwards: the code's characters, then the number's, with a carriage return
  // between each two, so "06 AV" becomes A, V, 0, 6.
  EXPECT_EQ(k.skins.Label10.Caption, "A\rV\r0\r6");
  EXPECT_EQ(VerticalModuleLabel("01 ML Master Library"), "M\rL\r0\r1");
}

// The code is set directly, with no option clicked, as it is when it comes back with saved state.
// The label then has to find the number through the catalogue: PA leads to entry 02.
TEST_F(ModuleCatalogueTest, TheSlotNamesTheModuleTheContinuousMemoryKeptPlugged) {
  Catalogue(kThreeModules);
  k.program.call.LoadedModuleCode = "PA";
  ShowPluggedModuleLabel(k);
  EXPECT_EQ(k.skins.Label10.Caption, "P\rA\r0\r2");
  k.program.call.LoadedModuleCode = "ZZ";  // no longer in the catalogue: the label stays
  ShowPluggedModuleLabel(k);
  EXPECT_EQ(k.skins.Label10.Caption, "P\rA\r0\r2");
}

// Eight rows fit in the window, with tops from 600 to 600 + 7 * 380 = 3260. The ninth would start
// at 3640, so it is hidden until the list scrolls, and a list that long brings up both arrows.
TEST_F(ModuleCatalogueTest, NineEntriesShowTheScrollArrowsEightDoNot) {
  for (const auto& [entries, arrows] : {std::pair{8, false}, {9, true}}) {
    SCOPED_TRACE(entries);
    CatalogueOf(entries);
    SelectModuleByNumber(k, "1");  // its help icon shows: the list opens at its top
    ModuleSlotClick(k);
    const ModulesPanel& p = k.files.modules;
    ASSERT_TRUE(p.SSS_ML.Visible);
    EXPECT_EQ(p.OMLupdown[0].Visible, arrows);
    EXPECT_EQ(p.OMLupdown[1].Visible, arrows);
    EXPECT_TRUE(Option(7).Visible);
    EXPECT_FALSE(Option(8).Visible);  // the ninth stands below the window
    EXPECT_EQ(k.skins.Module.Left, 5440);
    ModuleSlotClick(k);  // closes the panel, the slot slides in
    EXPECT_FALSE(p.SSS_ML.Visible);
    EXPECT_EQ(k.skins.Module.Left, 4650);
  }
}

TEST_F(ModuleCatalogueTest, TheListScrollsNoFurtherThanItsLastEntry) {
  CatalogueOf(10);
  ModuleSlotClick(k);
  ModuleScrollClick(k, 0);  // already at the top
  EXPECT_EQ(Option(0).Top, 600);
  // Ten entries less eight rows leave two steps of scrolling, so the third click must change
  // nothing. The tenth entry goes from 600 + 9 * 380 = 4020 to 4020 - 760 = 3260.
  for (int i = 0; i < 3; ++i) ModuleScrollClick(k, 1);
  // Two rows up and no more: the tenth entry stands in the last row.
  EXPECT_EQ(Option(9).Top, 3260);
  EXPECT_TRUE(Option(9).Visible);
  EXPECT_FALSE(Option(1).Visible);
  EXPECT_TRUE(Option(2).Visible);
  ModuleScrollClick(k, 0);
  EXPECT_EQ(Option(9).Top, 3260 + 380);
  EXPECT_FALSE(Option(9).Visible);
}

TEST_F(ModuleCatalogueTest, OkPlugsTheCheckedModuleAndWritesItAtOnce) {
  Catalogue(kThreeModules);
  ModuleSlotClick(k);
  ModuleOptionClick(k, 1);
  EXPECT_TRUE(k.files.modules.HelpSSL.Visible);
  EXPECT_EQ(k.files.modules.HelpSSL.Top, Option(1).Top + 40);
  ModulesPanelOk(k);
  EXPECT_EQ(Plugged(), "PA");
  EXPECT_EQ(k.skins.Label10.Caption, "P\rA\r0\r2");
  EXPECT_EQ(Stored("Chargé"), "PA");
  EXPECT_FALSE(k.files.modules.SSS_ML.Visible);
  EXPECT_EQ(k.skins.Module.Left, 4650);
}

TEST_F(ModuleCatalogueTest, Op69PlugsTheModuleOfXAndIgnoresAnXOfMoreThanTwoCharacters) {
  Catalogue(kThreeModules);
  const struct {
    const char* keys;
    const char* plugged;
  } cases[] = {
      {"6", "AV"},    // "6" is looked for as "06"
      {"2 . 5", "AV"},  // "2.5": nothing happens
      {"1 0 6", "AV"},  // three digits
      {"5", "AV"},    // no such module
      {"1", "ML"},
  };
  // The cases share one k and run in order, so the refused ones expect AV, left by the first case.
  // Reordering them changes what they must expect.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(std::string("CLR ") + c.keys + " OP 6 9");
    EXPECT_EQ(Plugged(), c.plugged);
    EXPECT_EQ(Stored("Chargé"), c.plugged);
  }
  EXPECT_TRUE(Option(0).Checked);
  EXPECT_FALSE(Option(2).Checked);
  EXPECT_EQ(k.skins.Label10.Caption, "M\rL\r0\r1");
}

TEST_F(ModuleCatalogueTest, LibFromTheKeyboardPlugsTheModuleOfItsNumber) {
  Catalogue(kThreeModules);
  Keys("LIB 0 1");
  if (k.notBuilt.Called("LibraryProgramCall")) GTEST_SKIP() << "LIB reaches the catalogue through LibraryProgramCall";
  EXPECT_EQ(Plugged(), "ML");
  EXPECT_EQ(Stored("Chargé"), "ML");
  EXPECT_EQ(k.skins.Label10.Caption, "M\rL\r0\r1");
  Keys("LIB 9 9");
  EXPECT_EQ(Plugged(), "ML");
}

// "106" must be refused as a whole: cut to its last two digits it would match 06, which exists.
// "2" is padded to "02" and finds PA.
TEST_F(ModuleCatalogueTest, SelectingByNumberTakesTwoDigitsAtMost) {
  Catalogue(kThreeModules);
  EXPECT_FALSE(SelectModuleByNumber(k, "99"));
  EXPECT_FALSE(SelectModuleByNumber(k, "106"));
  EXPECT_EQ(Plugged(), "  ");
  EXPECT_TRUE(SelectModuleByNumber(k, "2"));
  EXPECT_EQ(Plugged(), "PA");
}

// An accepted entry is brought into one form: outer blanks go, the number is filled on the left
// with 0 and the code on the right with a point to two characters, both in capitals, while the
// title keeps its case. So 7, x, Test becomes "07 X. Test". A number or code of three characters
// or a blank title refuses the whole entry.
TEST_F(ModuleCatalogueTest, AnEntryIsAddedInItsFormOrRefusedWithTheWarning) {
  k.config.LanguageCode = "EN";
  const struct {
    const char* number;
    const char* code;
    const char* title;
    const char* entry;  // "" refused
  } cases[] = {
      {"7", "x", "Test", "07 X. Test"},
      {" 12 ", "ab", " Maths ", "12 AB Maths"},
      {"a", "cd", "Lower", "0A CD Lower"},
      {"123", "AB", "Test", ""},
      {"12", "A B", "Test", ""},
      {"12", "AB", " ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    ModulesPanel& p = k.files.modules;
    p.List1.clear();
    host.messages.clear();
    p.Text7 = c.number;
    p.Text8 = c.code;
    p.Text9 = c.title;
    AddCatalogueEntry(k);
    if (*c.entry) {
      EXPECT_EQ(p.List1, std::vector<std::string>{c.entry});
      EXPECT_EQ(p.Text7 + p.Text8 + p.Text9, "");
      EXPECT_TRUE(host.messages.empty());
    } else {
      EXPECT_TRUE(p.List1.empty());
      EXPECT_EQ(p.Text7, c.number);  // the fields keep their text
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0],
                "Input Error (warning): Input format : NN XX xxxxxxxxxxxx...\r\rNN\t\tModule Number \r"
                "XX\t\tModule identifier \rxxxxxxxxxxxx...\tModule title\r");
    }
  }
}

TEST_F(ModuleCatalogueTest, TheWarningIsInFrenchForAFrenchUser) {
  k.config.LanguageCode = "FR";
  AddCatalogueEntry(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Erreur de saisie (warning): Format de saisie : NN XX xxxxxxxxxxxx...\r\rNN\t\tNuméro du Module \r"
            "XX\t\tCode du Module \rxxxxxxxxxxxx...\tIntitulé du Module\r");
}

TEST_F(ModuleCatalogueTest, TheSixteenthEntryHidesTheEntryFields) {
  CatalogueOf(15);
  ModuleSlotClick(k);
  ModuleConfigClick(k);
  ModulesPanel& p = k.files.modules;
  ASSERT_TRUE(p.Params2.Visible);
  EXPECT_TRUE(p.EntryFieldsVisible);
  p.Text7 = "16";
  p.Text8 = "ZZ";
  p.Text9 = "Last";
  AddCatalogueEntry(k);
  EXPECT_EQ(p.List1.size(), 16u);
  EXPECT_FALSE(p.EntryFieldsVisible);
}

TEST_F(ModuleCatalogueTest, DeletingThePluggedEntryUnplugsItEvenWhenCancelled) {
  Catalogue(kThreeModules);
  SelectModuleByNumber(k, "01");
  ModuleSlotClick(k);
  // Opens the parameters and copies the catalogue into List1; the edits that follow work on this
  // list and not on the stored entries.
  ModuleConfigClick(k);
  ModulesPanel& p = k.files.modules;
  EXPECT_EQ(p.List1.size(), 3u);
  // Clicking an entry selects it and brings up the delete button; DeleteCatalogueEntry acts on
  // that selection, so the click has to come first.
  CatalogueEntryClick(k, 0);
  EXPECT_TRUE(p.DeleteVisible);
  DeleteCatalogueEntry(k);
  EXPECT_FALSE(p.DeleteVisible);
  EXPECT_EQ(p.List1, (std::vector<std::string>{"02 PA Applied Statistics", "06 AV Aviation"}));
  // Cancel drops the edited list but does not plug ML again: deleting its entry had already
  // unplugged it.
  ModuleParametersCancel(k);
  EXPECT_EQ(Plugged(), "  ");
  // The two blanks held in memory come back from the store as an empty value.
  EXPECT_EQ(Stored("Chargé"), "");
  EXPECT_EQ(Stored("Module1"), "01 ML Master Library");  // the catalogue itself is not written
  EXPECT_FALSE(p.Params2.Visible);
  EXPECT_EQ(k.skins.Module.Left, 4650);
}

TEST_F(ModuleCatalogueTest, EditingTakesAnEntryBackIntoTheFields) {
  Catalogue(kThreeModules);
  ModuleSlotClick(k);
  ModuleConfigClick(k);
  ModulesPanel& p = k.files.modules;
  // The entry leaves the list as it is split at its first two blanks into number, code and title;
  // the title keeps its own blanks. It is therefore gone until AddCatalogueEntry puts it back, now
  // in last place.
  CatalogueEntryEdit(k, 0);
  EXPECT_EQ(p.Text7, "01");
  EXPECT_EQ(p.Text8, "ML");
  EXPECT_EQ(p.Text9, "Master Library");
  AddCatalogueEntry(k);  // back, at the end
  EXPECT_EQ(p.List1.back(), "01 ML Master Library");
  EXPECT_EQ(p.List1.front(), "02 PA Applied Statistics");
}

TEST_F(ModuleCatalogueTest, ParametersOkWritesTheModulesSectionAndReopensTheOptions) {
  Catalogue(kThreeModules);
  ModuleSlotClick(k);
  ModuleConfigClick(k);
  ModulesPanel& p = k.files.modules;
  CatalogueEntryClick(k, 1);
  DeleteCatalogueEntry(k);
  p.Text7 = "9";
  p.Text8 = "MU";
  p.Text9 = "Math Utilities";
  AddCatalogueEntry(k);
  p.SubfoldersOption = true;
  p.Text3 = " " + modules.string() + " ";
  ModuleParametersOk(k);
  EXPECT_EQ(Stored("Sous-Repertoire"), "Oui");
  EXPECT_EQ(Stored("Repertoire"), modules.string());
  EXPECT_EQ(Stored("Module1"), "01 ML Master Library");
  // The keys are numbered anew without a gap: with PA gone, AV moves from Module3 to Module2 and
  // the added entry becomes Module3.
  EXPECT_EQ(Stored("Module2"), "06 AV Aviation");
  EXPECT_EQ(Stored("Module3"), "09 MU Math Utilities");
  EXPECT_EQ(Stored("Module4"), "");
  EXPECT_TRUE(k.files.ModuleSubfolders);
  EXPECT_FALSE(p.Params2.Visible);
  EXPECT_TRUE(p.SSS_ML.Visible);
  EXPECT_EQ(Option(2).Caption, "09 MU Math Utilities");
}

TEST_F(ModuleCatalogueTest, TheSlotSlidesOutAndInUnlessTheCardDrawerTabIsEnabled) {
  k.skins.carte2.Enabled = true;
  AnimateModuleSlot(k, '+');
  EXPECT_EQ(k.skins.Module.Left, 4650);
  EXPECT_EQ(host.eventsProcessed, 0);

  k.skins.carte2.Enabled = false;
  AnimateModuleSlot(k, '+');
  const SkinsState& s = k.skins;
  EXPECT_EQ(s.Module.Left, 5440);
  EXPECT_EQ(s.Config2.Left, 5440 + (s.Module.Width - s.Config2.Width) / 2);
  EXPECT_EQ(s.Config2.Top, s.Module.Top + (s.Module.Height - s.Config2.Height) / 2);
  EXPECT_EQ(s.Label10.Left, 5440 + 760);
  EXPECT_EQ(host.eventsProcessed, 1);  // once, at the end
  AnimateModuleSlot(k, '-');
  EXPECT_EQ(s.Module.Left, 4650);
  AnimateModuleSlot(k, '?');  // only lets events through
  EXPECT_EQ(s.Module.Left, 4650);
  // One for each of the three calls made with the tab disabled, the unknown sign included.
  EXPECT_EQ(host.eventsProcessed, 3);
}

TEST_F(ModuleCatalogueTest, SidePanelsOtherThanModeThreeCloseTheModulePanels) {
  Catalogue(kThreeModules);
  ModuleSlotClick(k);
  // Mode 3 is tried first, while the panel is open; after mode 0 there would be nothing left to
  // show that it was spared.
  CallHook(k.hooks.CloseSidePanels, k, 3);
  EXPECT_TRUE(k.files.modules.SSS_ML.Visible);
  CallHook(k.hooks.CloseSidePanels, k, 0);
  EXPECT_FALSE(k.files.modules.SSS_ML.Visible);
  EXPECT_EQ(k.skins.Module.Left, 4650);
}

TEST_F(ModuleCatalogueTest, TheSlotDoesNothingInLearnMode) {
  Catalogue(kThreeModules);
  k.keyboard.LrnMode = true;
  ModuleSlotClick(k);
  ModuleConfigClick(k);
  EXPECT_FALSE(k.files.modules.SSS_ML.Visible);
  EXPECT_FALSE(k.files.modules.Params2.Visible);
}

// A module folder ML with help files: the first line of each whose program file lies
// beside it, in any letter case.
void WriteModulePrograms(const fs::path& folder, bool subfolders) {
  // With subfolders each program has a folder of its own, ML/02/ML-02.HLP; without them all lie in
  // ML.
  const auto place = [&](const char* number) { return subfolders ? folder / "ML" / number : folder / "ML"; };
  testing::WriteFile(place("02") / "ML-02.HLP", "ML-02 Second\r\nmore text\r\n");
  testing::WriteFile(place("02") / "ml-02.T59", "CLR\r\n");
  // 0xE8 is è in the single-byte Western code pages, and the list must show it converted. This
  // line ends in a bare line feed, the other help titles in CR LF, and neither may stay in the
  // title.
  testing::WriteFile(place("01") / "ML-01.hlp", "ML-01 Premi\xE8re\n");
  testing::WriteFile(place("01") / "ML-01.t59", "CLR\r\n");
  // Has a help file but no program file, so it must stay out of the list.
  testing::WriteFile(place("03") / "ML-03.hlp", "ML-03 No program\r\n");
}

TEST_F(ModuleCatalogueTest, TheProgramListHoldsTheHelpTitlesOfThePluggedModule) {
  for (const bool subfolders : {false, true}) {
    SCOPED_TRACE(subfolders);
    testing::TempFolder folder;
    // The module folder as the settings name it, in another letter case than on disk.
    WriteModulePrograms(folder.path() / "PGM", subfolders);
    Catalogue(kThreeModules);
    SelectModuleByNumber(k, "1");
    // Set after Catalogue, because reading the settings puts the folder named there into
    // ModuleFolder.
    k.files.ModuleFolder = (folder.path() / "pgm").string();
    k.files.ModuleSubfolders = subfolders;
    ModuleProgramListClick(k);
    const ModulesPanel& p = k.files.modules;
    EXPECT_EQ(p.List2Items, (std::vector<std::string>{"ML-01 Première", "ML-02 Second"}));
    EXPECT_TRUE(p.List2.Visible);
    EXPECT_FALSE(p.OK_ML.Visible);
    EXPECT_FALSE(Option(0).Visible);
    ModulesPanelBack(k);  // back to the options
    EXPECT_FALSE(p.List2.Visible);
    EXPECT_TRUE(Option(0).Visible);
  }
}

TEST_F(ModuleCatalogueTest, ChoosingAProgramPlugsItsModuleAndClosesThePanel) {
  Catalogue(kThreeModules);
  ModuleSlotClick(k);
  ModuleOptionClick(k, 2);
  ModulesPanel& p = k.files.modules;
  // The list is filled by hand, with no files behind it. The first entry has no number after the
  // dash, so it must leave the panel and the plugged module as they are.
  p.List2Items = {"AV-xx Not a number", "AV-03 Third"};
  p.List2.Visible = true;
  ModuleProgramChosen(k, 0);  // nothing happens
  EXPECT_TRUE(p.List2.Visible);
  EXPECT_EQ(Plugged(), "  ");
  ModuleProgramChosen(k, 1);
  EXPECT_EQ(Plugged(), "AV");
  EXPECT_EQ(Stored("Chargé"), "AV");
  EXPECT_FALSE(p.List2.Visible);
  EXPECT_FALSE(p.SSS_ML.Visible);
  EXPECT_EQ(k.skins.Module.Left, 4650);
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());  // PGM 03 ran
}

TEST_F(ModuleCatalogueTest, TheFolderChooserWalksFoldersAndFallsBackToTheProgramFolder) {
  fs::create_directories(program / "b");
  fs::create_directories(program / "a");
  ModulesPanel& p = k.files.modules;
  p.Text3 = (tmp.path() / "missing").string();
  BrowseModuleFolder(k);
  EXPECT_TRUE(p.Picture17.Visible);
  EXPECT_EQ(p.Label9, program.string());
  EXPECT_EQ(p.Dir1Items, (std::vector<std::string>{"..", "a", "b"}));
  ChooserFolderChosen(k, "b");
  EXPECT_EQ(p.Label9, (program / "b").string());
  ChooserFolderChosen(k, "..");
  ChooserFolderChosen(k, "..");
  EXPECT_EQ(p.Label9, tmp.path().string());
  ChooserOk(k);
  EXPECT_EQ(p.Text3, tmp.path().string());
  EXPECT_FALSE(p.Picture17.Visible);

  // The root has no parent, so the list must not start with the way up.
  p.Text3 = "/";
  BrowseModuleFolder(k);
  EXPECT_EQ(p.Label9, "/");
  ASSERT_FALSE(p.Dir1Items.empty());
  EXPECT_NE(p.Dir1Items.front(), "..");
  ChooserClose(k);
  EXPECT_FALSE(p.Picture17.Visible);
}

}  // namespace
}  // namespace korva
