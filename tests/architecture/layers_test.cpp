// The layers of the source tree: every file includes only headers of its own layer and of
// the layers below it, and the calculator core never includes Qt. The order is the one
// written in src/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. Every ui/ folder, the platform layer and main.cpp form the window layer on
// top, which may include any of them.
constexpr std::array<std::string_view, 13> kCoreLayers{
    "base", "core", "config", "instructions", "machine", "program", "printer",
    "files", "skins", "themes", "docs", "keyboard", "shell",
};
constexpr int kWindowLayer = static_cast<int>(kCoreLayers.size());

int RankOfFolder(std::string_view folder) {
  const auto it = std::find(kCoreLayers.begin(), kCoreLayers.end(), folder);
  return it == kCoreLayers.end() ? -1 : static_cast<int>(it - kCoreLayers.begin());
}

struct Place {
  std::string folder;  // first folder below src/, "" for a file directly in src/
  bool window = false; // in a ui/ folder, in platform/, or main.cpp
};

Place PlaceOf(const std::string& relative) {
  Place p;
  const auto slash = relative.find('/');
  p.folder = slash == std::string::npos ? "" : relative.substr(0, slash);
  p.window = p.folder.empty() || p.folder == "platform" || relative.find("/ui/") != std::string::npos;
  return p;
}

int RankOf(const Place& p) { return p.window ? kWindowLayer : RankOfFolder(p.folder); }

// A state header that the calculator object may include from any layer.
bool IsStateHeader(const std::string& relative) {
  const std::string name = fs::path(relative).filename().string();
  return name.size() > 8 && name.compare(name.size() - 8, 8, "_state.h") == 0;
}

struct Include {
  int line;
  std::string target;  // as written between the quotes
  bool angled;
};

std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text.compare(start, 8, "#include") != 0) continue;
    const auto open = text.find_first_of("\"<", start + 8);
    if (open == std::string::npos) continue;
    const char close = text[open] == '"' ? '"' : '>';
    const auto end = text.find(close, open + 1);
    if (end == std::string::npos) continue;
    out.push_back({line, text.substr(open + 1, end - open - 1), close == '>'});
  }
  return out;
}

std::vector<std::string> SourceFiles(const fs::path& src) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    files.push_back(fs::relative(entry.path(), src).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

const fs::path kSrc = fs::path(KORVA_SOURCE_DIR) / "src";

TEST(Layers, EveryCoreFolderHasALayer) {
  for (const auto& entry : fs::directory_iterator(kSrc)) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    if (folder == "platform") continue;
    EXPECT_GE(RankOfFolder(folder), 0) << "src/" << folder << " is in no layer: add it to src/README.md and here";
  }
}

TEST(Layers, IncludesGoOnlyDownward) {
  std::vector<std::string> faults;
  for (const std::string& file : SourceFiles(kSrc)) {
    const Place from = PlaceOf(file);
    const int rank = RankOf(from);
    for (const Include& inc : IncludesOf(kSrc / file)) {
      if (inc.angled) continue;
      const Place to = PlaceOf(inc.target);
      if (!fs::exists(kSrc / inc.target)) {
        faults.push_back(file + ":" + std::to_string(inc.line) + " includes a missing " + inc.target);
        continue;
      }
      if (file == "core/korva.h" && IsStateHeader(inc.target)) continue;
      if (to.window && !from.window) {
        faults.push_back(file + ":" + std::to_string(inc.line) + " (core) includes the window layer's " + inc.target);
      } else if (RankOf(to) > rank) {
        faults.push_back(file + ":" + std::to_string(inc.line) + " (" + from.folder + ") includes the higher " +
                         inc.target);
      }
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(Layers, TheCoreNeverIncludesQt) {
  for (const std::string& file : SourceFiles(kSrc)) {
    if (PlaceOf(file).window) continue;
    for (const Include& inc : IncludesOf(kSrc / file)) {
      if (inc.angled && inc.target.size() > 1 && inc.target[0] == 'Q' && std::isupper(static_cast<unsigned char>(inc.target[1]))) {
        ADD_FAILURE() << file << ":" << inc.line << " includes Qt's " << inc.target;
      }
    }
  }
}

}  // namespace
