// A full settings load reads about ninety keys, each through ReadConfigValue, which finds
// the store anew and reads the ini file every time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

namespace fs = std::filesystem;

// Times ninety settings reads against a temporary data folder, once with a korva.ini in it and
// once after the settings went in through WriteConfigRegistryValue. Both benchmarks build a desk,
// fill it before the timed loop and hand it to LoadNinetyKeys, so the setup stays out of the
// figures.
class Desk {
 public:
  Desk() {
    std::string templ = (fs::temp_directory_path() / "korva-config-bench-XXXXXX").string();
    root_ = ::mkdtemp(templ.data());
    fs::create_directories(root_ / "config");
    k.config.DataFolder = root_.string();
    k.config.env.UserConfigFolder = (root_ / "config").string();
  }
  ~Desk() {
    std::error_code ec;
    // The error_code form does not throw on a failed removal; an exception leaving a destructor
    // would end the program.
    fs::remove_all(root_, ec);
  }
  // A korva.ini as a long-used installation has it: every key of the catalogue, a few
  // comments and blank lines.
  void WriteRealisticIni() {
    std::ofstream out(root_ / "korva.ini", std::ios::binary);
    std::string section;
    for (const korva::SettingKey& key : korva::SettingKeys()) {
      // A heading is written when the section differs from the previous key's, so keys of one
      // section share a heading only if they are adjacent in the catalogue.
      if (section != key.section) {
        section = key.section;
        out << "\r\n; " << section << "\r\n[" << section << "]\r\n";
      }
      out << key.key << "=" << (key.defaultValue[0] ? key.defaultValue : "x") << "\r\n";
    }
  }
  void WriteKeyStore() {
    for (const korva::SettingKey& key : korva::SettingKeys())
      korva::WriteConfigRegistryValue(k, key.section, key.key, key.defaultValue);
  }

  korva::testing::FakeHost host;
  korva::Korva k{host};

 private:
  fs::path root_;
};

void LoadNinetyKeys(benchmark::State& state, Desk& desk) {
  const auto keys = korva::SettingKeys();
  for (auto _ : state) {
    const std::string store = korva::GetConfigStore(desk.k);
    for (std::size_t i = 0; i < 90; ++i) {
      // The remainder wraps round a catalogue shorter than ninety: with 60 keys, i = 60 reads key
      // 0 again. The catalogue must not be empty.
      const korva::SettingKey& key = keys[i % keys.size()];
      benchmark::DoNotOptimize(korva::ReadConfigValue(desk.k, store, key.section, key.key));
    }
  }
  state.SetItemsProcessed(state.iterations() * 90);
}

void BM_LoadSettingsFromIni(benchmark::State& state) {
  Desk desk;
  desk.WriteRealisticIni();
  LoadNinetyKeys(state, desk);
}
BENCHMARK(BM_LoadSettingsFromIni)->Unit(benchmark::kMillisecond);

void BM_LoadSettingsFromKeyStore(benchmark::State& state) {
  Desk desk;
  desk.WriteKeyStore();
  LoadNinetyKeys(state, desk);
}
BENCHMARK(BM_LoadSettingsFromKeyStore)->Unit(benchmark::kMillisecond);

}  // namespace
