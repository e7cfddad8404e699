#include "skins/led_glyphs.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "config/language.h"
#include "config/paths.h"
#include "machine/display.h"
#include "core/korva.h"
#include "skins/picture_file.h"
#include "skins/skin_values.h"

namespace korva {

namespace {

constexpr int kMinusLetter = 30;
constexpr int kMessageLineDigitSetMissing = 147;

// Puts the picture at path into slot when it is a picture; a missing or unreadable file
// leaves the slot as it was.
void LoadInto(std::string& slot, const std::string& path) {
  // A set loads a hundred pictures, each there under its exact native name as a rule: one
  // read of it answers. Any other name is looked for in any letter case, as before.
  if (ToNativePath(path) == path && path.find_first_of("*?") == std::string::npos && IsPictureFile(path)) {
    slot = path;
    return;
  }
  const std::string existing = ExistingFilePath(path);
  if (!existing.empty() && IsPictureFile(existing)) slot = existing;
}

std::string TempFile(Korva& k, const std::string& member) { return k.config.TempFolder + "/" + member; }

// The pictures of a set, each a member of the archive put into its slot: all of them asked
// for in one request, then read.
class SetMembers {
 public:
  explicit SetMembers(Korva& k) : k_(k) {}
  void Add(std::string& slot, std::string member) {
    slots_.push_back(&slot);
    members_.push_back(std::move(member));
  }
  void Load() {
    ExtractPackagedResources(k_, members_);
    for (std::size_t i = 0; i < slots_.size(); ++i) LoadInto(*slots_[i], TempFile(k_, members_[i]));
  }

 private:
  Korva& k_;
  std::vector<std::string*> slots_;
  std::vector<std::string> members_;
};

void LoadBuiltInSet(Korva& k, const std::string& prefix) {
  LedGlyphState& g = k.skins.glyphs;
  SetMembers set(k);
  for (int d = 0; d <= 9; ++d) set.Add(g.A[static_cast<std::size_t>(d)], prefix + "D" + std::to_string(d) + ".BMP");
  set.Add(g.A[10], prefix + "0.BMP");
  for (int n = 0; n < kLetterGlyphCount; ++n)
    set.Add(g.Lettre[static_cast<std::size_t>(n)], prefix + std::to_string(n) + ".BMP");
  set.Add(g.Virgule, prefix + "POINT.BMP");
  set.Add(g.IndicEXE, prefix + "EXEC.BMP");
  set.Load();
}

// The red pictures that a failed custom set falls back to: the digits, the letters of the
// display's own order and the symbols it shows.
void LoadRedFallback(Korva& k) {
  LedGlyphState& g = k.skins.glyphs;
  SetMembers set(k);
  for (int d = 0; d <= 9; ++d) set.Add(g.A[static_cast<std::size_t>(d)], "rd" + std::to_string(d) + ".bmp");
  set.Add(g.A[10], "r0.bmp");
  auto letter = [&](int n) { set.Add(g.Lettre[static_cast<std::size_t>(n)], "r" + std::to_string(n) + ".bmp"); };
  for (int n = 0; n <= 31; ++n) letter(n);
  for (int n : {47, 52, 53, 55, 56, 60, 61, 63, 64, 67, 71, 72, 75, 76, 77}) letter(n);
  set.Add(g.Virgule, "rpoint.bmp");
  set.Add(g.IndicEXE, "rexec.bmp");
  set.Load();
}

void ShowSetPictures(Korva& k) {
  DisplayControls& d = k.machine.display;
  const LedGlyphState& g = k.skins.glyphs;
  d.Virgule.Picture = g.Virgule;
  d.IndicEXE.Picture = g.IndicEXE;
}

}  // namespace

void LoadDisplayDigitSet(Korva& k) {
  LedGlyphState& g = k.skins.glyphs;
  if (g.LoadedDigitSet == g.DigitSetName && !g.LoadedDigitSet.empty()) return;
  const std::string& name = g.DigitSetName;
  if (name == "Red" || name == "Green" || name == "Grey") {
    LoadBuiltInSet(k, name == "Red" ? "R" : name == "Green" ? "V" : "G");
    ShowSetPictures(k);
    g.LoadedDigitSet = g.DigitSetName;
  } else {
    LoadCustomDigitSet(k);
  }
  ++g.Generation;
  DisplayControls& d = k.machine.display;
  d.moins.Picture = g.Lettre[kMinusLetter];
  d.D[11].Glyph = LetterGlyph(0);
  // Redraw x in the new glyphs; in RPN the redraw must not lift the stack.
  if (k.machine.CalcMode == EntryMode::Rpn && !k.machine.run.InModuleProgram) k.machine.ParenLevelOrNoLift = 1;
  // The redraw leaves the point after a whole number to the key that ends an entry, as
  // every result does; the number keeps the point it showed.
  const bool point = d.Virgule.Visible;
  DisplayNumber(k, k.machine.XRegister);
  if (point && !d.Virgule.Visible) {
    d.Virgule.Visible = true;
    k.changes.Touch(View::Display);
  }
  k.host.ProcessEvents();
}

void LoadCustomDigitSet(Korva& k) {
  LedGlyphState& g = k.skins.glyphs;
  const std::string name = g.DigitSetName;
  std::string folder;
  std::string ext;
  if (IsPlainFileName(name)) {
    folder = FontsFolder(k) + "/" + name;
    if (FileExists(folder + "/0.bmp")) {
      ext = ".bmp";
    } else if (FileExists(folder + "/0.ico")) {
      ext = ".ico";
    }
  }
  if (!ext.empty()) {
    for (int n = 0; n < kLetterGlyphCount; ++n) {
      LoadInto(g.Lettre[static_cast<std::size_t>(n)], folder + "/" + std::to_string(n) + ext);
    }
    for (int d = 0; d <= 9; ++d) LoadInto(g.A[static_cast<std::size_t>(d)], folder + "/d" + std::to_string(d) + ext);
    LoadInto(g.A[10], folder + "/0" + ext);
    LoadInto(g.Virgule, folder + "/point" + ext);
    LoadInto(g.IndicEXE, folder + "/exec" + ext);
    ShowSetPictures(k);
  } else {
    g.DigitSetName = "Red";
    g.IniDigitSetName = "Red";
    LoadRedFallback(k);
    ShowSetPictures(k);
    k.host.ProcessEvents();
    // No name means the default set: only a named set that is missing is worth a word.
    if (!name.empty()) {
      const std::string text = LanguageLineOr(k, kMessageLineDigitSetMissing,
                                              "Jeu de diodes introuvable, retour aux diodes rouges :");
      k.host.ShowWarning(text + " \"" + name + "\" !", "Korva");
    }
  }
  g.LoadedDigitSet = g.DigitSetName;
  k.host.ProcessEvents();
}

const std::string& GlyphPicture(const LedGlyphState& glyphs, int glyph) {
  static const std::string kNone;
  if (glyph >= 0 && glyph <= kBlankDigitGlyph) return glyphs.A[static_cast<std::size_t>(glyph)];
  if (IsLetterGlyph(glyph) && glyph - kFirstLetterGlyph < kLetterGlyphCount) {
    return glyphs.Lettre[static_cast<std::size_t>(glyph - kFirstLetterGlyph)];
  }
  return kNone;
}

}  // namespace korva
