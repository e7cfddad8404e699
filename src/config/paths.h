// Folders, the packaged resource archive and the shared path and text routines.
//
// Paths are native Linux paths with "/". Stored names (settings, themes) may use "\" or
// "/"; a drive form ("C:\Pics") and a leading "/" both mean absolute, and a leading "\"
// means under the program folder (resource names) or the data folder ([Names]).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;  // libzip's archive (zip_t)

namespace korva {

class Korva;

// Resource folder kinds, indexes of ResourceFolders.
enum ResourceFolderKind : int {
  kButtons = 1, kFonts = 2, kPrinters = 3, kPrograms = 4, kSkins = 5,
  kSounds = 6, kThemes = 7, kWallpapers = 8, kPC100 = 9, kMusic = 10,
};
// The archive's folders whose members are installed into the resource folder of their
// kind (themes/own_themes.h) instead of being unpacked into the temporary folder.
struct InstalledArchiveFolder {
  std::string_view prefix;  // "Skins/"
  int kind;
};
inline constexpr InstalledArchiveFolder kInstalledArchiveFolders[] = {
    {"Themes/", kThemes}, {"Wallpapers/", kWallpapers}, {"Printers/", kPrinters}, {"Skins/", kSkins}};

// The [Names] key of a kind ("Buttons" .. "Music"), which is also its default folder name;
// "" for a kind out of range.
const char* ResourceFolderKey(int kind);

// The folder a [Names] value (already trimmed) means: a drive form ("C:\Pics") or a
// leading "/" is absolute, a leading "\" ("\Pics") and any other name lie inside the data
// folder. InitResourceFolders and the folder relocation both read names by this rule, so
// a folder is moved to where the program will look for it.
std::string ResourceFolderFromName(const Korva& k, std::string_view name);

// Sets DataFolder: the program folder when a scratch file "testdir" can be created there
// (it is deleted at once), else the per-user data folder, which is created.
void ChooseDataFolder(Korva& k);
// Reads [Names], makes each folder absolute under DataFolder, creates the ten folders
// (one level, errors ignored), then calls EnsureMusicFolder.
void InitResourceFolders(Korva& k);
// A resource folder as [Names] keeps it: the part after <DataFolder>/ when it lies inside
// the data folder, else the whole path.
std::string StoredFolderName(const Korva& k, const std::string& folder);
// Makes sure the Music folder holds what the OP sound function plays.
void EnsureMusicFolder(Korva& k);

// Unpacks one member (a file name) or "*" (all) of <program folder>/korva.img into TempFolder.
// A member already in TempFolder is not unpacked again; "*" does nothing when TempFolder
// holds more than 217 unpacked pictures, inis and tools already. Members whose names are
// absolute or climb out with ".." are never unpacked. Failures are silent.
// A member asked for by name lands where the request puts it, under the archive's own
// spelling of the name; the readers find it in any letter case. Every reader of TempFolder
// asks for its member this way first: the start unpacks nothing else.
void ExtractPackagedResources(Korva& k, const std::string& pattern);
// The same for several members at once (never "*"), as each asked for alone, with one look
// at the folder and its note for all of them: a reader of a whole set asks this way.
void ExtractPackagedResources(Korva& k, const std::vector<std::string>& members);
// The start's part of the unpacking: makes TempFolder ready for its members to be unpacked
// as they are asked for. A folder noted for this archive is used as it is (a later start
// reads one small file); one with files of another archive, or of an unpacking cut short,
// is brought up to date whole, as "*" does; one with nothing of an archive in it yet is
// noted for this one, and nothing is unpacked.
void PreparePackagedResources(Korva& k);
// Unpacks every member of a zip archive into the folder (made when missing), under the
// guard of korva.img: members with absolute names, names that climb out with "..", link
// members and folders on the way that are links are refused, so nothing lands outside.
// Failures are silent.
void UnpackWholeArchive(const std::string& archive, const std::string& folder);
// Unpacks into the folder the file members that `place` keeps, under the same guard: it is
// given each member's relative name (absolute, climbing and link members never reach it)
// and returns the relative name to write the member under, or nullopt to leave it. A name
// it returns is held to the guard too. Returns the names written, relative; empty when the
// archive does not open.
using ArchiveMemberPlace = std::function<std::optional<std::string>(const std::string& member)>;
std::vector<std::string> UnpackArchiveMembers(const std::string& archive, const std::string& folder,
                                              const ArchiveMemberPlace& place);
// The same from the packaged resource archive (read once, kept open: see
// config/resource_archive_cache.h), into the folder that `place` names for each member.
struct ResourceMemberTarget {
  std::string folder;
  std::string relative;
};
using ResourceMemberPlace = std::function<std::optional<ResourceMemberTarget>(const std::string& member)>;
void UnpackResourceMembers(Korva& k, const ResourceMemberPlace& place);
// Whether member `index` of an open archive is stored as a symbolic link (its bytes name
// another place): such a member is never unpacked nor read as a file's content.
bool IsArchiveLinkMember(struct zip* archive, std::uint64_t index);
// Every file that unpacking the archive into a folder can make there (its members' paths,
// relative, and the note of a whole unpacking); empty when the archive does not open.
std::vector<std::string> UnpackedFilePaths(const std::string& archive);
// The packaged resource archive: <program folder>/korva.img.
std::string ResourceArchivePath(const Korva& k);
// Whether the packaged resource archive is there and opens as an archive. It is opened as
// the unpackings read it, and stays open for them.
bool ResourceArchiveOpens(Korva& k);
// The relative names of the packaged resource archive's members that may be unpacked, in
// archive order; none when it does not open.
std::vector<std::string> ResourceArchiveMemberNames(Korva& k);
// When the printer picture named by PrinterPaperImage is missing, puts the built-in one
// at <Printers>/classic.bmp and makes it the setting.
void EnsurePrinterImage(Korva& k);
std::string ResolveResourcePath(Korva& k, const std::string& storedName, int kind);
std::string MakeStoredResourcePath(Korva& k, const std::string& fullPath, int kind);

// True when the file can be opened for reading (a folder is false), also when the names on
// disk differ from the path only in letter case.
bool FileExists(const std::string& path);
// The path that FileExists found, to open: the path itself or its letter-case variant; ""
// when there is none.
std::string ExistingFilePath(const std::string& path);
// The text after the last "\" or "/" (the whole text when it has none).
std::string FileNameFromPath(const std::string& path);
// Every occurrence of `searched` in `text`, left to right without overlaps, replaced once
// (text a replacement forms is not searched again).
std::string ReplaceAll(const std::string& text, const std::string& searched, const std::string& replacement);
std::string NormalizeDecimalSeparator(const Korva& k, const std::string& numberText);
int CountSubstring(const std::string& text, const std::string& searched);

}  // namespace korva
