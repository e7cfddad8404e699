// Opening and saving a full 1000-step program in the largest text format (.lst, one line a
// step with its comment) and the tokens-only .t59, which must each take well under a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "files/program_formats.h"
#include "instructions/step_space.h"
#include "support/fake_host.h"

namespace {

namespace fs = std::filesystem;
using korva::Korva;

// 1000 steps of the usual mix: labels, register operands, addresses, counters, flag tests,
// a text step and plain keys, with a comment now and then.
korva::ProgramImage FullProgram() {
  // The 32 codes go 31 times into 1000 steps, and the last repeat is cut after eight of them, in
  // the middle of an address.
  const std::vector<std::string> pattern = {"76", "11", "42", "05", "43", "12", "61", "01", "23", "97",
                                            "05", "00", "12", "44", "03", "85", "05", "95", "87", "03",
                                            "11", "72", "12", "67", "16", "AB", "32", "95", "71", "1H",
                                            "99", "92"};
  korva::ProgramImage image;
  for (std::size_t i = 0; i < static_cast<std::size_t>(korva::kUserSteps); ++i) {
    const std::string& c = pattern[i % pattern.size()];
    // Text goes only with the AB steps, 31 of them in 1000 (25, 57, up to 985). Every fiftieth
    // step has a comment, twenty in all.
    image.steps.push_back({c, c == "AB" ? "~AB" : "", i % 50 == 0 ? "a comment on this step" : ""});
  }
  return image;
}

struct Desk {
  Desk() {
    // mkdtemp replaces the X's in place, so it needs a string of its own that it may write to.
    std::string templ = (fs::temp_directory_path() / "korva-files-bench-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    fs::create_directories(root / "config");
    k.config.env.ProgramFolder = root.string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = root.string();
    k.program.ShowComments = true;
  }
  ~Desk() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  // The host comes before the calculator built on it: members are made in this order and destroyed
  // in reverse, so the host outlives k.
  korva::testing::FakeHost host;
  Korva k{host};
};

void Write(benchmark::State& state, const char* name) {
  Desk desk;
  // Built once, outside the loop, so the figure is for writing alone. Every pass writes to the
  // same path.
  const korva::ProgramImage image = FullProgram();
  const std::string path = (desk.root / name).string();
  // The name alone picks the format, so one function serves both the .lst and the .t59 benchmark.
  const korva::ProgramFileType type = korva::ProgramFileTypeOf(name);
  for (auto _ : state) benchmark::DoNotOptimize(korva::WriteTextProgramFile(desk.k, path, type, image));
  state.SetItemsProcessed(state.iterations() * korva::kUserSteps);
}

void Read(benchmark::State& state, const char* name) {
  Desk desk;
  const std::string path = (desk.root / name).string();
  const korva::ProgramFileType type = korva::ProgramFileTypeOf(name);
  // The file must exist before the timed loop, and it is written as the same type that is read
  // back. This one write is not timed.
  korva::WriteTextProgramFile(desk.k, path, type, FullProgram());
  for (auto _ : state) benchmark::DoNotOptimize(korva::ReadTextProgramFile(desk.k, path, type));
  // Counting steps as items gives steps per second: a pass of 2 ms over 1000 steps shows as
  // 500,000.
  state.SetItemsProcessed(state.iterations() * korva::kUserSteps);
}

// BENCHMARK registers a function that takes only the state, so these wrappers supply the file
// name.
void BM_WriteFullListing(benchmark::State& state) { Write(state, "full.lst"); }
void BM_ReadFullListing(benchmark::State& state) { Read(state, "full.lst"); }
void BM_WriteFullT59(benchmark::State& state) { Write(state, "full.t59"); }
void BM_ReadFullT59(benchmark::State& state) { Read(state, "full.t59"); }
BENCHMARK(BM_WriteFullListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteFullT59)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullT59)->Unit(benchmark::kMicrosecond);

}  // namespace
