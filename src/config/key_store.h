// The per-user key store: our stand-in for the registry branch HKEY_CURRENT_USER.
//
// It is one text file, "korva-registry.ini" in the per-user config folder, in the manner
// of a .reg file:
//
//   ; Korva key store
//   [Software\Korva\Emulateur\Config\Parametres]
//   "Pause"="500"
//   "Editeur"="C:\\Tools\\edit.exe"
//
// Key paths are "\"-separated names; key and value names match without regard to letter
// case and keep the case they were created with. Keys and values are listed in the order
// they were created. Inside quotes, \\ \" \r \n \t \0 and \u{hex} escape characters, so
// the file stays Windows-1252 text and holds any value of any length. Users edit the file
// by hand, so comments and lines the reader does not understand are kept as they are, in
// their place, through every rewrite (blank lines are not kept: one goes before each key).
// Names and values given as bytes that are not UTF-8 are taken as Windows-1252. The file is
// written in UTF-8 when its Windows-1252 bytes would read as UTF-8, so that every value
// reads back as written. Every change rewrites the file whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva {

class Korva;

class KeyStore {
 public:
  static KeyStore Parse(std::string_view bytes);
  std::string Serialize() const;

  bool KeyExists(std::string_view path) const;
  // Creates the key and every missing parent; false for an empty name, a line break or a
  // NUL in a name.
  bool CreateKey(std::string_view path);
  std::optional<std::string> Query(std::string_view path, std::string_view name) const;
  // Many values of one key, each as Query gives it, the key found once.
  std::vector<std::optional<std::string>> Query(std::string_view path, const std::vector<std::string>& names) const;
  bool Set(std::string_view path, std::string_view name, std::string_view data);
  bool DeleteValue(std::string_view path, std::string_view name);
  // Deletes `name` under `parent` when it has no sub-keys (as the registry does).
  bool DeleteKey(std::string_view parent, std::string_view name);
  // Direct sub-key names and the values of one key, in creation order.
  std::vector<std::string> SubKeys(std::string_view path) const;
  std::vector<std::pair<std::string, std::string>> Values(std::string_view path) const;

 private:
  // A named value, or (verbatim) a line kept as it was read: a comment or a line the reader
  // does not understand, its text in `data`.
  struct Item {
    std::string name;
    std::string data;
    bool verbatim = false;
  };
  struct Key {
    std::string path;  // normalised: no leading, trailing or doubled "\"
    std::vector<Item> items;
  };
  // Adds a value to a key before the first kept line that starts with "[": the reader took
  // that line for a header it could not use, and reads every line after it up to the next
  // header as text, so a value written after it would not be read back.
  static void AddValue(Key& key, Item value);
  const Key* Find(std::string_view path) const;
  Key* Find(std::string_view path);
  const Key* FindNormalised(std::string_view norm) const;  // a path NormaliseKeyPath gave
  std::vector<Key> keys_;
  // The lines before the first key; a new store starts with our heading.
  std::vector<std::string> preamble_{"; Korva key store"};
};

// The store of one calculator, at <per-user config folder>/korva-registry.ini. Every call
// reads the file afresh (once for a whole SettingsReadScope, config/settings_store.h), and
// parses it again only when its bytes changed; changes are written whole. Failures are
// silent (false / nullopt).
std::string KeyStorePath(const Korva& k);
// The whole store as the file holds it now (empty when the file is missing or is not our
// text), for a reader of many keys.
KeyStore LoadKeyStore(const Korva& k);
bool RegistryKeyExists(const Korva& k, std::string_view path);
bool RegistryCreateKey(Korva& k, std::string_view path);
std::optional<std::string> RegistryQueryValue(const Korva& k, std::string_view path, std::string_view name);
// Many values of one key, each as RegistryQueryValue gives it, from one reading of the store.
std::vector<std::optional<std::string>> RegistryQueryValues(const Korva& k, std::string_view path,
                                                            const std::vector<std::string>& names);
bool RegistrySetValue(Korva& k, std::string_view path, std::string_view name, std::string_view data);
// Many values, each as RegistrySetValue sets it, in one reading and at most one writing of
// the store (the settings saved at exit are a hundred values).
struct RegistryValueWrite {
  std::string path;
  std::string name;
  std::string data;
};
bool RegistrySetValues(Korva& k, const std::vector<RegistryValueWrite>& writes);
bool RegistryDeleteValue(Korva& k, std::string_view path, std::string_view name);
bool RegistryDeleteKey(Korva& k, std::string_view parent, std::string_view name);
std::vector<std::string> RegistrySubKeys(const Korva& k, std::string_view path);
std::vector<std::pair<std::string, std::string>> RegistryValues(const Korva& k, std::string_view path);

}  // namespace korva
