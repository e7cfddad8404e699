// The whole program's start: from the spawn of the process to its first frame on the screen
// (when Qt has drawn the main window "Korva" and flushed it, as its painting log tells), in a
// throw-away desktop. On the display of this session when there is one (the measure a user
// sees: the window system's own start counts), else offscreen. A first start unpacks the
// archive into a new desktop; a later start finds it unpacked and the settings written. For
// comparison, a bare Qt widgets window (this program itself, with --bare-window) timed the
// same way.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The painting log line of the first frame of a top-level window named `name` reaching the
// screen: its first flush, after every widget in it has been drawn.
bool IsFirstFrameLine(const std::string& line, const std::string& name) {
  return line.find("Flushing QRegion") != std::string::npos && line.find("name=\"" + name + "\"") != std::string::npos;
}

// The display the programs measured show on: this session's, else none (offscreen).
std::vector<std::string> DisplayEnvironment() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return {"QT_QPA_PLATFORM=offscreen"};
  std::vector<std::string> out{std::string("DISPLAY=") + display};
  if (const char* auth = std::getenv("XAUTHORITY")) out.push_back(std::string("XAUTHORITY=") + auth);
  return out;
}

// The build folder: the parent of this program's bench/ folder.
fs::path BuildFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

// A program folder holding the program and what lies beside it in the build folder, and the
// user's folders, all under one temporary folder.
class Desktop {
 public:
  Desktop() : root_("korva-process-bench") {
    const fs::path build = BuildFolder();
    fs::create_directories(program());
    for (const char* d : {"home", "tmp", "run"}) fs::create_directories(root_.path() / d);
    fs::permissions(root_.path() / "run", fs::perms::owner_all, fs::perm_options::replace);
    for (const char* file : {"korva", "korva.img", "pgm.zip", "music.zip", "libkorva_sound.so"}) Place(build / file, program() / file);
    for (const auto& entry : fs::directory_iterator(build))
      if (entry.path().extension() == ".wav") Place(entry.path(), program() / entry.path().filename());
  }
  fs::path program() const { return root_.path() / "program"; }
  std::vector<std::string> Environment() const {
    const std::string r = root_.path().string();
    std::vector<std::string> out{"PATH=/usr/bin:/bin", "HOME=" + r + "/home", "TMPDIR=" + r + "/tmp",
                                 "XDG_RUNTIME_DIR=" + r + "/run", "QT_LOGGING_RULES=qt.widgets.painting=true"};
    for (std::string& e : DisplayEnvironment()) out.push_back(std::move(e));
    return out;
  }
  bool ok() const { return fs::exists(program() / "korva") && fs::exists(program() / "korva.img"); }

 private:
  // A link where the folders allow it (the program is large), else a copy.
  static void Place(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, ec);
  }
  korva::testing::TempFolder root_;
};

// Spawns the program, waits for its first frame, then ends it (a TERM signal: the program's
// normal exit) and waits for it. Milliseconds from the spawn to the first frame; negative
// when none came within ten seconds.
double SpawnToFirstFrameMs(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment, const std::string& windowName) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    return -1;
  }
  double ms = -1;
  std::string pending;
  char buf[65536];
  while (ms < 0) {
    pollfd p{pipeFds[0], POLLIN, 0};
    const auto waited = std::chrono::steady_clock::now() - start;
    const int left = 10000 - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
    if (left <= 0 || ::poll(&p, 1, left) <= 0) break;
    const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
      if (IsFirstFrameLine(pending.substr(0, eol), windowName)) {
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
  }
  ::kill(pid, SIGTERM);
  // The rest of the log is read away so that the program never blocks on a full pipe.
  while (::read(pipeFds[0], buf, sizeof buf) > 0) {
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return ms;
}

double KorvaStart(const Desktop& desk) {
  return SpawnToFirstFrameMs((desk.program() / "korva").string(), {}, desk.Environment(), "Korva");
}

void BM_ProcessFirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desktop>();
    if (!desk->ok()) {
      state.SkipWithError("korva not found beside bench/");
      return;
    }
    state.ResumeTiming();
    const double ms = KorvaStart(*desk);
    if (ms < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(ms / 1000);
    state.PauseTiming();
    desk.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProcessFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_ProcessLaterStart(benchmark::State& state) {
  Desktop desk;
  if (!desk.ok() || KorvaStart(desk) < 0) {
    state.SkipWithError("korva did not start");
    return;
  }
  for (auto _ : state) {
    const double ms = KorvaStart(desk);
    if (ms < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
BENCHMARK(BM_ProcessLaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same measure of a bare Qt widgets window: the floor that Qt itself sets.
void BM_ProcessBareQtWindow(benchmark::State& state) {
  Desktop desk;
  std::error_code ec;
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  for (auto _ : state) {
    const double ms = SpawnToFirstFrameMs(self, {"--bare-window"}, desk.Environment(), "Bare");
    if (ms < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
BENCHMARK(BM_ProcessBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) {
    // Ended by the TERM signal of the measure.
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Bare"));
    window.resize(892, 600);
    window.show();
    return QApplication::exec();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
