// The special parameters form: its model filled from the calculator and the store wherever
// the store lies, the page arrows, the delay box's number rule, the folder-mode options,
// OK writing the pages and moving the store (kept where it was when the move fails), and
// Cancel writing nothing.
#include "config/special_parameters.h"

#include <unistd.h>

#include <tuple>

#include "config/config_fixture.h"
#include "config/paths.h"
#include "config/settings_store.h"

namespace korva::testing {
namespace {

// Most tests here write a store file, open the form from it, change some fields and accept, then
// read the result back from the store, the calculator k and the host. The form is a plain model,
// so the tests set its fields directly in place of a user's typing.
class SpecialParametersTest : public ConfigTest {
 protected:
  SpecialParametersTest() {
    // 400 differs from the 500 that resetting the delay gives, so a "400" seen later shows that
    // the calculator's own delay was used.
    k.shell.TempoMs = 400;
    InitResourceFolders(k);
  }
  // The store is looked up again on each call, so after an accepted move this reads from the new
  // place. A test that must look at one given store passes its name to ReadConfigValue instead.
  std::string Stored(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  std::string StoreFileBytes() { return ReadFile(LocalIni()); }
};

TEST_F(SpecialParametersTest, TheFormIsFilledFromTheCalculatorWhereverTheStoreLies) {
  struct Case {
    const char* name;
    StoreOption place;
  };
  for (const Case& c : {Case{"local ini", StoreOption::LocalIni}, Case{"config-folder ini", StoreOption::ConfigFolderIni},
                        Case{"key store", StoreOption::Register}}) {
    SCOPED_TRACE(c.name);
    // Both ini files go first, so that each case has only the store it writes itself. With neither
    // file present the settings come from the key store, which is what the last case needs.
    fs::remove(LocalIni());
    fs::remove(UserIni());
    // The blanks around the value are deliberate: the box must show "Append" without them,
    // whichever store it was read from.
    const std::string settings = "[Parametres]\r\nStartLst= Append \r\n";
    if (c.place == StoreOption::LocalIni) WriteFile(LocalIni(), settings);
    if (c.place == StoreOption::ConfigFolderIni) WriteFile(UserIni(), settings);
    if (c.place == StoreOption::Register) WriteConfigValue(k, "Parametres", "StartLst", " Append ", "Register");
    k.config.TempDirMode = TempFolderMode::Temporary;
    // These two are the reverse of what the calculator starts with: a form accepted untouched
    // stores "Oui" for OnlyFixed and "Non" for InstallFonts. Reversed, they show that the form
    // copies the calculator and not fixed defaults.
    k.printer.PrinterFixedFontsOnly = false;
    k.themes.InstallThemeFonts = true;
    k.config.ResourceFolders[kSkins] = "/elsewhere/skins";

    const SpecialParametersForm form = OpenSpecialParameters(k);
    EXPECT_EQ(form.LoadedOption, c.place);
    EXPECT_EQ(form.Option1, c.place);
    EXPECT_EQ(form.LoadedStore, GetConfigStore(k));
    EXPECT_EQ(form.Page, 1);
    EXPECT_EQ(form.DirTemp, "Temporary");
    EXPECT_EQ(form.Text1, "400");
    EXPECT_EQ(form.Combo1, "Append");
    EXPECT_FALSE(form.FixedFontsOnly);
    EXPECT_TRUE(form.InstallFonts);
    // Folders in the data folder by their names there, others by their whole path.
    EXPECT_EQ(form.Texte[kButtons], "Buttons");
    EXPECT_EQ(form.Texte[kSkins], "/elsewhere/skins");
    // Both lists hold the same names at opening, so a later edit of Texte alone leaves LoadedNames
    // as the record of the old ones.
    EXPECT_EQ(form.LoadedNames, form.Texte);
    // The form opens with the box ticked and the second mode chosen, which RenamedFolderMode
    // reports as Copy; Chx0 is the Move mode.
    EXPECT_TRUE(form.LblChx);
    EXPECT_FALSE(form.Chx0);
    EXPECT_TRUE(form.Chx1);
  }
}

// No store is written here, so StartLst has no value and the listing box falls back to "Overlay".
// The Private mode is the one whose item has another name, "Windows".
TEST_F(SpecialParametersTest, EachTempFolderModeShowsAsItsItemAndNoStoredListingModeAsOverlay) {
  for (const auto& [mode, item] : {std::pair{TempFolderMode::Local, "Local"}, std::pair{TempFolderMode::Temporary, "Temporary"},
                                   std::pair{TempFolderMode::Private, "Windows"}}) {
    k.config.TempDirMode = mode;
    const SpecialParametersForm form = OpenSpecialParameters(k);
    EXPECT_EQ(form.DirTemp, item);
    EXPECT_EQ(form.Combo1, "Overlay");
  }
}

TEST_F(SpecialParametersTest, TheLanguageFileNamesTheControlsWhereItsLinesAreNotEmpty) {
  std::string lines;
  for (int n = 1; n <= 201; ++n) {
    std::string text;
    if (n == 34) text = "Oui";
    if (n == 175) text = "Paramètres spéciaux";
    if (n == 187) text = "Musique :";
    if (n == 188) text = "Polices :";
    if (n == 200) text = "Fichier INI [config]";
    lines += text + "\r\n";
  }
  WriteFile(program / "korvaFR.lan", lines);
  k.config.LanguageCode = "FR";
  const SpecialParametersCaptions c = OpenSpecialParameters(k).Captions;
  EXPECT_EQ(c.Yes, "Oui");
  EXPECT_EQ(c.No, "No");
  EXPECT_EQ(c.Title, "Paramètres spéciaux");
  EXPECT_EQ(c.Lbl[10], "Musique :");
  EXPECT_EQ(c.Lbl[2], "Polices :");
  EXPECT_EQ(c.Lbl[3], "Printers directory :");
  EXPECT_EQ(c.Option1[1], "Fichier INI [config]");
  EXPECT_EQ(c.Option1[2], "Register");
}

// With no language the built-in texts are French: the French file beside the program names
// the form, whose own captions are English.
TEST_F(SpecialParametersTest, WithNoLanguageTheFormIsFrench) {
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "resources" / "korvaFR.lan", program / "korvaFR.lan");
  k.config.LanguageCode = "";
  const SpecialParametersCaptions c = OpenSpecialParameters(k).Captions;
  EXPECT_EQ(c.Title, "Paramètres spéciaux");
  EXPECT_EQ(c.Yes, "Oui");
  EXPECT_EQ(c.Option1[2], "Registre");
}

TEST_F(SpecialParametersTest, ThePageArrowsGoRoundTheThreePages) {
  // The tens digit is the page the arrow sits on and the units digit its direction, 1 for back and
  // 2 for forward. So 11 goes back from page 1 and wraps to 3, and 32 goes forward from page 3 to
  // 1. The last five indexes fit no arrow and leave a new form at page 0.
  const std::vector<std::tuple<int, int>> cases{{11, 3}, {12, 2}, {21, 1}, {22, 3}, {31, 2}, {32, 1},
                                                {13, 0}, {10, 0}, {41, 0}, {2, 0},  {-11, 0}};
  for (const auto& [index, page] : cases) {
    SpecialParametersForm form;
    ShowSpecialParametersPageByArrow(form, index);
    EXPECT_EQ(form.Page, page) << index;
  }
}

TEST_F(SpecialParametersTest, TheDelayBoxTakesOnlyNumbers) {
  // The decimal separator is set to a comma so that "2,5" counts as a number.
  k.shell.DecimalSeparator = ',';
  const std::vector<std::tuple<std::string, bool, std::string>> cases{
      {"750", false, "750"}, {" 12 ", false, " 12 "}, {"2,5", false, "2,5"},
      {"", true, "400"},     {"12a", true, "400"},   {"-", true, "400"},
  };
  // The function returns true when it refuses the text and puts the calculator's delay back, here
  // 400 from the fixture. Accepted text stays exactly as typed, blanks included, as " 12 " shows.
  for (const auto& [typed, putBack, shown] : cases) {
    SpecialParametersForm form;
    EXPECT_EQ(EditExecutionDelay(k, form, typed), putBack) << typed;
    EXPECT_EQ(form.Text1, shown) << typed;
  }
}

TEST_F(SpecialParametersTest, TheFolderModeOptionsAndTheirTick) {
  SpecialParametersForm form;
  EXPECT_EQ(RenamedFolderMode(form), RelocationMode::Copy);
  ChooseRenamedFolderMode(form, 0);
  EXPECT_EQ(RenamedFolderMode(form), RelocationMode::Move);
  // Unticking clears both modes, so the earlier choice of Move is forgotten; that is why ticking
  // the box again further down gives Copy and not Move.
  TickIfNewName(form, false);
  EXPECT_FALSE(form.Chx0 || form.Chx1);
  EXPECT_EQ(RenamedFolderMode(form), RelocationMode::None);
  ChooseRenamedFolderMode(form, 0);  // choosing a mode ticks the box again
  EXPECT_TRUE(form.LblChx);
  EXPECT_EQ(RenamedFolderMode(form), RelocationMode::Move);
  TickIfNewName(form, false);
  TickIfNewName(form, true);  // ticking it chooses "copy from old"
  EXPECT_EQ(RenamedFolderMode(form), RelocationMode::Copy);
}

// The reset functions are given the form and not the calculator, so they change what the pages
// show and the settings wait for OK. Each field first gets a value other than its default,
// otherwise a reset that did nothing would pass.
TEST_F(SpecialParametersTest, TheResetButtonsGiveTheDefaults) {
  SpecialParametersForm form;
  form.DirTemp = "Windows";
  form.Text1 = "9";
  form.Combo1 = "Append";
  form.Texte[kMusic] = "Tunes";
  ResetTempDir(form);
  ResetExecutionDelay(form);
  ResetStartLst(form);
  ResetFolderName(form, kMusic);
  ResetFolderName(form, 11);
  EXPECT_EQ(form.DirTemp, "Local");
  EXPECT_EQ(form.Text1, "500");
  EXPECT_EQ(form.Combo1, "Overlay");
  EXPECT_EQ(form.Texte[kMusic], "Music");
}

TEST_F(SpecialParametersTest, OkWithoutChangesWritesTheSameValuesAndMovesNothing) {
  // The test never sets PauseMs itself, so the 650 expected below has to be loaded from this file.
  WriteFile(LocalIni(), "[Parametres]\r\nStartLst=Append\r\nPause=650\r\n");
  k.config.TempDirMode = TempFolderMode::Local;
  SpecialParametersForm form = OpenSpecialParameters(k);
  AcceptSpecialParameters(k, form);

  EXPECT_EQ(GetConfigStore(k), LocalIni());
  // Option1 still equals LoadedOption, so no move takes place and no second ini appears.
  EXPECT_FALSE(fs::exists(UserIni()));
  EXPECT_EQ(Stored("Special", "TempDir"), "Local");
  EXPECT_EQ(Stored("Special", "Tempo"), "400");
  EXPECT_EQ(Stored("Parametres", "StartLst"), "Append");
  EXPECT_EQ(Stored("PC100", "OnlyFixed"), "Oui");
  EXPECT_EQ(Stored("PC100", "InstallFonts"), "Non");
  EXPECT_EQ(Stored("Names", "Buttons"), "Buttons");
  EXPECT_EQ(Stored("Names", "Music"), "Music");
  EXPECT_EQ(k.config.ResourceFolders[kMusic], (data / "Music").string());
  EXPECT_EQ(k.config.TempFolder, (data / "TempDir").string());
  // The settings were read again.
  EXPECT_EQ(k.program.PauseMs, 650);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_FALSE(host.hourglass);
  EXPECT_TRUE(host.messages.empty());
}

// Accepting writes the fields to the store and brings the calculator in line with them. " Mine "
// is trimmed, stored under Names as "Mine", resolved to a path in the data folder, and that folder
// is created.
TEST_F(SpecialParametersTest, OkTakesThePagesAndTheNewFolderNames) {
  WriteFile(LocalIni(), "");
  SpecialParametersForm form = OpenSpecialParameters(k);
  form.DirTemp = " Windows ";
  form.Text1 = "99999";
  form.Combo1 = "Append";
  form.FixedFontsOnly = false;
  form.InstallFonts = true;
  form.Texte[kPrograms] = " Mine ";
  AcceptSpecialParameters(k, form);

  EXPECT_EQ(Stored("Special", "TempDir"), "Windows");
  EXPECT_EQ(k.config.TempDirMode, TempFolderMode::Private);
  EXPECT_EQ(k.config.TempFolder, PrivateTempFolder(k));
  EXPECT_EQ(k.shell.TempoMs, 32767);  // held to the 16-bit delay
  // The store gets the limited number and not the typed 99999, so the two stay equal when the
  // settings are next loaded.
  EXPECT_EQ(Stored("Special", "Tempo"), "32767");
  EXPECT_EQ(Stored("Parametres", "StartLst"), "Append");
  EXPECT_EQ(Stored("PC100", "OnlyFixed"), "Non");
  EXPECT_EQ(Stored("PC100", "InstallFonts"), "Oui");
  EXPECT_FALSE(k.printer.PrinterFixedFontsOnly);
  EXPECT_TRUE(k.themes.InstallThemeFonts);
  EXPECT_EQ(Stored("Names", "Programs"), "Mine");
  EXPECT_EQ(k.config.ResourceFolders[kPrograms], (data / "Mine").string());
  EXPECT_TRUE(fs::is_directory(data / "Mine"));
}

TEST_F(SpecialParametersTest, AnUnlistedTempModeIsStoredAsTypedAndKeepsTempDirInTheDataFolder) {
  WriteFile(LocalIni(), "");
  SpecialParametersForm form = OpenSpecialParameters(k);
  // The text is trimmed before it is stored, but it is not taken as a path: the temporary folder
  // is the same one that Local mode gives.
  form.DirTemp = " Elsewhere ";
  AcceptSpecialParameters(k, form);
  EXPECT_EQ(Stored("Special", "TempDir"), "Elsewhere");
  EXPECT_EQ(k.config.TempFolder, (data / "TempDir").string());
}

TEST_F(SpecialParametersTest, OkMovesTheLocalIniToTheConfigFolderAndReadsItFromThere) {
  const std::string settings = "[Parametres]\r\nPause=777\r\n";
  WriteFile(LocalIni(), settings);
  fs::remove_all(user);  // the config folder is made when missing
  SpecialParametersForm form = OpenSpecialParameters(k);
  form.Option1 = StoreOption::ConfigFolderIni;
  // A value found in neither store, so the 777 below proves that the settings were read again
  // after the move.
  k.program.PauseMs = 1;
  AcceptSpecialParameters(k, form);

  EXPECT_FALSE(fs::exists(LocalIni()));
  // The config-folder ini is known to the store functions by its bare name, while the local ini is
  // known by its full path. Comparisons must use the matching form.
  EXPECT_EQ(GetConfigStore(k), "korva.ini");
  EXPECT_EQ(ReadConfigValue(k, "korva.ini", "Special", "Tempo"), "400");  // the OK's writes moved with it
  EXPECT_EQ(k.program.PauseMs, 777);
  EXPECT_TRUE(host.messages.empty());
  // No staging copy is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1);

  // And back.
  form = OpenSpecialParameters(k);
  // The form has to be opened again after a move, because the earlier one still records the local
  // ini as the place it was loaded from.
  EXPECT_EQ(form.LoadedOption, StoreOption::ConfigFolderIni);
  form.Option1 = StoreOption::LocalIni;
  AcceptSpecialParameters(k, form);
  EXPECT_FALSE(fs::exists(UserIni()));
  EXPECT_EQ(GetConfigStore(k), LocalIni());
  EXPECT_EQ(k.program.PauseMs, 777);
}

TEST_F(SpecialParametersTest, AStoreThatCannotBeMovedStaysAndTheUserIsTold) {
  struct Case {
    const char* name;
    std::function<void()> block;
  };
  // Each case spoils the target in its own way: the folder cannot be created, the ini's name is
  // taken by a folder that is not empty, or the folder refuses new files. The outcome must be the
  // same for all: the old store stays in use with its contents, and one warning names it.
  const std::vector<Case> cases{
      {"a file where the config folder goes",
       [&] {
         fs::remove_all(user);
         WriteFile(user, "not a folder");
       }},
      {"a folder where the ini goes", [&] { fs::create_directories(user / "korva.ini" / "inside"); }},
      {"a config folder that cannot be written",
       [&] { fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Root is not held back by permission bits, so the move would succeed and this case would
    // prove nothing.
    if (std::string(c.name).find("cannot be written") != std::string::npos && ::geteuid() == 0) continue;
    std::error_code ec;
    // The config folder may be a plain file or hold a folder left by the previous case, so it is
    // rebuilt each time. The error code keeps a failed call from throwing and ending the test.
    fs::permissions(user, fs::perms::owner_all, fs::perm_options::replace, ec);
    fs::remove_all(user, ec);
    fs::create_directories(user);
    host.messages.clear();
    WriteFile(LocalIni(), "[Parametres]\r\nPause=777\r\n");
    c.block();

    SpecialParametersForm form = OpenSpecialParameters(k);
    form.Option1 = StoreOption::ConfigFolderIni;
    AcceptSpecialParameters(k, form);

    EXPECT_EQ(GetConfigStore(k), LocalIni());
    EXPECT_EQ(ReadConfigValue(k, LocalIni(), "Parametres", "Pause"), "777");
    EXPECT_EQ(k.program.PauseMs, 777);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("(warning)"), std::string::npos);
    EXPECT_NE(host.messages[0].find(LocalIni()), std::string::npos);
    // This asks for a regular file and not for mere existence, because in the second case a folder
    // of that name is there on purpose.
    EXPECT_FALSE(fs::is_regular_file(user / "korva.ini"));
    // Write permission is given back so that the folder can be emptied and removed later.
    fs::permissions(user, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
}

TEST_F(SpecialParametersTest, AMoveBetweenTwoNamesOfOneFileKeepsIt) {
  WriteFile(LocalIni(), "[Parametres]\r\nPause=777\r\n");
  fs::remove_all(user);
  // With the config folder linked to the data folder, both paths lead to the same korva.ini. A
  // move that copied the file and then deleted the source would destroy the only copy, so the call
  // must report success and leave the bytes alone.
  fs::create_directory_symlink(data, user);
  EXPECT_TRUE(MoveIniStoreFile(LocalIni(), UserIni()));
  EXPECT_EQ(ReadFile(LocalIni()), "[Parametres]\r\nPause=777\r\n");
  // A missing source is a failure even though the target exists.
  EXPECT_FALSE(MoveIniStoreFile((data / "missing.ini").string(), UserIni()));
}

TEST_F(SpecialParametersTest, TheKeyStoreIsWrittenOutOrReadInWhenTheStoreMovesToOrFromIt) {
  // The key store to the data folder's ini: the export writes it there, or the key store
  // stays the store and the user is told.
  ASSERT_EQ(GetConfigStore(k), "Register");
  WriteConfigValue(k, "Parametres", "Pause", "777", "Register");
  SpecialParametersForm form = OpenSpecialParameters(k);
  form.Option1 = StoreOption::LocalIni;
  AcceptSpecialParameters(k, form);
  // Either outcome is accepted, and the presence of the file decides which set of checks applies.
  // In both, the 777 must still be loaded at the end.
  if (fs::exists(LocalIni())) {
    EXPECT_EQ(GetConfigStore(k), LocalIni());
    EXPECT_TRUE(host.messages.empty());
  } else {
    EXPECT_TRUE(k.notBuilt.Called("ExportRegistryToIniFiles"));
    EXPECT_EQ(GetConfigStore(k), "Register");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("(warning)"), std::string::npos);
  }
  EXPECT_EQ(k.program.PauseMs, 777);

  // An ini store into the key store: the import sets the file aside, or it stays the store.
  fs::remove(LocalIni());
  // The key store was given 777 above, so 888 can only come from this file, read directly or after
  // its import.
  WriteFile(UserIni(), "[Parametres]\r\nPause=888\r\n");
  host.messages.clear();
  form = OpenSpecialParameters(k);
  ASSERT_EQ(form.LoadedOption, StoreOption::ConfigFolderIni);
  form.Option1 = StoreOption::Register;
  AcceptSpecialParameters(k, form);
  if (fs::exists(UserIni())) {
    EXPECT_TRUE(k.notBuilt.Called("ImportIniToRegistry"));
    EXPECT_EQ(GetConfigStore(k), "korva.ini");
    ASSERT_EQ(host.messages.size(), 1u);
  } else {
    EXPECT_EQ(GetConfigStore(k), "Register");
  }
  EXPECT_EQ(k.program.PauseMs, 888);
}

TEST_F(SpecialParametersTest, CancelWritesNothing) {
  WriteFile(LocalIni(), "[Parametres]\r\nStartLst=Overlay\r\n");
  SpecialParametersForm form = OpenSpecialParameters(k);
  form.DirTemp = "Windows";
  form.Text1 = "900";
  form.Combo1 = "Append";
  form.Texte[kSkins] = "Other";
  form.Option1 = StoreOption::ConfigFolderIni;
  // Set by hand, so that the None expected below shows that cancelling closes the form.
  k.shell.menus.OpenChildForm = ChildForm::Specini;
  // Cancel is not given the form at all, so the edited fields have no way into the store, the
  // folders or the delay.
  CancelSpecialParameters(k);
  EXPECT_EQ(StoreFileBytes(), "[Parametres]\r\nStartLst=Overlay\r\n");
  EXPECT_FALSE(fs::exists(UserIni()));
  EXPECT_FALSE(fs::exists(data / "Other"));
  EXPECT_EQ(k.shell.TempoMs, 400);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
}

}  // namespace
}  // namespace korva::testing
