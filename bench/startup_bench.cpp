// The whole start of the core (FormLoad) on a fake host, in a throw-away desktop with the
// real resource archive beside the program: a first start, which unpacks the archive, and
// a later start, which finds it unpacked and the settings written.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/korva.h"
#include "shell/startup.h"
#include "support/fake_host.h"

namespace {

namespace fs = std::filesystem;

// korva.img of the build: $KORVA_PROGRAM_DIR, else the build folder above bench/.
fs::path ResourceArchive() {
  if (const char* dir = std::getenv("KORVA_PROGRAM_DIR")) return fs::path(dir) / "korva.img";
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "korva.img";
}

class Desk {
 public:
  Desk() {
    std::string templ = (fs::temp_directory_path() / "korva-start-bench-XXXXXX").string();
    root_ = ::mkdtemp(templ.data());
    for (const char* d : {"program", "config", "tmp", "run"}) fs::create_directories(root_ / d);
    fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::error_code ec;
    fs::copy_file(ResourceArchive(), root_ / "program" / "korva.img", ec);
    ok_ = !ec;
  }
  ~Desk() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool ok() const { return ok_; }

  // One start of a new calculator; its exit writes the settings (and the memory).
  void Start(bool exit) {
    korva::testing::FakeHost host;
    auto k = std::make_unique<korva::Korva>(host);
    korva::ConfigEnvironment& env = k->config.env;
    env.ProgramFolder = (root_ / "program").string();
    env.UserConfigFolder = (root_ / "config").string();
    env.UserDataFolder = (root_ / "userdata").string();
    env.SystemTempFolder = (root_ / "tmp").string();
    env.RuntimeFolder = (root_ / "run").string();
    env.FontsFolder = env.DocumentsFolder = root_.string();
    korva::FormLoad(*k, {});
    benchmark::DoNotOptimize(k->shell.WindowTitle);
    if (exit) korva::FormUnload(*k);
  }

 private:
  fs::path root_;
  bool ok_ = false;
};

void BM_FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desk>();
    if (!desk->ok()) {
      state.SkipWithError("korva.img not found (set KORVA_PROGRAM_DIR)");
      return;
    }
    state.ResumeTiming();
    desk->Start(false);
    state.PauseTiming();
    desk.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_LaterStart(benchmark::State& state) {
  Desk desk;
  if (!desk.ok()) {
    state.SkipWithError("korva.img not found (set KORVA_PROGRAM_DIR)");
    return;
  }
  desk.Start(true);
  for (auto _ : state) desk.Start(false);
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond);

}  // namespace
