#include "config/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "base/file_io.h"
#include "config/settings_store.h"
#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {
namespace {

// Which members a whole unpacking takes.
enum class ArchiveMembers { ResourceKinds, Everything };

constexpr const char* kFolderKeys[11] = {"",       "Buttons", "Fonts",  "Printers",   "Programs", "Skins",
                                         "Sounds", "Themes",  "Wallpapers", "PC100", "Music"};

// The start-up unpacking is skipped once the temporary folder holds more than this many
// unpacked files.
constexpr int kUnpackedEnough = 217;
// Larger members are not ours: they are skipped rather than filling the disk.
constexpr zip_uint64_t kMaxMemberBytes = 64u * 1024u * 1024u;

bool IsUnpackedKind(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string ext = LowerCase(fileName.substr(dot + 1));
  return ext == "bmp" || ext == "ico" || ext == "ini" || ext == "exe" || ext == "mdl";
}

// A temporary folder kept from run to run may hold what an older archive unpacked, or
// part of an unpacking that was cut short (the program killed during its first start). A
// full unpacking notes the archive in the folder (size and modification time) once every
// member is there; without that note, or when it names another archive, the skips below do
// not stand and the whole archive is unpacked again (only the files that changed are
// written).
constexpr const char* kUnpackedFromName = ".unpacked-from";

std::string ArchiveIdentity(const std::string& archive) {
  struct stat st {};
  if (::stat(archive.c_str(), &st) != 0) return {};
  return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

int CountUnpackedFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int n = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (!IsUnpackedKind(name)) continue;
    struct stat st {};
    if (::stat(JoinPath(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) ++n;
  }
  ::closedir(dir);
  return n;
}

std::string FolderOf(const Korva& k, int kind) {
  return (kind >= 1 && kind <= 10) ? k.config.ResourceFolders[static_cast<std::size_t>(kind)] : std::string();
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

// Relative stored names use "\" as stored settings files write them.
std::string StoredRelative(std::string rel) {
  for (char& c : rel)
    if (c == '/') c = '\\';
  return rel;
}

bool HasParentStep(std::string_view name) {
  std::size_t pos = 0;
  while (pos <= name.size()) {
    std::size_t next = name.find_first_of("/\\", pos);
    if (next == std::string_view::npos) next = name.size();
    if (name.substr(pos, next - pos) == "..") return true;
    pos = next + 1;
  }
  return false;
}

// Makes the folders of a relative name inside `folder`, one by one: each must be a real
// folder, never a link, so that nothing unpacked lands outside (a link "sub" to elsewhere
// would carry "sub/x.bmp" there). Opening each relative to the one before, without
// following links, leaves no moment where a swapped name could be followed.
bool MakeFoldersWithoutLinks(const std::string& folder, const std::string& relative) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  std::size_t pos = 0;
  bool ok = true;
  for (std::size_t slash; ok && (slash = relative.find('/', pos)) != std::string::npos; pos = slash + 1) {
    const std::string part = relative.substr(pos, slash - pos);
    if (::mkdirat(dir, part.c_str(), 0777) != 0 && errno != EEXIST) ok = false;
    const int next = ok ? ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    ::close(dir);
    dir = next;
    ok = dir >= 0;
  }
  if (dir >= 0) ::close(dir);
  return ok;
}

// Folders whose left-over temporary files an unpacking has already removed, so that each is
// read for them once rather than once per member written into it.
using SweptFolders = std::set<std::string>;

bool ExtractMember(zip_t* zip, zip_uint64_t index, const std::string& folder, const std::string& relative,
                   SweptFolders& swept) {
  const std::string target = JoinPath(folder, relative);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip, index, 0, &st) != 0) return false;
  if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxMemberBytes) return false;
  zip_file_t* f = zip_fopen_index(zip, index, 0);
  if (!f) return false;
  // Read straight into a string of the size the archive gives, one byte over to see a
  // member longer than it says; a member of unknown size grows as it is read.
  std::string data;
  std::size_t filled = 0;
  data.resize((st.valid & ZIP_STAT_SIZE) ? static_cast<std::size_t>(st.size) + 1 : 65536);
  bool ok = true;
  for (;;) {
    if (filled == data.size()) {
      if (data.size() > kMaxMemberBytes) {
        ok = false;
        break;
      }
      data.resize(std::min(data.size() * 2, static_cast<std::size_t>(kMaxMemberBytes) + 1));
    }
    const zip_int64_t n = zip_fread(f, data.data() + filled, data.size() - filled);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  zip_fclose(f);
  if (!ok || filled > kMaxMemberBytes) return false;
  data.resize(filled);

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!MakeFoldersWithoutLinks(folder, relative)) return false;
  const std::string parent = target.substr(0, target.find_last_of('/'));
  if (swept.insert(parent).second) RemoveLeftTempFiles(parent);
  // The folder is kept from run to run: a file that already holds these bytes is left
  // alone, so only what changed is written again.
  struct stat there {};
  if (::lstat(target.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
      static_cast<std::size_t>(there.st_size) == data.size() && ReadWholeFile(target, kMaxMemberBytes) == data)
    return true;
  // Replaces a link at the target, never follows it. The folder is the archive's copy, made
  // again from it whenever a file is missing or differs, so it need not wait for the disk:
  // a first start writes a few hundred files.
  return WriteFileWhole(target, data, Durability::Cache, LeftTempFiles::AlreadyRemoved);
}

// A member stored as a link: its bytes name another place, and it is never unpacked (as a
// file it would be a stray one; as a link it could carry later names outside).
bool IsLinkMember(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip, index, 0, &opsys, &attributes) != 0) return false;
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// The device, inode, size and modification time of a file: what changes when it is written
// again or replaced.
std::string FileKey(const struct stat& st) {
  return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

// The archive at `path` open in `cache`, opened again when the file there changed; false
// when it does not open (the cache then holds nothing).
bool OpenArchive(ResourceArchiveCache& cache, const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    cache.Close();
    return false;
  }
  if (cache.archive && cache.path == path && cache.fileKey == FileKey(st)) return true;
  cache.Close();
  // Not inherited by the programs the calculator starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat opened {};
  int err = 0;
  zip_t* zip = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) ? zip_fdopen(fd, 0, &err) : nullptr;
  if (!zip) {
    ::close(fd);
    return false;
  }
  cache.path = path;
  cache.fileKey = FileKey(opened);
  cache.archive = zip;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(zip, index, 0);
    if (!raw) continue;
    const std::string_view name = raw;
    if (name.empty() || name.back() == '/' || name.back() == '\\') continue;  // a folder entry
    auto rel = SafeRelativePath(name);
    if (!rel || IsLinkMember(zip, index)) continue;
    cache.members.push_back({index, std::move(*rel)});
  }
  return true;
}

// The member a request names, in any letter case: by its relative name, or, for a bare file
// name, the first member of that name in any folder of the archive.
const ResourceArchiveCache::Member* FindMember(ResourceArchiveCache& cache, const std::string& request) {
  if (cache.byPath.empty() && !cache.members.empty()) {
    for (std::size_t i = 0; i < cache.members.size(); ++i) {
      const std::string& name = cache.members[i].name;
      cache.byPath.try_emplace(FoldCase(name), i);
      cache.byName.try_emplace(FoldCase(FileNameFromPath(name)), i);
    }
  }
  const auto& map = request.find('/') == std::string::npos ? cache.byName : cache.byPath;
  const auto found = map.find(FoldCase(request));
  return found == map.end() ? nullptr : &cache.members[found->second];
}

// Unpacks the members `place` keeps into the folders it names, under the guard.
struct MemberTarget {
  std::string folder;
  std::string relative;
};
using MemberTargetPlace = std::function<std::optional<MemberTarget>(const std::string& member)>;

std::vector<std::string> UnpackMembers(ResourceArchiveCache& cache, const MemberTargetPlace& place,
                                       std::size_t* taken = nullptr) {
  std::vector<std::string> written;
  for (const ResourceArchiveCache::Member& m : cache.members) {
    const std::optional<MemberTarget> target = place(m.name);
    if (!target) continue;
    if (taken) ++*taken;
    const auto safeTarget = SafeRelativePath(target->relative);
    if (safeTarget && ExtractMember(cache.archive, m.index, target->folder, *safeTarget, cache.swept))
      written.push_back(*safeTarget);
  }
  return written;
}

}  // namespace

void ResourceArchiveCache::Close() {
  if (archive) zip_discard(archive);
  archive = nullptr;
  path.clear();
  fileKey.clear();
  members.clear();
  byPath.clear();
  byName.clear();
}

bool IsArchiveLinkMember(zip_t* archive, std::uint64_t index) { return IsLinkMember(archive, index); }

std::vector<std::string> UnpackArchiveMembers(const std::string& archive, const std::string& folder,
                                              const ArchiveMemberPlace& place) {
  ResourceArchiveCache cache;
  if (!OpenArchive(cache, archive)) return {};
  return UnpackMembers(cache, [&](const std::string& member) -> std::optional<MemberTarget> {
    std::optional<std::string> target = place(member);
    if (!target) return std::nullopt;
    return MemberTarget{folder, std::move(*target)};
  });
}

void UnpackResourceMembers(Korva& k, const ResourceMemberPlace& place) {
  ResourceArchiveCache& cache = k.config.resourceArchive;
  if (!OpenArchive(cache, ResourceArchivePath(k))) return;
  // Where each member goes is settled here, on the calculator's thread (`place` may act on
  // it), and so is the removal of left temporary files: a removal sweeps this process's
  // own names too, so none may run beside a write.
  struct Job {
    zip_uint64_t index;
    MemberTarget target;
    zip_uint64_t size;
  };
  std::vector<Job> jobs;
  for (const ResourceArchiveCache::Member& m : cache.members) {
    std::optional<ResourceMemberTarget> target = place(m.name);
    if (!target) continue;
    auto safe = SafeRelativePath(target->relative);
    if (!safe) continue;
    zip_stat_t st;
    zip_stat_init(&st);
    const zip_uint64_t size = zip_stat_index(cache.archive, m.index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    jobs.push_back({m.index, {std::move(target->folder), std::move(*safe)}, size});
  }
  for (const Job& j : jobs) {
    const std::string target = JoinPath(j.target.folder, j.target.relative);
    const std::string parent = target.substr(0, target.find_last_of('/'));
    if (cache.swept.insert(parent).second && IsDirectory(parent)) RemoveLeftTempFiles(parent);
  }
  // Our own skins are large: they are inflated side by side, each worker reading its own
  // opening of the archive, and all are written before this returns.
  const unsigned workers = std::min<unsigned>({4u, std::max(1u, std::thread::hardware_concurrency()),
                                               static_cast<unsigned>(jobs.size())});
  if (workers <= 1) {
    for (const Job& j : jobs) ExtractMember(cache.archive, j.index, j.target.folder, j.target.relative, cache.swept);
    return;
  }
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.size > b.size; });
  std::atomic<std::size_t> next{0};
  const std::string path = cache.path;
  const SweptFolders swept = cache.swept;
  auto work = [&](zip_t* zip) {
    SweptFolders mine = swept;
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();)
      ExtractMember(zip, jobs[i].index, jobs[i].target.folder, jobs[i].target.relative, mine);
  };
  std::vector<std::jthread> threads;
  try {
    for (unsigned i = 1; i < workers; ++i)
      threads.emplace_back([&] {
        ResourceArchiveCache own;
        if (OpenArchive(own, path)) work(own.archive);
      });
  } catch (const std::system_error&) {
    // Fewer workers, or none: this thread does the rest.
  }
  work(cache.archive);
  // Every worker has ended (joined) before the members are used.
}

namespace {

// Unpacks into `folder` every member that `all` takes. True when every member taken is
// there.
bool UnpackAll(ResourceArchiveCache& cache, const std::string& folder, ArchiveMembers all) {
  std::size_t taken = 0;
  const std::size_t written = UnpackMembers(
                                  cache,
                                  [&](const std::string& rel) -> std::optional<MemberTarget> {
                                    if (all == ArchiveMembers::ResourceKinds) {
                                      for (const InstalledArchiveFolder& f : kInstalledArchiveFolders)
                                        if (rel.starts_with(f.prefix)) return std::nullopt;
                                      if (!IsUnpackedKind(FileNameFromPath(rel))) return std::nullopt;
                                    }
                                    return MemberTarget{folder, rel};
                                  },
                                  &taken)
                                  .size();
  return written == taken;
}

// Unpacks the member a request names into `folder`: where the request puts it, under the
// archive's own spelling of its name (as a whole unpacking writes it; every reader finds it
// in any letter case). False when the archive has no such member or it cannot be written.
bool UnpackOne(ResourceArchiveCache& cache, const std::string& folder, const std::string& request) {
  const ResourceArchiveCache::Member* m = FindMember(cache, request);
  if (!m) return false;
  const std::string target = request.find('/') == std::string::npos ? FileNameFromPath(m->name) : m->name;
  return ExtractMember(cache.archive, m->index, folder, target, cache.swept);
}

// Whether anything in `folder` bears the name of a member of the archive, or of the first
// folder of one: files an earlier unpacking left there.
bool HoldsArchiveNames(const ResourceArchiveCache& cache, const std::string& folder) {
  std::set<std::string> names;
  for (const ResourceArchiveCache::Member& m : cache.members) names.insert(FoldCase(m.name.substr(0, m.name.find('/'))));
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {
    if (names.contains(FoldCase(e->d_name))) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// The temporary folder for an unpacking: the private folder of mode Private is made again
// when it has been cleaned away since. False when there is nowhere safe to unpack.
bool HaveTempFolder(Korva& k) {
  ConfigState& c = k.config;
  if (!InDataFolder(c.TempDirMode) && !c.TempFolder.empty() && c.TempFolder == c.PrivateTempFolder &&
      !IsDirectory(c.TempFolder))
    c.TempFolder = PrivateTempFolder(k);
  return !c.TempFolder.empty();
}

}  // namespace

void UnpackWholeArchive(const std::string& archive, const std::string& folder) {
  ResourceArchiveCache cache;
  if (OpenArchive(cache, archive)) UnpackAll(cache, folder, ArchiveMembers::Everything);
}

std::vector<std::string> UnpackedFilePaths(const std::string& archive) {
  std::vector<std::string> paths;
  int err = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!zip) return paths;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
    if (!raw) continue;
    const std::string name = raw;
    if (name.empty() || name.back() == '/' || name.back() == '\\') continue;
    if (auto rel = SafeRelativePath(name)) paths.push_back(*rel);
  }
  zip_discard(zip);
  paths.emplace_back(kUnpackedFromName);
  return paths;
}

const char* ResourceFolderKey(int kind) { return (kind >= 1 && kind <= 10) ? kFolderKeys[kind] : ""; }

std::string ResourceFolderFromName(const Korva& k, std::string_view name) {
  if (IsStoredAbsolute(name)) return ToNativePath(name);
  // A stored "\Pics" is the Windows spelling of a name inside the data folder.
  if (!name.empty() && name[0] == '\\') return k.config.DataFolder + ToNativePath(name);
  return JoinPath(k.config.DataFolder, ToNativePath(name));
}

void ChooseDataFolder(Korva& k) {
  ConfigState& c = k.config;
  const std::string& program = c.env.ProgramFolder;
  if (!program.empty()) {
    const std::string probe = JoinPath(program, "testdir");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      c.DataFolder = program;
      return;
    }
    // Something of that name is there already: it is not ours to delete, so the folder's
    // own permission decides.
    if (errno == EEXIST && ::access(program.c_str(), W_OK | X_OK) == 0) {
      c.DataFolder = program;
      return;
    }
  }
  c.DataFolder = c.env.UserDataFolder;
  std::error_code ec;
  if (!c.DataFolder.empty()) std::filesystem::create_directories(c.DataFolder, ec);
}

std::string StoredFolderName(const Korva& k, const std::string& folder) {
  const std::string& data = k.config.DataFolder;
  if (!data.empty() && folder.size() > data.size() + 1 && folder.compare(0, data.size(), data) == 0 &&
      folder[data.size()] == '/')
    return folder.substr(data.size() + 1);
  return folder;
}

void InitResourceFolders(Korva& k) {
  ConfigState& c = k.config;
  const std::string store = GetConfigStore(k);
  for (int kind = 1; kind <= 10; ++kind) {
    std::string name = Trim(ReadConfigValue(k, store, "Names", kFolderKeys[kind]));
    if (name.empty()) name = kFolderKeys[kind];
    c.ResourceFolders[static_cast<std::size_t>(kind)] = ResourceFolderFromName(k, name);
  }
  for (int kind = 1; kind <= 10; ++kind) ::mkdir(c.ResourceFolders[static_cast<std::size_t>(kind)].c_str(), 0777);
  EnsureMusicFolder(k);
}

namespace {

// One request: all of the archive ("*", members empty), or the members named.
void Extract(Korva& k, bool all, std::vector<std::string> members) {
  ConfigState& c = k.config;
  if (!all && members.empty()) return;
  if (!HaveTempFolder(k)) return;  // nowhere safe to unpack
  const bool local = InDataFolder(c.TempDirMode);

  const std::string archive = ResourceArchivePath(k);
  const std::string identity = ArchiveIdentity(archive);
  const std::string note = JoinPath(c.TempFolder, kUnpackedFromName);
  const std::optional<std::string> noted = ReadWholeFile(note);
  if (noted && *noted != identity) {
    all = true;  // the files of another archive are there: all of it is brought up to date
  } else if (all) {
    // Without the note the last full unpacking was cut short, however many files it left.
    if (noted && CountUnpackedFiles(c.TempFolder) > kUnpackedEnough) return;
  } else {
    std::erase_if(members, [&](const std::string& m) { return FileExists(JoinPath(c.TempFolder, m)); });
    if (members.empty()) return;
  }
  if (local) ::mkdir(c.TempFolder.c_str(), 0777);
  k.host.ProcessEvents();
  ResourceArchiveCache& cache = c.resourceArchive;
  if (!all) {
    if (OpenArchive(cache, archive))
      for (const std::string& m : members) UnpackOne(cache, c.TempFolder, m);
  } else {
    // The note goes first and comes back only once every member is there: a full unpacking
    // that is cut short is taken up again at the next start.
    ::unlink(note.c_str());
    if (OpenArchive(cache, archive) && UnpackAll(cache, c.TempFolder, ArchiveMembers::ResourceKinds) &&
        !identity.empty())
      WriteFileWhole(note, identity);
  }
  k.host.ProcessEvents();
}

}  // namespace

void ExtractPackagedResources(Korva& k, const std::string& pattern) {
  if (pattern == "*") {
    Extract(k, true, {});
  } else if (std::optional<std::string> member = SafeRelativePath(pattern)) {
    Extract(k, false, {std::move(*member)});
  }
}

void ExtractPackagedResources(Korva& k, const std::vector<std::string>& members) {
  std::vector<std::string> safe;
  safe.reserve(members.size());
  for (const std::string& m : members)
    if (m != "*")
      if (std::optional<std::string> rel = SafeRelativePath(m)) safe.push_back(std::move(*rel));
  Extract(k, false, std::move(safe));
}

void PreparePackagedResources(Korva& k) {
  ConfigState& c = k.config;
  if (!HaveTempFolder(k)) return;
  if (InDataFolder(c.TempDirMode)) ::mkdir(c.TempFolder.c_str(), 0777);
  const std::string archive = ResourceArchivePath(k);
  const std::string identity = ArchiveIdentity(archive);
  const std::string note = JoinPath(c.TempFolder, kUnpackedFromName);
  // Noted for this archive: every member there is this archive's, and every other one
  // comes when it is asked for. No count of the files is needed for that.
  if (identity.empty() || ReadWholeFile(note) == identity) return;
  ResourceArchiveCache& cache = c.resourceArchive;
  if (!OpenArchive(cache, archive)) return;
  // Files of another archive, or of an unpacking cut short, are brought up to date whole.
  if (HoldsArchiveNames(cache, c.TempFolder)) {
    ExtractPackagedResources(k, "*");
    return;
  }
  // Nothing of an archive there yet: noted first, the members follow as they are asked for.
  // Each is written whole, so the folder never holds a member cut short; should the note
  // be lost, the next start unpacks everything.
  WriteFileWhole(note, identity, Durability::Cache);
}

void EnsurePrinterImage(Korva& k) {
  ConfigState& c = k.config;
  if (FileExists(ResolveResourcePath(k, Trim(c.PrinterPaperImage), kPrinters))) return;
  ExtractPackagedResources(k, "IMPR.BMP");
  const std::string target = ResolveResourcePath(k, "classic.bmp", kPrinters);
  if (!FileExists(target)) {
    if (c.TempFolder.empty()) return;
    const std::string source = ExistingFilePath(JoinPath(c.TempFolder, "IMPR.BMP"));
    if (source.empty() || !CopyFileWhole(source, target)) return;
  }
  c.PrinterPaperImage = "classic.bmp";
  WriteConfigValue(k, "Apparence", "Printer", MakeStoredResourcePath(k, "classic.bmp", kPrinters), GetConfigStore(k));
}

std::string ResolveResourcePath(Korva& k, const std::string& storedName, int kind) {
  if (HasDriveForm(storedName)) return ToNativePath(storedName);
  if (!storedName.empty() && storedName[0] == '/') return storedName;
  const std::string folder = FolderOf(k, kind);
  const std::string candidate = (!storedName.empty() && storedName[0] == '\\')
                                    ? k.config.env.ProgramFolder + ToNativePath(storedName)
                                    : JoinPath(folder, ToNativePath(storedName));
  // A relative name never climbs out of its folder; such a name falls back to its bare
  // file name in the kind's folder.
  if (!HasParentStep(storedName)) {
    const std::string found = ExistingFilePath(candidate);
    if (!found.empty()) return found;
  }
  return JoinPath(folder, FileNameFromPath(candidate));
}

std::string MakeStoredResourcePath(Korva& k, const std::string& fullPath, int kind) {
  if (fullPath.empty()) return "";
  const std::string folder = FolderOf(k, kind);
  const std::string& program = k.config.env.ProgramFolder;
  const bool underProgram = fullPath[0] == '\\';
  const std::string native = underProgram ? program + ToNativePath(fullPath) : ToNativePath(fullPath);

  if (!underProgram && StartsWithFolder(native, folder)) {
    if (FileExists(native)) return StoredRelative(native.substr(folder.size() + 1));
  } else if (!program.empty() && (underProgram || StartsWithFolder(native, program))) {
    if (FileExists(native)) return "\\" + StoredRelative(native.substr(program.size() + 1));
  } else if (IsStoredAbsolute(fullPath) && FileExists(native)) {
    return native;
  }
  return FileNameFromPath(fullPath);
}

bool FileExists(const std::string& path) { return !FindExistingFile(path).empty(); }

std::string ExistingFilePath(const std::string& path) { return FindExistingFile(path); }

std::string FileNameFromPath(const std::string& path) {
  const auto sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ReplaceAll(const std::string& text, const std::string& searched, const std::string& replacement) {
  if (searched.empty()) return text;
  // One pass from left to right: what a replacement put in is never searched again, so
  // the call always ends and each occurrence of the text given is replaced once.
  std::string out;
  std::size_t from = 0;
  std::size_t pos = 0;
  while ((pos = text.find(searched, from)) != std::string::npos) {
    out.append(text, from, pos - from);
    out += replacement;
    from = pos + searched.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string NormalizeDecimalSeparator(const Korva& k, const std::string& numberText) {
  const char separator = k.shell.DecimalSeparator;
  const char foreign = separator == ',' ? '.' : separator == '.' ? ',' : '.';
  std::string out = Trim(numberText);
  for (char& ch : out)
    if (ch == foreign) ch = separator;
  return out;
}

int CountSubstring(const std::string& text, const std::string& searched) {
  if (searched.empty()) return 0;
  int n = 0;
  for (std::size_t pos = text.find(searched); pos != std::string::npos; pos = text.find(searched, pos + 1)) ++n;
  return n;
}

std::string ResourceArchivePath(const Korva& k) { return JoinPath(k.config.env.ProgramFolder, "korva.img"); }

bool ResourceArchiveOpens(Korva& k) { return OpenArchive(k.config.resourceArchive, ResourceArchivePath(k)); }

std::vector<std::string> ResourceArchiveMemberNames(Korva& k) {
  std::vector<std::string> names;
  ResourceArchiveCache& cache = k.config.resourceArchive;
  if (!OpenArchive(cache, ResourceArchivePath(k))) return names;
  names.reserve(cache.members.size());
  for (const ResourceArchiveCache::Member& m : cache.members) names.push_back(m.name);
  return names;
}

}  // namespace korva
