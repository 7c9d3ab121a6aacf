// LoadDecimalMark against real locales: the locale directory made for the tests holds it_IT
// (comma) and ps_AF (a two-byte separator). The environment variables are set per row before
// loading, as the process would have found them.
#include <gtest/gtest.h>

#include <ostream>

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "numeric/text/number_text.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct LocaleRow {
  const char* name;
  const char* lcAll;  // nullptr: unset
  const char* lcNumeric;
  const char* lang;
  char mark;
};

void SetOrUnset(const char* variable, const char* value) {
  if (value)
    setenv(variable, value, 1);
  else
    unsetenv(variable);
}

class LoadFromLocale : public testing::TestWithParam<LocaleRow> {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("LOCPATH", ZEROCORDA_TEST_LOCALE_DIR, 1), 0);
    SetOrUnset("LC_ALL", GetParam().lcAll);
    SetOrUnset("LC_NUMERIC", GetParam().lcNumeric);
    SetOrUnset("LANG", GetParam().lang);
  }
};

TEST_P(LoadFromLocale, TakesTheLocalesSeparatorAndLeavesTheGlobalLocale) {
  const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);
  SetDecimalMark('#');
  LoadDecimalMark();
  EXPECT_EQ(DecimalMark(), GetParam().mark);
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  SetDecimalMark('.');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadFromLocale,
    testing::Values(LocaleRow{"ItalianThroughLcAll", "it_IT.UTF-8", nullptr, nullptr, ','},
                    LocaleRow{"ItalianThroughLcNumeric", nullptr, "it_IT.UTF-8", "C.UTF-8", ','},
                    LocaleRow{"ItalianThroughLang", nullptr, nullptr, "it_IT.UTF-8", ','},
                    LocaleRow{"LcAllOverridesLcNumeric", "C.UTF-8", "it_IT.UTF-8", nullptr, '.'},
                    LocaleRow{"LcNumericOverridesLang", nullptr, "C.UTF-8", "it_IT.UTF-8", '.'},
                    LocaleRow{"CUtf8", "C.UTF-8", nullptr, nullptr, '.'},
                    LocaleRow{"NothingSetIsC", nullptr, nullptr, nullptr, '.'},
                    LocaleRow{"TwoByteSeparatorGivesPoint", "ps_AF.UTF-8", nullptr, nullptr, '.'},
                    LocaleRow{"UnknownLocaleGivesPoint", "xx_XX.UTF-8", nullptr, nullptr, '.'}),
    testing_support::RowName());

// Guards the rows above: without the generated locales the comma rows could not fail honestly.
TEST(TestLocales, AreInstalled) {
  ASSERT_EQ(setenv("LOCPATH", ZEROCORDA_TEST_LOCALE_DIR, 1), 0);
  for (const char* name : {"it_IT.UTF-8", "ps_AF.UTF-8"}) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    EXPECT_NE(locale, static_cast<locale_t>(0)) << name;
    if (locale) freelocale(locale);
  }
}

}  // namespace
}  // namespace zerocorda
