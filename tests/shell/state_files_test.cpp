// The files the calculator keeps its state in (the continuous memory, korva.ini, the key
// store) when one of them is there but cannot be read or understood: the start keeps it
// aside under a name of its own, says which file it was and where it now is, and goes on
// from the defaults; the exit then writes a whole new file with a normal mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/config_fixture.h"
#include "config/key_store.h"
#include "core/korva.h"
#include "machine/registers.h"
#include "shell/continuous_memory.h"
#include "shell/startup.h"
#include "support/unprivileged.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class StateFilesTest : public testing::ConfigTest {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
    k.config.DataFolder.clear();
  }

  // A state file, how a good one is made, and whether a calculator has what it holds.
  struct StateFile {
    const char* name;
    fs::path path;
    std::function<void()> write;
    std::function<bool(const Korva&)> restored;
  };
  std::vector<StateFile> Files() {
    const fs::path memory = program / "Korva.Mem";
    const fs::path ini = program / "korva.ini";
    return {
        {"Korva.Mem", memory,
         [memory, this] {
           Korva from{host};
           WriteDataRegister(from, 5, 42.125);
           testing::WriteFile(memory, ContinuousMemoryText(from));
         },
         [](const Korva& c) { return ReadDataRegister(c, 5) == 42.125; }},
        {"korva.ini", ini, [ini] { testing::WriteFile(ini, "[Special]\r\nTempo=250\r\n"); },
         [](const Korva& c) { return c.shell.TempoMs == 250; }},
        {"key store", KeyStorePath(k),
         [this] {
           testing::WriteFile(KeyStorePath(k), "[Software\\Korva\\Emulateur\\Config\\Special]\n\"Tempo\"=\"250\"\n");
         },
         [](const Korva& c) { return c.shell.TempoMs == 250; }},
    };
  }

  // The ways a file goes bad. Each gives the bytes that the kept copy must start with.
  struct Damage {
    const char* name;
    std::function<std::string(const fs::path&)> apply;
  };
  static std::vector<Damage> Damages() {
    return {
        {"over 16 MB",
         [](const fs::path& p) {
           const std::string old = testing::ReadFile(p);
           testing::WriteFile(p, old + std::string(kMaxTextFileBytes, '\n'));
           return old;
         }},
        {"a symbolic link",
         [](const fs::path& p) {
           fs::rename(p, p.string() + ".real");
           fs::create_symlink(p.string() + ".real", p);
           return testing::ReadFile(p.string() + ".real");
         }},
        {"random bytes",
         [](const fs::path& p) {
           std::mt19937 random(44);
           std::string noise(4096, '\0');
           for (std::size_t i = 1; i < noise.size(); ++i) noise[i] = static_cast<char>(random());
           testing::WriteFile(p, noise);
           return noise;
         }},
    };
  }
  static Damage Unreadable() {
    return {"unreadable", [](const fs::path& p) {
              const std::string old = testing::ReadFile(p);
              fs::permissions(p, fs::perms::none);
              return old;
            }};
  }

  // One start and exit on the damaged file, with every check of it.
  void StartOnADamagedFile(const StateFile& file, const Damage& damage) {
    SCOPED_TRACE(std::string(file.name) + ", " + damage.name);
    std::vector<fs::path> earlier;  // the files of the case before, and their copies
    for (const auto& e : fs::directory_iterator(program))
      for (const char* name : {"Korva.Mem", "korva.ini"})
        if (e.path().filename().string().starts_with(name)) earlier.push_back(e.path());
    for (const fs::path& p : earlier) fs::remove(p);
    fs::remove_all(user);
    fs::create_directories(user);
    file.write();
    {
      testing::FakeHost h;
      Korva good{h};
      good.config.env = k.config.env;
      FormLoad(good, {});
      ASSERT_TRUE(file.restored(good));
      ASSERT_TRUE(h.messages.empty()) << h.messages[0];
    }
    file.write();
    const std::string old = damage.apply(file.path);

    testing::FakeHost h;
    Korva started{h};
    started.config.env = k.config.env;
    FormLoad(started, {});
    const std::string copy = file.path.string() + ".corrupt";
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_NE(h.messages[0].find(file.path.string() + " est "), std::string::npos) << h.messages[0];
    EXPECT_NE(h.messages[0].find(copy), std::string::npos) << h.messages[0];
    EXPECT_FALSE(file.restored(started));
    FormUnload(started);

    // The kept copy holds the old bytes; the file is a new one of its own, which its owner
    // can read and write, and the next start reads it without a word.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(testing::ReadFile(copy).substr(0, old.size()), old);
    const fs::file_status now = fs::symlink_status(file.path);
    EXPECT_EQ(now.type(), fs::file_type::regular);
    EXPECT_EQ(now.permissions() & (fs::perms::owner_read | fs::perms::owner_write),
              fs::perms::owner_read | fs::perms::owner_write);
    testing::FakeHost again;
    Korva next{again};
    next.config.env = k.config.env;
    FormLoad(next, {});
    EXPECT_TRUE(again.messages.empty()) << again.messages[0];
  }
};

TEST_F(StateFilesTest, AFileThatCannotBeReadIsKeptAsideAndTold) {
  for (const StateFile& file : Files())
    for (const Damage& damage : Damages()) StartOnADamagedFile(file, damage);
}

// Root reads a file of mode 000: this case runs as a user whom the mode binds.
TEST_F(StateFilesTest, AnUnreadableFileIsKeptAsideAndTold) {
  testing::AsUnprivilegedUser(root, [&] {
    for (const StateFile& file : Files()) StartOnADamagedFile(file, Unreadable());
  });
}

// A second bad file is kept under a name of its own: the first copy stays as it was.
TEST_F(StateFilesTest, AnEarlierCopyIsNeverReplaced) {
  const fs::path memory = program / "Korva.Mem";
  testing::WriteFile(memory, std::string("first\0", 6));
  FormLoad(k, {});
  FormUnload(k);
  testing::WriteFile(memory, std::string("second\0", 7));
  testing::FakeHost h;
  Korva next{h};
  next.config.env = k.config.env;
  FormLoad(next, {});
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_NE(h.messages[0].find(memory.string() + ".corrupt-2"), std::string::npos) << h.messages[0];
  EXPECT_EQ(testing::ReadFile(memory.string() + ".corrupt"), std::string("first\0", 6));
  EXPECT_EQ(testing::ReadFile(memory.string() + ".corrupt-2"), std::string("second\0", 7));
}

// A host that looks at the settings file when a box is shown.
struct WatchingHost : testing::FakeHost {
  std::function<void()> atMessage;
  void ShowMessage(const std::string& text, const std::string& title) override {
    if (atMessage) atMessage();
    FakeHost::ShowMessage(text, title);
  }
};

// The exit saves everything before it says anything, and says what is true by then: the
// continuous memory in the way of a folder, the settings in a key store whose folder is a
// file (both fail for root too).
TEST_F(StateFilesTest, TheExitSavesEverythingBeforeItReports) {
  for (const bool settingsFail : {false, true}) {
    SCOPED_TRACE(settingsFail ? "the settings fail too" : "the settings are saved");
    fs::remove_all(program / "Korva.Mem");
    fs::remove(program / "korva.ini");
    if (!settingsFail) testing::WriteFile(program / "korva.ini", "");
    WatchingHost h;
    Korva c{h};
    c.config.env = k.config.env;
    if (settingsFail) c.config.env.UserConfigFolder = (root / "a file").string();
    testing::WriteFile(root / "a file", "");
    FormLoad(c, {});
    // A key store that cannot be written is said at its first write, already during the start.
    if (!settingsFail) {
      ASSERT_TRUE(h.messages.empty()) << h.messages[0];
    }
    h.messages.clear();
    fs::create_directories(program / "Korva.Mem" / "in the way");
    c.program.PauseMs = 123;
    std::string iniAtMessage;
    h.atMessage = [&] { iniAtMessage = testing::ReadFile(program / "korva.ini"); };
    FormUnload(c);
    ASSERT_EQ(h.messages.size(), 1u);
    const std::string& said = h.messages[0];
    EXPECT_NE(said.find((program / "Korva.Mem").string()), std::string::npos) << said;
    if (settingsFail) {
      EXPECT_NE(said.find(KeyStorePath(c)), std::string::npos) << said;
      EXPECT_EQ(said.find("sont enregistrés"), std::string::npos) << said;
    } else {
      EXPECT_NE(said.find("les réglages sont enregistrés"), std::string::npos) << said;
      EXPECT_NE(iniAtMessage.find("Pause=123"), std::string::npos) << "the settings were not saved before the box";
    }
  }
}

// After a quit signal no box waits: the report goes to the log, and the next start shows it
// once.
TEST_F(StateFilesTest, AQuitSignalNeverWaitsOnABox) {
  testing::WriteFile(program / "korva.ini", "");
  FormLoad(k, {});
  fs::create_directories(program / "Korva.Mem" / "in the way");
  k.program.PauseMs = 123;
  FormUnload(k, ExitCause::QuitSignal);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0];
  ASSERT_EQ(host.logs.size(), 1u);
  EXPECT_NE(host.logs[0].find((program / "Korva.Mem").string()), std::string::npos) << host.logs[0];
  EXPECT_NE(testing::ReadFile(program / "korva.ini").find("Pause=123"), std::string::npos);

  fs::remove_all(program / "Korva.Mem");
  for (const bool first : {true, false}) {
    testing::FakeHost h;
    Korva next{h};
    next.config.env = k.config.env;
    FormLoad(next, {});
    if (!first) {
      EXPECT_TRUE(h.messages.empty()) << h.messages[0];
      continue;
    }
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_NE(h.messages[0].find(host.logs[0]), std::string::npos) << h.messages[0];
    FormUnload(next);
  }
}

}  // namespace
}  // namespace korva
