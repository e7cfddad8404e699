/*
 * Finds the outside program that edits the current program's help file or picture, lets the user
 * change it, and keeps the browser choice. A right click first checks that there is a file to
 * edit, then leaves the wanted mode in OpenChildForm, which OpenToolChoice reads to build the
 * model. Browsing changes that model alone; ConfirmToolChoice writes it to the settings. The
 * browser menu shares one flag, BrowserInternChecked, which the pop-up loads from the settings and
 * a click updates.
 */
#include "shell/outside_choosers.h"

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/control.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "files/outside_programs.h"

namespace korva {
namespace {

constexpr std::string_view kHelpType = "HLP";
// The order is the order of search: a program with both a png and a jpg gets the editor for PNG.
constexpr std::array<std::string_view, 3> kPictureKinds = {"png", "jpg", "gif"};
constexpr std::array<std::string_view, 4> kBrowserMenuCaptions = {"Navigateur", "", "Externe", "Interne"};

std::string StoredProgram(Korva& k, const std::string& key) {
  return Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", key));
}

// The last three characters of a file's name, in capitals.
std::string TypeOfFile(const std::string& path) {
  // "manual.hlp" gives "HLP". The length test matters because size() is unsigned: for a shorter
  // name the subtraction would wrap round and substr would throw.
  const std::string name = FileNameFromPath(path);
  return UpperAscii(name.size() > 3 ? name.substr(name.size() - 3) : name);
}

std::optional<ToolChoice> HelpGeneratorChoice(Korva& k) {
  const std::string help = FindProgramDocFile(k, "hlp");
  if (help.empty() || !FileExists(help)) return std::nullopt;
  ToolChoice choice;
  choice.type = TypeOfFile(help);
  choice.path = HelpGeneratorPath(k);
  // The default replaces a missing generator in the model only; the stored setting stays until the
  // choice is confirmed.
  if (!FileExists(choice.path)) choice.path = std::string(kDefaultTextEditor);
  return choice;
}

std::optional<ToolChoice> ImageEditorChoice(Korva& k) {
  for (std::string_view kind : kPictureKinds) {
    const std::string picture = FindProgramDocFile(k, kind);
    if (picture.empty() || !FileExists(picture)) continue;
    ToolChoice choice;
    choice.type = UpperAscii(kind);
    // The type must be set before this call, since the key is built from it: "JPG" reads
    // JPGEditor.
    choice.path = StoredProgram(k, ToolSettingKey(choice));
    if (choice.path.empty()) choice.path = std::string(kDefaultImageEditor);
    return choice;
  }
  return std::nullopt;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string ToolSettingKey(const ToolChoice& choice) {
  // The comparison is exact, which is why both choices put their type in capitals first.
  return choice.type == kHelpType ? std::string("HLPgen") : choice.type + "Editor";
}

std::optional<ToolChoice> ToolChoiceFor(Korva& k, bool helpGenerator) {
  return helpGenerator ? HelpGeneratorChoice(k) : ImageEditorChoice(k);
}

std::optional<ToolChoice> OpenToolChoice(Korva& k) {
  const bool helpGenerator = k.shell.menus.OpenChildForm == ChildForm::ProgramsHelpGenerator;
  // Cleared only after the mode has been read, as the request is good for one opening.
  k.shell.menus.OpenChildForm = ChildForm::None;
  return ToolChoiceFor(k, helpGenerator);
}

void BrowseToolPath(Korva& k, ToolChoice& choice) {
  FileDialogRequest request;
  const std::string current = Trim(choice.path);
  request.folder = FolderOf(current);
  request.fileName = FileNameFromPath(current);
  request.filters = {{"Programmes", {"*"}}};
  const auto chosen = k.host.ChooseOpenFile(request);
  // A blank path counts as a cancel. The path is kept as given here and trimmed when it is
  // confirmed.
  if (chosen && !Trim(chosen->path).empty()) choice.path = chosen->path;
  k.host.ProcessEvents();
}

void ConfirmToolChoice(Korva& k, const ToolChoice& choice) {
  WriteConfigValue(k, "Programmes", ToolSettingKey(choice), Trim(choice.path), GetConfigStore(k));
}

void DocumentationEditButtonMouseDown(Korva& k, int button) {
  if (button != kRightButton || !k.docs.ProgramHelpLoaded) return;
  // The page view of the documentation area does not exist yet: the text box alone decides.
  const bool helpGenerator = k.skins.TexteHlp.Visible;
  // A program without the file to edit opens nothing, and leaves nothing asked.
  if (!ToolChoiceFor(k, helpGenerator)) return;
  // None stands for the image editor: OpenToolChoice takes anything but ProgramsHelpGenerator that
  // way.
  k.shell.menus.OpenChildForm = helpGenerator ? ChildForm::ProgramsHelpGenerator : ChildForm::None;
  k.host.ShowToolChooser();
  // The window clears it as it opens; a host without windows opened none.
  k.shell.menus.OpenChildForm = ChildForm::None;
}

BrowserMenu CurrentBrowserMenu(const Korva& k) {
  BrowserMenu menu;
  for (std::size_t i = 0; i < menu.captions.size(); ++i) {
    const auto& caption = k.config.language.mnB[i];
    menu.captions[i] = caption && i != 1 ? *caption : std::string(kBrowserMenuCaptions[i]);
  }
  menu.internChecked = k.shell.menus.BrowserInternChecked;
  menu.externChecked = !menu.internChecked;
  return menu;
}

void PageButtonMouseDown(Korva& k, int button) {
  if (button != kRightButton) return;
  // Loaded before the menu shows, because CurrentBrowserMenu reads the flag and not the setting.
  // The match is exact: an empty value or "interne" marks "Externe".
  k.shell.menus.BrowserInternChecked =
      Trim(ReadConfigValue(k, GetConfigStore(k), "Parametres", "Browser")) == "Interne";
  k.shell.PopupMenuOpen = true;
  k.host.ShowBrowserMenu();
}

void BrowserMenuClick(Korva& k, int index) {
  if (index != 2 && index != 3) return;
  const bool intern = index == 3;
  WriteConfigValue(k, "Parametres", "Browser", intern ? "Interne" : "Externe", GetConfigStore(k));
  k.shell.menus.BrowserInternChecked = intern;
}

}  // namespace korva
