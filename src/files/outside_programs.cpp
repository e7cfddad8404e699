#include "files/outside_programs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

// The ALT T item of the main menu, and its caption without a language file.
constexpr std::size_t kEditorMenuItem = 5;
constexpr std::string_view kEditorMenuCaption = "Choisir l'éditeur de texte [ALT T]";
// The reload command's language line, and Actu's question without a language file.
constexpr int kReloadCaptionLine = 52;
constexpr std::string_view kReloadQuestion = "Met à jour le programme dans la mémoire de la TI ";

std::string StoredEditor(Korva& k) {
  return Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", "HLPEditor"));
}

// The folder part of a path typed or stored: up to its last separator ("/" for a path in
// the root), as a native folder.
std::string FolderOf(const std::string& path) {
  const std::string native = ToNativePath(path);
  const std::size_t slash = native.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : native.substr(0, slash);
}

}  // namespace


std::string MenuCaptionTitle(std::string_view caption) {
  std::string title = Trim(caption);
  const std::size_t bracket = title.find('[');
  if (bracket != std::string::npos) title = Trim(title.substr(0, bracket));
  if (title.size() >= 3 && title.compare(title.size() - 3, 3, "...") == 0) title = Trim(title.substr(0, title.size() - 3));
  return title;
}

EditorChoice OpenEditorChoice(Korva& k) {
  EditorChoice choice;
  const auto& caption = k.config.language.mnu[kEditorMenuItem];
  choice.title = MenuCaptionTitle(caption ? *caption : std::string(kEditorMenuCaption));
  choice.folder = std::string(kDefaultTextEditorFolder);
  const std::string stored = StoredEditor(k);
  if (stored.size() < 2) {
    choice.path = std::string(kDefaultTextEditor);
    return choice;
  }
  choice.path = stored;
  // A folder that no longer exists leaves the lists where they are; the path shows anyway.
  ShowEditorFolder(choice, FolderOf(stored));
  return choice;
}

void ShowEditorFolder(EditorChoice& choice, const std::string& folder) {
  if (folder.empty()) return;
  const std::string found = FindExistingFolder(folder);
  if (!found.empty()) choice.folder = found;
}

void PickEditorFile(EditorChoice& choice, const std::string& fileName) {
  if (Trim(fileName).empty()) return;
  choice.path = JoinPath(choice.folder, fileName);
}

std::vector<std::string> ProgramFilesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  if (error) return names;
  constexpr fs::perms kRunnable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    std::error_code entryError;
    const fs::file_status status = it->status(entryError);  // follows links, as a start would
    if (entryError || !fs::is_regular_file(status)) continue;
    if ((status.permissions() & kRunnable) == fs::perms::none) continue;
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ConfirmEditorChoice(Korva& k, const EditorChoice& choice) {
  WriteConfigValue(k, "Programmes", "HLPEditor", Trim(choice.path), GetConfigStore(k));
}

std::string ReloadQuestionText(Korva& k) {
  const auto lines = ReadLanguageFile(k);
  if (!lines || lines->size() < static_cast<std::size_t>(kReloadCaptionLine)) return std::string(kReloadQuestion);
  const std::string& line = (*lines)[kReloadCaptionLine - 1];
  return line.substr(0, line.find('['));
}

void AnswerReloadQuestion(Korva& k, bool yes) { k.machine.LedShowsText = yes; }

}  // namespace korva
