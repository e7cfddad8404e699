/*
 * Prepares the two pop-up menus, answers presses on the window background and decides what the
 * tray icon does to the window. A right press only asks the host for a menu; PrepareMainMenu or
 * PrepareAltMenu builds the items from the language file, the clipboard and the program state, and
 * RunMainMenuItem or RunAltMenuItem turns an item's index into a window command. Captions, paste
 * flags, toolbar buttons and tray flags live in k.shell.menus and outlast each call.
 * PopupMenuOpen, set when a menu is prepared, keeps a left press from showing the toolbar while it
 * holds.
 */
#include "shell/popup_menus.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "files/outside_programs.h"
#include "machine/number_text.h"
#include "program/program_memory.h"
#include "shell/about.h"
#include "shell/side_panels.h"
#include "shell/text_generator.h"
#include "shell/window_commands.h"
#include "skins/keyboard_cover.h"

namespace korva {
namespace {

// An item of the main menu: its built-in caption, the language line read when the menu
// opens (0: none), and the ALT key of the command it runs ("" for a separator).
struct MainMenuEntry {
  const char* caption;
  int line;
  std::string_view key;
};

// A row's position is its item index, which kPrintFileItem and the switch in PrepareMainMenu use
// as plain numbers: moving or inserting a row means changing those too. The key, not the caption,
// decides what runs and what is a separator.
constexpr std::array<MainMenuEntry, kMainMenuItems> kMainMenu{{
    {"Copie registre X (Copy) [ALT C]", 49, "C"},
    {"Colle dans le registre X (Paste) [ALT P]", 50, "P"},
    {"", 0, ""},
    {"Edite le programme chargé dans la TI avec un éditeur [ALT E]", 51, "E"},
    {"Met à jour le programme dans la mémoire de la TI [ALT U]", 52, "U"},
    {"Choisir l'éditeur de texte [ALT T]", 53, "T"},
    {"", 0, ""},
    {"Ouvrir un programme [ALT O]", 54, "O"},
    {"Enregistrer un programme [ALT S]", 55, "S"},
    {"", 0, ""},
    {"Documentation du programme [ALT D]", 56, "D"},
    {"Voir programme et données [ALT V]", 57, "V"},
    {"Liste des programmes [ALT L]", 58, "L"},
    {"", 0, ""},
    {"Appel Générateur de textes [ALT G]", 59, "G"},
    {"", 0, ""},
    {"Paramètres de la TI [ALT I]", 60, "I"},
    // The entry-mode item takes its text at start only, with the mode's name in it.
    {"Convention langage AOS [ALT W]", 0, "W"},
    {"Gestion fichier korva.lst [ALT F]", 61, "F"},
    {"A propos de Korva [ALT ?]", 62, "?"},
}};
constexpr int kPrintFileItem = 18;

// The ALT menu's built-in captions; item i takes language line 117 + i.
constexpr std::array<const char*, kAltMenuItems> kAltMenu{
    "ALT A   Associe le thème au programme",
    "ALT B   Echange le bas du skin (cache clavier)",
    "ALT C   Copier le registre X (Copy)",
    "ALT D   Impression du dossier de programme",
    "ALT E   Edition du programme chargé dans la TI",
    "ALT F   Gestion du fichier korva.lst",
    "ALT G   Générateur de textes alphanumériques",
    "ALT H   Menu des thèmes",
    "ALT I   Paramètres de la TI",
    "ALT J   Montrer la touche 3rd et les labels des fonctions",
    "ALT K   Enregistrer le fichier .ini du skin",
    "ALT L   Liste des programmes",
    "ALT M   Activer / désactiver le son",
    "ALT N   Afficher les codes des touches",
    "ALT O   Ouvrir un programme",
    "ALT P   Coller dans le registre X (Paste)",
    "ALT Q   Afficher la pile",
    "ALT R   Ouvrir la documentation PDF du programme",
    "ALT S   Sauvegarder le programme",
    "ALT T   Choix de l’éditeur de texte",
    "ALT U   Mise à jour du programme dans la mémoire",
    "ALT V   Voir le programme et éditer les données",
    "ALT W   Afficher l’écran de convention du langage",
    "ALT X   Changer la largeur de l’écran",
    "ALT Y   Changer la hauteur de l’écran",
    "ALT Z   Choisir l’habillage (skin) de la calculatrice",
    "ALT !   Montrer / cacher carte programme",
    "ALT ?   A propos",
    "ALT F4  Fermer le programme",
};
constexpr int kAltFirstLine = 117;
constexpr int kAltPrintFileItem = 5;

constexpr std::string_view kDefaultPrintFileName = "KORVA.LST";

// The language line n when the file reaches it with some text; nothing otherwise, so the
// caption keeps what it had.
std::optional<std::string> LineOf(const std::optional<std::vector<std::string>>& lines, int n) {
  if (!lines || n < 1 || static_cast<std::size_t>(n) > lines->size()) return std::nullopt;
  const std::string& text = (*lines)[static_cast<std::size_t>(n) - 1];
  if (text.empty()) return std::nullopt;
  return text;
}

bool HasProgramFile(const Korva& k) { return !Trim(k.shell.ProgramFilePath).empty(); }

// The text editor in force is a file.
bool TextEditorExists(Korva& k) { return FileExists(TextEditorInForce(k)); }

bool TextGeneratorExists(const Korva& k) { return FileExists(TextGeneratorPath(k)); }

// A number on the clipboard enables the paste items and a text that is no number disables
// them; a clipboard without text (a picture, nothing) leaves them as they were.
void FollowClipboard(Korva& k, bool& pasteEnabled) {
  const std::string text = k.host.ClipboardText();
  if (!text.empty()) pasteEnabled = NumberTextValue(k, text).has_value();
}

// The program's PDF: its file name up to and including the first "." followed by "pdf".
bool ProgramPdfExists(const Korva& k) {
  const std::string path = Trim(k.shell.ProgramFilePath);
  const std::size_t nameStart = path.find_last_of("/\\");
  // The search starts after the last slash or backslash, so a dot in a folder's name does not
  // count. "C:\ti.1\prog.v2.txt" leads to "C:\ti.1\prog.pdf"; a name without a dot has no PDF.
  const std::size_t dot = path.find('.', nameStart == std::string::npos ? 0 : nameStart + 1);
  if (dot == std::string::npos) return false;
  return FileExists(path.substr(0, dot + 1) + "pdf");
}

// The toolbar of the background is shown (rather than the card's colour toolbar).
bool BackgroundToolbarShown(const PopupMenusState& m) {
  // Picture44 serves the card's colour toolbar as well, at another place, so its visibility alone
  // does not tell which toolbar is shown.
  return m.Picture44.Visible && m.Picture44.Left == kBackgroundToolbarLeft;
}

void HideBackgroundToolbar(Korva& k) {
  PopupMenusState& m = k.shell.menus;
  m.Picture44.Visible = m.Picture45.Visible = m.Picture48.Visible = false;
  k.changes.Touch(View::Face);
}

// The parameters panel is drawn in: left of its closed place (and placed at all).
bool ParametersPanelOpen(const Korva& k) {
  const int left = k.skins.Panneau.Left;
  // With the default places 6400 and 12900, a panel at 6400 or part-way through its slide counts
  // as open, and one at 12900 as closed.
  return left >= k.shell.PanelOpenLeft && left < k.shell.PanelClosedLeft;
}

// Something stands where the toolbar would show, or the click closes a menu.
bool ToolbarWouldCover(const Korva& k) {
  return ParametersPanelOpen(k) || k.skins.carte.Left == kCardDrawerOutLeft || k.skins.Etiq.Visible ||
         k.skins.TexteHlp.Visible || k.program.listing.Prog.Visible || k.program.registerPanel.TraceReg.Visible ||
         k.shell.PopupMenuOpen;
  // The library modules panel comes with the library modules.
}

void LeftPress(Korva& k) {
  PopupMenusState& m = k.shell.menus;
  // In a narrower layout a left press does nothing at all: no panel is closed and an open menu
  // stays marked as open.
  if (k.shell.layout.Width < 12000) return;
  if (m.Picture44.Visible) {
    // The card's colour toolbar (beyond 6200) or the background toolbar: either goes. The
    // card's colour buttons of its own come with the card label strip.
    HideBackgroundToolbar(k);
    return;
  }
  // This must be asked before the two calls below: they hide the label strip and clear
  // PopupMenuOpen, among other things the answer depends on. A press that finds something in the
  // way therefore only clears the window, and the next one can show the toolbar.
  const bool show = !ToolbarWouldCover(k);
  k.shell.PopupMenuOpen = false;
  CloseSidePanels(k, kCloseWithLabelStrip);
  if (!show) return;
  // Placed after CloseSidePanels, which hides these same three buttons. The sizes are carried over
  // from the old controls; only the places are set anew.
  m.Picture44 = Placed(kBackgroundToolbarLeft, kBackgroundToolbarTop, m.Picture44.Width, m.Picture44.Height);
  m.Picture48 = Placed(kWallpaperButtonLeft, kBackgroundToolbarTop, m.Picture48.Width, m.Picture48.Height);
  m.Picture45 = Placed(kColourButtonLeft, kBackgroundToolbarTop, m.Picture45.Width, m.Picture45.Height);
  k.changes.Touch(View::Face);
}

int ByWidth(const Korva& k, int full, int medium, int calculatorOnly) {
  switch (k.shell.WidthMode) {
    case WindowWidth::Full: return full;
    case WindowWidth::Medium: return medium;
    case WindowWidth::CalculatorOnly: return calculatorOnly;
  }
  // Reached only by a value outside the three named widths, which is then treated as the full
  // width.
  return full;
}

}  // namespace

bool ThemeFilesExist(const Korva& k) {
  const std::string folder = Trim(k.config.ResourceFolders[kThemes]);
  if (folder.empty()) return false;
  std::error_code ec;
  // A folder that cannot be opened sets ec and ends the loop before its first pass. The increment
  // overwrites ec, so an entry whose type cannot be read is passed over without ending the search.
  // Subfolders are not entered.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A name must be longer than the extension, so a file called just ".thm" does not count, nor
    // does a folder whose name ends in .thm.
    if (name.size() > 4 && UpperAscii(name.substr(name.size() - 4)) == ".THM" && it->is_regular_file(ec)) return true;
  }
  return false;
}

std::string WithPrintFileName(std::string caption, std::string_view printFileName) {
  // The place found in the capitals copy is used on the caption itself, so UpperAscii must keep
  // every byte where it was. Only the first occurrence is replaced: with the print file
  // "journal.txt", "Gestion fichier korva.lst [ALT F]" becomes "Gestion fichier JOURNAL.TXT [ALT
  // F]".
  const std::size_t at = UpperAscii(caption).find(kDefaultPrintFileName);
  if (at == std::string::npos) return caption;
  return caption.replace(at, kDefaultPrintFileName.size(), UpperCase(printFileName));
}

MenuCaption SplitMenuCaption(std::string_view caption) {
  // "ALT x" or "SHIFT ALT x" (the built-in English captions spell it "SHITF" too), with x
  // one word; the keys are always shown as "ALT x" or "SHIFT ALT x".
  auto keysAt = [](std::string_view text) -> std::optional<std::pair<std::string, std::size_t>> {
    const std::string upper = UpperAscii(text);
    // Both spellings are ten characters long with their last space, so the size of the corrected
    // prefix below also measures the misspelt one.
    const bool shift = upper.rfind("SHIFT ALT ", 0) == 0 || upper.rfind("SHITF ALT ", 0) == 0;
    if (!shift && upper.rfind("ALT ", 0) != 0) return std::nullopt;
    const std::string_view prefix = shift ? "SHIFT ALT " : "ALT ";
    const std::size_t end = text.find_first_of(" \t", prefix.size());
    const std::size_t length = (end == std::string_view::npos ? text.size() : end) - prefix.size();
    if (length == 0) return std::nullopt;
    // The number returned is where the keys end in the text: "ALT A   Associe" gives "ALT A" and
    // 5.
    return std::pair{std::string(prefix) + std::string(text.substr(prefix.size(), length)), prefix.size() + length};
  };
  MenuCaption split{std::string(caption), ""};
  if (const auto keys = keysAt(caption)) {
    // Skips the gap between keys and text. In "SHIFT ALT M - Hide" the keys end at 11 and the text
    // starts at 14. Keys with nothing after them are no split: the caption stays whole.
    const std::size_t text = caption.find_first_not_of(" \t-:", keys->second);
    if (text != std::string_view::npos && text > keys->second) return {std::string(caption.substr(text)), keys->first};
    return split;
  }
  const std::string trimmed = TrimRight(caption);
  const std::size_t open = trimmed.rfind('[');
  if (trimmed.empty() || trimmed.back() != ']' || open == std::string::npos) return split;
  // The 2 stands for the two brackets. "Copy register X [ALT C]" has 23 characters with the
  // bracket at 16, which leaves the 5 of "ALT C".
  const std::string_view inside = std::string_view(trimmed).substr(open + 1, trimmed.size() - open - 2);
  const auto keys = keysAt(inside);
  const std::string text = TrimRight(std::string_view(trimmed).substr(0, open));
  // The keys must fill the brackets: in "[ALT C now]" they end at 5 of 9 characters, so the
  // caption stays whole. Brackets with no text before them are left alone too, or the item would
  // have no caption.
  if (!keys || keys->second != inside.size() || text.empty()) return split;
  return {text, keys->first};
}

// The shift value is compared exactly, so a right press with Ctrl or Alt held opens neither menu.
// The menu itself is not built here; the host is only told which kind is wanted.
void BackgroundMouseDown(Korva& k, int button, int shift) {
  // The skin strip that this hides first comes with the skin chooser.
  if (k.keyboard.LrnMode) return;
  if (button == kLeftButton) {
    LeftPress(k);
  } else if (button == kRightButton && shift == 0) {
    // Only the background toolbar goes; the card's colour toolbar, made of the same buttons,
    // stays.
    if (BackgroundToolbarShown(k.shell.menus)) HideBackgroundToolbar(k);
    k.host.ShowPopupMenu(PopupMenuKind::Main);
  } else if (button == kRightButton && shift == 1) {
    k.host.ShowPopupMenu(PopupMenuKind::Alt);
  }
}

// Going through the mouse path keeps its learn-mode test in force for the keyboard shortcut too.
void ShowAltShortcutMenu(Korva& k) { BackgroundMouseDown(k, kRightButton, 1); }

PreparedPopupMenu PrepareMainMenu(Korva& k) {
  PopupMenusState& m = k.shell.menus;
  const auto lines = ReadLanguageFile(k);
  for (int i = 0; i < kMainMenuItems; ++i) {
    auto text = LineOf(lines, kMainMenu[static_cast<std::size_t>(i)].line);
    // A missing or empty line leaves the caption kept from an earlier opening.
    if (!text) continue;
    if (i == kPrintFileItem) *text = WithPrintFileName(*text, k.printer.paper.PrintFile.PrinterFileName);
    m.MainCaptions[static_cast<std::size_t>(i)] = std::move(text);
  }
  // Each menu has its own flag, because a clipboard without text must leave that menu's paste item
  // as it last was.
  FollowClipboard(k, m.MainPasteEnabled);
  const bool steps = ProgramMemoryHasSteps(k);

  PreparedPopupMenu menu;
  menu.X = ByWidth(k, 6500, 4200, 250);
  menu.Y = 1500;
  for (int i = 0; i < kMainMenuItems; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const MainMenuEntry& entry = kMainMenu[index];
    PopupMenuItem item;
    item.Index = i;
    item.Key = entry.key;
    item.Separator = entry.key.empty();
    if (!item.Separator) {
      // The entry-mode item follows its control, whose text changes with the mode. The others take
      // the first caption there is: the one kept from the language file, the one loaded into the
      // configuration, then the built-in one.
      if (i == 17) item.Caption = k.machine.entryControls.mnu17.Caption;
      else if (m.MainCaptions[index]) item.Caption = *m.MainCaptions[index];
      else if (k.config.language.mnu[index]) item.Caption = *k.config.language.mnu[index];
      else item.Caption = entry.caption;
    }
    switch (i) {
      case 1: item.Enabled = m.MainPasteEnabled; break;
      // Editing needs both a program in memory and an editor that exists as a file; the editor is
      // looked for only when there are steps.
      case 3: item.Enabled = steps && TextEditorExists(k); break;
      case 4: item.Enabled = HasProgramFile(k); break;
      case 8: item.Enabled = steps; break;
      // The program view is also offered with no steps in memory while a module's program is
      // running.
      case 10: item.Enabled = steps || k.machine.run.InModuleProgram; break;
      case 14: item.Enabled = TextGeneratorExists(k); break;
      default: break;
    }
    menu.Items.push_back(std::move(item));
  }
  // Set as the menu is prepared, before it is shown; CloseSidePanels and a left press on the
  // background clear it.
  k.shell.PopupMenuOpen = true;
  return menu;
}

PreparedPopupMenu PrepareAltMenu(Korva& k) {
  PopupMenusState& m = k.shell.menus;
  const auto lines = ReadLanguageFile(k);
  for (int i = 0; i < kAltMenuItems; ++i) {
    auto text = LineOf(lines, kAltFirstLine + i);
    if (!text) continue;
    if (i == kAltPrintFileItem) *text = WithPrintFileName(*text, k.printer.paper.PrintFile.PrinterFileName);
    m.AltCaptions[static_cast<std::size_t>(i)] = std::move(text);
  }
  FollowClipboard(k, m.AltPasteEnabled);
  const bool steps = ProgramMemoryHasSteps(k);
  const bool full = k.shell.WidthMode == WindowWidth::Full;

  PreparedPopupMenu menu;
  menu.X = ByWidth(k, 6500, 5000, 460);
  menu.Y = 600;
  for (int i = 0; i < kAltMenuItems; ++i) {
    const auto index = static_cast<std::size_t>(i);
    PopupMenuItem item;
    item.Index = i;
    // An index without a command leaves the key empty, and RunAltMenuItem does nothing for it.
    if (const WindowCommand* command = AltMenuCommand(i)) item.Key = command->key;
    item.Caption = m.AltCaptions[index] ? *m.AltCaptions[index] : kAltMenu[index];
    switch (i) {
      // The theme's name is "Classic" until a theme is loaded, never empty.
      case 0: item.Enabled = HasProgramFile(k); break;
      case 1: item.Enabled = SkinHasAlternateKeyboardCover(k, k.skins.SkinName); break;
      case 3: item.Enabled = steps; break;
      case 4: item.Enabled = steps && TextEditorExists(k); break;
      case 6: item.Enabled = TextGeneratorExists(k); break;
      // The width is tested first, so the themes folder is read only in the full width.
      case 7: item.Enabled = full && ThemeFilesExist(k); break;
      case 15: item.Enabled = m.AltPasteEnabled; break;
      case 16: item.Enabled = full; break;
      case 17: item.Enabled = ProgramPdfExists(k); break;
      case 18: item.Enabled = steps; break;
      case 20: item.Enabled = HasProgramFile(k); break;
      case 21: item.Enabled = k.shell.WidthMode != WindowWidth::CalculatorOnly; break;
      case 26: item.Enabled = full; break;
      default: break;
    }
    menu.Items.push_back(std::move(item));
  }
  k.shell.PopupMenuOpen = true;
  return menu;
}

void RunMainMenuItem(Korva& k, int index) {
  if (index < 0 || index >= kMainMenuItems) return;
  const std::string_view key = kMainMenu[static_cast<std::size_t>(index)].key;
  if (key.empty()) return;
  // The key is looked up in the ALT command table, so a menu item and its keyboard shortcut share
  // one entry.
  if (const WindowCommand* command = FindCommand(AltCommands(), key)) RunWindowCommand(k, *command);
}

void RunAltMenuItem(Korva& k, int index) {
  if (const WindowCommand* command = AltMenuCommand(index)) RunWindowCommand(k, *command);
}

// The flags are set to what the window is about to become, and the caller carries out the returned
// action. A Menu click changes no flag.
TrayWindowAction TrayClick(Korva& k, TrayClickKind kind) {
  PopupMenusState& m = k.shell.menus;
  if (kind == TrayClickKind::Menu) return TrayWindowAction::ShowTrayMenu;
  if (m.WindowMinimised) {
    // TrayMenuClick can show the About window while the main window is minimised; it is closed
    // before the main window comes back.
    k.host.CloseAboutWindow();
    m.WindowMinimised = false;
    m.TrayWindowChecked = true;
    m.ChildFormHidden = false;
    return TrayWindowAction::Restore;
  }
  // The outside-program chooser, unloaded here, comes with the outside programs.
  m.WindowMinimised = true;
  m.TrayWindowChecked = false;
  // Records a secondary window as hidden only if one is open.
  m.ChildFormHidden = m.OpenChildForm != ChildForm::None;
  return TrayWindowAction::Minimise;
}

TrayWindowAction TrayMenuClick(Korva& k, int index) {
  PopupMenusState& m = k.shell.menus;
  switch (index) {
    case 0:
      if (m.WindowMinimised) {
        m.WindowMinimised = false;
        m.TrayWindowChecked = true;
        return TrayWindowAction::Restore;
      }
      m.WindowMinimised = true;
      m.TrayWindowChecked = false;
      return TrayWindowAction::Minimise;
    case 2:
      k.host.CloseMainWindow();
      return TrayWindowAction::None;
    case 4:
      // Outside the full width, or while minimised, About opens as a window of its own and the
      // main window stays as it is. Otherwise the "?" command runs in the main window, which is
      // then brought to the front state by Restore.
      if (k.shell.WidthMode != WindowWidth::Full || m.WindowMinimised) {
        ShowAboutWindow(k);
        return TrayWindowAction::None;
      }
      m.TrayWindowChecked = true;
      if (const WindowCommand* about = FindCommand(AltCommands(), "?")) RunWindowCommand(k, *about);
      return TrayWindowAction::Restore;
    default:
      return TrayWindowAction::None;
  }
}

// Close and About fall back to English when the language gives no text; an index without a caption
// gives an empty string.
std::string TrayMenuCaption(const Korva& k, int index) {
  const LanguageCaptions& c = k.config.language;
  switch (index) {
    case 0: return k.shell.TrayTitle;
    case 2: return c.mTray[2].value_or("Close");
    case 4: return c.mTray[4].value_or("About");
    default: return "";
  }
}

void SetOpenChildForm(Korva& k, ChildForm form) {
  k.shell.menus.OpenChildForm = form;
  // A window just opened is not hidden, whatever an earlier minimise had recorded.
  k.shell.menus.ChildFormHidden = false;
}

}  // namespace korva
