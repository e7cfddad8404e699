// A calculator with a face to dress: throw-away program, data, temp and resource folders,
// a small korva.img of our own built-in pictures, and helpers to write skin files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/paths.h"
#include "core/korva.h"
#include "skins/picture_file.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva::testing {

namespace fs = std::filesystem;

inline void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 24-bit Windows bitmap of one colour (0x00BBGGRR), with its density in dots per metre.
inline std::string Bmp(int width, int height, std::uint32_t colour = 0x202020, int dotsPerMeter = 3780) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      row.push_back(static_cast<char>((colour >> 16) & 0xFF));  // blue
      row.push_back(static_cast<char>((colour >> 8) & 0xFF));   // green
      row.push_back(static_cast<char>(colour & 0xFF));          // red
    }
    row.resize(static_cast<std::size_t>(rowBytes), '\0');
    pixels += row;
  }
  std::string s = "BM";
  PutLe(s, static_cast<std::uint32_t>(54 + pixels.size()), 4);
  PutLe(s, 0, 4);
  PutLe(s, 54, 4);
  PutLe(s, 40, 4);
  PutLe(s, static_cast<std::uint32_t>(width), 4);
  PutLe(s, static_cast<std::uint32_t>(height), 4);
  PutLe(s, 1, 2);
  PutLe(s, 24, 2);
  PutLe(s, 0, 4);
  PutLe(s, static_cast<std::uint32_t>(pixels.size()), 4);
  PutLe(s, static_cast<std::uint32_t>(dotsPerMeter), 4);
  PutLe(s, static_cast<std::uint32_t>(dotsPerMeter), 4);
  PutLe(s, 0, 4);
  PutLe(s, 0, 4);
  return s + pixels;
}

// A one-image icon whose image data is a bitmap without its file header.
inline std::string Ico(int side) {
  const std::string image = Bmp(side, side).substr(14);
  std::string s;
  PutLe(s, 0, 2);
  PutLe(s, 1, 2);
  PutLe(s, 1, 2);
  s.push_back(static_cast<char>(side));
  s.push_back(static_cast<char>(side));
  s.push_back(0);
  s.push_back(0);
  PutLe(s, 1, 2);
  PutLe(s, 24, 2);
  PutLe(s, static_cast<std::uint32_t>(image.size()), 4);
  PutLe(s, 22, 4);
  return s + image;
}

// The built-in pictures, each of its own size so that tests can tell which one is shown.
// A bitmap marked as the program's own art, as the artwork tool marks what it draws.
inline std::string OwnArt(std::string bmp) {
  bmp.replace(6, 4, std::string{kOwnArtMark[0], kOwnArtMark[1], static_cast<char>(kOwnArtScale), '\0'});
  return bmp;
}

inline std::vector<std::pair<std::string, std::string>> BuiltInMembers() {
  std::vector<std::pair<std::string, std::string>> m = {
      {"ti581.bmp", OwnArt(Bmp(20, 30))},    {"ti582.bmp", OwnArt(Bmp(21, 31))},
      {"ti583.bmp", OwnArt(Bmp(40, 12))},    {"ti584.bmp", OwnArt(Bmp(8, 9))},
      {"ti58rpn1.bmp", OwnArt(Bmp(22, 32))}, {"ti58rpn2.bmp", OwnArt(Bmp(23, 33))},
      {"ti58rpn3.bmp", OwnArt(Bmp(41, 13))}, {"ti58rpn4.bmp", OwnArt(Bmp(8, 9))},
      {"tilogo.ico", Ico(16)},
  };
  for (const char* prefix : {"R", "V", "G"}) {
    const std::string p = prefix;
    for (int d = 0; d <= 9; ++d) m.emplace_back(p + "D" + std::to_string(d) + ".BMP", OwnArt(Bmp(4, 8)));
    for (int n = 0; n <= 77; ++n) m.emplace_back(p + std::to_string(n) + ".BMP", OwnArt(Bmp(4, 8)));
    m.emplace_back(p + "POINT.BMP", OwnArt(Bmp(2, 2)));
    m.emplace_back(p + "EXEC.BMP", OwnArt(Bmp(3, 6)));
  }
  return m;
}

class SkinsTest : public ::testing::Test {
 protected:
  SkinsTest() {
    std::string templ = (fs::temp_directory_path() / "korva-skins-test-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    program = root / "program";
    data = root / "data";
    temp = data / "TempDir";
    skins = data / "Skins";
    fonts = data / "Fonts";
    for (const auto& d : {program, data, temp, skins, fonts}) fs::create_directories(d);
    MakeZip(program / "korva.img", BuiltInMembers());

    ConfigEnvironment& env = k.config.env;
    env.ProgramFolder = program.string();
    env.UserConfigFolder = (root / "config").string();
    env.UserDataFolder = (root / "userdata").string();
    env.SystemTempFolder = (root / "tmp").string();
    k.config.DataFolder = data.string();
    k.config.TempDirMode = TempFolderMode::Local;
    k.config.TempFolder = temp.string();
    k.config.ResourceFolders[kSkins] = skins.string();
    k.config.ResourceFolders[kFonts] = fonts.string();
  }
  ~SkinsTest() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // The pictures of a named skin: 1, 2 and one cover 3 (or the five variants), each with a
  // size of its own.
  void MakeSkin(const std::string& name, bool plainCover = true) {
    WriteFile(skins / (name + "1.bmp"), Bmp(10, 11));
    WriteFile(skins / (name + "2.bmp"), Bmp(12, 13));
    if (plainCover) {
      WriteFile(skins / (name + "3.bmp"), Bmp(30, 10));
    } else {
      for (const char* s : {"a", "b", "c", "d", "e"}) WriteFile(skins / (name + "3" + s + ".bmp"), Bmp(30, 10));
    }
  }
  void WriteIni(const std::string& name, const std::string& text) { WriteFile(skins / (name + ".ini"), text); }

  fs::path root, program, data, temp, skins, fonts;
  FakeHost host;
  Korva k{host};
};

}  // namespace korva::testing
