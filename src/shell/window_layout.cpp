/*
 * Computes where the window's parts stand and which are shown, for three widths and two screen
 * heights, and holds the SHIFT ALT toggles with their menu. A toggle checks learn mode, changes
 * the state in Korva and touches the views that must redraw; no widget is handled here. For
 * several parts Visible says what is shown now and Enabled what the user chose, so a part hidden
 * by a narrow window can return. The menu is prepared from that same state, and a chosen item
 * comes back by number to RunShiftAltMenuItem.
 */
#include "shell/window_layout.h"

#include <algorithm>

#include "config/language.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "shell/side_panels.h"
#include "shell/special_parameters_command.h"
#include "skins/card_reader.h"
#include "program/trace.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"
#include "themes/theme_colours.h"

namespace korva {

namespace {

WindowLayout& Layout(Korva& k) { return k.shell.layout; }

// The TRACE switch, its parameters button and its label stand on the printer bar and
// move with it.
void MovePrinter(Korva& k, int left, int top) {
  WindowLayout& l = Layout(k);
  // The distances must be taken before Picture2 is overwritten. Picture2 moving from 5000 to 5300
  // gives dx = 300, which is added to each of the three trace controls, so they keep their place
  // on the bar.
  const int dx = left - l.Picture2.Left;
  const int dy = top - l.Picture2.Top;
  l.Picture2.Left = left;
  l.Picture2.Top = top;
  TraceState& t = k.program.trace;
  for (Control* c : {&t.I_OnOff, &t.Config, &t.Lang1}) {
    c->Left += dx;
    c->Top += dy;
  }
}

bool PaperHoldsText(const Korva& k) {
  // A tape made only of empty lines counts as blank, so ApplyScreenHeight resets its position
  // instead of shifting it.
  for (const std::string& line : k.printer.paper.Tape.Lines)
    if (!line.empty()) return true;
  return false;
}

// The numbers are the menu's item numbers, as in PrepareShiftAltMenu and RunShiftAltMenuItem, and
// index the array unchecked.
void SetMenuItems(WindowLayout& l, std::initializer_list<int> items, bool shown) {
  for (const int i : items) l.ShiftAltItemShown[static_cast<std::size_t>(i)] = shown;
}

void TouchLayout(Korva& k) {
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Paper);
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Listing);
}

// Every toggle does nothing in learn mode.
bool Blocked(const Korva& k) { return k.keyboard.LrnMode; }

// The module slot, the panel, the logo, the sound icon and the card reader, all shown.
bool EveryPartShown(const Korva& k) {
  const SkinsState& s = k.skins;
  return s.Module.Visible && s.carte.Visible && k.shell.layout.TIlogo.Visible && k.config.sounds.SpeakerShown &&
         !k.shell.layout.PanelSwitchedOff;
}

void ShowCardReader(Korva& k, bool shown) {
  SkinsState& s = k.skins;
  s.carte.Visible = shown;
  // Enabled keeps the choice while a narrow width hides the reader; ApplyWindowWidthMode reads it
  // on the return to full width.
  s.carte.Enabled = shown;
  // carte2 follows the reader only if its own Enabled is set. Hiding always hides it; showing with
  // carte2 disabled leaves its visibility as it was.
  if (s.carte2.Enabled || !shown) s.carte2.Visible = shown && s.carte2.Enabled;
  if (shown) LayoutCardReaderSlot(k);
}

void ShowModule(Korva& k, bool shown) {
  SkinsState& s = k.skins;
  s.Module.Visible = shown;
  s.Module.Enabled = shown;
  s.Config2.Visible = shown;
}

}  // namespace

// Row 0 is the full width, 1 the medium and 2 the calculator alone; the rows of kWidthLayouts must
// keep this order.
const WidthLayoutTable& WidthLayoutOf(WindowWidth mode) {
  switch (mode) {
    case WindowWidth::Medium: return kWidthLayouts[1];
    case WindowWidth::CalculatorOnly: return kWidthLayouts[2];
    case WindowWidth::Full: break;
  }
  return kWidthLayouts[0];
}

const HeightLayoutTable& HeightLayoutOf(ScreenHeight mode) {
  return mode == ScreenHeight::H600 ? kHeight600 : kHeight680;
}

void ApplyWindowWidthMode(Korva& k) {
  WindowLayout& l = Layout(k);
  SkinsState& s = k.skins;
  const WindowWidth mode = k.shell.WidthMode;
  const WidthLayoutTable& w = WidthLayoutOf(mode);
  l.Width = w.WindowWidth;
  // The current top is passed back, so a change of width moves the printer sideways only.
  MovePrinter(k, w.PrinterLeft, l.Picture2.Top);
  l.PaperLeft = w.PaperLeft;
  l.Plotter.Left = w.PaperLeft;
  const bool full = mode == WindowWidth::Full;
  if (full) {
    k.program.listing.Prog.Left = 5520;
    // Enabled, not Visible, decides here, since the narrower widths cleared Visible whatever the
    // user had chosen.
    s.Module.Visible = s.Module.Enabled;
    s.Config2.Visible = s.Module.Enabled;
    l.Image2.Visible = true;
    SetMenuItems(l, {1, 2, 4, 5, 6, 7, 8, 9, 13}, true);
    if (s.carte.Enabled) {
      if (s.carte2.Enabled) {
        LayoutCardReaderSlot(k);
        s.carte2.Visible = true;
        s.Module.Left = 5440;
      } else {
        s.carte2.Visible = false;
        s.carte.Visible = true;
        s.Module.Left = 4650;
      }
      // This comes after Module.Left is set, because the button is centred on the module's new
      // place.
      CentreConfigOnModule(s);
    }
  } else {
    // Only Visible is cleared. Clearing Enabled too would lose the choice, and the module would
    // not return at full width.
    s.Module.Visible = false;
    s.Config2.Visible = false;
    s.Picture20.Visible = false;
  }
  if (mode == WindowWidth::Medium) {
    // The two lists together name the same nine items as the full-width list, so going from one
    // width to the other leaves none with a stale flag. Items 3, 10, 11 and 12 do not depend on
    // the width.
    SetMenuItems(l, {1, 7, 13}, true);
    SetMenuItems(l, {2, 4, 5, 6, 8, 9}, false);
  }
  if (mode == WindowWidth::CalculatorOnly) {
    l.Image2.Visible = false;
    s.carte.Visible = false;
    s.carte2.Visible = false;
  }
  ApplyThemePanelColours(k);
  TouchLayout(k);
}

void ApplyScreenHeight(Korva& k) {
  WindowLayout& l = Layout(k);
  if (l.AppliedScreenHeight == k.shell.ScreenHeightMode) return;
  const HeightLayoutTable& h = HeightLayoutOf(k.shell.ScreenHeightMode);
  // The old height must still be in AppliedScreenHeight here, as the tape is moved by the
  // difference between the two layouts. When none has been applied yet, the H600 layout is the
  // starting point.
  const HeightLayoutTable& before =
      l.AppliedScreenHeight ? HeightLayoutOf(*l.AppliedScreenHeight) : HeightLayoutOf(ScreenHeight::H600);
  SkinsState& s = k.skins;
  const bool tall = k.shell.ScreenHeightMode != ScreenHeight::H600;
  l.Height = h.WindowHeight;
  s.Picture1.Height = h.Picture1Height;
  s.Picture1c.Top = h.Picture1cTop;
  s.Panneau.Top = h.PanneauTop;
  // With the labels on the taller face the text takes the strip's place; the strip keeps
  // its visibility there.
  if (tall && s.CardLabelsOnCalculator) {
    UseTallDocLayout(k);
  } else {
    UseCardDocLayout(k, CardTextHeight(k));
    s.Etiq.Visible = s.TexteHlp.Visible;
  }
  l.Picture51.Top = tall ? kTallDocButtonsTop : kDocButtonsTop;
  s.Module.Top = h.ModuleTop;
  CentreConfigOnModule(s);
  l.Sound.Top = h.SoundTop;
  MovePrinter(k, l.Picture2.Left, h.PrinterTop);
  // The printed lines keep their place over the printer.
  PaperTape& tape = k.printer.paper.Tape;
  if (PaperHoldsText(k)) {
    // With printer tops of 3000 before and 3400 now, a tape at 1200 moves to 1600, so the text
    // keeps its distance from the printer.
    tape.Top += h.PrinterTop - before.PrinterTop;
  } else {
    // A blank tape has no place to keep and returns to the cut position, the same height the
    // plotter gets below.
    tape.Top = h.PrinterTop - kPaperCutAbovePrinter;
  }
  l.Plotter.Top = h.PrinterTop - kPaperCutAbovePrinter;
  k.program.listing.Prog.Height = h.ListingHeight;
  k.program.registerPanel.TraceReg.Height = h.ListingHeight;
  TouchLayout(k);
}

void CycleWindowWidth(Korva& k) {
  if (Blocked(k)) return;
  // The panels close while the old width is still in force; the mode changes only afterwards.
  CloseSidePanels(k, 1);
  switch (k.shell.WidthMode) {
    case WindowWidth::Full: k.shell.WidthMode = WindowWidth::Medium; break;
    case WindowWidth::Medium: k.shell.WidthMode = WindowWidth::CalculatorOnly; break;
    case WindowWidth::CalculatorOnly: k.shell.WidthMode = WindowWidth::Full; break;
  }
  Layout(k).ThemeButtonsItemShown = k.shell.WidthMode == WindowWidth::Full;
  ApplyWindowWidthMode(k);
}

void ToggleScreenHeight(Korva& k) {
  if (Blocked(k)) return;
  k.shell.ScreenHeightMode =
      k.shell.ScreenHeightMode == ScreenHeight::H600 ? ScreenHeight::H680 : ScreenHeight::H600;
  ApplyScreenHeight(k);
  // Stored only after the layout is applied: set earlier, it would equal the new mode and
  // ApplyScreenHeight would return without doing anything.
  Layout(k).AppliedScreenHeight = k.shell.ScreenHeightMode;
}

void ToggleStackDisplay(Korva& k) {
  if (Blocked(k)) return;
  WindowLayout& l = Layout(k);
  // The entry mode decides which of the two pictures is switched, and the other is hidden first,
  // so they are never both shown afterwards. If Picture49 was open and the mode has since left
  // Aos, one call closes it and switches Picture56.
  if (k.machine.CalcMode == EntryMode::Aos) {
    l.Picture56Visible = false;
    l.Picture49Visible = !l.Picture49Visible;
  } else {
    l.Picture49Visible = false;
    l.Picture56Visible = !l.Picture56Visible;
  }
  k.changes.Touch(View::Panels);
}

void ToggleAdvanceButtonSide(Korva& k) {
  if (Blocked(k)) return;
  WindowLayout& l = Layout(k);
  l.AdvanceButtonLeft = !l.AdvanceButtonLeft;
  l.AdvanceButtonLeftInPrinter = l.AdvanceButtonLeft ? 330 : 4300;
  k.changes.Touch(View::Paper);
}

void ToggleModuleSlot(Korva& k) {
  // Outside full width ApplyWindowWidthMode keeps the module hidden, so the toggle is refused
  // there rather than showing it in a narrow window.
  if (Blocked(k) || k.shell.WidthMode != WindowWidth::Full) return;
  ShowModule(k, !k.skins.Module.Visible);
  k.changes.Touch(View::Face);
}

void ToggleLogo(Korva& k) {
  if (Blocked(k) || k.shell.WidthMode != WindowWidth::Full) return;
  Control& logo = Layout(k).TIlogo;
  logo.Visible = !logo.Visible;
  // LogoShown is set with Visible here and in ToggleViewAll; a new way to switch the logo must
  // keep the two equal.
  Layout(k).LogoShown = logo.Visible;
  k.changes.Touch(View::Face);
}

void ToggleSoundIcon(Korva& k) {
  if (Blocked(k) || k.shell.WidthMode != WindowWidth::Full) return;
  k.config.sounds.SpeakerShown = !k.config.sounds.SpeakerShown;
  k.changes.Touch(View::Face);
}

void ToggleCardReader(Korva& k) {
  // Unlike the module and the logo, the reader may also be switched at medium width, which leaves
  // it in place.
  if (Blocked(k) || k.shell.WidthMode == WindowWidth::CalculatorOnly) return;
  ShowCardReader(k, !k.skins.carte.Visible);
  k.changes.Touch(View::Face);
}

void ToggleParametersPanel(Korva& k) {
  if (Blocked(k) || k.shell.WidthMode != WindowWidth::Full) return;
  WindowLayout& l = Layout(k);
  l.PanelSwitchedOff = !l.PanelSwitchedOff;
  k.skins.Panneau.Visible = !l.PanelSwitchedOff;
  k.changes.Touch(View::Panels);
}

void ToggleViewAll(Korva& k) {
  if (Blocked(k)) return;
  WindowLayout& l = Layout(k);
  // The flag comes from the last menu prepared or the last call here, so a part switched since
  // then by its own key is not yet counted.
  const bool show = !l.ViewAllChecked;
  const bool full = k.shell.WidthMode == WindowWidth::Full;
  if (full) {
    l.TIlogo.Visible = show;
    l.LogoShown = show;
    ShowModule(k, show);
    l.PanelSwitchedOff = !show;
    k.skins.Panneau.Visible = show;
    k.config.sounds.SpeakerShown = show;
  }
  // At medium width only the card reader follows; with the calculator alone just the check mark
  // changes.
  if (k.shell.WidthMode != WindowWidth::CalculatorOnly) ShowCardReader(k, show);
  l.ViewAllChecked = show;
  TouchLayout(k);
}

void ToggleDocEditButton(Korva& k) {
  if (Blocked(k)) return;
  WindowLayout& l = Layout(k);
  l.DocEditButtonOff = !l.DocEditButtonOff;
  // The documentation area that shows the button redraws with the program's help.
  LoadProgramHelpAndLabels(k);
  k.changes.Touch(View::Face);
}

ShiftAltMenu PrepareShiftAltMenu(Korva& k) {
  ShiftAltMenu menu;
  // In learn mode the menu comes back without items, and PopupMenuOpen is left as it was.
  if (Blocked(k)) return menu;
  WindowLayout& l = Layout(k);
  const SkinsState& s = k.skins;
  // The language file read once for the whole menu.
  const std::vector<std::string> lines = ReadLanguageFile(k).value_or(std::vector<std::string>{});
  auto text = [&](int line, const char* builtIn) {
    std::string caption = builtIn;
    // The built-in English caption is already in place as the starting value when the language
    // file's line is looked up.
    TakeLanguageLine(lines, line, caption);
    return caption;
  };
  auto pick = [&](bool first, int lineA, const char* a, int lineB, const char* b) {
    return first ? text(lineA, a) : text(lineB, b);
  };
  // Recomputed from the parts themselves before item 9 uses it, so the check mark is right even
  // after single toggles.
  l.ViewAllChecked = EveryPartShown(k);
  auto add = [&](int index, std::string caption, bool enabled = true, bool checked = false) {
    ShiftAltMenuItem item;
    item.Index = index;
    item.Caption = std::move(caption);
    item.Shown = l.ShiftAltItemShown[static_cast<std::size_t>(index)];
    item.Enabled = enabled;
    item.Checked = checked;
    menu.Items.push_back(std::move(item));
  };
  auto separator = [&](int index) {
    ShiftAltMenuItem item;
    item.Index = index;
    item.Separator = true;
    menu.Items.push_back(item);
  };
  add(1, pick(!l.AdvanceButtonLeft, 156, "SHIFT ALT A - ADV button to the left", 157,
              "SHIFT ALT A - ADV button to the right"));
  add(2, pick(k.config.trace.TraceSwitchVisible, 159, "SHIFT ALT T - Hide the trace switch", 158,
              "SHIFT ALT T - Show the trace switch"));
  separator(3);
  add(4, pick(s.Module.Visible, 165, "SHIFT ALT M - Hide the module", 164, "SHIFT ALT M - Show the module"));
  add(5, pick(l.TIlogo.Visible, 167, "SHIFT ALT L - Hide the logo", 166, "SHIFT ALT L - Show the logo"));
  add(6, pick(k.config.sounds.SpeakerShown, 169, "SHIFT ALT S - Hide the sound icon", 168,
              "SHIFT ALT S - Show the sound icon"));
  add(7, pick(s.carte.Visible, 171, "SHIFT ALT R - Hide the card reader", 170, "SHIFT ALT R - Show the card reader"));
  add(8, pick(!l.PanelSwitchedOff, 173, "SHIFT ALT P - Hide the parameters panel", 172,
              "SHIFT ALT P - Show the parameters panel"));
  add(9, text(174, "SHIFT ALT X - View all"), true, l.ViewAllChecked);
  separator(10);
  // The documentation-edit button's switch, offered only where the help generator is.
  const bool generator = FileExists(HelpGeneratorPath(k));
  add(11, text(203, "SHIFT ALT G - Hide/show the help generator button"), true, !l.DocEditButtonOff);
  separator(12);
  add(13, text(160, "SHIFT ALT I - Special parameters"));
  // Separator 12 goes with item 11: otherwise separators 10 and 12 would stand next to each other.
  // The items stay in the list, merely not shown.
  if (!generator) {
    for (ShiftAltMenuItem& item : menu.Items)
      if (item.Index == 11 || item.Index == 12) item.Shown = false;
  }
  switch (k.shell.WidthMode) {
    case WindowWidth::Full: menu.X = 6500; break;
    case WindowWidth::Medium: menu.X = 4200; break;
    case WindowWidth::CalculatorOnly: menu.X = 250; break;
  }
  k.shell.PopupMenuOpen = true;
  return menu;
}

// The numbers must match those given in PrepareShiftAltMenu. Separators 3, 10 and 12 fall to the
// default and do nothing.
void RunShiftAltMenuItem(Korva& k, int index) {
  switch (index) {
    case 1: ToggleAdvanceButtonSide(k); break;
    case 2: ToggleTraceSwitchVisible(k); break;
    case 4: ToggleModuleSlot(k); break;
    case 5: ToggleLogo(k); break;
    case 6: ToggleSoundIcon(k); break;
    case 7: ToggleCardReader(k); break;
    case 8: ToggleParametersPanel(k); break;
    case 9: ToggleViewAll(k); break;
    case 11: ToggleDocEditButton(k); break;
    case 13: ShowSpecialParameters(k); break;
    default: break;
  }
}

}  // namespace korva
