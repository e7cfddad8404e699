// The import of a whole statistics data series, from a text or the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// One point of a data series: the y value, and the x value when the line gave one.
struct StatisticsPoint {
  std::optional<double> x;
  double y = 0;
};

// The points of a statistics data text (lines ended by CR LF or LF, values separated by a
// TAB, the locale's separator). More than two line ends: one point per line, "y" or
// "x TAB y". One or two: the first line holds the values (y alone, or x above y on a second
// line with as many values). nullopt when a value does not read as a number, the two rows
// differ in count, or the text has no line end.
std::optional<std::vector<StatisticsPoint>> ParseStatisticsData(const Korva& k, std::string_view text);

// Clears registers 0 to 6 and t, then feeds every point through Σ+ (an x value first goes
// to t through x<>t) and prints it. An empty text (blanks only) takes the clipboard, whose
// copy is also kept as "populates_korva.prn" in the private temporary folder. Text that
// does not parse changes nothing and is a calculator error.
void ImportStatisticsData(Korva& k, std::string_view text);

}  // namespace korva
