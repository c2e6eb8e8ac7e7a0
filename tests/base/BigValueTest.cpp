/*
 * Pins down the arithmetic, ordering, rounding, text and archiving of a decimal number whose
 * mantissa and exponent are kept apart, so that it can outgrow a double. Most checks compare
 * exactly, because whole numbers of everyday size must not drift; the square root of a huge value
 * is the one that gets a tolerance. Infinity is a threshold at exponent 1000 and not a special
 * state, so values beyond it keep their digits and can still be compared.
 */
#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "base/BigValue.h"

namespace Trovane {
namespace {

TEST(BigValue, KeepsEverydayWholeNumbersExact) {
  BigValue score;
  for (int i = 0; i < 500; ++i) score += 1;
  EXPECT_EQ(score, BigValue(5, 2));
  EXPECT_EQ(BigValue(1.4, 4), 14000);
  // The product has twelve digits, so adding 1 and taking the product away again shows whether the
  // last digit was held.
  EXPECT_EQ(BigValue(123456789) * 1000 + 1 - 123456789000LL, 1);
  for (int percent = 1; percent <= 1000; ++percent) {
    for (const int hundreds : {1, 3, 7, 11, 1900}) {
      // Hundredths such as 0.07 have no exact binary form, yet 7 / 100 * 700 must come out as
      // exactly 49.
      ASSERT_EQ(BigValue(percent) / 100 * (hundreds * 100), percent * hundreds);
    }
  }
}

TEST(BigValue, HasANormalisedMantissaAtEveryMagnitude) {
  struct Case {
    BigValue Value;
    double Mantissa;
    std::int64_t Exponent;
  };
  // Pairs are brought into form as well: 250e998 becomes 2.5e1000, 0.5e-400 becomes 5e-401, and a
  // zero drops its exponent.
  for (const auto& [value, mantissa, exponent] :
       {Case{0, 0, 0}, Case{999, 9.99, 2}, Case{1000, 1, 3}, Case{-0.025, -2.5, -2}, Case{1e100, 1, 100},
        Case{2e300, 2, 300}, Case{{250, 998}, 2.5, 1000}, Case{{0.5, -400}, 5, -401}, Case{{0, 500}, 0, 0}}) {
    EXPECT_EQ(value.Mantissa(), mantissa) << value;
    EXPECT_EQ(value.Exponent(), exponent) << value;
  }
  EXPECT_TRUE(BigValue(-1, 1000).IsInfinite());
  EXPECT_FALSE(BigValue(9.99, 999).IsInfinite());
}

TEST(BigValue, CalculatesBeyondTheRangeOfADouble) {
  EXPECT_EQ(BigValue(2) * 1e300, 2e300);
  EXPECT_EQ(BigValue(2, 400) * BigValue(6, 500), BigValue(1.2, 901));
  EXPECT_EQ(BigValue(5, 400) / BigValue(1, 398), 500);
  EXPECT_EQ(BigValue(5, 400) + BigValue(5, 399), BigValue(5.5, 400));
  // The 1 lies 400 digits below the mantissa and vanishes without disturbing it.
  EXPECT_EQ(BigValue(5, 400) + 1, BigValue(5, 400));
  EXPECT_EQ(BigValue(5, 400) - BigValue(5, 400), 0);
  EXPECT_EQ(BigValue(5, -400) + 0, BigValue(5, -400));
  EXPECT_EQ(BigValue(5, 400) * 0, 0);
  EXPECT_EQ(BigValue(1, 100) - BigValue(5, 99), BigValue(5, 99));

  BigValue runaway(2, 1000);
  // A squaring doubles the exponent, so a hundred of them would pass the range of 64 bits. The
  // exponent must not wrap round to a small or negative one.
  for (int i = 0; i < 100; ++i) runaway *= runaway;
  EXPECT_GT(runaway, BigValue::Infinity());
}

TEST(BigValue, OrdersValuesOfEverySignAndSize) {
  const std::array<BigValue, 11> rising{
      {{-2, 500}, {-1, 500}, {-9, 200}, -5, {-1, -200}, 0, {9, -200}, 0.5, 9e99, {1, 100}, BigValue::Infinity()}};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    // The list rises strictly, so comparing two indexes gives the expected order of their values,
    // including equality of a value with itself.
    for (std::size_t j = 0; j < rising.size(); ++j)
      EXPECT_TRUE((rising[i] <=> rising[j]) == (i <=> j)) << i << " " << j;
  }
}

TEST(BigValue, DivisionByZeroGivesANaNThatMeetsNoTarget) {
  const BigValue nan = BigValue(1) / 0;
  EXPECT_TRUE(nan.IsNaN());
  EXPECT_TRUE((nan + BigValue::Infinity()).IsNaN());
  EXPECT_TRUE((nan * BigValue::Infinity()).IsNaN());
  EXPECT_FALSE(nan >= 0 || nan < BigValue::Infinity());
  EXPECT_EQ(nan.ToInt(), 0);
}

TEST(BigValue, RaisesToPowers) {
  EXPECT_EQ(BigValue(2).Pow(10), 1024);
  EXPECT_EQ(BigValue(-2).Pow(-3), -0.125);
  EXPECT_NEAR(BigValue(4, 400).Pow(0.5).ToDouble() / 2e200, 1, 1e-12);
  EXPECT_EQ(BigValue(0).Pow(0.5), 0);
  EXPECT_TRUE(BigValue(-4).Pow(0.5).IsNaN());
}

TEST(BigValue, RoundsHalvesToEvenAndSaturates) {
  // 2.25 and 2.75 are exact in binary and therefore true halves: the even digit wins, giving 2.2
  // and 2.8.
  EXPECT_EQ(BigValue(2'250'000'000).RoundMantissa(1), 2'200'000'000);
  EXPECT_EQ(BigValue(2'750'000'000).RoundMantissa(1), 2'800'000'000);
  // 9.96 rounds to 10.0, which has to carry into the exponent.
  EXPECT_EQ(BigValue(9.96, 300).RoundMantissa(1), BigValue(1, 301));
  EXPECT_EQ(BigValue(2.5).ToInt(), 2);
  EXPECT_EQ(BigValue(-3.5).ToInt(), -4);
  EXPECT_EQ(BigValue::Infinity().ToInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(BigValue(-1e12).ToInt(), std::numeric_limits<int>::min());
  EXPECT_TRUE(std::isinf(BigValue::Infinity().ToDouble()));
}

TEST(BigValue, WritesFixedAndExponentialText) {
  EXPECT_EQ(BigValue(-1234.56).ToFixed(1), "-1234.6");
  EXPECT_EQ(BigValue(999'999'999).ToFixed(0), "999999999");
  // The sign stays when a negative value rounds to zero, but a negative zero itself is written
  // without one.
  EXPECT_EQ(BigValue(-0.2).ToFixed(0), "-0");
  EXPECT_EQ(BigValue(-0.04).ToFixed(1), "-0.0");
  EXPECT_EQ(BigValue(-0.0).ToFixed(0), "0");
  EXPECT_EQ(BigValue(1'234'567'890).ToExponential(3), "1.235e9");
  EXPECT_EQ(BigValue(-1'250'000'000).ToExponential(1), "-1.2e9");
  // Unlike RoundMantissa, the text does not carry into the exponent when the mantissa rounds up to
  // ten.
  EXPECT_EQ(BigValue(9.9996, 12).ToExponential(3), "10.000e12");
  EXPECT_EQ(BigValue::Infinity().ToExponential(3), "1.000e1000");
}

TEST(BigValue, SurvivesTheArchiveAndNormalisesWhatItReads) {
  BigValue read;
  for (const BigValue value : {BigValue(0), BigValue(0.1), BigValue(-7.25, 1234)}) {
    Archive::Decode(Archive::Encode(value), read);
    EXPECT_EQ(read, value);
  }
  // A plain pair archives in the same form as a value, so a mantissa of 50 with exponent 1 can be
  // fed in and must be read as 500.
  Archive::Decode(Archive::Encode(std::pair(50.0, std::int64_t{1})), read);
  EXPECT_EQ(read, 500);
}

}  // namespace
}  // namespace Trovane
