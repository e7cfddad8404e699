#include "config/key_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/kept_files.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr char kKeyStoreFileName[] = "korva-registry.ini";

// "a\\b\\\\c\\" -> "a\\b\\c"; nullopt when a name holds a line break or a NUL, or when
// nothing is left.
std::optional<std::string> NormaliseKeyPath(std::string_view path) {
  if (!IsValidUtf8(path)) return NormaliseKeyPath(Windows1252ToUtf8(path));  // raw Windows-1252 bytes
  std::string out;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t next = path.find('\\', pos);
    if (next == std::string_view::npos) next = path.size();
    const std::string_view part = path.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    if (part.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
    if (!out.empty()) out += '\\';
    out.append(part);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool IsUnder(std::string_view path, std::string_view parent) {
  return path.size() > parent.size() + 1 && path[parent.size()] == '\\' &&
         EqualsNoCase(path.substr(0, parent.size()), parent);
}

bool Plain1252(char32_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  std::string one;
  AppendUtf8(one, c);
  return Utf8ToWindows1252(one).has_value();
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = 0;
    NextUtf8Char(text, pos, c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case 0: out += "\\0"; break;
      default:
        if (Plain1252(c)) {
          AppendUtf8(out, c);
        } else {
          char buf[16];
          std::snprintf(buf, sizeof buf, "\\u{%X}", static_cast<unsigned>(c));
          out += buf;
        }
    }
  }
  out += '"';
  return out;
}

// Reads a quoted text starting at `pos` (at the opening quote); moves past the closing one.
std::optional<std::string> Unquote(std::string_view line, std::size_t& pos) {
  if (pos >= line.size() || line[pos] != '"') return std::nullopt;
  std::string out;
  ++pos;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '"') return out;
    if (c != '\\' || pos >= line.size()) {
      out += c;
      continue;
    }
    const char e = line[pos++];
    switch (e) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case 'u': {
        const auto close = line.find('}', pos);
        if (pos < line.size() && line[pos] == '{' && close != std::string_view::npos && close - pos <= 9) {
          unsigned long code = 0;
          bool ok = close > pos + 1;
          for (std::size_t i = pos + 1; i < close && ok; ++i) {
            const char h = line[i];
            const int d = (h >= '0' && h <= '9') ? h - '0'
                          : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                          : (h >= 'a' && h <= 'f') ? h - 'a' + 10 : -1;
            ok = d >= 0;
            code = code * 16 + static_cast<unsigned long>(d < 0 ? 0 : d);
          }
          if (ok && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            AppendUtf8(out, static_cast<char32_t>(code));
            pos = close + 1;
            break;
          }
        }
        out += 'u';
        break;
      }
      default: out += e;  // \\ and \" and anything unknown: the character itself
    }
  }
  return std::nullopt;  // no closing quote
}

bool PathNeedsQuotes(std::string_view path) {
  std::size_t pos = 0;
  while (pos < path.size()) {
    char32_t c = 0;
    NextUtf8Char(path, pos, c);
    if (c == '"' || !Plain1252(c)) return true;
  }
  return path.empty() || path.front() == ' ' || path.back() == ' ';
}

}  // namespace

KeyStore KeyStore::Parse(std::string_view bytes) {
  KeyStore store;
  store.preamble_.clear();
  std::string text = DecodeText(bytes);
  // Every byte-order mark at the start, not only the one the decoding takes: the writer
  // writes none, so a second one left in the first line would hide a header now and show
  // it after the next rewrite.
  while (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::size_t pos = 0;
  Key* current = nullptr;  // the key whose values the next lines are; none after a bad header
  std::size_t sink = 0;    // one past the index of the key whose lines follow; 0 for the preamble
  // A line that is not a value stays where it was: with the key before it.
  auto keep = [&](std::string_view line) {
    if (sink == 0) {
      store.preamble_.emplace_back(line);
    } else {
      store.keys_[sink - 1].items.push_back(Item{{}, std::string(line), true});
    }
  };
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CR LF, and stray CRs before it
    if (TrimView(line).empty()) continue;
    if (line.front() == '[') {
      const auto close = line.rfind(']');
      std::optional<std::string> norm;
      if (close != std::string_view::npos && close != 0) {
        std::string_view inner = line.substr(1, close - 1);
        std::optional<std::string> path;
        if (!inner.empty() && inner.front() == '"') {
          std::size_t p = 0;
          path = Unquote(inner, p);
        } else {
          path = std::string(inner);
        }
        if (path) norm = NormaliseKeyPath(*path);
      }
      if (!norm) {
        // Not a key: it and the lines under it stay with the key before it.
        keep(line);
        current = nullptr;
        continue;
      }
      store.CreateKey(*norm);
      current = store.Find(*norm);
      sink = static_cast<std::size_t>(current - store.keys_.data()) + 1;
      continue;
    }
    std::optional<std::string> name;
    std::optional<std::string> data;
    if (line.front() == '"' && current) {
      std::size_t p = 0;
      name = Unquote(line, p);
      if (name && p < line.size() && line[p] == '=') {
        ++p;
        data = Unquote(line, p);
      }
    }
    if (!data) {
      keep(line);
      continue;
    }
    bool replaced = false;
    for (auto& item : current->items) {
      if (!item.verbatim && EqualsNoCase(item.name, *name)) {
        item.data = *data;
        replaced = true;
        break;
      }
    }
    // A key named again further down (its header in other letter case, or with other
    // backslashes) takes the values of both.
    if (!replaced) AddValue(*current, Item{std::move(*name), std::move(*data), false});
  }
  return store;
}

std::string KeyStore::Serialize() const {
  std::string utf8;
  for (const std::string& line : preamble_) utf8 += line + "\n";
  for (const Key& key : keys_) {
    utf8 += "\n[";
    utf8 += PathNeedsQuotes(key.path) ? Quote(key.path) : key.path;
    utf8 += "]\n";
    for (const Item& item : key.items)
      utf8 += item.verbatim ? item.data + "\n" : Quote(item.name) + "=" + Quote(item.data) + "\n";
  }
  // Quote leaves only Windows-1252 characters; a kept line may hold others, and then the
  // file is UTF-8, as it is when its Windows-1252 bytes would read as UTF-8.
  return TextFileBytes(utf8);
}

const KeyStore::Key* KeyStore::Find(std::string_view path) const {
  const auto norm = NormaliseKeyPath(path);
  return norm ? FindNormalised(*norm) : nullptr;
}

const KeyStore::Key* KeyStore::FindNormalised(std::string_view norm) const {
  for (const Key& key : keys_)
    if (EqualsNoCase(key.path, norm)) return &key;
  return nullptr;
}

KeyStore::Key* KeyStore::Find(std::string_view path) {
  return const_cast<Key*>(static_cast<const KeyStore*>(this)->Find(path));
}

bool KeyStore::KeyExists(std::string_view path) const {
  if (Find(path)) return true;
  const auto norm = NormaliseKeyPath(path);
  if (!norm) return false;
  for (const Key& key : keys_)
    if (IsUnder(key.path, *norm)) return true;
  return false;
}

bool KeyStore::CreateKey(std::string_view path) {
  const auto norm = NormaliseKeyPath(path);
  if (!norm) return false;
  std::size_t pos = 0;
  while (true) {
    const std::size_t next = norm->find('\\', pos);
    const std::string prefix = norm->substr(0, next);
    if (!FindNormalised(prefix)) keys_.push_back(Key{prefix, {}});
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return true;
}

std::optional<std::string> KeyStore::Query(std::string_view path, std::string_view name) const {
  const Key* key = Find(path);
  if (!key) return std::nullopt;
  const std::string wanted = AsUtf8(name);
  for (const Item& item : key->items)
    if (!item.verbatim && EqualsNoCase(item.name, wanted)) return item.data;
  return std::nullopt;
}

std::vector<std::optional<std::string>> KeyStore::Query(std::string_view path,
                                                        const std::vector<std::string>& names) const {
  std::vector<std::optional<std::string>> values(names.size());
  const Key* key = Find(path);
  if (!key) return values;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string wanted = AsUtf8(names[i]);
    for (const Item& item : key->items) {
      if (!item.verbatim && EqualsNoCase(item.name, wanted)) {
        values[i] = item.data;
        break;
      }
    }
  }
  return values;
}

bool KeyStore::Set(std::string_view path, std::string_view name, std::string_view data) {
  if (!CreateKey(path)) return false;
  Key* key = Find(path);
  const std::string wanted = AsUtf8(name);
  for (Item& item : key->items) {
    if (!item.verbatim && EqualsNoCase(item.name, wanted)) {
      item.data = AsUtf8(data);
      return true;
    }
  }
  AddValue(*key, Item{wanted, AsUtf8(data), false});
  return true;
}

void KeyStore::AddValue(Key& key, Item value) {
  const auto refusedHeader = std::find_if(key.items.begin(), key.items.end(), [](const Item& item) {
    return item.verbatim && !item.data.empty() && item.data.front() == '[';
  });
  key.items.insert(refusedHeader, std::move(value));
}

bool KeyStore::DeleteValue(std::string_view path, std::string_view name) {
  Key* key = Find(path);
  if (!key) return false;
  const std::string wanted = AsUtf8(name);
  for (auto it = key->items.begin(); it != key->items.end(); ++it) {
    if (!it->verbatim && EqualsNoCase(it->name, wanted)) {
      key->items.erase(it);
      return true;
    }
  }
  return false;
}

bool KeyStore::DeleteKey(std::string_view parent, std::string_view name) {
  const auto full = NormaliseKeyPath(std::string(parent) + "\\" + std::string(name));
  if (!full || name.empty()) return false;
  for (const Key& key : keys_)
    if (IsUnder(key.path, *full)) return false;  // the registry refuses a key with sub-keys
  for (auto it = keys_.begin(); it != keys_.end(); ++it) {
    if (EqualsNoCase(it->path, *full)) {
      keys_.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> KeyStore::SubKeys(std::string_view path) const {
  std::vector<std::string> out;
  const auto norm = NormaliseKeyPath(path);
  if (!norm) return out;
  for (const Key& key : keys_) {
    if (!IsUnder(key.path, *norm)) continue;
    const std::string rest = key.path.substr(norm->size() + 1);
    const std::string child = rest.substr(0, rest.find('\\'));
    bool seen = false;
    for (const auto& c : out) seen = seen || EqualsNoCase(c, child);
    if (!seen) out.push_back(child);
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> KeyStore::Values(std::string_view path) const {
  std::vector<std::pair<std::string, std::string>> out;
  if (const Key* key = Find(path))
    for (const Item& item : key->items)
      if (!item.verbatim) out.emplace_back(item.name, item.data);
  return out;
}

// --- The store file of one calculator ---------------------------------------------------

namespace {

// What the file's bytes parse to: the last reading's store while the bytes are the same.
std::shared_ptr<const KeyStore> ParsedStore(const Korva& k, const std::string& path, std::string&& bytes) {
  ConfigState::KeyStoreReading& last = k.config.keyStoreRead;
  if (last.store && last.path == path && last.bytes == bytes) return last.store;
  auto store = std::make_shared<const KeyStore>(KeyStore::Parse(bytes));
  last = {path, std::move(bytes), store};
  return store;
}

// The whole store as the file holds it now (empty when the file is missing or is not our
// text).
std::shared_ptr<const KeyStore> ReadStoreFile(const Korva& k, const std::string& path) {
  if (path.empty()) return std::make_shared<const KeyStore>();
  auto bytes = ReadWholeFile(path);
  if (!bytes || bytes->find('\0') != std::string::npos) return std::make_shared<const KeyStore>();
  return ParsedStore(k, path, std::move(*bytes));
}

// The whole store as the file holds it now, or as a SettingsReadScope holds it.
std::shared_ptr<const KeyStore> CurrentStore(const Korva& k) {
  const std::string path = KeyStorePath(k);
  ConfigState::HeldSettings& held = k.config.held;
  if (held.depth == 0) return ReadStoreFile(k, path);
  if (!held.keyStore || held.keyStorePath != path) {
    held.keyStore = ReadStoreFile(k, path);
    held.keyStorePath = path;
  }
  return held.keyStore;
}

}  // namespace

KeyStore LoadKeyStore(const Korva& k) { return *CurrentStore(k); }

namespace {

template <typename Edit>
bool EditStore(Korva& k, Edit edit) {
  const std::string path = KeyStorePath(k);
  if (path.empty()) return false;
  KeyStore store;
  if (PathExists(path)) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->find('\0') != std::string::npos) {
      // Not our text any more: keep it aside for the user rather than write over it (never
      // over a copy kept before), and start a fresh store.
      if (!KeepStateFileAside(k, path, bytes ? StateFileProblem::NotUnderstood : StateFileProblem::Unreadable))
        return false;
    } else {
      store = *ParsedStore(k, path, std::string(*bytes));
    }
  } else {
    const std::string& folder = k.config.env.UserConfigFolder;
    if (!IsDirectory(folder)) {
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
    }
  }
  if (!edit(store)) return false;
  DropHeldSettings(k);
  return WriteFileWhole(path, store.Serialize());
}

}  // namespace

std::string KeyStorePath(const Korva& k) {
  const std::string& folder = k.config.env.UserConfigFolder;
  return folder.empty() ? std::string() : JoinPath(folder, kKeyStoreFileName);
}

bool RegistryKeyExists(const Korva& k, std::string_view path) { return CurrentStore(k)->KeyExists(path); }

bool RegistryCreateKey(Korva& k, std::string_view path) {
  if (CurrentStore(k)->KeyExists(path)) return true;
  return EditStore(k, [&](KeyStore& s) { return s.CreateKey(path); });
}

std::optional<std::string> RegistryQueryValue(const Korva& k, std::string_view path, std::string_view name) {
  return CurrentStore(k)->Query(path, name);
}

std::vector<std::optional<std::string>> RegistryQueryValues(const Korva& k, std::string_view path,
                                                            const std::vector<std::string>& names) {
  return CurrentStore(k)->Query(path, names);
}

bool RegistrySetValue(Korva& k, std::string_view path, std::string_view name, std::string_view data) {
  if (CurrentStore(k)->Query(path, name) == std::optional<std::string>(AsUtf8(data))) return true;
  return EditStore(k, [&](KeyStore& s) { return s.Set(path, name, data); });
}

bool RegistrySetValues(Korva& k, const std::vector<RegistryValueWrite>& writes) {
  const std::shared_ptr<const KeyStore> before = CurrentStore(k);
  bool changes = false;
  for (const RegistryValueWrite& w : writes)
    if (before->Query(w.path, w.name) != std::optional<std::string>(AsUtf8(w.data))) changes = true;
  if (!changes) return true;
  return EditStore(k, [&](KeyStore& s) {
    bool ok = true;
    for (const RegistryValueWrite& w : writes) ok = s.Set(w.path, w.name, w.data) && ok;
    return ok;
  });
}

bool RegistryDeleteValue(Korva& k, std::string_view path, std::string_view name) {
  if (!CurrentStore(k)->Query(path, name)) return false;
  return EditStore(k, [&](KeyStore& s) { return s.DeleteValue(path, name); });
}

bool RegistryDeleteKey(Korva& k, std::string_view parent, std::string_view name) {
  return EditStore(k, [&](KeyStore& s) { return s.DeleteKey(parent, name); });
}

std::vector<std::string> RegistrySubKeys(const Korva& k, std::string_view path) { return CurrentStore(k)->SubKeys(path); }

std::vector<std::pair<std::string, std::string>> RegistryValues(const Korva& k, std::string_view path) {
  return CurrentStore(k)->Values(path);
}

}  // namespace korva
