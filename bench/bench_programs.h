// The programs that the run-loop benchmarks execute, as step codes from step 0.
#pragma once

#include <string>
#include <vector>

namespace korva::bench {

// LBL A, 1, SUM 01, DSZ 00 A, R/S: four steps executed per pass; R00 holds the passes.
inline const std::vector<std::string> kCountingLoop = {"76", "11", "1", "44", "1", "97", "0", "11", "91"};
inline constexpr int kCountingLoopStepsPerPass = 4;
// Where the far-label benchmark places the counting loop: every label search of a loop this
// far up passes all the steps below it unless the labels are found from a table.
inline constexpr int kFarLoopStep = 900;

// The sum over k of the cube root of e^(sin(atan k)):
//   LBL A, 0, STO 02, 1, STO 01, LBL B, RCL 01, INV TAN, SIN, INV LNX, INV YX, 3, =,
//   SUM 02, 1, SUM 01, DSZ 00 B, RCL 02, R/S
// fifteen steps executed per pass; R00 holds the passes.
inline const std::vector<std::string> kSummation = {
    "76", "11", "0",  "42", "2",  "1",  "42", "1",  "76", "12", "43", "1",  "22", "30", "38", "22",
    "23", "22", "45", "3",  "95", "44", "2",  "1",  "44", "1",  "97", "0",  "12", "43", "2",  "91"};
inline constexpr int kSummationStepsPerPass = 15;

}  // namespace korva::bench
