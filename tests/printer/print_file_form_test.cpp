// The print-file form's model: how the print file's name splits into name and extension and
// comes back on OK, the title naming the file, folders created and deleted inside a
// throw-away tree, the viewer, the paper font and the command that shows the form.
#include "printer/print_file_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "config/config_fixture.h"
#include "shell/window_commands.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::WriteFile;

// Each test starts with the print file set to korva.lst in an existing, empty folder below the
// fixture's root. The form is a plain value that the tests edit in place, standing in for the
// user, and then hand back to the functions under test. The effects are read from k, from the disk
// and from the records the fake host keeps.
class PrintFileFormTest : public ConfigTest {
 protected:
  PrintFileFormTest() {
    tree = root / "tree";
    fs::create_directories(tree);
    Choose((tree.string() + "/"), "korva.lst");
  }
  // Sets the stored folder and name directly, without going through the form. The folder must end
  // in "/", the way AcceptPrintFileForm stores it.
  void Choose(const std::string& folder, const std::string& name) {
    k.printer.paper.PrintFile.PrinterFileFolder = folder;
    k.printer.paper.PrintFile.PrinterFileName = name;
  }
  fs::path tree;
};

// Four characters split off only when they begin with a dot: "korva.lst" gives "korva" and ".LST",
// while the last four of "logfile" are "file", so it stays whole. ".prt" is all extension and
// leaves an empty name.
TEST_F(PrintFileFormTest, TheNameSplitsAtItsLastFourCharactersAndOkGivesItBack) {
  struct Case {
    std::string fileName, name, extension;
  };
  const std::vector<Case> cases{
      {"korva.lst", "korva", ".LST"},
      {"printlog.Txt", "printlog", ".TXT"},
      {".prt", "", ".PRT"},
      {"notes.log", "notes", ".LOG"},  // another extension is shown and kept
      {"logfile", "logfile", ""},      // no extension: the name whole, unchanged by OK
      {"ab", "ab", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    Choose(tree.string() + "/", c.fileName);
    const PrintFileForm form = OpenPrintFileForm(k);
    // The form shows the folder without its final "/"; OK puts it back, as the last check of this
    // loop proves.
    EXPECT_EQ(form.folder, tree.string());
    EXPECT_EQ(form.name, c.name);
    EXPECT_EQ(form.extension, c.extension);
    AcceptPrintFileForm(k, form);
    // The extension is shown in capitals and stored in small letters, so "printlog.Txt" comes back
    // as "printlog.txt". Lowering the whole expected name works because the name parts in the
    // table have no capitals; OK itself leaves those alone, as "Run.prt" shows in a later test.
    EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileName, LowerCase(c.fileName));
    EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileFolder, tree.string() + "/");
  }
}

TEST_F(PrintFileFormTest, TheExtensionListOffersTheThreeAndAnyOtherShown) {
  PrintFileForm form = OpenPrintFileForm(k);
  EXPECT_EQ(PrintFileExtensionChoices(form), (std::vector<std::string>{".LST", ".PRT", ".TXT"}));
  form.extension = ".LOG";
  // An extension outside the fixed three goes to the end of the list, so the one being shown can
  // still be chosen.
  EXPECT_EQ(PrintFileExtensionChoices(form), (std::vector<std::string>{".LST", ".PRT", ".TXT", ".LOG"}));
}

TEST_F(PrintFileFormTest, OkMakesTheChosenPathThePrintFile) {
  fs::create_directories(tree / "logs");
  PrintFileForm form = OpenPrintFileForm(k);
  form.folder = (tree / "logs").string();
  form.name = "Run";
  form.extension = ".PRT";
  // The path is the folder, the name as typed and the extension in small letters: "Run" and ".PRT"
  // give "Run.prt".
  EXPECT_EQ(ChosenPrintFilePath(form), (tree / "logs" / "Run.prt").string());
  AcceptPrintFileForm(k, form);
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileFolder, (tree / "logs").string() + "/");
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileName, "Run.prt");

  // The root keeps its one "/"; an empty name leaves the extension alone.
  form.folder = "/";
  form.name = "";
  AcceptPrintFileForm(k, form);
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileFolder, "/");
  EXPECT_EQ(k.printer.paper.PrintFile.PrinterFileName, ".prt");
}

TEST_F(PrintFileFormTest, TheTitleNamesThePrintFile) {
  for (const auto& [fileName, title] : std::vector<std::pair<std::string, std::string>>{
           {"out.txt", "Management file OUT.TXT"},
           {"printlog.txt", "Management file PRINTLOG.TXT"},
           {"korva.lst", "Management file KORVA.LST"}}) {
    Choose(tree.string() + "/", fileName);
    EXPECT_EQ(OpenPrintFileForm(k).captions.title, title);
  }
  // The language file's lines 37 to 44; an empty line keeps the built-in text.
  k.config.LanguageCode = "EN";
  std::string lan;
  for (int line = 1; line <= 36; ++line) lan += "x\r\n";
  lan += "Print file korva.lst\r\nName:\r\n\r\nNew folder:\r\nDelete folder:\r\nGo on?\r\nNew\r\nRemove\r\n";
  WriteFile(program / "korvaEN.lan", lan);
  Choose(tree.string() + "/", "out.txt");
  const PrintFileFormCaptions c = OpenPrintFileForm(k).captions;
  // The language file's title line contains korva.lst, and the current file's name in capitals
  // takes its place.
  EXPECT_EQ(c.title, "Print file OUT.TXT");
  EXPECT_EQ(c.fileName, "Name:");
  EXPECT_EQ(c.folder, "Directory :");
  EXPECT_EQ(c.deleteFolder, "Delete folder:");
  EXPECT_EQ(c.proceed, "Go on?");
  EXPECT_EQ(c.create, "New");
  EXPECT_EQ(c.remove, "Remove");
}

// A fresh start has no language: the built-in texts are French, so the French file beside
// the program speaks, and the form's English built-in captions give way to its lines.
TEST_F(PrintFileFormTest, WithNoLanguageTheFormIsFrench) {
  // This is the program's own French file, so the captions expected below must change along with
  // its text.
  fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "resources" / "korvaFR.lan", program / "korvaFR.lan");
  k.config.LanguageCode = "";
  Choose(tree.string() + "/", "out.txt");
  const PrintFileFormCaptions c = OpenPrintFileForm(k).captions;
  EXPECT_EQ(c.title, "Gestion fichier OUT.TXT");
  EXPECT_EQ(c.fileName, "Nom du fichier :");
  EXPECT_EQ(c.folder, "Répertoire :");
  EXPECT_EQ(c.create, "Créer");
  EXPECT_EQ(c.remove, "Supprimer");
}

// The disk is looked at on each call: the same form first gives an empty string, then the full
// path once the file has been written.
TEST_F(PrintFileFormTest, TheOpenButtonShowsOnlyForAnExistingFile) {
  PrintFileForm form = OpenPrintFileForm(k);
  EXPECT_EQ(ExistingChosenPrintFile(form), "");
  WriteFile(tree / "korva.lst", "line\r\n");
  EXPECT_EQ(ExistingChosenPrintFile(form), (tree / "korva.lst").string());
  form.extension = ".PRT";
  EXPECT_EQ(ExistingChosenPrintFile(form), "");
  // The name of the folder itself is no file.
  form.name = "";
  form.extension = "";
  EXPECT_EQ(ExistingChosenPrintFile(form), "");
}

// The result tells whether the panel may close, not whether a folder was made: a blank name gives
// false, while a refused or already existing name gives true. Blanks around a name are cut off, so
// " logs " makes "logs".
TEST_F(PrintFileFormTest, CreateMakesOneFolderInTheShownOne) {
  EXPECT_FALSE(CreatePrintFileFolder(tree.string(), "   "));  // blank: the panel stays
  EXPECT_TRUE(CreatePrintFileFolder(tree.string(), " logs "));
  EXPECT_TRUE(fs::is_directory(tree / "logs"));
  // Names that are not one folder's name, and one that exists, change nothing.
  WriteFile(tree / "taken", "x");
  for (const char* name : {"a/b", "..", ".", "taken", "logs"}) EXPECT_TRUE(CreatePrintFileFolder(tree.string(), name));
  EXPECT_FALSE(fs::exists(tree / "a"));
  EXPECT_TRUE(fs::is_regular_file(tree / "taken"));
  // A missing parent is not created along the way.
  EXPECT_TRUE(CreatePrintFileFolder((tree / "missing").string(), "x"));
  EXPECT_FALSE(fs::exists(tree / "missing"));
}

TEST_F(PrintFileFormTest, DeleteAsksNamingTheFolderAndItsFiles) {
  const fs::path old = tree / "old";
  fs::create_directories(old);
  WriteFile(old / "a.lst", "a");
  WriteFile(old / "b.txt", "b");
  const PrintFileForm form = OpenPrintFileForm(k);

  // The fake host takes its reply from this list, so it has to be filled before the call that
  // asks.
  host.answers = {Answer::No};
  EXPECT_FALSE(DeletePrintFileFolder(k, form, old.string()));
  // Must stop the test on failure, since the next lines index the first message.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find(old.string()), std::string::npos);
  EXPECT_NE(host.messages[0].find("2 fichiers"), std::string::npos);  // no language: French
  EXPECT_TRUE(fs::exists(old / "a.lst"));

  host.answers = {Answer::Yes};
  EXPECT_TRUE(DeletePrintFileFolder(k, form, old.string()));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::is_directory(tree));
}

// Files directly in the folder go, but a subfolder and its contents stay, and so the folder itself
// stays too. The result is still true, so true does not mean that the folder is gone.
TEST_F(PrintFileFormTest, DeleteKeepsAFolderWithASubfolderAndNeverFollowsLinks) {
  const fs::path old = tree / "old";
  const fs::path kept = tree / "kept";
  fs::create_directories(old / "sub");
  fs::create_directories(kept);
  WriteFile(old / "a.lst", "a");
  WriteFile(old / "sub" / "inner.lst", "i");
  WriteFile(kept / "precious.txt", "p");
  fs::create_directory_symlink(kept, old / "link");
  fs::create_symlink(kept / "precious.txt", old / "file-link");

  host.answers = {Answer::Yes};
  EXPECT_TRUE(DeletePrintFileFolder(k, OpenPrintFileForm(k), old.string()));
  // The subfolder is not counted, and neither is anything inside it.
  EXPECT_NE(host.messages.back().find("3 fichiers"), std::string::npos);  // a.lst and the two links
  EXPECT_FALSE(fs::exists(old / "a.lst"));
  EXPECT_TRUE(fs::exists(old / "sub" / "inner.lst"));
  EXPECT_TRUE(fs::exists(kept / "precious.txt"));
}

TEST_F(PrintFileFormTest, DeleteWithNothingHighlightedDoesNothing) {
  WriteFile(tree / "korva.lst", "x");
  const PrintFileForm form = OpenPrintFileForm(k);
  // Yes is queued so that a question asked by mistake would really delete something. The cases are
  // an empty and a blank choice, a missing folder, a plain file and the root.
  host.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  for (const std::string& highlighted : {std::string(), std::string("  "), (tree / "missing").string(),
                                         (tree / "korva.lst").string(), std::string("/")})
    EXPECT_FALSE(DeletePrintFileFolder(k, form, highlighted)) << highlighted;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fs::exists(tree / "korva.lst"));
}

// The editor named in korva.ini comes first; the desktop opens the file when none is set or when
// the editor fails to start.
TEST_F(PrintFileFormTest, TheViewerOpensTheFileWithTheEditorOrTheDesktop) {
  PrintFileForm form = OpenPrintFileForm(k);
  // No file: nothing starts.
  OpenPrintFileInViewer(k, form);
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(host.started.empty());

  const fs::path file = tree / "korva.lst";
  WriteFile(file, "line\r\n");
  OpenPrintFileInViewer(k, form);
  EXPECT_EQ(host.opened, (std::vector<std::string>{file.string()}));
  EXPECT_TRUE(host.started.empty());

  // A path with blanks and quotes reaches the editor as one argument.
  fs::create_directories(tree / "my \"logs\"");
  const fs::path odd = tree / "my \"logs\"" / "korva.lst";
  WriteFile(odd, "x");
  form.folder = (tree / "my \"logs\"").string();
  // The ini file is written after the form was opened and still takes effect, because the editor's
  // name is looked up when the viewer is called.
  WriteFile(data / "korva.ini", "[Programmes]\r\nHLPEditor=/usr/bin/viewer\r\n");
  OpenPrintFileInViewer(k, form);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, "/usr/bin/viewer");
  EXPECT_EQ(host.started[0].args, (std::vector<std::string>{odd.string()}));
  // Still the one entry from before: an editor that starts leaves the desktop out.
  EXPECT_EQ(host.opened.size(), 1u);

  // An editor that does not start gives way to the desktop.
  host.startSucceeds = false;
  OpenPrintFileInViewer(k, form);
  EXPECT_EQ(host.opened.back(), odd.string());
}

// Name, size, bold and italic are taken over, but the text colour stays the paper's own: 0x0000FF
// survives although the chosen font carries 0x00FF00. Applying a font also hides the paper's tool
// buttons.
TEST_F(PrintFileFormTest, TheChosenFontGoesToThePaperWithItsColours) {
  k.printer.paper.Tape.Font.TextColor = 0x0000FF;
  k.printer.paper.PrinterToolButtonsVisible = true;
  const std::uint32_t before = k.changes.Of(View::Paper);
  PaperFont chosen;
  chosen.Name = "DejaVu Sans Mono";
  chosen.Size = 10;
  chosen.Bold = true;
  chosen.Italic = true;
  chosen.TextColor = 0x00FF00;
  ApplyPaperFont(k, chosen);
  const PaperFont& font = k.printer.paper.Tape.Font;
  EXPECT_EQ(font.Name, "DejaVu Sans Mono");
  EXPECT_EQ(font.Size, 10);
  EXPECT_TRUE(font.Bold);
  EXPECT_TRUE(font.Italic);
  EXPECT_EQ(font.TextColor, 0x0000FFu);
  EXPECT_FALSE(k.printer.paper.PrinterToolButtonsVisible);
  // The counter has to rise for the paper view to count as changed; by how much does not matter.
  EXPECT_GT(k.changes.Of(View::Paper), before);
}

TEST_F(PrintFileFormTest, AltFShowsTheFormOutsideLearnMode) {
  const WindowCommand* command = FindCommand(AltCommands(), "F");
  ASSERT_NE(command, nullptr);
  host.timers[TimerId::Timer1] = 500;
  ChildForm during = ChildForm::None;
  // Runs while the form is being shown, the one moment when OpenChildForm can be seen as Fichier;
  // it is None again once the command returns.
  host.onShowPrintFileForm = [&] { during = k.shell.menus.OpenChildForm; };
  RunWindowCommand(k, *command);
  EXPECT_EQ(host.printFileFormsShown, 1);
  EXPECT_EQ(during, ChildForm::Fichier);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_FALSE(k.notBuilt.Called("ShowPrintFileManager"));

  // In learn mode the same command must not show the form, so the count stays at 1.
  k.keyboard.LrnMode = true;
  RunWindowCommand(k, *command);
  EXPECT_EQ(host.printFileFormsShown, 1);
}

}  // namespace
}  // namespace korva
