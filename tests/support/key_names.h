// Key names for tests: where each key is on the keyboard and where its centre lies.
#pragma once

#include <map>
#include <string>

#include "instructions/mnemonic_to_code.h"

namespace korva::testing {

// Where each key name is on the keyboard: row 0..8, column 0..4 (10 the 3rd key), and the
// layer that gives the name (0 primary, 2 the 2nd layer, 3 the third layer).
inline const std::map<std::string, KeyPosition>& KeyNames() {
  static const std::map<std::string, KeyPosition> keys = {
      {"A", {0, 0, 0}},     {"B", {0, 1, 0}},     {"C", {0, 2, 0}},     {"D", {0, 3, 0}},
      {"E", {0, 4, 0}},     {"A'", {0, 0, 2}},    {"B'", {0, 1, 2}},    {"2nd", {1, 0, 0}},
      {"INV", {1, 1, 0}},   {"lnx", {1, 2, 0}},   {"CE", {1, 3, 0}},    {"CLR", {1, 4, 0}},
      {"CP", {1, 3, 2}},    {"LRN", {2, 0, 0}},   {"x<>t", {2, 1, 0}},  {"x2", {2, 2, 0}},
      {"sqrt", {2, 3, 0}},  {"1/x", {2, 4, 0}},   {"PGM", {2, 0, 2}},   {"LIB", {2, 0, 3}},
      {"SST", {3, 0, 0}},   {"STO", {3, 1, 0}},   {"RCL", {3, 2, 0}},   {"SUM", {3, 3, 0}},
      {"y^x", {3, 4, 0}},   {"INS", {3, 0, 2}},   {"CMS", {3, 1, 2}},   {"EXC", {3, 2, 2}},
      {"PRD", {3, 3, 2}},   {"IND", {3, 4, 2}},   {"STX", {3, 1, 3}},   {"BST", {4, 0, 0}},
      {"DEL", {4, 0, 2}},
      {"EE", {4, 1, 0}},    {"(", {4, 2, 0}},     {")", {4, 3, 0}},     {"/", {4, 4, 0}},
      {"FIX", {4, 2, 2}},   {"INT", {4, 3, 2}},   {"EZR", {4, 1, 3}},   {"NZR", {4, 2, 3}},
      {"GTO", {5, 0, 0}},   {"7", {5, 1, 0}},     {"8", {5, 2, 0}},     {"9", {5, 3, 0}},
      {"*", {5, 4, 0}},     {"PAU", {5, 0, 2}},   {"x=t", {5, 1, 2}},   {"NOP", {5, 2, 2}},
      {"OP", {5, 3, 2}},    {"LDP", {5, 0, 3}},   {"CAS", {5, 1, 3}},   {"SBR", {6, 0, 0}},
      {"4", {6, 1, 0}},     {"5", {6, 2, 0}},     {"6", {6, 3, 0}},     {"-", {6, 4, 0}},
      {"LBL", {6, 0, 2}},   {"x>=t", {6, 1, 2}},  {"LPG", {6, 0, 3}},   {"LE", {6, 1, 3}},
      {"LT", {6, 2, 3}},    {"GR", {6, 3, 3}},    {"DEC", {6, 4, 3}},   {"RST", {7, 0, 0}},
      {"1", {7, 1, 0}},     {"2", {7, 2, 0}},     {"3", {7, 3, 0}},     {"+", {7, 4, 0}},
      {"STF", {7, 0, 2}},   {"IFF", {7, 1, 2}},   {"NEQ", {7, 1, 3}},   {"INC", {7, 4, 3}},
      {"R/S", {8, 0, 0}},   {"0", {8, 1, 0}},     {".", {8, 2, 0}},     {"+/-", {8, 3, 0}},
      {"=", {8, 4, 0}},     {"3rd", {1, 10, 0}},     {"DSZ", {8, 1, 2}},   {"KEY", {8, 0, 3}},   {"INP", {8, 1, 3}},
  };
  return keys;
}

// The centre of a key in twips of the keyboard picture.
inline int KeyCentreX(int column) { return column == 10 ? 330 : 922 + 865 * column; }
inline int KeyCentreY(int row) { return 697 + 680 * row; }

// The centre of the named key in twips of the keyboard picture; false for an unknown name.
inline bool FindKeyCentre(const std::string& name, int& x, int& y) {
  const auto it = KeyNames().find(name);
  if (it == KeyNames().end()) return false;
  x = KeyCentreX(it->second.KeyColumn);
  y = KeyCentreY(it->second.KeyRow);
  return true;
}

}  // namespace korva::testing
