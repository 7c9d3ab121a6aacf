// Windows: the decimal mark of a locale, and LoadDecimalMark taking the system locale's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "numeric/text/number_text.h"
#include "numeric/text/windows_locale_mark.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct WindowsLocaleRow {
  const char* name;
  unsigned long lcid;
  char mark;
};

class WindowsLocale : public testing::TestWithParam<WindowsLocaleRow> {};

TEST_P(WindowsLocale, GivesItsDecimalMark) {
  EXPECT_EQ(MarkOfWindowsLocale(GetParam().lcid), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowsLocale,
                         testing::Values(WindowsLocaleRow{"ItalianComma", 0x0410, ','},
                                         WindowsLocaleRow{"EnglishUnitedStatesPoint", 0x0409, '.'},
                                         WindowsLocaleRow{"GermanGermanyComma", 0x0407, ','},
                                         WindowsLocaleRow{"NoSuchLocaleGivesPoint", 0x7F7F, '.'}),
                         testing_support::RowName());

// Run once for each system locale that the test run sets up, with the mark that locale has.
TEST(SystemLocale, GivesTheMark) {
  const char* expected = std::getenv("ZEROCORDA_SYSTEM_LOCALE_MARK");
  ASSERT_NE(expected, nullptr) << "run by ctest, which sets the system locale and its mark";
  SetDecimalMark('?');
  LoadDecimalMark();
  EXPECT_EQ(DecimalMark(), expected[0]);
  SetDecimalMark('.');
}

}  // namespace
}  // namespace zerocorda
