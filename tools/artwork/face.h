// The calculator face as a style: every skin the generator draws (the built-in ones and the
// skins of our own in the Skins folder) is the same face, the same key grid and lamp wells,
// in other colours and with another name on it, so that the keyboard of each one matches
// the built-in key layout.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>

#include "art.h"

namespace art {

struct KeyColours {
  QColor capTop, capBottom, skirt, legend;
};

struct FaceStyle {
  bool rpn = false;  // the RPN legends on the keyboard
  // Body and keyboard plate.
  QColor bodyTop, bodyBottom, plate, plateLow, bezel;
  // Display glass: its body, its lit upper rim and its edge.
  QColor glass, glassHigh, glassEdge;
  // Second-function legends in the gaps above the keys, and in the dark label window of
  // row 0; the names printed on the display bezel and below the keys.
  QColor secondInk, labelWindowInk, markInk, keyboardMarkInk;
  // Keys by kind, and the program's own 3rd key.
  KeyColours function, digit, accent, second, third;
  // The blank cover over a user key.
  QColor coverTop, coverBottom;
  // Grain: largest change of each channel and the length of its streaks (brushed metal).
  int grainAmount = 3;
  int grainStreak = 9;
  std::uint32_t bodySeed = 10, keyboardSeed = 20, coverSeed = 30;
  QString bezelMark, keyboardMark;
};

// The style of the built-in face of each keyboard.
FaceStyle BuiltInFaceStyle(bool rpn);

// Writes the four pictures <base>1.bmp .. <base>4.bmp of a face in `style`.
void DrawFacePictures(Output& out, const FaceStyle& style, const std::string& base);

}  // namespace art
