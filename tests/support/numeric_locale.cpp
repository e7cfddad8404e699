// Every test program can run under a numeric locale of the user's kind: a Qt application
// takes the C library's numeric locale from the desktop, so a comma locale (fr_FR, de_DE)
// must change nothing the core reads or writes. KORVA_TEST_NUMERIC_LOCALE names the locale;
// unset, the tests run in the "C" locale as usual.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

class NumericLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* name = std::getenv("KORVA_TEST_NUMERIC_LOCALE");
    if (name == nullptr || *name == '\0') return;
    // A locale that is not there would quietly test the "C" locale again.
    ASSERT_NE(std::setlocale(LC_NUMERIC, name), nullptr)
        << "numeric locale " << name << " is missing (Debian package locales-all)";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << name << " is not a comma locale";
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

const ::testing::Environment* const kNumericLocale = ::testing::AddGlobalTestEnvironment(new NumericLocale);

}  // namespace
