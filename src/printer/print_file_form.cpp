/*
 * Edits the print-file settings through a copy: opening splits the current folder and file name
 * into the form, and only accepting writes them back. The form holds its folder without the
 * closing slash, which is stripped on opening and put back on accepting. The existence check and
 * the viewer work from the form, so they follow choices not yet accepted, while creating or
 * deleting a folder acts on the disk at once. Disk errors are collected in error codes and
 * dropped.
 */
#include "printer/print_file_form.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "machine/calculator_error.h"
#include "printer/paper.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Counts the dot too, as in ".LST".
constexpr std::size_t kExtensionLength = 4;
// In capitals because it is searched for in a capitalised copy of the title.
constexpr std::string_view kDefaultFileName = "KORVA.LST";

// The language file's lines for the form, from line 37; a missing or empty line keeps the
// built-in text.
PrintFileFormCaptions ReadCaptions(Korva& k) {
  PrintFileFormCaptions c;
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  if (!lines) return c;
  const std::array<std::string*, 8> targets{&c.title,        &c.fileName, &c.folder, &c.newFolder,
                                            &c.deleteFolder, &c.proceed,  &c.create, &c.remove};
  constexpr std::size_t kFirstLine = 37;
  for (std::size_t i = 0; i < targets.size(); ++i) TakeLanguageLine(*lines, static_cast<int>(kFirstLine + i), *targets[i]);
  return c;
}

// The title names the print file: the default name in it, whatever its letter case, gives
// way to the current name in capitals.
std::string TitleNamingFile(std::string title, std::string_view fileName) {
  // The offset found in the capitalised copy is used on the original, so both must match byte for
  // byte. With "my.txt", "Management file Korva.lst" becomes "Management file MY.TXT".
  const std::size_t at = UpperAscii(title).find(kDefaultFileName);
  if (at != std::string::npos) title.replace(at, kDefaultFileName.size(), UpperCase(fileName));
  return title;
}

// Keeps a new folder directly inside its parent: a slash or ".." would lead elsewhere, and a zero
// byte would end the path early in a system call.
bool IsSingleName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

PrintFileForm OpenPrintFileForm(Korva& k) {
  const PrintFileSettings& settings = k.printer.paper.PrintFile;
  PrintFileForm form;
  form.folder = settings.PrinterFileFolder;
  while (form.folder.size() > 1 && form.folder.back() == '/') form.folder.pop_back();
  const std::string& fileName = settings.PrinterFileName;
  // The length test comes first because the unsigned subtraction would wrap on a short name.
  // "korva.lst" has its dot at 9 - 4 = 5 and splits into "korva" and ".LST"; "notes.text" has a
  // "t" at 6 and stays whole.
  if (fileName.size() >= kExtensionLength && fileName[fileName.size() - kExtensionLength] == '.') {
    form.name = fileName.substr(0, fileName.size() - kExtensionLength);
    form.extension = UpperCase(fileName.substr(fileName.size() - kExtensionLength));
  } else {
    form.name = fileName;
  }
  form.captions = ReadCaptions(k);
  form.captions.title = TitleNamingFile(form.captions.title, fileName);
  return form;
}

std::vector<std::string> PrintFileExtensionChoices(const PrintFileForm& form) {
  std::vector<std::string> choices(kPrintFileExtensions.begin(), kPrintFileExtensions.end());
  // An empty extension is added as well, so a name without one keeps its own entry in the list.
  if (std::find(choices.begin(), choices.end(), form.extension) == choices.end())
    choices.push_back(form.extension);
  return choices;
}

std::string ChosenPrintFilePath(const PrintFileForm& form) {
  return JoinPath(form.folder, form.name + LowerCase(form.extension));
}

std::string ExistingChosenPrintFile(const PrintFileForm& form) {
  // With both parts empty the path would be that of the folder, not of a file.
  if (form.name.empty() && form.extension.empty()) return {};
  return FindExistingFile(ChosenPrintFilePath(form));
}

void AcceptPrintFileForm(Korva& k, const PrintFileForm& form) {
  PrintFileSettings& settings = k.printer.paper.PrintFile;
  settings.PrinterFileName = form.name + LowerCase(form.extension);
  settings.PrinterFileFolder = form.folder;
  if (settings.PrinterFileFolder.empty() || settings.PrinterFileFolder.back() != '/')
    settings.PrinterFileFolder += '/';
  // Called after both fields are set, so it never sees the new name with the old folder.
  PrintFileSettingChanged(k);
}

bool CreatePrintFileFolder(const std::string& parent, std::string_view name) {
  const std::string trimmed = Trim(name);
  if (trimmed.empty()) return false;
  if (!IsSingleName(trimmed) || !IsDirectory(parent)) return true;
  std::error_code ec;
  fs::create_directory(fs::path(JoinPath(parent, trimmed)), ec);
  return true;
}

bool DeletePrintFileFolder(Korva& k, const PrintFileForm& form, const std::string& highlighted) {
  if (Trim(highlighted).empty() || !IsDirectory(highlighted)) return false;
  const fs::path folder(highlighted);
  // The root of the file system is never offered for deletion.
  if (folder.lexically_normal() == folder.root_path()) return false;

  std::error_code ec;
  // The files are listed before anything is removed, so the question can give their number and no
  // deletion disturbs the iteration.
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A link is removed as a file, never followed; a subfolder stays.
    std::error_code typeError;
    const fs::file_status status = it->symlink_status(typeError);
    // An entry whose type cannot be read is neither counted nor deleted.
    if (!typeError && status.type() != fs::file_type::directory) files.push_back(it->path());
  }
  const std::string filesWord =
      files.size() == 1 ? OurText(k, " fichier", " file") : OurText(k, " fichiers", " files");
  const std::string text = form.captions.deleteFolder + " " + highlighted + "\n" + std::to_string(files.size()) +
                           filesWord + "\n" + form.captions.proceed;
  if (k.host.Ask(text, form.captions.title, false) != Answer::Yes) return false;
  for (const fs::path& file : files) {
    std::error_code removeError;
    fs::remove(file, removeError);
  }
  std::error_code removeError;
  // This removes a directory only when it is empty, so a subfolder or a file that could not be
  // deleted keeps it.
  fs::remove(folder, removeError);
  return true;
}

void OpenPrintFileInViewer(Korva& k, const PrintFileForm& form) {
  const std::string path = ExistingChosenPrintFile(form);
  if (path.empty()) return;
  const std::string editor = Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", "HLPEditor"));
  // An editor that fails to start falls through to the desktop's default application.
  if (!editor.empty() && k.host.StartProgram(editor, {path})) return;
  k.host.OpenDocument(path);
}

void ApplyPaperFont(Korva& k, const PaperFont& chosen) {
  PaperFont& font = k.printer.paper.Tape.Font;
  // Copied field by field, since assigning the whole struct would also replace the text and paper
  // colours.
  font.Name = chosen.Name;
  font.Size = chosen.Size;
  font.Bold = chosen.Bold;
  font.Italic = chosen.Italic;
  k.printer.paper.PrinterToolButtonsVisible = false;
  k.changes.Touch(View::Paper);
  k.changes.Touch(View::Face);
}

void ShowPrintFileManager(Korva& k) {
  if (k.keyboard.LrnMode) return;
  ShowChildWindow(k, ChildForm::Fichier, [&] { k.host.ShowPrintFileForm(); });
}

}  // namespace korva
