// The side panels that give way before a command shows its own, by mode, and the window
// and tray titles.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/korva.h"
#include "shell/side_panels.h"
#include "shell/window_title.h"
#include "support/fake_host.h"

namespace korva {
namespace {

class SidePanelsTest : public ::testing::Test {
 protected:
  // Every panel that CloseSidePanels knows is open, the label strip shown, a menu open.
  void OpenEverything() {
    RegisterPanel& r = k.program.registerPanel;
    ProgramListing& l = k.program.listing;
    for (Control* c : {&r.TraceReg, &r.CopCol[0], &r.CopCol[1], &r.Picture27, &r.RegSai, &r.RegVal, &l.Prog,
                       &l.PicProg, &l.Fcher, &k.program.trace.Params, static_cast<Control*>(&k.skins.Etiq),
                       static_cast<Control*>(&k.skins.TexteHlp)})
      c->Visible = true;
    for (Control* c : DocumentationControls()) c->Visible = true;
    k.shell.PopupMenuOpen = true;
  }
  // The documentation view with its buttons, the card's toolbar and parameters panel, and
  // the background toolbar: none may stay behind when the side panels give way.
  std::vector<Control*> DocumentationControls() {
    DocsState& d = k.docs;
    PopupMenusState& m = k.shell.menus;
    return {&d.Picture21, &d.ImageHlp, &d.Picture52, &d.Picture54, &d.Picture59, &d.Picture46,
            &d.Picture47, &d.Picture53, &d.Params3,  &m.Picture44, &m.Picture45, &m.Picture48};
  }

  testing::FakeHost host;
  Korva k{host};
};

TEST_F(SidePanelsTest, EachModeKeepsWhatItsCallerNeeds) {
  const struct {
    int mode;
    bool traceOn;
    bool learn;
    bool labelStrip, registers, copyButtons, listing;
  } cases[] = {
      {0, false, false, true, false, false, false},
      {2, false, false, true, false, false, false},   // a printout
      {1, false, false, false, false, false, false},
      {3, false, false, false, false, false, false},
      {5, false, false, false, false, false, false},
      {4, false, false, true, true, true, true},      // the register panel's own
      {0, true, false, true, true, false, true},      // a traced run keeps the panel
      {2, false, true, true, false, false, true},     // learn mode keeps the listing
      {6, false, false, true, false, false, false},   // the card stands at 1350: the strip stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.traceOn ? " traced" : "") + (c.learn ? " learn" : ""));
    OpenEverything();
    k.machine.run.TraceOn = c.traceOn;
    k.keyboard.LrnMode = c.learn;
    const int events = host.eventsProcessed;
    const auto panels = k.changes.Of(View::Panels);
    CloseSidePanels(k, c.mode);

    const RegisterPanel& r = k.program.registerPanel;
    const ProgramListing& l = k.program.listing;
    EXPECT_EQ(k.skins.Etiq.Visible, c.labelStrip);
    EXPECT_EQ(r.TraceReg.Visible, c.registers);
    EXPECT_EQ(r.CopCol[0].Visible, c.copyButtons);
    EXPECT_EQ(r.CopCol[1].Visible, c.copyButtons);
    EXPECT_EQ(l.Prog.Visible, c.listing);
    EXPECT_EQ(l.PicProg.Visible, c.listing);
    // These close in every mode.
    for (const Control* always : std::initializer_list<const Control*>{&r.Picture27, &r.RegSai, &r.RegVal, &l.Fcher, &k.program.trace.Params,
                                  static_cast<const Control*>(&k.skins.TexteHlp)})
      EXPECT_FALSE(always->Visible);
    for (const Control* always : DocumentationControls()) EXPECT_FALSE(always->Visible);
    EXPECT_FALSE(k.shell.PopupMenuOpen);
    EXPECT_EQ(host.eventsProcessed, events + 1);
    EXPECT_NE(k.changes.Of(View::Panels), panels);
  }

  // Mode 6 with the card standing high: the strip goes.
  OpenEverything();
  k.skins.carte.Top = 1200;
  CloseSidePanels(k, 6);
  EXPECT_FALSE(k.skins.Etiq.Visible);
}

TEST_F(SidePanelsTest, ShowingTheRegisterPanelClosesTheOthersButKeepsTheListing) {
  OpenEverything();
  k.program.registerPanel.TraceReg.Visible = false;
  k.hooks.CloseSidePanels(k, 4);
  EXPECT_TRUE(k.program.listing.Prog.Visible);
  EXPECT_FALSE(k.program.listing.Fcher.Visible);
  EXPECT_FALSE(k.program.trace.Params.Visible);
}

TEST_F(SidePanelsTest, TitleAndTrayItemCarryModeAndPartition) {
  const struct {
    EntryMode mode;
    Partition partition;
    const char* text;
    const char* title;
    const char* tray;
  } cases[] = {
      {EntryMode::Aos, {479, 59, "9"}, "", "Korva [TI59 - 479.59]", "Korva [TI59 - 479.59]"},
      {EntryMode::Rpn, {989, 999, "8"}, " [pgm.t58]", "Korva RPN [pgm.t58]", "Korva"},
      {EntryMode::Rpn, {989, 999, "9"}, "", "Korva RPN [TI59]", "Korva [TI59]"},
      {EntryMode::Aos, {239, 29, "8"}, " [a.t58]", "Korva [239.29] [a.t58]", "Korva [239.29]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    k.machine.CalcMode = c.mode;
    k.program.partition = c.partition;
    SetMainWindowTitle(k, c.text);
    EXPECT_EQ(k.shell.WindowTitle, c.title);
    EXPECT_EQ(k.shell.TrayTitle, c.tray);
  }
  // The same title again is no change to paint.
  const auto touched = k.changes.Of(View::Title);
  SetMainWindowTitle(k, " [a.t58]");
  EXPECT_EQ(k.changes.Of(View::Title), touched);
}

}  // namespace
}  // namespace korva
