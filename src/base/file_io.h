// Whole-file reads and writes, and the conversion of stored path names to native ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

// Files larger than this are not settings, skins or themes: readers treat them as unreadable.
inline constexpr std::size_t kMaxTextFileBytes = 16u * 1024u * 1024u;

// The bytes of a regular file; nullopt when it is missing, not a regular file, unreadable
// or larger than maxBytes. Never blocks on a FIFO or device.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// A file the program keeps its own state in (the continuous memory, the settings, the key
// store): what is at its name, read without following a link. The writer replaces a link
// with a file, so what a reader took from behind one would be gone after the next write.
enum class StateFileProblem : unsigned char {
  None,
  Unreadable,     // it cannot be opened or read
  TooLarge,       // over the reader's limit
  Link,           // a symbolic link (followed by nothing of ours)
  NotAFile,       // a folder, a FIFO, a device
  NotUnderstood,  // read, but its reader cannot make sense of it (said by the reader)
};
struct StateFileRead {
  bool present = false;  // something is at the name
  StateFileProblem problem = StateFileProblem::None;
  std::string bytes;     // when present without a problem
};
StateFileRead ReadStateFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// Moves what is at `path` (a file, a link, a folder) aside to "<path>.corrupt", else the
// first free one of "<path>.corrupt-2", "-3", ...: an earlier copy is never replaced. The
// new path, or "" when nothing could be moved.
std::string KeepFileAside(const std::string& path);

// How far a whole write goes before it returns.
enum class Durability {
  // Flushed to the disk before the rename, and the folder after it: a power loss leaves the
  // old file or the new one. For the user's files.
  Durable,
  // Renamed without waiting for the disk: readers still never see half a file, but a power
  // loss may lose it. For copies the program makes again from its own archive.
  Cache,
};

// Whether a whole write first looks for the temporary files of its target left behind.
enum class LeftTempFiles {
  Removed,
  // The writer has already removed those of the whole folder (RemoveLeftTempFiles): for
  // many files written into one folder, which would otherwise be read once per file.
  AlreadyRemoved,
};

// Writes the bytes whole: a temporary file beside the target, then a rename over it. An
// existing target keeps its permissions, its owner always able to read and write it; a
// symbolic link at the target is replaced by the file, never written through. Temporary
// files of this target that an earlier write left behind (its program ended mid-write) are
// removed. The folder must exist. False on any failure (the target is then as it was).
bool WriteFileWhole(const std::string& path, std::string_view bytes, Durability durability = Durability::Durable,
                    LeftTempFiles left = LeftTempFiles::Removed);

// Removes from `folder` the temporary files that whole writes of any of its files left
// behind, by the rule WriteFileWhole applies to those of its target.
void RemoveLeftTempFiles(const std::string& folder);

// Copies a file whole (temporary file, then rename). False on any failure.
bool CopyFileWhole(const std::string& from, const std::string& to);

// A stored path as a native one: "\" becomes "/", and a drive form ("C:\Pics") loses its
// drive letter and becomes absolute ("/Pics").
std::string ToNativePath(std::string_view stored);
// True for a drive form (characters 2-3 ":\" or ":/") and for a leading "/".
bool IsStoredAbsolute(std::string_view stored);
bool HasDriveForm(std::string_view stored);

// The path of the readable regular file that `path` names: the path itself, else a path
// whose names differ from it only in letter case (as case-insensitive file systems match
// names). "" when there is none. Wildcards ("*", "?") and empty paths find nothing.
std::string FindExistingFile(const std::string& path);
// The same for a folder.
std::string FindExistingFolder(const std::string& path);

// True when something (file, folder, anything) exists at the exact native path.
bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);

// A name from a file or an archive as a path that stays inside the folder it is put in:
// "\" becomes "/", empty and "." names are dropped; nullopt for an absolute name (leading
// "/" or "\", a drive form), a ".." name, or nothing left.
std::optional<std::string> SafeRelativePath(std::string_view name);

// A path joined from a folder and a name with one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace korva
