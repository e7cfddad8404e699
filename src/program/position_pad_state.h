// The Position pad: a small modal pad with two scroll bars that moves the search button
// Chercher or the search panel Fcher beside the listing. All of it is view state and lives
// only while the pad is open; the places it gives the two controls are theirs, saved with
// the settings at exit.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// The control the pad moves.
enum class PadTarget : unsigned char {
  None,      // the pad opened while another control was active: the bars move nothing
  Chercher,  // the search button
  Fcher,     // the search panel (also when its text box Text1 was active)
};

// A scroll bar of the pad, in twips.
struct PadScrollBar {
  int Min = 10;
  int Max = 9000;
  int SmallChange = 1;
  int LargeChange = 1;
  int Value = 0;

  bool operator==(const PadScrollBar&) const = default;
};

// The pad's place from the main window's top left corner, and its size, in twips.
inline constexpr int kPositionPadOffsetTop = 500;
inline constexpr int kPositionPadOffsetLeft = 8000;
inline constexpr int kPositionPadWidth = 1460;
inline constexpr int kPositionPadHeight = 1600;

struct PositionPadState {
  bool Open = false;
  PadTarget Moved = PadTarget::None;
  // Where the moved control stood when the pad opened; the reset button puts it back.
  int RememberedLeft = 0;
  int RememberedTop = 0;
  // chpleft moves the control's Left, chptop its Top.
  PadScrollBar chpleft{10, 9000, 15, 1, 4800};
  PadScrollBar chptop{10, 9000, 10, 50, 1350};
  // Lang(8), and the colours the pad took from the theme's panel colours as it opened.
  std::string Caption = "Position";
  std::uint32_t BackColor = 0x404040;  // 0x00BBGGRR
  std::uint32_t ForeColor = 0xFFFFFF;

  bool operator==(const PositionPadState&) const = default;
};

}  // namespace korva
