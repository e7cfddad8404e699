// Curves drawn by a program: OP 07 prints one point as a paper line, OP 70-75 set the curves
// of OP 79, and OP 77-79 each add one row of coloured dots to the plotter strip, which rises
// over the paper like paper leaving a printer.
//
// The OPs themselves are declared with the other OP routines (instructions/op_handlers.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "printer/printer_state.h"

namespace korva {

class Korva;

// The strip's grid: column c lies c × 27 twips from its left edge, row n n × 27 twips from
// its top.
inline constexpr int kPlotGridTwips = 27;
inline constexpr int kPlotterColumns = 100;
// OP 07's paper line is the paper's width.
inline constexpr int kPlotLineColumns = 20;

// OP 07's line for x: 20 blanks with "*" at column Int(x)+1; nothing when that column is
// outside 1 to 20.
std::optional<std::string> PlotPointLine(double x);

// The rows drawn since the strip last started.
int PlotPointCount(const Korva& k);

// A curve colour as the strip paints it, 0x00BBGGRR.
std::uint32_t PlotColourRgb(PlotColour c);

// The strip goes (side panels closed, paper cut); the next plotting OP starts a new one.
void HidePlotterStrip(Korva& k);

}  // namespace korva
