// Our own skins and the pictures of our own themes, installed at start into the resource
// folders named by their member folder when the user has no file of that name there:
//   "Skins/Ti58Classic*"  an algebraic face with a brushed aluminium keyboard plate;
//   "Skins/Ti58cRPN*"     an RPN face in warm bronze (a name ending in "RPN" lists it with
//                         the RPN skins);
//   "Skins/Nightth*"      the night-blue face of the Dark theme, with green digits;
//   "Printers/KorvaDark.bmp", "Printers/KorvaLight.bmp"  the printer of each theme.
// Each skin is the built-in face in another style (face.h), so its keys stand where the
// built-in key frame expects them; its settings file <skin>.ini states that geometry, its
// entry mode, its colours and its digit set.
//
// The themes draw no wallpaper: the window shows a wallpaper at its own size from the top
// left corner, so no one picture would fit every window size.
#include <string>

#include "art.h"
#include "face.h"

namespace art {
namespace {

const QColor kLegendLight(244, 240, 232);
const QColor kLegendDark(34, 28, 22);

FaceStyle ClassicStyle() {
  FaceStyle s = BuiltInFaceStyle(false);
  s.bodyTop = QColor(204, 202, 196);
  s.bodyBottom = QColor(176, 174, 168);
  s.plate = QColor(188, 186, 180);
  s.plateLow = QColor(152, 150, 144);
  s.secondInk = QColor(96, 62, 18);
  s.keyboardMarkInk = QColor(70, 66, 60);
  s.function = {QColor(60, 60, 64), QColor(40, 40, 44), QColor(18, 18, 20), kLegendLight};
  s.digit = {QColor(232, 226, 210), QColor(204, 198, 182), QColor(122, 116, 102), kLegendDark};
  s.accent = {QColor(176, 98, 44), QColor(144, 74, 28), QColor(80, 40, 14), kLegendLight};
  s.coverTop = QColor(178, 176, 170);
  s.coverBottom = QColor(150, 148, 142);
  s.grainAmount = 5;
  s.grainStreak = 40;
  s.bodySeed = 12;
  s.keyboardSeed = 22;
  s.coverSeed = 32;
  s.bezelMark = QStringLiteral("KORVA 58");
  s.keyboardMark = QStringLiteral("K O R V A   5 8   C L A S S I C");
  return s;
}

FaceStyle BronzeRpnStyle() {
  FaceStyle s = BuiltInFaceStyle(true);
  s.bodyTop = QColor(72, 58, 46);
  s.bodyBottom = QColor(54, 43, 34);
  s.plate = QColor(44, 36, 30);
  s.plateLow = QColor(34, 28, 23);
  s.secondInk = QColor(236, 198, 124);
  s.labelWindowInk = s.secondInk;
  s.markInk = s.keyboardMarkInk = QColor(214, 194, 162);
  s.function = {QColor(94, 78, 64), QColor(68, 56, 46), QColor(32, 26, 21), kLegendLight};
  s.digit = {QColor(198, 172, 130), QColor(168, 142, 102), QColor(96, 78, 52), kLegendDark};
  s.accent = {QColor(202, 92, 42), QColor(168, 70, 28), QColor(92, 36, 12), kLegendLight};
  s.coverTop = QColor(58, 48, 40);
  s.coverBottom = QColor(42, 34, 28);
  s.bodySeed = 13;
  s.keyboardSeed = 23;
  s.coverSeed = 33;
  s.bezelMark = QStringLiteral("KORVA 58C \u00B7 RPN");
  s.keyboardMark = QStringLiteral("K O R V A   5 8 C   R P N");
  return s;
}

FaceStyle NightStyle() {
  FaceStyle s = BuiltInFaceStyle(false);
  const QColor ice(120, 200, 230);
  s.bodyTop = QColor(30, 34, 46);
  s.bodyBottom = QColor(21, 24, 33);
  s.plate = QColor(16, 19, 27);
  s.plateLow = QColor(12, 14, 20);
  s.bezel = QColor(8, 9, 12);
  s.glass = QColor(4, 24, 10);
  s.glassHigh = QColor(10, 52, 24);
  s.glassEdge = QColor(30, 110, 60, 120);
  s.secondInk = s.labelWindowInk = ice;
  s.markInk = s.keyboardMarkInk = QColor(150, 164, 190);
  s.function = {QColor(52, 60, 80), QColor(36, 42, 58), QColor(14, 16, 24), QColor(222, 230, 244)};
  s.digit = {QColor(88, 102, 134), QColor(66, 78, 106), QColor(30, 36, 52), QColor(236, 240, 248)};
  s.accent = {QColor(60, 150, 170), QColor(38, 118, 138), QColor(16, 56, 66), kLegendLight};
  s.second = {QColor(124, 204, 232), QColor(86, 170, 206), QColor(30, 76, 100), QColor(16, 26, 40)};
  s.third = {QColor(182, 152, 232), QColor(148, 118, 202), QColor(60, 44, 96), QColor(24, 16, 40)};
  s.coverTop = QColor(32, 36, 48);
  s.coverBottom = QColor(22, 25, 34);
  s.bodySeed = 14;
  s.keyboardSeed = 24;
  s.coverSeed = 34;
  s.bezelMark = QStringLiteral("KORVA 59 NIGHT");
  s.keyboardMark = QStringLiteral("K O R V A   5 9");
  return s;
}

// A colour as a settings file writes it: red in the low byte.
std::string StoredColour(QColor c) {
  return std::to_string(static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
                        static_cast<unsigned>(c.blue()) << 16);
}

struct OwnSkin {
  const char* name;
  FaceStyle style;
  const char* digits;   // "Red", "Green" or "Grey"
  QColor keyFrame;      // the frame around the key under the pointer
  QColor userLabels;    // a program's labels of A..E in the label window
  QColor indicators;    // 2nd, INV, the lamps and the position numbers, like the digits
  QColor keyCodes;      // the keyboard overlays: key codes, third functions, letters
};

// The settings file of one of our skins: the built-in key frame, display and card reader
// geometry (the face is drawn on the built-in grid), with the skin's mode and colours.
std::string SkinIni(const OwnSkin& s) {
  std::string t;
  auto line = [&](const std::string& text) { t += text + "\r\n"; };
  line("[Parametres]");
  line(std::string("Mode=") + (s.style.rpn ? "RPN" : "AOS"));
  line("Couleur1=" + StoredColour(s.keyFrame));
  line("Couleur2=" + StoredColour(s.userLabels));
  line("Couleur3=" + StoredColour(s.indicators));
  line("Couleur4=" + StoredColour(s.keyCodes));
  line(std::string("Diodes=") + s.digits);
  line("");
  line("[Cadre]");
  line("Top=480");
  line("Height=435");
  line("Left=600");
  line("Width=645");
  line("Thick=2");
  line("Visible=O");
  line("Label=None");
  line("");
  line("[Indicateur]");
  line("Top=0");
  line("");
  line("[Colonnes]");
  line("Top=0");
  line("");
  line("[Display]");
  line("Top=420");
  line("Left=340");
  line("Height=720");
  line("");
  line("[Card]");
  line("Present=O");
  line("");
  line("[Reader]");
  line("Left=0");
  line("Top=");
  line("Color=");
  line("CoulAuto=Non");
  line("Text=");
  line("");
  line("[Help]");
  line("Left=0");
  line("Top=");
  return t;
}

}  // namespace

void DrawOwnSkinsAndThemePictures(Output& out) {
  const QColor yellow(255, 255, 0);
  const QColor builtInLabels(192, 64, 0);
  const QColor red(255, 0, 0);
  const QColor keyCodes(126, 215, 245);
  const OwnSkin skins[] = {
      {"Ti58Classic", ClassicStyle(), "Red", yellow, builtInLabels, red, keyCodes},
      {"Ti58cRPN", BronzeRpnStyle(), "Red", yellow, QColor(236, 198, 124), red, keyCodes},
      {"Nightth", NightStyle(), "Green", QColor(0, 255, 255), QColor(120, 200, 230), QColor(0, 255, 0), keyCodes},
  };
  for (const OwnSkin& s : skins) {
    const std::string base = std::string("Skins/") + s.name;
    DrawFacePictures(out, s.style, base);
    const std::string ini = SkinIni(s);
    out.SaveBytes(QByteArray(ini.data(), static_cast<qsizetype>(ini.size())), base + ".ini");
  }

  const PrinterLook dark{QColor(40, 44, 56),  QColor(62, 68, 84), QColor(18, 20, 27),
                         QColor(10, 11, 14),  QColor(26, 29, 38), QColor(160, 174, 198)};
  const PrinterLook light{QColor(194, 194, 198), QColor(224, 224, 228), QColor(150, 150, 156),
                          QColor(62, 62, 66),    QColor(170, 170, 176), QColor(64, 64, 72)};
  out.SaveBmp(DrawPrinter(dark), "Printers/KorvaDark.bmp");
  out.SaveBmp(DrawPrinter(light), "Printers/KorvaLight.bmp");
}

}  // namespace art
