// Bringing a settings store written by an older version to the current sections and keys.
//
// Older versions kept some settings under other sections or keys, and some sections that
// no longer exist. Before the settings are read, the ini store has each such key copied to
// its current place and the old keys dropped; the key store has its dropped values and
// keys deleted. A second run finds nothing left to do and changes nothing.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;
class IniDocument;

// Copies [oldSection] oldKey (trimmed, "" when absent) to [newSection] newKey, replacing
// what the new key held, then marks the old key obsolete. An old key that already holds
// the mark was moved before: it is only marked again, so a moved value is never lost.
void MoveConfigKey(IniDocument& ini, std::string_view oldSection, std::string_view oldKey,
                   std::string_view newSection, std::string_view newKey);
// Writes the mark into [section] key, creating the key when missing.
void MarkConfigKeyObsolete(IniDocument& ini, std::string_view section, std::string_view key);
// Drops every key holding the mark, and the sections that this leaves without keys.
void DropObsoleteKeys(IniDocument& ini);

// The migrated text of an ini file's bytes: the keys of older versions moved, the marked
// keys dropped, every other line as it was. Old sections and keys are recognised by their
// exact spelling, letter case included, on their own lines. Bytes that are not an ini file
// come back unchanged.
std::string MigrateIniText(std::string_view bytes);
// Migrates the ini file at that native path in place; the file is rewritten (whole, beside
// it, then renamed over it) only when something changes. False when it could not be read
// or written.
bool MigrateIniFile(const std::string& path);

// Migrates the ini store that GetConfigStore names; nothing when the store is the key store
// or its file cannot be read. Silent.
void MigrateIniConfig(Korva& k);
// Migrates the key store: [Parametres] Editeur becomes [Programmes] HLPEditor while the
// latter is empty, and the values and section keys of older versions are deleted. Silent.
void MigrateRegistryConfig(Korva& k);
// The one that fits the store GetConfigStore names now: run it before the settings load.
void MigrateConfigStore(Korva& k);

}  // namespace korva
