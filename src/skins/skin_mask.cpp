/*
 * Reads a skin's mask text into boxes and arcs and adds them as drawing steps to the upper
 * picture, the lower picture and the covers. ParseSkinMask turns fixed-column lines into shapes
 * without touching the calculator; ApplySkinMask drops the earlier mask steps, then loads the file
 * and appends the new ones. Mask steps carry a flag of their own, so a repeated pass replaces them
 * and leaves other drawing alone.
 */
#include "skins/skin_mask.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/korva.h"
#include "skins/skin_values.h"

namespace korva {

namespace {

// A mask is a few dozen lines; a larger file is read only this far.
constexpr std::streamsize kMaxMaskBytes = 1 << 20;

// The text of positions [first, first + count) counted from 1, shorter at the line's end.
std::string Field(const std::string& line, std::size_t first, std::size_t count) {
  // substr throws when its start lies past the end, so a line too short for the field gives empty
  // text instead.
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

std::optional<int> NumberField(const std::string& line, std::size_t first) {
  return ParseShortInteger(Field(line, first, 5), '.');
}

std::optional<MaskTarget> TargetOf(const std::string& code) {
  if (code == "TL") return MaskTarget::TopLeft;
  if (code == "TR") return MaskTarget::TopRight;
  if (code == "BL") return MaskTarget::BottomLeft;
  if (code == "BR") return MaskTarget::BottomRight;
  if (code == "CH") return MaskTarget::Covers;
  return std::nullopt;
}

}  // namespace

std::vector<MaskShape> ParseSkinMask(const std::string& text) {
  std::vector<MaskShape> shapes;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Columns 1-2 hold the target, column 4 the kind, and five-column numbers start at 6, 11, 16
    // and, for a box, 21; columns 3 and 5 are not read.
    const auto target = TargetOf(Field(line, 1, 2));
    if (!target) continue;
    const std::string kind = Field(line, 4, 1);
    MaskShape s;
    s.Target = *target;
    const auto a = NumberField(line, 6);
    const auto b = NumberField(line, 11);
    const auto c = NumberField(line, 16);
    if (kind == "L") {
      const auto d = NumberField(line, 21);
      if (!a || !b || !c || !d) continue;
      s.Kind = MaskShapeKind::Box;
      s.D = *d;
    } else if (kind == "C") {
      // Covers take boxes only.
      if (s.Target == MaskTarget::Covers || !a || !b || !c) continue;
      s.Kind = MaskShapeKind::Arc;
    } else {
      continue;
    }
    s.A = *a;
    s.B = *b;
    s.C = *c;
    shapes.push_back(s);
  }
  return shapes;
}

void ApplySkinMask(Korva& k) {
  SkinsState& s = k.skins;
  auto clear = [](FaceControl& c) {
    std::erase_if(c.Drawing, [](const DrawOp& op) { return op.Mask; });
  };
  // Clearing comes before the early returns, so a skin without a mask file still loses the
  // previous skin's mask.
  clear(s.Picture1);
  clear(s.Picture1c);
  for (auto& cover : s.CacheFonc) clear(cover);
  k.changes.Touch(View::Face);

  if (!IsPlainFileName(s.SkinName)) return;
  std::ifstream in(SkinFilePath(k, s.SkinName + ".msk"), std::ios::binary);
  if (!in) return;
  std::string text(static_cast<std::size_t>(kMaxMaskBytes), '\0');
  // A file shorter than the buffer makes read fail at its end, yet gcount still tells how much
  // arrived; the resize cuts off the unused zero bytes.
  in.read(text.data(), kMaxMaskBytes);
  text.resize(static_cast<std::size_t>(in.gcount()));

  // The colour is copied into each step, so a later change of the window background reaches the
  // mask only through another call.
  const std::uint32_t background = s.ImgFond.BackColor;
  for (const MaskShape& m : ParseSkinMask(text)) {
    DrawOp op;
    op.Color = background;
    op.Mask = true;
    op.X1 = m.A;
    op.Y1 = m.B;
    if (m.Kind == MaskShapeKind::Box) {
      op.Kind = DrawKind::FilledBox;
      op.X2 = m.C;
      op.Y2 = m.D;
    } else {
      op.Kind = DrawKind::Arc;
      op.Radius = m.C;
    }
    // Angles are fractions of a full turn, one quarter per corner: a TL arc at (12, 12) with
    // radius 12 runs from 0.25 to 0.5 on Picture1.
    switch (m.Target) {
      case MaskTarget::TopLeft:
        op.StartTurn = 0.25;
        op.EndTurn = 0.5;
        s.Picture1.Drawing.push_back(op);
        break;
      case MaskTarget::TopRight:
        op.StartTurn = 0.0;
        op.EndTurn = 0.25;
        s.Picture1.Drawing.push_back(op);
        break;
      case MaskTarget::BottomLeft:
        op.StartTurn = 0.5;
        op.EndTurn = 0.75;
        s.Picture1c.Drawing.push_back(op);
        break;
      case MaskTarget::BottomRight:
        op.StartTurn = 0.75;
        op.EndTurn = 1.0;
        s.Picture1c.Drawing.push_back(op);
        break;
      case MaskTarget::Covers:
        for (auto& cover : s.CacheFonc) cover.Drawing.push_back(op);
        break;
    }
  }
  k.changes.Touch(View::Face);
}

}  // namespace korva
