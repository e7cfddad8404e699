// The skin mask <Skins>/<skin>.msk: boxes and arcs painted in the window background colour
// over the face pictures, so that corners look rounded or cut against the window.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Korva;

enum class MaskTarget { TopLeft, TopRight, BottomLeft, BottomRight, Covers };
enum class MaskShapeKind { Box, Arc };

struct MaskShape {
  MaskTarget Target = MaskTarget::TopLeft;
  MaskShapeKind Kind = MaskShapeKind::Box;
  int A = 0, B = 0, C = 0, D = 0;  // box: (A, B)-(C, D); arc: centre (A, B), radius C

  bool operator==(const MaskShape&) const = default;
};

// The shapes of a mask file's text in file order; lines that fit no form are skipped.
std::vector<MaskShape> ParseSkinMask(const std::string& text);

// Paints the current skin's mask over the pictures in force (replacing an earlier mask
// pass); nothing when the skin has no mask file.
void ApplySkinMask(Korva& k);

}  // namespace korva
