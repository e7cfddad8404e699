/*
 * Works out the folders and the decimal separator from environment variables, the user database
 * and the locale, with a fallback for each folder but the runtime one, which may stay empty.
 */
#include "config/environment.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "base/file_io.h"

namespace korva {
namespace {

// An unset variable gives "", so callers treat unset and empty alike.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// XDG folders count only when absolute.
std::string AbsoluteEnv(const char* name) {
  std::string v = Env(name);
  return (!v.empty() && v[0] == '/') ? v : std::string();
}

// The root "/" keeps its slash; "/a//" becomes "/a" and "" stays "".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Tries $HOME, then the user database, then "/", so the paths joined to it are absolute even
// without $HOME.
std::string HomeFolder() {
  std::string home = AbsoluteEnv("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

}  // namespace

char LocaleDecimalSeparator() {
  locale_t loc = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return '.';
  const char* sep = ::nl_langinfo_l(RADIXCHAR, loc);
  char result = '.';
  // Only a separator of one ASCII byte fits the char: "," is taken, one of several bytes leaves
  // '.'. It is copied before loc is freed, since sep may point into it.
  if (sep && std::strlen(sep) == 1 && static_cast<unsigned char>(sep[0]) < 0x80) result = sep[0];
  ::freelocale(loc);
  return result;
}

ConfigEnvironment EnvironmentFromProcess(const std::string& programFolder) {
  ConfigEnvironment env;
  const std::string home = HomeFolder();
  env.ProgramFolder = WithoutTrailingSlash(programFolder);

  std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
  env.UserConfigFolder = WithoutTrailingSlash(config.empty() ? JoinPath(home, ".config") : config);

  std::string data = AbsoluteEnv("XDG_DATA_HOME");
  if (data.empty()) data = JoinPath(home, ".local/share");
  data = WithoutTrailingSlash(data);
  env.UserDataFolder = JoinPath(data, "Korva");
  env.FontsFolder = JoinPath(data, "fonts");

  std::string temp = AbsoluteEnv("TMPDIR");
  env.SystemTempFolder = WithoutTrailingSlash(temp.empty() ? "/tmp" : temp);
  env.RuntimeFolder = WithoutTrailingSlash(AbsoluteEnv("XDG_RUNTIME_DIR"));

  std::string docs = AbsoluteEnv("XDG_DOCUMENTS_DIR");
  // ~/Documents counts only when it is there; otherwise the home folder itself is used.
  if (docs.empty() && IsDirectory(JoinPath(home, "Documents"))) docs = JoinPath(home, "Documents");
  env.DocumentsFolder = WithoutTrailingSlash(docs.empty() ? home : docs);

  env.LocaleDecimalSeparator = LocaleDecimalSeparator();
  return env;
}

}  // namespace korva
