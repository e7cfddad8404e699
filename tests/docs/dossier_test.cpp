// The documentation window's model: when ALT D opens it, the outputs offered for the
// installed printers, the kind and the output kept from the last time, the program's
// information from its .infos file or from the settings, OK and Cancel of the information
// panel, and a language file that cannot be read.
#include "docs/dossier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/settings_store.h"
#include "program/program_memory.h"
#include "shell/window_commands.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::ReadFile;
using testing::WriteFile;

class DossierTest : public ConfigTest {
 protected:
  DossierTest() {
    WriteFile(data / "korva.ini", "[Parametres]\r\nAutoLoad=1\r\n");
    k.config.LanguageCode = "EN";
    progs = root / "progs";
    fs::create_directories(progs);
  }
  // Reads through the settings store and not from a form, so an expectation on it shows what was
  // really stored.
  std::string Setting(const std::string& key) { return ReadConfigValue(k, GetConfigStore(k), "Documentation", key); }
  // Names count from 1 like the output numbers, so output n is "Printer n" as long as it is a
  // printer.
  std::vector<std::string> Printers(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("Printer " + std::to_string(i));
    return names;
  }
  fs::path progs;
};

TEST_F(DossierTest, AltDOpensTheWindowOnlyOutsideLearnModeWithAProgramOfMoreThanOneStep) {
  const WindowCommand* d = FindCommand(AltCommands(), "D");
  ASSERT_NE(d, nullptr);
  ChildForm during = ChildForm::None;
  // The hook runs while the window is being shown. It has to note the open child form then,
  // because the mark is back to None once the command returns.
  host.onShowDossier = [&] { during = k.shell.menus.OpenChildForm; };

  // Empty memory and no module program: nothing.
  RunWindowCommand(k, *d);
  EXPECT_EQ(host.dossiersShown, 0);

  // Two used steps are enough for the window to open. Learn mode is tried first with this program
  // in memory, so learn mode alone is what holds the window back.
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A  ");
  FindLastUsedStep(k);
  k.keyboard.LrnMode = true;
  RunWindowCommand(k, *d);
  EXPECT_EQ(host.dossiersShown, 0);

  k.keyboard.LrnMode = false;
  RunWindowCommand(k, *d);
  EXPECT_EQ(host.dossiersShown, 1);
  EXPECT_EQ(during, ChildForm::Dossier);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_FALSE(k.notBuilt.Called("ShowProgramDossier"));

  // A program of one step: the area ends at step 0.
  ClearProgramSteps(k, 0, 1);
  // The last step is set by hand to 0, a program of one step. The count staying at 1 from the run
  // before shows that the command did nothing this time.
  SetStep(k, 0, "42", "STO");
  k.program.area.UserLastStep = 0;
  RunWindowCommand(k, *d);
  EXPECT_EQ(host.dossiersShown, 1);
}

// The list holds at most nineteen printers plus the text file, which comes last. With 25 printers
// the count is 19 + 1 = 20, and printers 20 to 25 are not offered.
TEST_F(DossierTest, OutputsArePrintersUpToNineteenThenTheTextFile) {
  struct Case {
    int printers;
    int count;
  };
  for (const Case c : {Case{0, 1}, Case{3, 4}, Case{19, 20}, Case{25, 20}}) {
    host.printers = Printers(c.printers);
    const DossierForm form = OpenDossier(k);
    ASSERT_EQ(form.OutputChoiceCount, c.count) << c.printers;
    ASSERT_EQ(form.Outputs.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(form.Outputs.back(), "Fichier Texte");
    if (c.printers > 0) {
      EXPECT_EQ(form.Outputs[0], "Printer 1");
    }
    if (c.printers >= 19) {
      // Outputs is indexed from 0 while SelectedOutput counts from 1, so index 18 is output 19,
      // the last place a printer can take.
      EXPECT_EQ(form.Outputs[18], "Printer 19");
    }
    EXPECT_EQ(form.SelectedOutput, 1);
    // Each output adds 300 to the height, with a floor of 4100. One output would give 2600 and
    // four 3500, so both get 4100; twenty give 300 * 20 + 2300 = 8300.
    EXPECT_EQ(form.WindowHeight, std::max(300 * c.count + 2300, 4100));
    EXPECT_GE(form.Command1Top, 2640);
  }
}

// With three printers the valid outputs are 1 to 4, 4 being the text file. A saved output that is
// out of range or no whole number falls back to 1, so "2.5" does not become 2. An unknown kind
// such as "9" falls back to Classic without disturbing the saved output, while " 1x " still counts
// as 1.
TEST_F(DossierTest, TheKindAndTheOutputKeptLastTimeAndTheirFallBacks) {
  host.printers = Printers(3);
  struct Case {
    const char* version;
    const char* output;
    DossierKind kind;
    int selected;
  };
  const Case cases[] = {
      {"", "", DossierKind::Classic, 1},           {"2", "3", DossierKind::ProgramSheet, 3},
      {" 1x ", "2", DossierKind::Enhanced, 2},     {"9", "4", DossierKind::Classic, 4},
      {"0", "0", DossierKind::Classic, 1},         {"0", "21", DossierKind::Classic, 1},
      {"0", "abc", DossierKind::Classic, 1},       {"0", "2.5", DossierKind::Classic, 1},
      // The saved output, applied after the kind, may name the hidden text file.
      {"1", "4", DossierKind::Enhanced, 4},
  };
  for (const Case& c : cases) {
    // Both settings are rewritten before the form is opened, because OpenDossier is where they are
    // read; changing them later would not alter this form.
    WriteConfigValue(k, "Documentation", "Version", c.version, GetConfigStore(k));
    WriteConfigValue(k, "Documentation", "Imprimante", c.output, GetConfigStore(k));
    const DossierForm form = OpenDossier(k);
    EXPECT_EQ(form.Kind, c.kind) << c.version;
    EXPECT_EQ(form.SelectedOutput, c.selected) << c.output;
    EXPECT_EQ(form.TextFileShown, c.kind == DossierKind::Classic);
    EXPECT_EQ(form.InfoIconShown, c.kind == DossierKind::ProgramSheet);
  }
}

TEST_F(DossierTest, KindsOtherThanClassicHideTheTextFileAndMoveTheChoiceToTheFirstPrinter) {
  host.printers = {"Laser", "Ink"};
  DossierForm form = OpenDossier(k);
  // Outputs here are 1 "Laser", 2 "Ink" and 3 the text file.
  ChooseDossierOutput(form, 2);
  EXPECT_EQ(form.CurrentPrinter, "Ink");
  ChooseDossierOutput(form, 3);  // the text file leaves the current printer
  EXPECT_EQ(form.CurrentPrinter, "Ink");
  EXPECT_TRUE(DossierChoicesOf(form).TextFile);

  // The text file was chosen, and this kind hides it, so the choice moves from 3 to 1 and the
  // current printer changes from "Ink" to "Laser". Going back to Classic shows the text file again
  // but does not restore the earlier choice.
  ChooseDossierKind(form, DossierKind::Enhanced);
  EXPECT_FALSE(form.TextFileShown);
  EXPECT_EQ(form.SelectedOutput, 1);
  EXPECT_EQ(form.CurrentPrinter, "Laser");
  EXPECT_FALSE(DossierChoicesOf(form).TextFile);
  ChooseDossierKind(form, DossierKind::Classic);
  EXPECT_TRUE(form.TextFileShown);
  EXPECT_EQ(form.SelectedOutput, 1);
  // Numbers outside 1 to 3 are ignored and leave the choice as it was.
  ChooseDossierOutput(form, 0);
  ChooseDossierOutput(form, 4);
  EXPECT_EQ(form.SelectedOutput, 1);

  // No printer: the text file is output 1 and stays chosen while hidden.
  host.printers.clear();
  // With no printer there is nothing to move the choice to, so the choices still name the text
  // file even for a kind that hides it, and the current printer stays empty.
  DossierForm alone = OpenDossier(k);
  ChooseDossierKind(alone, DossierKind::ProgramSheet);
  EXPECT_FALSE(alone.TextFileShown);
  EXPECT_EQ(alone.SelectedOutput, 1);
  EXPECT_TRUE(DossierChoicesOf(alone).TextFile);
  EXPECT_EQ(alone.CurrentPrinter, "");
}

TEST_F(DossierTest, ClosingKeepsTheKindAndTheOutput) {
  host.printers = Printers(2);
  DossierForm form = OpenDossier(k);
  ChooseDossierKind(form, DossierKind::ProgramSheet);
  ChooseDossierOutput(form, 2);
  // The form was opened directly and not through ALT D, so the mark is set by hand to let the test
  // see CloseDossier clear it.
  k.shell.menus.OpenChildForm = ChildForm::Dossier;
  CloseDossier(k, form);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_EQ(Setting("Version"), "2");
  EXPECT_EQ(Setting("Imprimante"), "2");
  // An output of 0 means nothing is chosen; it is stored as 1, the first output, so the next
  // opening finds a valid number.
  form.SelectedOutput = 0;
  CloseDossier(k, form);
  EXPECT_EQ(Setting("Imprimante"), "1");
  const DossierForm again = OpenDossier(k);
  EXPECT_EQ(again.Kind, DossierKind::ProgramSheet);
}

TEST(ProgramInfoFile, ValuesTrimmedCutAndThePc100Flag) {
  // The section name matches whatever its case, and the same key under another section is passed
  // over. Blanks around a value are dropped, a value of 300 characters is cut to 255, and a key
  // that is absent gives an empty field.
  const ProgramInfo info = ParseProgramInfo(
      "[Other]\r\nProgrammeur=No\r\n[documentation]\r\nProgrammeur=  Ann  \r\nDate=1979\r\n"
      "Module=" + std::string(300, 'm') + "\r\nPC100=yes\r\n");
  EXPECT_EQ(info.Programmer, "Ann");
  EXPECT_EQ(info.Date, "1979");
  EXPECT_EQ(info.Library, std::string(255, 'm'));
  EXPECT_EQ(info.Partitioning, "");
  EXPECT_TRUE(info.Pc100);

  struct Case {
    const char* value;
    bool checked;
  };
  // The flag follows the first letter after any blanks: "o" or "y" in either case checks it. A "1"
  // does not, nor does an "ö", whose UTF-8 bytes must not be taken for a plain "o".
  for (const Case c : {Case{"Oui", true}, Case{"yes", true}, Case{" o", true}, Case{"Non", false}, Case{"1", false},
                       Case{"", false}, Case{"\xC3\xB6", false}}) {
    EXPECT_EQ(ParseProgramInfo(std::string("[Documentation]\nPC100=") + c.value).Pc100, c.checked) << c.value;
  }
  // Windows-1252 bytes read as text; bytes that are no ini file give empty information.
  EXPECT_EQ(ParseProgramInfo("[Documentation]\r\nProgrammeur=Andr\xE9\r\n").Programmer, "Andr\xC3\xA9");
  // The length of 24 is given because the text holds a zero byte, at which a plain C string would
  // end. That byte makes the whole text unusable, so even the date before it is not taken.
  EXPECT_EQ(ParseProgramInfo(std::string("[Documentation]\nDate=1\0\n", 24)), ProgramInfo{});
}

TEST_F(DossierTest, TheInfosFileIsTheProgramsBaseNameWithInfos) {
  // The base name is the one the register files use: a package "prog.ti5p" shares
  // "prog.infos" with "prog.t59", and "demo2.t59" never takes the information of "demo".
  WriteFile(progs / "demo.infos", "");
  WriteFile(progs / "prog.infos", "");
  // A neighbour with a similar name, which must not be picked for "prog.ti5p".
  WriteFile(progs / "prog.tinfos", "");
  struct Case {
    std::string program;
    std::string infos;
  };
  // The path comes back only when the file exists; a program without one, or no program at all,
  // gives an empty string.
  const Case cases[] = {
      {(progs / "demo.t59").string(), (progs / "demo.infos").string()},
      {(progs / "prog.ti5p").string(), (progs / "prog.infos").string()},
      {(progs / "demo2.t59").string(), ""},
      {(progs / "other.t59").string(), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    k.shell.ProgramFilePath = c.program;
    EXPECT_EQ(ProgramInfoFilePath(k), c.infos) << c.program;
  }
}

TEST_F(DossierTest, TheInformationComesFromTheInfosFileAndOkWritesItBack) {
  const fs::path infos = progs / "demo.infos";
  WriteFile(infos, "; mine\r\n[Documentation]\r\nProgrammeur= Ann \r\nDate=1979\r\nPC100=Oui\r\n");
  WriteConfigValue(k, "Documentation", "Programmeur", "Store", GetConfigStore(k));
  // Taken after "Store" is written, so the comparison at the end proves that OK left the settings
  // alone. The different programmer name also shows that the .infos file wins over the settings.
  const std::string storeBefore = ReadFile(data / "korva.ini");
  k.shell.ProgramFilePath = (progs / "demo.t59").string();

  DossierForm form = OpenDossier(k);
  EXPECT_EQ(form.Info, (ProgramInfo{"Ann", "1979", "", "", true}));
  ShowDossierInfoPanel(form);
  EXPECT_TRUE(form.InfoPanelShown);
  form.Info = ProgramInfo{"Bob", "1979", "ML", "479.59", false};
  AcceptDossierInfo(k, form);
  EXPECT_FALSE(form.InfoPanelShown);
  // The file is edited in place: the comment line and the blank after "Programmeur=" survive,
  // existing keys keep their order, and the two missing keys are added at the end of the section.
  EXPECT_EQ(ReadFile(infos),
            "; mine\r\n[Documentation]\r\nProgrammeur= Bob\r\nDate=1979\r\nPC100=Non\r\nModule=ML\r\nPartition=479.59\r\n");
  EXPECT_EQ(ReadFile(data / "korva.ini"), storeBefore);
}

TEST_F(DossierTest, WithoutAnInfosFileTheInformationIsTheSettings) {
  WriteFile(data / "korva.ini",
            "[Documentation]\r\nProgrammeur=Cy\r\nDate=1982\r\nModule=MU\r\nPartition=959.29\r\nPC100=Y\r\n");
  k.shell.ProgramFilePath = "";  // keyed in by hand
  DossierForm form = OpenDossier(k);
  EXPECT_EQ(form.Info, (ProgramInfo{"Cy", "1982", "MU", "959.29", true}));

  k.shell.ProgramFilePath = (progs / "demo.t59").string();  // no demo.infos beside it
  form = OpenDossier(k);
  EXPECT_EQ(form.Info.Programmer, "Cy");
  // Blanks are trimmed when an .infos text is parsed but kept when the boxes are written, so this
  // value reaches the settings with its blanks.
  form.Info.Date = "  1983 ";  // written as typed
  form.Info.Pc100 = false;
  AcceptDossierInfo(k, form);
  EXPECT_EQ(ReadFile(data / "korva.ini"),
            "[Documentation]\r\nProgrammeur=Cy\r\nDate=  1983 \r\nModule=MU\r\nPartition=959.29\r\nPC100=Non\r\n");
  // OK writes to the place the information came from and does not create an .infos file beside the
  // program.
  EXPECT_FALSE(fs::exists(progs / "demo.infos"));
}

TEST_F(DossierTest, CancelWritesNothing) {
  const fs::path infos = progs / "demo.infos";
  WriteFile(infos, "[Documentation]\nProgrammeur=Ann\n");
  k.shell.ProgramFilePath = (progs / "demo.t59").string();
  const std::string storeBefore = ReadFile(data / "korva.ini");
  DossierForm form = OpenDossier(k);
  ShowDossierInfoPanel(form);
  // Every field differs from the file, so a write of any one of them would show in the comparisons
  // below.
  form.Info = ProgramInfo{"X", "Y", "Z", "W", true};
  CancelDossierInfo(form);
  EXPECT_FALSE(form.InfoPanelShown);
  EXPECT_EQ(ReadFile(infos), "[Documentation]\nProgrammeur=Ann\n");
  EXPECT_EQ(ReadFile(data / "korva.ini"), storeBefore);
}

TEST_F(DossierTest, ALanguageFileThatCannotBeReadKeepsTheBuiltInTextsAndTheInformation) {
  WriteFile(data / "korva.ini", "[Documentation]\r\nProgrammeur=Ann\r\nDate=1979\r\nVersion=1\r\nImprimante=2\r\n");
  host.printers = Printers(2);
  // The captions fall back to the defaults, but the kind, the output and the information must
  // still be loaded. Otherwise OK would store empty boxes over the user's values.
  k.config.LanguageCode = "XX";  // no korvaXX.lan
  DossierForm form = OpenDossier(k);
  EXPECT_EQ(form.Captions, DossierCaptions{});
  EXPECT_EQ(form.Kind, DossierKind::Enhanced);
  EXPECT_EQ(form.SelectedOutput, 2);
  EXPECT_EQ(form.Info.Programmer, "Ann");
  // OK then writes what the boxes show, not blanks.
  AcceptDossierInfo(k, form);
  EXPECT_EQ(Setting("Programmeur"), "Ann");
  EXPECT_EQ(Setting("Date"), "1979");
}

TEST_F(DossierTest, CaptionsFromTheLanguageFileAndTheTitleFromTheMenuItem) {
  std::vector<std::string> lines(210, "");
  lines[45] = "Documents";
  lines[46] = "Output:";
  lines[47] = "Print";
  lines[83] = "Classic";
  lines[84] = "Enhanced";
  lines[87] = "Module";
  lines[201] = "Sheet";
  lines[204] = "Author:";
  // Line 206 is empty: its built-in text stays; 207 is past the file's end.
  std::string file;
  for (int i = 0; i < 206; ++i) file += lines[static_cast<std::size_t>(i)] + "\r\n";
  WriteFile(program / "korvaEN.lan", file);

  // The window's caption comes from the menu item, not from Titre. Leading blanks and the shortcut
  // in brackets are taken off, as are the dots of "Documentation..." below; a menu item without a
  // caption gives the built-in French text.
  k.shell.menus.MainCaptions[10] = "  Program documentation [ALT D]";
  DossierForm form = OpenDossier(k);
  const DossierCaptions& c = form.Captions;
  EXPECT_EQ(c.Titre, "Documents");
  EXPECT_EQ(c.Label1, "Output:");
  EXPECT_EQ(c.Label6, "Output:");
  EXPECT_EQ(c.Command1, "Print");
  EXPECT_EQ(c.Option1, (std::array<std::string, 3>{"Classic", "Enhanced", "Sheet"}));
  // This caption gets " :" added to the file's "Module", while "Output:" and "Author:" are used as
  // they stand.
  EXPECT_EQ(c.Label4, "Module :");
  EXPECT_EQ(c.Label2, "Author:");
  EXPECT_EQ(c.Label3, "Date :");
  EXPECT_EQ(c.Label5, "Partitioning :");
  EXPECT_EQ(form.Caption, "Program documentation");

  k.shell.menus.MainCaptions[10] = "Documentation...";
  EXPECT_EQ(OpenDossier(k).Caption, "Documentation");
  k.shell.menus.MainCaptions[10].reset();
  EXPECT_EQ(OpenDossier(k).Caption, "Documentation du programme");
}

TEST_F(DossierTest, ThePrintButtonHandsTheChoicesToTheReport) {
  host.printers = {"Laser"};
  DossierForm form = OpenDossier(k);
  // The boxes are changed without OK. Printing takes what the form holds now, so the unconfirmed
  // name reaches the report's choices.
  form.Info.Programmer = "typed, not confirmed";
  const DossierChoices choices = DossierChoicesOf(form);
  EXPECT_EQ(choices.Kind, DossierKind::Classic);
  EXPECT_EQ(choices.Printer, "Laser");
  EXPECT_FALSE(choices.TextFile);
  EXPECT_EQ(choices.Info.Programmer, "typed, not confirmed");
  PrintDossier(k, form);
  ASSERT_EQ(host.printedDocuments.size(), 1u);
  EXPECT_EQ(host.printedDocuments.back().printer, "Laser");
  // Output 1 is still the printer after the change of kind, so the second document goes to "Laser"
  // too.
  ChooseDossierKind(form, DossierKind::ProgramSheet);
  PrintDossier(k, form);
  ASSERT_EQ(host.printedDocuments.size(), 2u);
  EXPECT_EQ(host.printedDocuments.back().printer, "Laser");
  EXPECT_TRUE(k.notBuilt.calls.empty());
}

}  // namespace
}  // namespace korva
