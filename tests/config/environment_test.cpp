// The environment stand-in read from the process.
#include "config/environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace korva::testing {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  // A null value unsets the variable. Only the first call for a name saves the old value, so a
  // test can set the same name twice and still get back what was there before it.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // The text is copied because a later setenv or unsetenv may invalidate the pointer from
      // getenv. An empty optional records that the variable was not set, which the destructor
      // restores by unsetting it.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(EnvironmentTest, FoldersComeFromTheXdgVariablesElseFromHome) {
  ScopedEnv env;
  env.Set("HOME", "/home/ann");
  env.Set("XDG_CONFIG_HOME", "/cfg/");
  env.Set("XDG_DATA_HOME", "/share");
  env.Set("TMPDIR", "/scratch");
  env.Set("XDG_RUNTIME_DIR", "/run/user/1000");
  env.Set("XDG_DOCUMENTS_DIR", nullptr);
  // The variables must be set before this call. The slash at the end is dropped from the program
  // folder given here and from "/cfg/" alike.
  ConfigEnvironment e = EnvironmentFromProcess("/opt/korva/");
  EXPECT_EQ(e.ProgramFolder, "/opt/korva");
  EXPECT_EQ(e.UserConfigFolder, "/cfg");
  EXPECT_EQ(e.UserDataFolder, "/share/Korva");
  EXPECT_EQ(e.FontsFolder, "/share/fonts");
  EXPECT_EQ(e.SystemTempFolder, "/scratch");
  EXPECT_EQ(e.RuntimeFolder, "/run/user/1000");
  // With no documents variable, the home folder itself is expected, not a subfolder of it.
  EXPECT_EQ(e.DocumentsFolder, "/home/ann");

  // Unset or relative XDG folders do not count.
  env.Set("XDG_CONFIG_HOME", "relative");
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("TMPDIR", nullptr);
  env.Set("XDG_RUNTIME_DIR", nullptr);
  e = EnvironmentFromProcess("/opt/korva");
  EXPECT_EQ(e.UserConfigFolder, "/home/ann/.config");
  EXPECT_EQ(e.UserDataFolder, "/home/ann/.local/share/Korva");
  EXPECT_EQ(e.SystemTempFolder, "/tmp");
  // The runtime folder has no fallback: unset, it stays empty, while the temporary folder becomes
  // /tmp.
  EXPECT_EQ(e.RuntimeFolder, "");
}

TEST(EnvironmentTest, DecimalSeparatorIsAPointWhenTheLocaleGivesNoOther) {
  ScopedEnv env;
  // LC_ALL overrides LC_NUMERIC and LANG, so the locale of the machine running the test does not
  // matter.
  env.Set("LC_ALL", "C");
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  env.Set("LC_ALL", "no_such_locale.UTF-8");
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

}  // namespace
}  // namespace korva::testing
