/*
 * Fills, changes and saves the model behind the documentation window. ShowProgramDossier decides
 * whether the window may open; OpenDossier then builds a DossierForm from the host's printers, the
 * language file, the settings and the .infos file. The user's choices change that form, and
 * AcceptDossierInfo also writes the information out. DossierChoicesOf copies the selections for
 * the report, and CloseDossier stores the kind and the output number. The output list and its
 * count must be set before an output is chosen, because numbers are checked against that count and
 * the last one stands for the text file.
 */
#include "docs/dossier.h"

#include <algorithm>
#include <charconv>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "machine/child_windows.h"
#include "program/program_memory.h"

namespace korva {
namespace {

// The same section name serves both the .infos file and the settings, so one set of writes fits
// either target.
constexpr std::string_view kSection = "Documentation";
constexpr std::string_view kVersionKey = "Version";
constexpr std::string_view kOutputKey = "Imprimante";
// The information keys, in the order of the panel's boxes.
const std::vector<std::string> kInfoKeys{"Programmeur", "Date", "Module", "Partition", "PC100"};
constexpr std::size_t kMaxInfoChars = 255;

// The main menu's documentation item (mnu(10)) before any language file renames it.
constexpr std::string_view kMenuItemCaption = "Documentation du programme [ALT D]";
constexpr std::size_t kMenuItem = 10;

// The first trim keeps leading blanks from using up the 255 characters; the second removes a blank
// that the cut may leave at the end.
std::string InfoValue(std::string_view value) { return Trim(FirstChars(Trim(value), kMaxInfoChars)); }

// Only the first letter counts, in either case: "Oui", "oui" and "Yes" give true, "Non" gives
// false.
bool Pc100FromStored(std::string_view value) {
  const std::string first = UpperCase(CharAt(InfoValue(value), 0));
  return first == "O" || first == "Y";
}

// Takes the values by position, without a size check: the caller must pass at least five, in the
// order of kInfoKeys.
ProgramInfo InfoFromValues(const std::vector<std::string>& values) {
  ProgramInfo info;
  info.Programmer = InfoValue(values[0]);
  info.Date = InfoValue(values[1]);
  info.Library = InfoValue(values[2]);
  info.Partitioning = InfoValue(values[3]);
  info.Pc100 = Pc100FromStored(values[4]);
  return info;
}

// The window's caption from the main menu's item as the main window shows it now.
std::string CaptionOf(const Korva& k) {
  const auto& shown = k.shell.menus.MainCaptions[kMenuItem];
  const auto& language = k.config.language.mnu[kMenuItem];
  std::string caption = Trim(shown ? *shown : language ? *language : std::string(kMenuItemCaption));
  // The bracket goes first, so that dots standing before it become the end of the text:
  // "Dossier... [ALT D]" becomes "Dossier...", then "Dossier".
  const std::size_t bracket = caption.find('[');
  if (bracket != std::string::npos) caption = Trim(caption.substr(0, bracket));
  if (caption.size() >= 3 && caption.compare(caption.size() - 3, 3, "...") == 0) caption.resize(caption.size() - 3);
  return caption;
}

// The language file's lines for the window. A file that cannot be read, or a line that is
// missing or empty, keeps the built-in text: the rest of the load does not depend on it.
DossierCaptions ReadCaptions(Korva& k) {
  DossierCaptions c;
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  if (!lines) return c;
  auto take = [&](int line, std::string& target, std::string_view suffix = {}) {
    TakeLanguageLine(*lines, line, target, suffix);
  };
  take(46, c.Titre);
  take(47, c.Label1);
  take(47, c.Label6);
  take(48, c.Command1);
  take(84, c.Option1[0]);
  take(85, c.Option1[1]);
  take(202, c.Option1[2]);
  take(88, c.Label4, " :");
  take(205, c.Label2);
  take(206, c.Label3);
  take(207, c.Label5);
  return c;
}

// Reads the first character only; an empty or unknown value falls back to the classic kind.
DossierKind KindFromStored(std::string_view stored) {
  const std::string value = Trim(stored);
  if (value.empty()) return DossierKind::Classic;
  if (value[0] == '2') return DossierKind::ProgramSheet;
  if (value[0] == '1') return DossierKind::Enhanced;
  return DossierKind::Classic;
}

// A stored output number in 1..count, else 1.
int OutputFromStored(std::string_view stored, int count) {
  const std::string value = Trim(stored);
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole text must be a number: with a count of 4, "3" gives 3, while "3x", "5", "0" and a
  // number too large for int all give 1.
  if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > count) return 1;
  return n;
}

// Where the information is read from and written to: the .infos file, else the store.
std::string InfoTarget(Korva& k) {
  const std::string infos = ProgramInfoFilePath(k);
  return infos.empty() ? GetConfigStore(k) : infos;
}

// Needs OutputChoiceCount. The minimum sizes hold for short lists: with 3 outputs the window would
// be 3200 high and is raised to 4100, and the button stays at 2640. With 10 outputs the window is
// 5300, the panel 3840 and the button's top 4140.
void LayOutOutputs(DossierForm& form) {
  const int last = form.OutputChoiceCount;
  form.WindowHeight = 300 * last + 2300;
  form.ImprimantesHeight = DossierOutputTop(last) + 600;
  form.Command1Top = std::max(kDossierImprimantesTop + form.ImprimantesHeight - 900, 2640);
  form.WindowHeight = std::max(form.WindowHeight, 4100);
}

}  // namespace

ProgramInfo ParseProgramInfo(std::string_view bytes) {
  std::vector<std::string> values;
  values.reserve(kInfoKeys.size());
  for (const std::string& key : kInfoKeys)
    values.push_back(IniDocument::Lookup(bytes, kSection, key).value_or(""));
  return InfoFromValues(values);
}

std::string ProgramInfoFilePath(const Korva& k) {
  const std::string& program = k.shell.ProgramFilePath;
  if (Trim(program).empty()) return "";
  return FindExistingFile(ProgramBaseNameOf(program, k.config.DataFolder) + ".infos");
}

void ShowProgramDossier(Korva& k) {
  if (k.keyboard.LrnMode) return;
  if (!ProgramMemoryHasSteps(k) && !k.machine.run.InModuleProgram) return;
  SelectProgramBounds(k, false);
  if (k.program.area.AreaLastStep == 0) return;
  ShowChildWindow(k, ChildForm::Dossier, [&] { k.host.ShowDossier(); });
}

DossierForm OpenDossier(Korva& k) {
  DossierForm form;
  form.Caption = CaptionOf(k);
  form.Colours.Background = k.skins.ImgFond.BackColor;
  form.Colours.PanelFore = k.skins.TexteHlp.ForeColor;
  form.Colours.PanelBack = k.skins.TexteHlp.BackColor;

  form.InstalledPrinters = k.host.InstalledPrinters();
  // With 25 printers installed, 19 are offered and the text file becomes output 20;
  // InstalledPrinters still keeps all 25.
  const std::size_t offered = std::min<std::size_t>(form.InstalledPrinters.size(), kMaxDossierPrinters);
  form.Outputs.assign(form.InstalledPrinters.begin(), form.InstalledPrinters.begin() + static_cast<long>(offered));
  form.Outputs.emplace_back(kTextFileOutput);
  form.OutputChoiceCount = static_cast<int>(form.Outputs.size());
  LayOutOutputs(form);
  // Makes the first printer current before the stored choice is applied, so that a stored
  // text-file choice still leaves a printer in CurrentPrinter.
  ChooseDossierOutput(form, 1);

  form.Captions = ReadCaptions(k);

  const std::string store = GetConfigStore(k);
  const std::vector<std::string> saved =
      ReadConfigValues(k, store, std::string(kSection), {std::string(kVersionKey), std::string(kOutputKey)});
  ChooseDossierKind(form, KindFromStored(saved[0]));
  ChooseDossierOutput(form, OutputFromStored(saved[1], form.OutputChoiceCount));

  // The two sources are not merged: once an .infos file exists, a key absent from it gives an
  // empty box even if the settings hold a value.
  const std::string infos = ProgramInfoFilePath(k);
  if (!infos.empty()) {
    // The .infos file is the user's own: bytes it cannot make sense of give empty boxes.
    form.Info = ParseProgramInfo(ReadWholeFile(infos).value_or(""));
  } else {
    form.Info = InfoFromValues(ReadConfigValues(k, store, std::string(kSection), kInfoKeys));
  }
  return form;
}

void ChooseDossierKind(DossierForm& form, DossierKind kind) {
  form.Kind = kind;
  form.TextFileShown = kind == DossierKind::Classic;
  // The text file is the last output, so a selection equal to the count is the choice being
  // hidden.
  if (!form.TextFileShown && form.SelectedOutput == form.OutputChoiceCount) ChooseDossierOutput(form, 1);
  form.InfoIconShown = kind == DossierKind::ProgramSheet;
}

void ChooseDossierOutput(DossierForm& form, int n) {
  if (n < 1 || n > form.OutputChoiceCount) return;
  form.SelectedOutput = n;
  const std::string name = Trim(form.Outputs[static_cast<std::size_t>(n - 1)]);
  const auto printer = std::find(form.InstalledPrinters.begin(), form.InstalledPrinters.end(), name);
  // The text-file entry normally matches no printer name, so choosing it leaves CurrentPrinter
  // alone.
  if (printer != form.InstalledPrinters.end()) form.CurrentPrinter = *printer;
}

void ShowDossierInfoPanel(DossierForm& form) { form.InfoPanelShown = true; }

void AcceptDossierInfo(Korva& k, DossierForm& form) {
  const std::string section(kSection);
  const ProgramInfo& info = form.Info;
  const std::vector<IniWrite> writes{
      {section, kInfoKeys[0], info.Programmer},
      {section, kInfoKeys[1], info.Date},
      {section, kInfoKeys[2], info.Library},
      {section, kInfoKeys[3], info.Partitioning},
      {section, kInfoKeys[4], info.Pc100 ? "Oui" : "Non"},
  };
  // The target is looked up again here, not remembered from the opening, so an .infos file created
  // meanwhile receives the values.
  WriteConfigValues(k, writes, InfoTarget(k));
  form.InfoPanelShown = false;
}

// The edits stay in form.Info, so a print after cancelling still uses what was typed.
void CancelDossierInfo(DossierForm& form) { form.InfoPanelShown = false; }

DossierChoices DossierChoicesOf(const DossierForm& form) {
  DossierChoices c;
  c.Kind = form.Kind;
  c.TextFile = form.SelectedOutput == form.OutputChoiceCount;
  c.Printer = form.CurrentPrinter;
  c.Info = form.Info;
  return c;
}

void PrintDossier(Korva& k, const DossierForm& form) { RunDocumentationReport(k, DossierChoicesOf(form)); }

void CloseDossier(Korva& k, const DossierForm& form) {
  const std::string section(kSection);
  // A form with no output selected (0) is stored as 1, the lowest number OutputFromStored accepts.
  const int output = form.SelectedOutput >= 1 ? form.SelectedOutput : 1;
  const std::vector<IniWrite> writes{
      {section, std::string(kVersionKey), std::to_string(static_cast<int>(form.Kind))},
      {section, std::string(kOutputKey), std::to_string(output)},
  };
  WriteConfigValues(k, writes, GetConfigStore(k));
  k.shell.menus.OpenChildForm = ChildForm::None;
}

}  // namespace korva
