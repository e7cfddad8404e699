#include "config/folder_relocation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "core/korva.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr int kStripStart = -3000;
constexpr int kStripStep = 20;
constexpr int kStripEnd = -5;

// What one folder holds that a relocation takes: its ordinary files and its real
// subfolders, by name, sorted so that the work goes in the same order every time.
// Links, devices and pipes are left out: they are never followed nor copied.
struct FolderContent {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

std::optional<FolderContent> ListFolder(const fs::path& folder, bool topLevel) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  FolderContent content;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    const fs::file_status st = it->symlink_status(ec);
    if (ec) return std::nullopt;
    std::string name = it->path().filename().string();
    if (fs::is_directory(st)) {
      content.folders.push_back(std::move(name));
    } else if (fs::is_regular_file(st)) {
      // The folder's own listing shows no hidden files, so a move leaves them (and with
      // them the old folder) where they are; inside subfolders every file goes.
      if (topLevel && name.front() == '.') continue;
      content.files.push_back(std::move(name));
    }
  }
  if (ec) return std::nullopt;
  std::sort(content.files.begin(), content.files.end());
  std::sort(content.folders.begin(), content.folders.end());
  return content;
}

// Whether two regular files hold the same bytes.
bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code ec1, ec2;
  const auto sizeA = fs::file_size(a, ec1);
  const auto sizeB = fs::file_size(b, ec2);
  if (ec1 || ec2 || sizeA != sizeB) return false;
  std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
  if (!inA || !inB) return false;
  std::array<char, 64 * 1024> bufA{}, bufB{};
  while (true) {
    inA.read(bufA.data(), bufA.size());
    inB.read(bufB.data(), bufB.size());
    const std::streamsize gotA = inA.gcount(), gotB = inB.gcount();
    if (gotA != gotB || !std::equal(bufA.data(), bufA.data() + gotA, bufB.data())) return false;
    if (gotA == 0 || inA.eof() || inB.eof()) return inA.eof() == inB.eof() && !inA.bad() && !inB.bad();
  }
}

// Whether `inner` lies strictly inside `outer` (both absolute and normalised).
bool IsInside(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the empty last name of a trailing "/"
    if (i == inner.end() || *i != *o) return false;
  }
  for (; i != inner.end(); ++i)
    if (!i->empty()) return true;
  return false;
}

// A path with its links resolved as far as it exists, so that two spellings of one folder
// compare equal.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  fs::path canonical = fs::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal() : canonical;
}

bool French(const Korva& k) { return LanguageIsFrench(k); }

void Warn(Korva& k, const std::string& french, const std::string& english) {
  k.host.ShowWarning(French(k) ? french : english, "Korva");
}

class Relocation {
 public:
  Relocation(Korva& k, RelocationProgress& progress, fs::path from, fs::path to)
      : k_(k), progress_(progress), from_(std::move(from)), to_(std::move(to)) {}

  // The copy: top-level files, then the subfolder trees. False (the user told) at the
  // first failure.
  bool Copy() {
    const std::optional<FolderContent> top = ListFolder(from_, true);
    if (!top) return CannotRead(from_);
    for (const std::string& name : top->files)
      if (!CopyFile(name)) return false;
    return CopyTrees(fs::path(), top->folders);
  }

  // After a whole copy: the old files go, then the old folders, deepest first, then the
  // old folder itself. What cannot be removed stays, silently: its copy is safe.
  void DeleteOld() {
    std::error_code ec;
    for (const fs::path& rel : copiedFiles_) {
      fs::remove(from_ / rel, ec);
      AvanceRouleau(k_, progress_);
    }
    for (const fs::path& rel : walkedFolders_) {
      fs::remove(from_ / rel, ec);
      AvanceRouleau(k_, progress_);
    }
    // A link the user made to the folder is theirs: only a real folder is removed.
    if (fs::is_directory(fs::symlink_status(from_, ec))) fs::remove(from_, ec);
  }

  bool Fail(const std::string& french, const std::string& english) {
    Warn(k_, french + "\nLe déplacement est arrêté ; rien n'a été effacé de l'ancien dossier.",
         english + "\nThe relocation stopped; nothing was deleted from the old folder.");
    return false;
  }
  bool CannotCreate(const fs::path& folder) {
    return Fail("Le dossier " + folder.string() + " ne peut pas être créé.",
                "The folder " + folder.string() + " could not be created.");
  }

 private:
  bool CannotRead(const fs::path& folder) {
    return Fail("Le dossier " + folder.string() + " ne peut pas être lu.",
                "The folder " + folder.string() + " could not be read.");
  }

  // Copies one file (relative to both folders) and verifies the copy.
  bool CopyFile(const fs::path& rel) {
    const fs::path src = from_ / rel, dst = to_ / rel;
    std::error_code ec;
    const fs::file_status there = fs::symlink_status(dst, ec);
    if (fs::is_directory(there))
      return Fail("Le fichier " + src.string() + " ne peut pas remplacer le dossier " + dst.string() + ".",
                  "The file " + src.string() + " cannot replace the folder " + dst.string() + ".");
    if (fs::is_regular_file(there) && !SameContent(src, dst)) {
      // A file changed at the new place after the one we bring: the user's newer work.
      std::error_code e1, e2;
      const auto srcTime = fs::last_write_time(src, e1);
      const auto dstTime = fs::last_write_time(dst, e2);
      if (!e1 && !e2 && dstTime > srcTime)
        return Fail("Le fichier " + dst.string() + " est plus récent que " + src.string() +
                        " : il n'est pas remplacé.",
                    "The file " + dst.string() + " is newer than " + src.string() + ": it was not replaced.");
    }
    if (!CopyFileWhole(src.string(), dst.string()))
      return Fail("Le fichier " + src.string() + " ne peut pas être copié vers " + dst.string() + ".",
                  "The file " + src.string() + " could not be copied to " + dst.string() + ".");
    // The copy keeps its source's modification time, so that trying again after a failure
    // replaces the copy it made before.
    const auto srcTime = fs::last_write_time(src, ec);
    if (!ec) fs::last_write_time(dst, srcTime, ec);
    if (!SameContent(src, dst))
      return Fail("La copie " + dst.string() + " de " + src.string() + " n'est pas conforme.",
                  "The copy " + dst.string() + " of " + src.string() + " does not match its original.");
    copiedFiles_.push_back(rel);
    AvanceRouleau(k_, progress_);
    return true;
  }

  // Copies the subfolders `names` of the folder `rel`, each made before its files and its
  // own subfolders. A folder is noted after its subfolders, so the notes run deepest first.
  bool CopyTrees(const fs::path& rel, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const fs::path sub = rel / name;
      const fs::path dst = to_ / sub;
      std::error_code ec;
      if (!fs::create_directory(dst, ec) && !fs::is_directory(fs::symlink_status(dst, ec)))
        return CannotCreate(dst);  // a file of that name, a link, or no room
      const std::optional<FolderContent> content = ListFolder(from_ / sub, false);
      if (!content) return CannotRead(from_ / sub);
      for (const std::string& file : content->files)
        if (!CopyFile(sub / file)) return false;
      if (!CopyTrees(sub, content->folders)) return false;
      walkedFolders_.push_back(sub);
    }
    return true;
  }

  Korva& k_;
  RelocationProgress& progress_;
  const fs::path from_, to_;
  std::vector<fs::path> copiedFiles_;    // relative, in the order copied
  std::vector<fs::path> walkedFolders_;  // relative, deepest first
};

}  // namespace

std::string RelocationTarget(const Korva& k, std::string_view typed) {
  return ResourceFolderFromName(k, Trim(typed));
}

void Structure(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  fs::path built;
  for (const fs::path& part : parent) {
    built /= part;
    std::error_code ec;
    if (!fs::exists(built, ec)) fs::create_directory(built, ec);
  }
}

void AvanceRouleau(Korva& k, RelocationProgress& progress) {
  progress.ImageLeft += kStripStep;
  if (progress.ImageLeft > kStripEnd) progress.ImageLeft = kStripStart;
  ++progress.Changes;
  k.changes.Touch(View::Specini);
  k.host.ProcessEvents();
}

bool UpdateDir(Korva& k, int index, std::string_view typed, RelocationMode mode,
               RelocationProgress& progress) {
  if (mode == RelocationMode::None) return true;
  if (index < 1 || index > 10) return false;
  std::string name = Trim(typed);
  if (name.empty()) name = ResourceFolderKey(index);
  const std::string target = RelocationTarget(k, name);
  const std::string& old = k.config.ResourceFolders[static_cast<std::size_t>(index)];
  if (target == old) return true;

  const fs::path from = Resolved(old), to = Resolved(target);
  if (from == to) return true;  // the same folder, spelt otherwise
  std::error_code ec;
  const bool hasContent = !old.empty() && fs::is_directory(old, ec);
  if (hasContent && (IsInside(to, from) || IsInside(from, to))) {
    Warn(k, "Le dossier " + old + " ne peut pas aller dans " + target +
                " : l'un est à l'intérieur de l'autre. Rien n'a été changé.",
         "The folder " + old + " cannot be relocated to " + target +
             ": one lies inside the other. Nothing was changed.");
    return false;
  }

  // Moving a folder that holds the data folder (a name like "\" or "/") would take the
  // settings and the continuous memory with it, and the program folder its files.
  if (hasContent && mode == RelocationMode::Move) {
    for (const std::string& own : {k.config.DataFolder, k.config.env.ProgramFolder}) {
      if (own.empty()) continue;
      const fs::path ownPath = Resolved(own);
      if (ownPath != from && !IsInside(ownPath, from)) continue;
      Warn(k,
           "Le dossier " + old + " contient " + own +
               ", dont Korva a besoin : il n'est pas déplacé. Rien n'a été changé.",
           "The folder " + old + " holds " + own + ", which Korva needs: it is not moved. Nothing was changed.");
      return false;
    }
  }

  Relocation work(k, progress, old, target);
  progress.Visible = true;
  ++progress.Changes;
  k.changes.Touch(View::Specini);
  Structure(target);
  if (!fs::create_directory(target, ec) && !fs::is_directory(target, ec)) return work.CannotCreate(target);
  k.host.ProcessEvents();
  if (!hasContent) return true;  // nothing there to bring

  if (!work.Copy()) return false;
  if (mode == RelocationMode::Move) work.DeleteOld();
  return true;
}

}  // namespace korva
