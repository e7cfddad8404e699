// Folders, the packaged resource archive and the shared path and text routines.
#pragma once

#include <string>

namespace korva {

class Korva;

// Resource folder kinds, indexes of ResourceFolders.
enum ResourceFolderKind : int {
  kButtons = 1, kFonts = 2, kPrinters = 3, kPrograms = 4, kSkins = 5,
  kSounds = 6, kThemes = 7, kWallpapers = 8, kPC100 = 9, kMusic = 10,
};

void InitResourceFolders(Korva& k);
// Unpacks one member (a file name) or "*" (all) of <program folder>/korva.img into TempFolder.
void ExtractPackagedResources(Korva& k, const std::string& pattern);
void EnsurePrinterImage(Korva& k);
std::string ResolveResourcePath(Korva& k, const std::string& storedName, int kind);
std::string MakeStoredResourcePath(Korva& k, const std::string& fullPath, int kind);

bool FileExists(const std::string& path);
std::string FileNameFromPath(const std::string& path);
std::string ReplaceAll(const std::string& text, const std::string& searched, const std::string& replacement);
std::string NormalizeDecimalSeparator(const Korva& k, const std::string& numberText);
int CountSubstring(const std::string& text, const std::string& searched);

}  // namespace korva
