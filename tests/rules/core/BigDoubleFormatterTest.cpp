/*
 * Checks, mostly by table, how numbers become text: grouped by commas below a billion, with an
 * exponent from there on, or shortened with K and M.
 */
#include <gtest/gtest.h>

#include "rules/core/BigDoubleFormatter.h"

namespace Trovane {
namespace {

using namespace BigDoubleFormatter;

TEST(BigDoubleFormatterTest, TurnsExponentialAtABillion) {
  // The suffix is chosen before rounding, so 999,999 gives 1000.0K and not 1.0M. Likewise a
  // mantissa of 9.9996 rounds to 10.000 and keeps its exponent. A negative value that rounds to
  // zero keeps its sign.
  const struct {
    BigValue Value;
    const char* Plain;
    const char* WithDecimal;
    const char* Short;
  } cases[] = {
      {0, "0", "0.0", "0"},
      {999, "999", "999.0", "999"},
      {1000, "1,000", "1,000.0", "1.0K"},
      {-1234.56, "-1,235", "-1,234.6", "-1.2K"},
      {-0.3, "-0", "-0.3", "-0"},
      {-0.04, "-0", "-0.0", "-0"},
      {-123'456, "-123,456", "-123,456.0", "-123.5K"},
      {999'999, "999,999", "999,999.0", "1000.0K"},
      {2'500'000, "2,500,000", "2,500,000.0", "2.5M"},
      {999'999'999, "999,999,999", "999,999,999.0", "1000.0M"},
      {1'000'000'000, "1.000e9", "1.000e9", "1.0e9"},
      {{9.9996, 12}, "10.000e12", "10.000e12", "10.0e12"},
      {BigValue::Infinity(), "1.000e1000", "1.000e1000", "1.0e1000"},
  };
  for (const auto& [value, plain, withDecimal, brief] : cases) {
    EXPECT_EQ(Format(value), plain);
    EXPECT_EQ(FormatWithDecimal(value), withDecimal);
    EXPECT_EQ(FormatK(value, false), brief);
  }
  EXPECT_EQ(FormatK(999, true), "999.0");
}

TEST(BigDoubleFormatterTest, LeavesTextWithNothingToGroupAlone) {
  // Neither a sign nor the digits after the point may draw a comma.
  for (const char* text : {"", "-", "-100", "0.12345"}) EXPECT_EQ(AddCommasToNum(text), text);
}

}  // namespace
}  // namespace Trovane
