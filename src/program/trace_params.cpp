/*
 * Fills the trace-parameters form from the settings when the panel opens, and on OK carries it
 * back and has the settings written out. Edits stay in k.program.trace.form until then, so closing
 * the panel any other way leaves k.config.trace as it was. The stop mnemonics offered are taken
 * from the mnemonic table afresh at each opening.
 */
#include "program/trace_params.h"

#include <array>
#include <optional>

#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/panel_colours.h"
#include "config/sounds.h"
#include "config/trace_settings.h"
#include "core/korva.h"

namespace korva {

namespace {

// The codes offered, in the panel's order. Codes without an instruction a program stops
// at (21, 27, 41, 46, 51, 56, 68, 93), the digits and the codes from 117 up are left out.
constexpr auto kOfferedCodes = [] {
  // The size is exact: nine decades of ten codes less the 8 skipped give 82, and 100 to 116 add
  // 17, making 99. A shorter list would end in zeros, which would be offered as code 0.
  std::array<int, 99> codes{};
  std::size_t n = 0;
  constexpr std::array<int, 8> skipped{21, 27, 41, 46, 51, 56, 68, 93};
  auto offered = [&](int c) {
    for (int s : skipped)
      if (s == c) return false;
    return true;
  };
  for (int decade = 10; decade <= 90; decade += 10) {
    for (int c = decade + 1; c <= decade + 9; ++c)
      if (offered(c)) codes[n++] = c;
    if (offered(decade)) codes[n++] = decade;
  }
  for (int c = 100; c <= 116; ++c) codes[n++] = c;
  return codes;
}();

// Cuts or pads to three characters: "AB" becomes "AB " and an empty text three blanks.
std::string ThreeChars(std::string_view text) {
  std::string m = FirstChars(Trim(text), 3);
  for (std::size_t n = CharCount(m); n < 3; ++n) m += ' ';
  return m;
}

}  // namespace

std::vector<std::string> StopMnemonicChoices(const Korva& k) {
  std::vector<std::string> items{kNoStopMnemonic};
  const auto& table = k.instructions.mnemonics.MnemonicTable;
  for (int c : kOfferedCodes) items.push_back(table[static_cast<std::size_t>(c)]);
  return items;
}

void ToggleTraceParams(Korva& k) {
  if (k.keyboard.LrnMode) return;
  TraceState& t = k.program.trace;
  // Read before the panel is hidden, as it decides below between closing and opening.
  const bool wasShown = t.Params.Visible;
  t.Params.Visible = false;
  // The other side panels close as well, the label strip with them (mode 1).
  CallHook(k.hooks.CloseSidePanels, k, 1);
  k.changes.Touch(View::Panels);
  if (wasShown) return;
  const TraceSettings& s = k.config.trace;
  TraceParamsForm& f = t.form;
  f.Combo9Items = StopMnemonicChoices(k);
  f.Text2 = std::to_string(s.TraceStartStepSetting);
  f.Combo9 = Trim(s.TraceStopMnemonic);
  f.choices = s;
  t.Params.Visible = true;
}

void TraceParamsOk(Korva& k) {
  TraceState& t = k.program.trace;
  PlayEventSound(k, kSoundKey);
  t.Params.Visible = false;
  k.changes.Touch(View::Panels);
  TraceParamsForm& f = t.form;
  const std::optional<double> v = ParseLocaleNumber(f.Text2, k.shell.DecimalSeparator);
  const std::optional<int> start = v ? NearestEven16(*v) : std::nullopt;
  if (!start) f.Text2 = "0";
  TraceSettings& s = k.config.trace;
  // The form's copy dates from the opening of the panel, so the switch's visibility is kept from
  // the live settings. The start step and mnemonic in that copy are just as old, so they are set
  // after it is assigned.
  const bool visible = s.TraceSwitchVisible;
  s = f.choices;
  s.TraceSwitchVisible = visible;
  s.TraceStartStepSetting = start.value_or(0);
  s.TraceStopMnemonic = ThreeChars(f.Combo9);
  WriteTraceParameters(k);
}

void CloseTraceParams(Korva& k) {
  k.program.trace.Params.Visible = false;
  k.changes.Touch(View::Panels);
}

void TracePanelBackgroundClick(Korva& k) {
  const TraceState& t = k.program.trace;
  TogglePanelColourTools(k, kPanelColourToolsLeft, (t.Params.Visible ? t.Params.Top : t.MessTrace.Top) + 70);
}

}  // namespace korva
