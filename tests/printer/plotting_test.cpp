// Plotting: OP 07's points on the paper, the curve values of OP 70-75, and the rows of
// coloured dots that OP 77-79 add to the rising plotter strip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "printer/paper.h"
#include "printer/plotting.h"
#include "printer/print_file_fixture.h"
#include "support/test_files.h"

namespace korva {
namespace {

class PlottingTest : public testing::PrintFileTest {
 protected:
  PlottingTest() { k.config.sounds.SoundOn = true; }

  // OP n (two digits) with x (and t) as given; whether it ended without a calculator error.
  bool Op(const char* n, double x, double t = 0) {
    Keys("CLR");
    k.machine.XRegister = x;
    k.machine.TRegister = t;
    host.sounds.clear();
    Keys(std::string("OP ") + n[0] + " " + n[1]);
    return !Blinking();
  }

  // The printer's sounds since the last OP began (the keys have sounds of their own).
  std::size_t PrinterSounds() const {
    std::size_t n = 0;
    for (const std::string& s : host.sounds) n += s.ends_with("printer.wav") ? 1 : 0;
    return n;
  }
  const Control& Strip() const { return k.shell.layout.Plotter; }
  const std::vector<PlotDot>& Dots() const { return k.printer.plotter.Strip.Dots; }
  const std::array<int, 6>& Curves() const { return k.printer.plotter.CurveValues; }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST_F(PlottingTest, PointsOnThePaperMatchTheGoldenPlot) {
  for (const double x : {0.0, 3.5, 7.0, 12.25, 16.0, 19.9, 10.0}) EXPECT_TRUE(Op("07", x)) << x;
  const std::string golden =
      testing::ReadFile(std::filesystem::path(KORVA_SOURCE_DIR) / "tests" / "printer" / "data" / "plot_points.txt");
  EXPECT_EQ(Joined(Printed()), golden);
  // The paper shows the same lines under its blank ready line.
  EXPECT_EQ(PaperText(k), "\n" + golden);
  EXPECT_FALSE(PrinterChannelOpen(k));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

TEST_F(PlottingTest, APointOffThePaperIsAnErrorThatPrintsNothingAndClosesTheChannel) {
  for (const double x : {20.0, -0.5, -1.0, 1e50, -1e50}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(Op("07", x));
    EXPECT_FALSE(PrinterChannelOpen(k));
    EXPECT_TRUE(k.program.call.PrintStopFlag);
  }
  EXPECT_TRUE(Printed().empty());
  // The next printout writes into a closed channel as usual.
  EXPECT_TRUE(Op("07", 0));
  EXPECT_EQ(Printed(), (std::vector<std::string>{"*                   "}));
}

TEST_F(PlottingTest, CurveValuesRoundToSixteenBitsAndKeepTheirValueOnAnError) {
  const struct {
    const char* op;
    double x;
    int slot;
    int value;  // the slot afterwards
    bool ok;
  } cases[] = {
      {"70", 3, 0, 3, true},          {"71", 2.5, 1, 2, true},        {"72", 3.5, 2, 4, true},
      {"73", -2.5, 3, -2, true},      {"74", 32767, 4, 32767, true},  {"75", -32768, 5, -32768, true},
      {"74", 32767.5, 4, 32767, false}, {"75", -32769, 5, -32768, false}, {"71", 1e99, 1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + std::string(" ") + std::to_string(c.x));
    EXPECT_EQ(Op(c.op, c.x), c.ok);
    EXPECT_EQ(Curves()[static_cast<std::size_t>(c.slot)], c.value);
    if (c.ok) {
      EXPECT_EQ(X(), c.x);  // x is left as it was
    }
  }
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(PlotPointCount(k), 0);
}

TEST_F(PlottingTest, TheFirstRowStartsTheStripOverACentredPaper) {
  k.printer.PlotterLineWidth = 4;
  Op("07", 5);  // a printed paper, right-aligned
  EXPECT_FALSE(Strip().Visible);
  EXPECT_TRUE(Op("77", 0));
  EXPECT_TRUE(Strip().Visible);
  EXPECT_EQ(PlotPointCount(k), 1);
  EXPECT_EQ(Dots(), (std::vector<PlotDot>{{1, 1, PlotColour::Black}}));
  EXPECT_EQ(k.printer.plotter.Strip.PenWidth, 5);
  EXPECT_EQ(PrinterSounds(), 1u);
  EXPECT_EQ(k.printer.paper.Tape.Alignment, PaperAlignment::Centred);
  EXPECT_EQ(k.printer.paper.Tape.Lines.size(), 1u);
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  // Each row grows the strip upwards by 27 twips: its bottom stays just under the printer's
  // top, so the newest row always shows at the same place.
  const int bottom = PaperCutTop(k) + 500;
  EXPECT_EQ(Strip().Top, PaperCutTop(k) - 27);
  EXPECT_TRUE(Op("77", 99));
  EXPECT_TRUE(Op("77", 150));  // outside the strip's 100 columns: kept, no error
  EXPECT_EQ(PlotPointCount(k), 3);
  EXPECT_EQ(Strip().Top + Strip().Height, bottom);
  EXPECT_EQ(Strip().Top + 3 * kPlotGridTwips, PaperCutTop(k));
  EXPECT_EQ(Dots().back(), (PlotDot{3, 151, PlotColour::Black}));
  EXPECT_EQ(Dots()[1], (PlotDot{2, 100, PlotColour::Black}));
}

TEST_F(PlottingTest, AColumnWhosePlaceLeavesSixteenBitsIsAnErrorThatDrawsNothing) {
  const struct {
    const char* op;
    double x, t;
    bool ok;
  } cases[] = {
      {"77", 1212.9, 0, true},  {"77", 1213, 0, false},   {"77", -1214, 0, true},
      {"77", -1214.5, 0, false}, {"78", 0, 1213, false},  {"78", 1213, 0, false},
      {"78", 5, -1214.5, false}, {"77", 1e10, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + std::string(" ") + std::to_string(c.x) + " " + std::to_string(c.t));
    const std::size_t dots = Dots().size();
    const int rows = PlotPointCount(k);
    EXPECT_EQ(Op(c.op, c.x, c.t), c.ok);
    EXPECT_EQ(PlotPointCount(k), rows + (c.ok ? 1 : 0));
    EXPECT_EQ(Dots().size(), dots + (c.ok ? 1 : 0));
    EXPECT_TRUE(k.program.call.PrintStopFlag);
  }
  Keys("CLR");
  for (const double v : {1213.0, -32768.0}) {
    k.printer.plotter.CurveValues = {1, static_cast<int>(v), 0, 0, 0, 0};
    EXPECT_FALSE(Op("79", 0)) << v;
  }
}

TEST_F(PlottingTest, TwoCurvesDrawXInBlackThenTInRed) {
  EXPECT_TRUE(Op("78", 10, 20.7));
  EXPECT_TRUE(Op("78", 4, 4));  // the red dot covers the black one
  EXPECT_EQ(Dots(), (std::vector<PlotDot>{{1, 11, PlotColour::Black},
                                          {1, 21, PlotColour::Red},
                                          {2, 5, PlotColour::Black},
                                          {2, 5, PlotColour::Red}}));
  EXPECT_EQ(PrinterSounds(), 1u);
}

TEST_F(PlottingTest, ColouredCurvesDrawTheLastCurveFirstThenSound) {
  // Before any OP 70 the strip still starts and grows a row, silently.
  EXPECT_TRUE(Op("79", 0));
  EXPECT_EQ(PlotPointCount(k), 1);
  EXPECT_TRUE(Dots().empty());
  EXPECT_EQ(PrinterSounds(), 0u);

  Op("70", 3);
  Op("71", 10);
  Op("72", 20);
  Op("73", 30);
  EXPECT_TRUE(Op("79", 0));
  EXPECT_EQ(Dots(), (std::vector<PlotDot>{{2, 31, PlotColour::Blue}, {2, 21, PlotColour::Red}, {2, 11, PlotColour::Black}}));
  EXPECT_EQ(PrinterSounds(), 1u);

  Op("70", 5);
  Op("74", 40);
  Op("75", 50);
  EXPECT_TRUE(Op("79", 0));
  EXPECT_EQ(Dots()[3], (PlotDot{3, 51, PlotColour::Magenta}));
  EXPECT_EQ(Dots()[4], (PlotDot{3, 41, PlotColour::Green}));
  EXPECT_EQ(PlotColourRgb(PlotColour::Green), 0x3CC83Cu);  // (60, 200, 60)

  Op("70", 6);  // no such count: an empty row
  EXPECT_TRUE(Op("79", 0));
  EXPECT_EQ(PlotPointCount(k), 4);
  EXPECT_EQ(Dots().size(), 8u);
}

TEST_F(PlottingTest, APrintoutOrACutHidesTheStripAndTheNextPlotStartsAnEmptyOne) {
  Op("77", 1);
  Op("77", 2);
  Op("05", 0);  // a printout closes the side panels
  EXPECT_FALSE(Strip().Visible);
  EXPECT_TRUE(Op("77", 3));
  EXPECT_EQ(PlotPointCount(k), 1);
  EXPECT_EQ(Dots(), (std::vector<PlotDot>{{1, 4, PlotColour::Black}}));
  EXPECT_EQ(Strip().Top, PaperCutTop(k) - 27);

  PaperCutClick(k);
  EXPECT_FALSE(Strip().Visible);
  EXPECT_TRUE(Op("77", 3));
  EXPECT_EQ(PlotPointCount(k), 1);
}

TEST_F(PlottingTest, AStripWhoseBottomLiesAbovePrinterIsAnError) {
  Op("77", 1);
  k.shell.layout.Plotter.Height = 5;  // its bottom now above the printer's top
  EXPECT_FALSE(Op("77", 2));
  EXPECT_EQ(PlotPointCount(k), 1);
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

}  // namespace
}  // namespace korva
