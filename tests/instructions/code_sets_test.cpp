// The sets that step decoding, learn mode and the labels derive from the instruction
// table hold exactly the codes they were written out with before the table existed.
#include "instructions/code_sets.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace korva {
namespace {

// Asks the set about each code from 0 to kTableEntries - 1. A member outside that range would not
// be seen here.
std::set<int> Members(const CodeSet& s) {
  std::set<int> out;
  for (int c = 0; c < kTableEntries; ++c) {
    if (s.Has(c)) out.insert(c);
  }
  return out;
}

struct Case {
  const char* name;
  CodeSet derived;
  std::vector<int> literal;
};

// The lists are written by hand on purpose: an instruction added to a family in the table makes
// its case fail until the list here is changed too. Both sides are compared as std::set, so order
// and repeats do not matter; the counters {97, 87, 113, 114} compare as {87, 97, 113, 114}.
TEST(CodeSets, DerivedSetsAreTheListsTheyReplace) {
  using namespace code_sets;
  const Case cases[] = {
      {"jumps", kJumps, {61, 71, 67, 77, 128, 129, 130, 131, 132, 133}},
      {"calls and tests", kCallsAndTests, {71, 67, 77, 128, 129, 130, 131, 132, 133}},
      {"jumps and extended", kJumpsAndExtended, {61, 71, 67, 77, 128, 129, 130, 131, 132, 133, 107, 108, 109, 110, 111}},
      {"counters", kCounters, {97, 87, 113, 114}},
      {"DSZ and IFF", kDszIff, {97, 87}},
      {"label definers", kLabelDefiners, {76, 61, 71}},
      {"GTO and SBR", kGotoSbr, {61, 71}},
      {"two-digit loaders", kTwoDigitLoaders, {36, 115, 117, 103, 42, 40}},
      {"two-digit registers", kTwoDigitRegisters,
       {43, 44, 119, 121, 49, 62, 116, 118, 64, 72, 73, 74, 120, 122, 48, 63, 69, 84, 82}},
      {"one step after", kOneStepAfter, {83, 26, 97, 87, 113, 114}},
      {"register operands (learn mode)", kRegisterOperands,
       {36, 115, 117, 103, 42, 43, 44, 119, 121, 49, 48, 69, 82, 62, 116, 118, 72, 73, 74, 120, 122, 63, 84, 26, 64,
        83}},
      {"address operands (learn mode)", kAddressOperands,
       {61, 71, 107, 108, 109, 110, 111, 40, 67, 77, 128, 129, 130, 131, 132, 133}},
      {"direct register operands", kDirectRegisterOperands, {36, 42, 43, 44, 119, 121, 49, 48, 69, 82, 115, 103, 117}},
      {"user keys", OfFamily(Family::UserLabel), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 135, 136, 137, 138, 139}},
      {"tests", OfFamily(Family::Test), {67, 77, 128, 129, 130, 131, 132, 133}},
  };
  for (const Case& c : cases) {
    // EXPECT lets the remaining sets be checked after a mismatch, and the name tells which one
    // failed.
    EXPECT_EQ(Members(c.derived), std::set<int>(c.literal.begin(), c.literal.end())) << c.name;
  }
}

// IND after these keys in learn mode replaces the key's step with the merged code.
TEST(CodeSets, MergedIndirectFormsAreTheLearnModeMerges) {
  // Each pair is the key's own code, then the merged code. Whole pairs are compared because 61 and
  // 83 both merge to 83, and 83 merges to itself; a set of merged codes alone would lose one of
  // them.
  const std::set<std::pair<int, int>> literal{
      {36, 62}, {48, 63}, {49, 64}, {42, 72}, {43, 73},   {44, 74},   {83, 83},   {61, 83},
      {69, 84}, {71, 26}, {113, 114}, {115, 116}, {117, 118}, {119, 120}, {121, 122},
  };
  std::set<std::pair<int, int>> derived;
  for (const Instruction& i : kInstructionTable) {
    // kNoCode marks an instruction without a merged form.
    if (i.indirect != kNoCode) derived.insert({i.code, i.indirect});
  }
  // Fails for a merge missing from the table as well as for one too many.
  EXPECT_EQ(derived, literal);
}

}  // namespace
}  // namespace korva
