#include "base/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text_codec.h"

namespace korva {
namespace {

// Opens for reading without following into a FIFO's wait; -1 unless it is a regular file.
int OpenRegularForRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsReadableRegularFile(const std::string& path) {
  const int fd = OpenRegularForRead(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads an open file to its end; nullopt on a read error or past maxBytes (tooLarge set).
std::optional<std::string> ReadOpenFile(int fd, std::size_t maxBytes, bool& tooLarge) {
  tooLarge = false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    tooLarge = true;
    return std::nullopt;
  }
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
    if (data.size() > maxBytes) {
      tooLarge = true;
      return std::nullopt;
    }
  }
  return data;
}

// The temporary name of a write of `base`: "." + base + ".tmp-" + process id + "-" + stamp.
constexpr std::string_view kTempInfix = ".tmp-";

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes the temporary files of `base` (of any file when `base` is empty) whose writer is
// gone: a process that no longer runs, or this one (which writes one file at a time, so a
// file of its own is left from a run that had the same process id). Another program's
// files never have our names.
void RemoveStaleTempFiles(const std::string& folder, const std::string& base) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = "." + base + std::string(kTempInfix);
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    std::string_view rest;
    if (!base.empty()) {
      if (!name.starts_with(prefix)) continue;
      rest = name.substr(prefix.size());
    } else {
      const std::size_t infix = name.rfind(kTempInfix);
      if (!name.starts_with('.') || infix == std::string_view::npos || infix < 2) continue;
      rest = name.substr(infix + kTempInfix.size());
    }
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1)))
      continue;
    long long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0 || pid > 0x7fffffff) continue;
    const bool gone = pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    if (gone) (void)::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

std::string ParentOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  if (path.empty()) return std::nullopt;
  const int fd = OpenRegularForRead(path);
  if (fd < 0) return std::nullopt;
  bool tooLarge = false;
  std::optional<std::string> data = ReadOpenFile(fd, maxBytes, tooLarge);
  ::close(fd);
  return data;
}

StateFileRead ReadStateFile(const std::string& path, std::size_t maxBytes) {
  StateFileRead r;
  struct stat st {};
  // What cannot even be looked at (a folder on the way closed to us) cannot be written
  // either: that write says so.
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return r;
  r.present = true;
  if (S_ISLNK(st.st_mode)) {
    r.problem = StateFileProblem::Link;
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.problem = StateFileProblem::NotAFile;
    return r;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    r.problem = errno == ELOOP ? StateFileProblem::Link : StateFileProblem::Unreadable;
    return r;
  }
  struct stat opened {};
  bool tooLarge = false;
  std::optional<std::string> data;
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) data = ReadOpenFile(fd, maxBytes, tooLarge);
  ::close(fd);
  if (!data) {
    r.problem = tooLarge ? StateFileProblem::TooLarge : StateFileProblem::Unreadable;
    return r;
  }
  r.bytes = std::move(*data);
  return r;
}

std::string KeepFileAside(const std::string& path) {
  if (path.empty()) return {};
  constexpr int kMostCopies = 1000;
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string aside = path + ".corrupt" + (n == 1 ? std::string() : "-" + std::to_string(n));
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return {};
    // A file system without the rename that refuses to replace: a second name (which link
    // never puts over another), then the first goes.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();  // a folder: no second name
  }
  return {};
}

void RemoveLeftTempFiles(const std::string& folder) { RemoveStaleTempFiles(folder, ""); }

bool WriteFileWhole(const std::string& path, std::string_view bytes, Durability durability, LeftTempFiles left) {
  if (path.empty()) return false;
  const std::string& target = path;
  // A link at the target is replaced by the file, never written through: a link planted
  // at a name we write must not carry our bytes to the file it points at.
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
  if (exists && !S_ISREG(st.st_mode)) return false;

  const std::string folder = ParentOf(target);
  const std::string base = NameOf(target);
  if (left == LeftTempFiles::Removed) RemoveStaleTempFiles(folder, base);
  // The name only has to be free: the process id and the clock make a clash rare, and
  // O_EXCL makes it harmless.
  const auto stamp = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
    temp = JoinPath(folder, "." + base + std::string(kTempInfix) + std::to_string(::getpid()) + "-" +
                                std::to_string(stamp + static_cast<unsigned>(attempt)));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  // The mode is kept (best effort), but never one that shuts its owner out: a file made
  // unreadable must not make every later one unreadable too.
  if (ok && exists) (void)::fchmod(fd, (st.st_mode & 0777) | S_IRUSR | S_IWUSR);
  // The data reaches the disk before the name points at it, and the folder's new entry
  // after: a power loss leaves the old file or the new one, never a broken one.
  const bool durable = durability == Durability::Durable;
  if (ok && durable && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const int dir = durable ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (dir >= 0) {
    (void)::fsync(dir);  // some file systems refuse it on folders; the rename is done
    ::close(dir);
  }
  return true;
}

bool CopyFileWhole(const std::string& from, const std::string& to) {
  // Pictures and tools can be bigger than text files; 256 MB is far above anything we ship.
  const auto data = ReadWholeFile(from, 256u * 1024u * 1024u);
  if (!data) return false;
  return WriteFileWhole(to, *data);
}

bool HasDriveForm(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

bool IsStoredAbsolute(std::string_view s) {
  if (!s.empty() && s[0] == '/') return true;
  return HasDriveForm(s) && s.size() >= 3 && (s[2] == '\\' || s[2] == '/');
}

std::string ToNativePath(std::string_view stored) {
  std::string out;
  if (HasDriveForm(stored)) {
    stored.remove_prefix(2);
    if (stored.empty() || (stored[0] != '\\' && stored[0] != '/')) out = "/";
  }
  out.append(stored);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> SafeRelativePath(std::string_view name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return std::nullopt;
  std::string out;
  std::size_t pos = 0;
  while (pos <= name.size()) {
    std::size_t next = name.find_first_of("/\\", pos);
    if (next == std::string_view::npos) next = name.size();
    const std::string_view part = name.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    if (!out.empty()) out += '/';
    out.append(part);
  }
  // Checked once the "." names are gone: "./C:/x" is the drive form "C:/x".
  if (out.empty() || HasDriveForm(out)) return std::nullopt;
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (out.empty()) return std::string(name);
  if (out.back() != '/') out += '/';
  out.append(name);
  return out;
}

namespace {

// The path that `path` names on disk, name by name in any letter case; "" when a name is
// missing. What it names may be of any kind.
std::string FindExistingPathAnyCase(const std::string& path) {
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return "";
  const std::string native = ToNativePath(path);
  if (native.empty()) return "";
  if (PathExists(native)) return native;

  // Walk the path name by name, taking a name that differs only in letter case where the
  // exact one is missing. Several such names: the first in byte order, so the choice is
  // stable.
  const bool absolute = native[0] == '/';
  std::string current = absolute ? "/" : "";
  std::size_t pos = absolute ? 1 : 0;
  while (pos <= native.size()) {
    std::size_t next = native.find('/', pos);
    if (next == std::string::npos) next = native.size();
    const std::string part = native.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    std::string candidate = current.empty() ? part : JoinPath(current, part);
    if (part != ".." && !PathExists(candidate)) {
      DIR* dir = ::opendir(current.empty() ? "." : current.c_str());
      if (!dir) return "";
      const std::string folded = FoldCase(part);
      std::string best;
      while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (FoldCase(name) == folded && (best.empty() || name < best)) best = name;
      }
      ::closedir(dir);
      if (best.empty()) return "";
      candidate = current.empty() ? best : JoinPath(current, best);
    }
    current = candidate;
  }
  return current;
}

}  // namespace

std::string FindExistingFile(const std::string& path) {
  const std::string found = FindExistingPathAnyCase(path);
  return !found.empty() && IsReadableRegularFile(found) ? found : "";
}

std::string FindExistingFolder(const std::string& path) {
  const std::string found = FindExistingPathAnyCase(path);
  return !found.empty() && IsDirectory(found) ? found : "";
}

}  // namespace korva
