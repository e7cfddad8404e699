// Makes the six event sounds as short synthetic wave files (16-bit mono PCM): a key click,
// the printer's burr, scissors, a card slide, the TRACE switch and the STOP button; and
// the notes that the sound OP plays.
//
//   korva_sounds <folder>           the event sounds
//   korva_sounds --notes <folder>   the notes, named as a program spells them in printer
//                                   codes: a letter and an octave digit (c1 .. b1, a1 the
//                                   440 Hz A), a sharp with an "s" between (cs1, fs2),
//                                   octaves 0 to 3
//
// Each file is written whole (a temporary file beside it, then renamed). The noise comes
// from a fixed seed, so every build makes the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

// A small fixed-seed generator: white noise in [-1, 1).
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }

 private:
  std::uint64_t state_ = 0x4B6F727661ULL;
};

using Samples = std::vector<double>;

// `seconds` of sound, sample by sample from the time in seconds.
Samples Make(double seconds, const std::function<double(double)>& at) {
  Samples s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = at(static_cast<double>(i) / kRate);
  return s;
}

double Decay(double t, double timeConstant) { return std::exp(-t / timeConstant); }

// Rises over `attack`, falls over the rest of `length`.
double Swell(double t, double attack, double length) {
  if (t < attack) return t / attack;
  return t >= length ? 0.0 : (length - t) / (length - attack);
}

Samples KeyClick() {
  Noise n;
  return Make(0.03, [&](double t) {
    return 0.7 * Decay(t, 0.002) * n.Next() + 0.5 * Decay(t, 0.006) * std::sin(kTau * 2400 * t);
  });
}

Samples PrinterBurr() {
  Noise n;
  return Make(0.16, [&](double t) {
    const double buzz = std::sin(kTau * 110 * t) > 0 ? 1.0 : -1.0;
    const double rattle = 0.5 + 0.5 * std::sin(kTau * 35 * t);
    return Swell(t, 0.01, 0.16) * (0.25 * buzz + 0.3 * rattle * n.Next());
  });
}

Samples Scissors() {
  Noise n;
  double last = 0;
  return Make(0.22, [&](double t) {
    // Two snips; the difference of successive noise samples makes them hiss high.
    const double snip = t < 0.1 ? Decay(t, 0.015) : Decay(t - 0.1, 0.02);
    const double v = n.Next();
    const double high = v - last;
    last = v;
    return 0.45 * snip * high;
  });
}

Samples Slide() {
  Noise n;
  double low = 0;
  return Make(0.32, [&](double t) {
    low += 0.08 * (n.Next() - low);  // a soft rub: low-passed noise
    return 2.5 * Swell(t, 0.12, 0.32) * low;
  });
}

Samples Button() {
  Noise n;
  return Make(0.05, [&](double t) {
    return 0.6 * Decay(t, 0.01) * std::sin(kTau * 320 * t) + 0.3 * Decay(t, 0.0015) * n.Next();
  });
}

Samples Stop() {
  double phase = 0;
  return Make(0.14, [&](double t) {
    phase += kTau * (900 - 3000 * t) / kRate;  // a falling tone
    return 0.5 * Swell(t, 0.005, 0.14) * std::sin(phase);
  });
}

// A plucked note: a quick rise, then harmonics that die away, the higher ones sooner.
Samples Note(double frequency) {
  return Make(0.6, [frequency](double t) {
    const double rise = t < 0.005 ? t / 0.005 : 1.0;
    double v = 0;
    for (int h = 1; h <= 4; ++h) v += std::sin(kTau * frequency * h * t) * Decay(t, 0.35 / h) / (h * h);
    return 0.45 * rise * v;
  });
}

void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::string Wave(const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (double v : samples) {
    const double clipped = v < -1.0 ? -1.0 : v > 1.0 ? 1.0 : v;
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
  }
  return out;
}

bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

// The chromatic notes of octaves 0 to 3, semitone 9 of octave 1 the 440 Hz A.
int WriteNotes(const std::filesystem::path& folder) {
  const char* const names[12] = {"c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b"};
  for (int octave = 0; octave <= 3; ++octave) {
    for (int semitone = 0; semitone < 12; ++semitone) {
      const int fromA = (octave - 1) * 12 + semitone - 9;
      const double frequency = 440.0 * std::pow(2.0, fromA / 12.0);
      const std::filesystem::path file = folder / (std::string(names[semitone]) + std::to_string(octave) + ".wav");
      if (!WriteWhole(file, Wave(Note(frequency)))) {
        std::fprintf(stderr, "korva_sounds: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  const bool notes = argc == 3 && std::string(argv[1]) == "--notes";
  if (argc != 2 && !notes) {
    std::fprintf(stderr, "usage: korva_sounds [--notes] <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[argc - 1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (notes) return WriteNotes(folder);
  const struct {
    const char* name;
    Samples (*make)();
  } sounds[] = {{"key.wav", KeyClick}, {"printer.wav", PrinterBurr}, {"cut.wav", Scissors},
                {"slide.wav", Slide},  {"button.wav", Button},       {"stop.wav", Stop}};
  for (const auto& s : sounds) {
    if (!WriteWhole(folder / s.name, Wave(s.make()))) {
      std::fprintf(stderr, "korva_sounds: cannot write %s\n", (folder / s.name).c_str());
      return 1;
    }
  }
  return 0;
}
