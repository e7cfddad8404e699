/*
 * Turns program memory into the text lines of the listing and handles clicks, step comments and
 * mnemonic search on them. A full rebuild refreshes the stored mnemonics, composes the lines in a
 * separate vector, puts them in place and then selects the pointer's line. ProgramPointer is the
 * position the handlers share: clicks and successful searches move it, and the comment editor
 * works on its step. Line numbers equal step numbers in user memory, while a module's lines count
 * from kModuleFirstStep. Changes to the listing state are announced through View::Listing, and
 * Generation rises when the lines themselves change.
 */
#include "program/listing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "program/learn_mode.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "config/sounds.h"

namespace korva {

namespace {

std::string StepColumn(int step) {
  char buf[8];
  // Adding 1000 before the second remainder keeps negative steps positive: 1005 gives "005" and -1
  // gives "999", so the column stays three digits wide.
  std::snprintf(buf, sizeof buf, "%03d", ((step % 1000) + 1000) % 1000);
  return buf;
}

int LineCount(const ProgramListing& listing) { return static_cast<int>(listing.Lines.size()); }

// The pointer's line selected, with the lines after it scrolled into view first so that the
// pointer's line comes near the top.
void SelectPointerLine(Korva& k) {
  ProgramState& p = k.program;
  ProgramListing& listing = p.listing;
  k.changes.Touch(View::Listing);
  const int count = LineCount(listing);
  int line = 0;
  if (k.machine.run.InModuleProgram) {
    line = p.ProgramPointer - kModuleFirstStep;
    listing.ScrollLine = line;
  } else {
    listing.ScrollLine = p.area.AreaLastStep < p.ProgramPointer + 27 ? p.area.AreaLastStep : p.ProgramPointer + 25;
    if (p.ProgramPointer < 0) p.ProgramPointer = 0;
    line = p.ProgramPointer;
  }
  // This return must come before the clamp below, whose upper bound would be -1 for an empty
  // listing. In learn mode the empty list keeps its visibility.
  if (count == 0) {
    if (!k.keyboard.LrnMode) listing.Prog.Visible = false;
    listing.ListIndex = -1;
    return;
  }
  listing.ScrollLine = std::clamp(listing.ScrollLine, 0, count - 1);
  listing.ListIndex = line >= 0 && line < count ? line : -1;
}

// The comparison is case-sensitive and anchored at the start: "RC" finds "RCL" but not "SRC". An
// empty text matches any mnemonic, so a search then simply moves to the neighbouring step.
bool MatchesSearch(const std::string& mnemonic, const std::string& text) {
  if (text.size() > mnemonic.size()) return false;
  return mnemonic.compare(0, text.size(), text) == 0;
}

// A search found step i: the pointer goes there and learn mode shows it.
void ShowFoundStep(Korva& k, int i) {
  ProgramListing& listing = k.program.listing;
  k.program.ProgramPointer = i;
  if (!listing.Lines.empty()) listing.ListIndex = listing.ScrollLine = LineCount(listing) - 1;
  k.changes.Touch(View::Listing);
  ShowLearnStep(k);
}

}  // namespace

std::string ListingLine(const Korva& k, int step) {
  if (!IsProgramStep(step)) return {};
  const auto s = static_cast<std::size_t>(step);
  return StepColumn(step) + "  " + StepCodeColumn(k.program.memory.StepCodes[s]) + "  " +
         FixedText(Trim(k.program.memory.StepMnemonics[s]), 3);
}

bool ListingShowsSteps(const Korva& k) {
  return !(k.machine.run.InModuleProgram && !k.program.ModuleCodeVisible) && k.program.partition.LastProgramStep != 0;
}

void FillProgramListing(Korva& k) {
  // The mnemonics have to be renewed before the lines are built, because ListingLine copies the
  // stored text and does not look at whether it fits the code.
  if (ListingShowsSteps(k)) RegenerateMnemonics(k, 0);
  ListStepsAsStored(k);
}

void ListStepsAsStored(Korva& k) {
  ProgramState& p = k.program;
  ProgramListing& listing = p.listing;
  const bool module = k.machine.run.InModuleProgram;
  listing.Fcher.Visible = false;
  k.changes.Touch(View::Listing);
  // With nothing to show, the search panel is already closed but the old lines, the pointer and
  // the widths stay as they were.
  if (!ListingShowsSteps(k)) return;

  SelectProgramBounds(k, true);
  if (p.ProgramPointer > p.area.AreaLastStep) p.ProgramPointer = p.area.AreaLastStep;
  listing.Prog.Visible = false;
  listing.PicProg.Visible = false;

  // Built apart and put in place at the end: the events let run after each line may
  // rebuild or edit the listing meanwhile, and a newer listing is not overwritten.
  const int generation = listing.Generation;
  const int first = std::max(p.area.AreaFirstStep, 0);
  // Both limits also keep the loop inside the step arrays if the area or partition reaches
  // further.
  const int last = module ? std::min(p.area.AreaLastStep, kModuleLastStep)
                          : std::min(p.partition.LastProgramStep, kUserSteps - 1);
  const bool comments = p.ShowComments && !module && listing.Prog.Width > kNarrowListingWidth;
  std::vector<std::string> lines;
  // An empty range can make the difference negative, and converted to size_t that would ask for an
  // enormous reservation; the max turns it into 0.
  lines.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0)));
  for (int i = first; i <= last; ++i) {
    std::string line = ListingLine(k, i);
    if (comments && i < kUserSteps) {
      const std::string comment = Trim(p.memory.StepComments[static_cast<std::size_t>(i)]);
      if (!comment.empty()) line += " // " + comment;
    }
    lines.push_back(std::move(line));
    k.host.ProcessEvents();
  }
  // If the count was 7 at the start and is 8 now, this call drops its lines and also leaves the
  // width and selection to whoever made the change.
  if (listing.Generation != generation) return;
  listing.Lines = std::move(lines);
  ++listing.Generation;

  if (k.shell.WidthMode == WindowWidth::Full && k.keyboard.LrnMode && p.ShowComments && !module) {
    listing.Prog.Width = k.shell.WideListingWidth;
    listing.PicProg.Left = k.shell.WideListingWidth + 5550;
    listing.PicProg.Visible = true;
    listing.PicProgWide = true;
  } else {
    listing.Prog.Width = kNarrowListingWidth;
    listing.PicProg.Left = 7490;
    listing.PicProg.Visible = false;
  }
  CallHook(k.hooks.DrawProgramPanelTab, k);
  // Made visible before the selection, since SelectPointerLine hides the list again when it has no
  // lines outside learn mode.
  listing.Prog.Visible = true;
  SelectPointerLine(k);
}

void PositionProgramListing(Korva& k) {
  ProgramState& p = k.program;
  if (k.machine.run.InModuleProgram && !p.ModuleCodeVisible) return;
  SelectProgramBounds(k, false);
  // The inner max keeps the clamp's bounds in order for an empty area: with first 0 and last -1
  // the pointer goes to 0.
  p.ProgramPointer = std::clamp(p.ProgramPointer, p.area.AreaFirstStep, std::max(p.area.AreaLastStep, p.area.AreaFirstStep));
  SelectPointerLine(k);
}

void PressListingLine(Korva& k, int button, int line) {
  // A running program keeps its pointer: only R/S acts on a run.
  if (button != kLeftButton || k.machine.run.ProgramRunning) return;
  ProgramListing& listing = k.program.listing;
  if (line < 0 || line >= LineCount(listing)) return;
  // Placed after the checks, so a click that is refused leaves a half-keyed instruction waiting.
  ClearPendingArguments(k);
  listing.ListIndex = line;
  k.changes.Touch(View::Listing);
  k.program.ProgramPointer = line + (k.machine.run.InModuleProgram ? kModuleFirstStep : 0);
  if (k.keyboard.LrnMode) ShowLearnStep(k);
}

void ReselectPointerLine(Korva& k) {
  ProgramListing& listing = k.program.listing;
  const int pointer = k.program.ProgramPointer;
  const int line = pointer >= kModuleFirstStep ? pointer - kModuleFirstStep : pointer;
  // A pointer outside the listing leaves the current selection alone, unlike SelectPointerLine,
  // which clears it.
  if (line >= 0 && line < LineCount(listing)) listing.ListIndex = line;
  k.changes.Touch(View::Listing);
}

void OpenStepCommentEditor(Korva& k) {
  ProgramState& p = k.program;
  const int step = p.ProgramPointer;
  if (!k.keyboard.LrnMode || step < 0 || step >= kUserSteps) return;
  // The search panel and the comment editor start at the same position, so opening one closes the
  // other.
  p.listing.Fcher.Visible = false;
  CallHook(k.hooks.ApplyThemeColoursCommentPanel, k);
  p.listing.ProgCom.Visible = true;
  p.listing.Text6 = p.memory.StepComments[static_cast<std::size_t>(step)];
  p.listing.FocusRequest = ListingFocus::CommentText;
  k.changes.Touch(View::Listing);
}

void SaveStepComment(Korva& k) {
  ProgramState& p = k.program;
  ProgramListing& listing = p.listing;
  PlayEventSound(k, kSoundKey);
  const std::string text = Trim(listing.Text6);
  const int step = p.ProgramPointer;
  if (step >= 0 && step < kUserSteps) {
    // The line is patched in place to spare a rebuild. A step without a listed line still gets its
    // comment stored below.
    if (step < LineCount(listing)) {
      std::string& line = listing.Lines[static_cast<std::size_t>(step)];
      const bool marked = !text.empty() && text.rfind("//", 0) != 0;
      // The first 13 characters hold the step, code and mnemonic columns plus one space; the rest
      // is replaced. Both "loop" and "//loop" are shown as "//loop", since the marker is added
      // only when the text lacks it.
      line = FirstChars(line, 13) + (marked ? " //" : " ") + text;
      // Besides making the widget read the lines again, this makes a rebuild still in progress
      // discard its older copy.
      ++listing.Generation;
    }
    SetStepComment(k, step, text);
  }
  listing.ProgCom.Visible = false;
  k.changes.Touch(View::Listing);
}

void CloseStepCommentEditor(Korva& k) {
  k.program.listing.ProgCom.Visible = false;
  k.changes.Touch(View::Listing);
}

void ToggleListingWidth(Korva& k) {
  ProgramListing& listing = k.program.listing;
  if (!listing.PicProgWide) {
    listing.Prog.Width = k.shell.WideListingWidth;
    listing.PicProg.Left = k.shell.WideListingWidth + 5550;
  } else {
    listing.Prog.Width = kNarrowListingWidth;
    // Same offset as the wide case: 1905 + 5550 = 7455.
    listing.PicProg.Left = 7455;
  }
  listing.PicProgWide = !listing.PicProgWide;
  CallHook(k.hooks.DrawProgramPanelTab, k);
  k.changes.Touch(View::Listing);
}

void ToggleSearchPanel(Korva& k, int button) {
  if (button != kLeftButton) return;
  ProgramListing& listing = k.program.listing;
  PlayEventSound(k, kSoundKey);
  // Read before the panel is hidden, because it decides whether this press opens the panel or only
  // closes it.
  const bool wasShown = listing.Fcher.Visible;
  listing.Fcher.Visible = false;
  if (!k.keyboard.LrnMode && !k.machine.run.TraceOn) {
    listing.Prog.Visible = false;
    listing.PicProg.Visible = false;
  }
  CallHook(k.hooks.ApplyThemeColoursSearchPanel, k);
  if (!wasShown) {
    listing.Fcher.Visible = true;
    listing.FocusRequest = ListingFocus::SearchText;
    listing.ProgCom.Visible = false;
  }
  k.changes.Touch(View::Listing);
}

void SetSearchText(Korva& k, std::string_view text) {
  // Upper case is needed because MatchesSearch compares letters exactly; the searches trim the
  // text themselves.
  k.program.listing.Text1 = UpperCase(text);
  k.changes.Touch(View::Listing);
}

void SearchPreviousStep(Korva& k) {
  ProgramState& p = k.program;
  if (p.ProgramPointer == 0 || k.machine.run.ProgramRunning) return;
  PlayEventSound(k, kSoundKey);
  SelectProgramBounds(k, false);
  const std::string text = Trim(p.listing.Text1);
  // Starting one step before the pointer lets repeated presses walk from match to match. The
  // search stops at the area's first step without wrapping, and with no match the pointer stays
  // put.
  for (int i = std::min(p.ProgramPointer - 1, kLastStep); i >= std::max(p.area.AreaFirstStep, 0); --i) {
    if (MatchesSearch(p.memory.StepMnemonics[static_cast<std::size_t>(i)], text)) {
      ShowFoundStep(k, i);
      return;
    }
  }
}

void SearchNextStep(Korva& k) {
  ProgramState& p = k.program;
  if (k.machine.run.ProgramRunning) return;
  SelectProgramBounds(k, false);
  // Checked only after the bounds are selected, as it relies on the area's last step; at that step
  // the key does nothing, not even sound.
  if (p.ProgramPointer == p.area.AreaLastStep) return;
  PlayEventSound(k, kSoundKey);
  const std::string text = Trim(p.listing.Text1);
  for (int i = std::max(p.ProgramPointer + 1, 0); i <= std::min(p.area.AreaLastStep, kLastStep); ++i) {
    if (MatchesSearch(p.memory.StepMnemonics[static_cast<std::size_t>(i)], text)) {
      ShowFoundStep(k, i);
      return;
    }
  }
}

void CloseSearchPanel(Korva& k) {
  k.program.listing.Fcher.Visible = false;
  k.changes.Touch(View::Listing);
}

}  // namespace korva
