/*
 * Finds the files that accompany the current program, parses its help file and spreads the result
 * over the strip, the face and the documentation state. LoadProgramHelpAndLabels drives the rest:
 * it names the files, reads the help, lays out both label rows and then decides on the pictures. A
 * help file that can't be read sends it to ResetDocumentation instead, which also resets the panel
 * in doc_area. Paths are returned without a guarantee that the file exists, so callers test them.
 */
#include "docs/companion_files.h"

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/doc_area.h"
#include "files/module_programs.h"
#include "files/program_files.h"
#include "skins/card_reader.h"

namespace korva {
namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // "¤" in UTF-8

// Occurrences are counted without overlap. The separator must not be empty, or the search would
// never advance.
int Count(std::string_view line, std::string_view separator) {
  int n = 0;
  for (std::size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator, at + separator.size()))
    ++n;
  return n;
}

std::string_view SeparatorOf(std::string_view line) {
  if (line.find(kCurrencySign) != std::string_view::npos) return kCurrencySign;
  // Any other number of bars makes them ordinary text: "a|b|c#" holds two, so it is split at "#"
  // and gives the single banner "a|b|c".
  const int bars = Count(line, "|");
  if (bars == 1 || bars == 5) return "|";
  return "#";
}

// The module program's file, found as the module loader finds the program; the language's
// variant first for the documents.
std::string ModuleDocFile(const Korva& k, std::string_view kind) {
  const std::string& number = k.program.call.LoadedProgramNumber;
  const std::string ext = "." + std::string(kind);
  if (kind != "t59") {
    const std::string variant = FindModuleProgramFile(k, number, k.config.LanguageCode + ext);
    if (FileExists(variant)) return variant;
  }
  // The plain name is the fallback, returned whether or not the file exists.
  return FindModuleProgramFile(k, number, ext);
}

bool KnownKind(std::string_view kind) {
  for (std::string_view k : {"t59", "hlp", "bmp", "crd", "htm", "pdf", "png", "jpg", "gif"})
    if (kind == k) return true;
  return false;
}

// The strip's labels and title emptied, and the pictures gone: no documentation.
void ClearLabels(SkinsState& s) {
  for (FaceControl& label : s.LabelEti) label.Caption.clear();
}

void ResetDocumentation(Korva& k) {
  SkinsState& s = k.skins;
  ClearLabels(s);
  s.LabelPrg.Caption.clear();
  s.LabelPrg2.Caption.clear();
  k.docs.HelpText.clear();
  s.TexteHlp.Caption.clear();
  k.docs.ProgramPicture.clear();
  k.docs.CardStripPicture.clear();
  k.docs.CardStripPictureVisible = false;
  k.docs.ProgramHelpLoaded = false;
  // The documentation area hides itself with it.
  ResetProgramDocPanel(k);
}

// One row of labels: A..E (card labels 0..4, face labels 10..14) or A'..E' (5..9, 15..19).
// Each row takes the columns of the other, so both keep the ones the skin laid out.
void LayOutRow(SkinsState& s, const HelpLabelRow& row, bool second) {
  auto& l = s.LabelEti;
  const std::size_t card = second ? 5 : 0;
  const std::size_t face = second ? 15 : 10;
  if (row.banner) {
    FaceControl& c = l[card];
    c.Caption = row.labels[0];
    c.Width = second ? 410 : 420;
    c.BackColor = s.Etiq.BackColor;
    c.Top = second ? 55 : 29;
    c.Height = second ? 23 : 24;
    if (second) c.Left = 5;
    l[face].Caption = row.labels[0];
    l[face].Width = kFaceTitleLabelWidth;
    return;
  }
  // Undo an earlier banner.
  l[card].Width = l[card + 1].Width;
  l[card].Top = l[card + 1].Top;
  l[card].Height = l[card + 1].Height;
  if (second) l[card].Left = l[0].Left;
  l[face].Width = l[face + 1].Width;
  // Labels past row.count are not touched here; their captions are empty because the loader clears
  // them all first. The columns come from the other row: for B' (i = 1) card label 6 takes Left
  // from label 1, and face label 16 from label 11. Column 0 of the card is fixed instead, since a
  // banner in the second row moves label 5 to 5.
  for (std::size_t i = 0; i < static_cast<std::size_t>(row.count); ++i) {
    FaceControl& c = l[card + i];
    c.Caption = row.labels[i];
    c.Alignment = 2;  // centred; the strip clips a label wider than its column
    c.Width = kStripLabelWidth;
    c.Left = i == 0 ? kStripLabelLefts[0] : l[second ? card + i - 5 : card + i + 5].Left;
    FaceControl& f = l[face + i];
    f.Caption = row.labels[i];
    f.Alignment = 2;
    f.Width = kFaceLabelWidth;
    f.Left = l[second ? face + i - 5 : face + i + 5].Left;
  }
}

}  // namespace

std::string FindProgramDocFile(const Korva& k, std::string_view kind) {
  if (!KnownKind(kind)) return "";
  if (k.machine.run.InModuleProgram) return ModuleDocFile(k, kind);
  const std::string& path = k.shell.ProgramFilePath;
  if (Trim(path).empty()) return "";
  if (kind == "t59") return path;
  // A program name without a point has no type to replace, so it has no companion files.
  if (FileNameFromPath(path).find('.') == std::string::npos) return "";
  return ProgramBaseName(k) + "." + std::string(kind);
}

HelpLabelRow ParseHelpLabelLine(std::string_view line) {
  HelpLabelRow row;
  const std::string_view separator = SeparatorOf(line);
  // One separator means a banner, so "Run#" is one label across the row. "A#B#" holds two and
  // gives two ordinary labels, and "#####" gives five empty ones.
  row.banner = Count(line, separator) == 1;
  std::size_t from = 0;
  while (row.count < 5) {
    const std::size_t at = line.find(separator, from);
    // Text without a closing separator is not a label: "A|B|C|D|E" has four bars, is therefore
    // searched for "#", and ends with count 0.
    if (at == std::string_view::npos) break;
    row.labels[static_cast<std::size_t>(row.count++)] = std::string(line.substr(from, at - from));
    from = at + separator.size();
  }
  return row;
}

ProgramHelp ParseProgramHelp(std::string_view bytes) {
  const std::string text = DecodeText(bytes);
  ProgramHelp help;
  std::size_t from = 0;
  for (int number = 1; from < text.size(); ++number) {
    std::size_t end = text.find('\n', from);
    // The last line may lack its line feed. A line feed at the very end adds no empty line,
    // because `from` then equals the size and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    from = end + 1;
    switch (number) {
      case 1: help.title = Trim(line); break;
      case 2: help.keys = ParseHelpLabelLine(line); break;
      case 3: help.secondKeys = ParseHelpLabelLine(line); break;
      default: help.text += TrimRight(line) + "\r\n"; break;
    }
  }
  return help;
}

std::optional<ProgramHelp> ReadProgramHelpFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return ParseProgramHelp(*bytes);
}

void LoadProgramHelpAndLabels(Korva& k) {
  // While a program runs, the old documentation stays whole, as nothing has been cleared yet.
  if (k.machine.run.ProgramRunning) return;
  SkinsState& s = k.skins;
  DocsState& d = k.docs;
  d.HelpText.clear();
  s.TexteHlp.Caption.clear();
  d.Picture52.Visible = d.Picture54.Visible = d.Picture59.Visible = false;
  const std::string hlp = FindProgramDocFile(k, "hlp");
  const std::string bmp = FindProgramDocFile(k, "bmp");
  const std::string crd = FindProgramDocFile(k, "crd");
  d.ProgramPicture = d.ShowProgramPicture && FileExists(bmp) ? bmp : "";
  // LayOutRow sets only the labels it finds, so captions of the previous program would survive in
  // short rows without this.
  ClearLabels(s);
  const std::optional<ProgramHelp> help = ReadProgramHelpFile(hlp);
  // An empty but readable file still counts as help and sets ProgramHelpLoaded. Without help the
  // card picture chosen above is dropped too.
  if (!help) {
    ResetDocumentation(k);
    return;
  }
  s.LabelPrg.Caption = help->title;
  s.LabelPrg2.Caption = help->title;
  LayOutRow(s, help->keys, false);
  LayOutRow(s, help->secondKeys, true);
  d.HelpText = help->text;
  s.TexteHlp.Caption = help->text;
  // The strip picture shows only while the labels are on the calculator.
  d.CardStripPicture = d.ShowCardPicture && FileExists(crd) ? crd : "";
  // LabelEti[10], the first face label, stands for the whole set; ShowCardLabelsOnCalculator works
  // this out again whenever the labels move.
  d.CardStripPictureVisible = !d.CardStripPicture.empty() && s.LabelEti[10].Visible;
  d.ImgCard2.Visible = d.CardStripPictureVisible;
  AutoColourCardReader(k);
  s.Picture20.Visible = k.shell.layout.Width >= 12000;
  d.ProgramHelpLoaded = true;
  k.shell.layout.Picture51.Visible = false;
  k.shell.layout.Picture51.Left = 5740;
  k.changes.Touch(View::Face);
}

}  // namespace korva
