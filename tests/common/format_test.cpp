/*
 * Tests formatValue, which turns a double into text following a pattern, and the general form that
 * is used when there is no pattern. A table of number patterns is checked under the C and German
 * locales, covering rounding, digit placeholders, grouping, exponents, percent, sections and
 * quoted text. Date patterns are checked on one instant, including week numbers and values that
 * are not dates. Last, the byte writer writeGeneral is compared with formatGeneral over chosen
 * edge values and many generated ones under three locales.
 */
#include "common/format.h"
#include "common/dateserial.h"
#include "testsupport.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using common::formatValue;

namespace {

const QLocale kC(QLocale::C);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// One row of the table, with the expected text under each locale; the German row shows the decimal
// comma and "." grouping, as in "1.234.567,89".
struct FormatCase {
    double value;
    const char* pattern;
    const char* c;      // expected with "." as the decimal point
    const char* german; // expected with "," as the decimal point
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, FormatsUnderBothLocales)
{
    const FormatCase& fc = GetParam();
    EXPECT_EQ(formatValue(fc.value, QString::fromUtf8(fc.pattern), kC), QString::fromUtf8(fc.c)) << fc.pattern;
    EXPECT_EQ(formatValue(fc.value, QString::fromUtf8(fc.pattern), kGerman), QString::fromUtf8(fc.german))
        << fc.pattern;
}

// An empty pattern uses the general form, as in "1.5E+16". A second section is used for negatives,
// as in "(3.0)", and a third for zero, as in "zero".
INSTANTIATE_TEST_SUITE_P(Numbers, FormatTable, ::testing::Values(
    FormatCase{2.675, "#0.00", "2.68", "2,68"},           // halves away from zero on 15 digits
    FormatCase{0.5, "#0", "1", "1"},
    FormatCase{-0.5, "#0", "-1", "-1"},
    FormatCase{2.5, "#0", "3", "3"},
    FormatCase{353.15, "#0.0", "353.2", "353,2"},
    FormatCase{0.004, "#0.00", "0.00", "0,00"},
    FormatCase{-0.004, "#0.00", "0.00", "0,00"},           // no "-0.00"
    FormatCase{0.5, "#.##", ".5", ",5"},
    FormatCase{0.0, "#", "", ""},
    FormatCase{7.0, "000", "007", "007"},
    FormatCase{1234567.891, "#,##0.00", "1,234,567.89", "1.234.567,89"},
    FormatCase{20.0, "0E+00", "2E+01", "2E+01"},
    FormatCase{100.0, "0E+00", "1E+02", "1E+02"},
    FormatCase{0.000123456, "0.0000E+00", "1.2346E-04", "1,2346E-04"},
    FormatCase{9.99999, "0.0E+00", "1.0E+01", "1,0E+01"},
    FormatCase{0.25, "0%", "25%", "25%"},
    FormatCase{-3.0, "0.0;(0.0)", "(3.0)", "(3,0)"},
    FormatCase{0.0, "0.0;-0.0;\"zero\"", "zero", "zero"},
    FormatCase{12.5, "\"T=\"0.0\" K\"", "T=12.5 K", "T=12,5 K"},
    FormatCase{0.6000000000000001, "", "0.6", "0,6"},
    FormatCase{1.5e16, "", "1.5E+16", "1,5E+16"},
    FormatCase{1e-5, "", "1E-05", "1E-05"},
    FormatCase{-123.456, "", "-123.456", "-123,456"},
    FormatCase{0.0001, "", "0.0001", "0,0001"}));

TEST(FormatDate, PatternsOfTheChartAndTheReport)
{
    // Monday 2005-03-07 at 14:05:09, used by all the date patterns below.
    const double t = common::serialFromParts(2005, 3, 7, 14, 5, 9);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formatValue(t, "yyyy/mm/dd/hh/nn/ss", kC), "2005/03/07/14/05/09");
    EXPECT_EQ(formatValue(t, "dd.mm.yy hh:mm", en), "07.03.05 14:05"); // m after h is the minute
    EXPECT_EQ(formatValue(t, "d mmm yyyy", en), "7 Mar 2005");
    EXPECT_EQ(formatValue(t, "dddd, mmmm d", en), "Monday, March 7");
    EXPECT_EQ(formatValue(t, "h:nn AM/PM", en), "2:05 PM");
    EXPECT_EQ(formatValue(t, "dd/mm/yyyy", kGerman), "07.03.2005");  // "/" is the locale's separator
    EXPECT_EQ(formatValue(t, "\"Day\" d", en), "Day 7");
}

// Week 1 is the week that holds 1 January, and each Sunday begins the next week. For example, 1
// January 2005 fell on a Saturday, so week 1 is that one day and Sunday the 2nd opens week 2.
TEST(FormatDate, WeekOfTheYearBeginsOnSundayWithTheWeekOfFirstJanuary)
{
    struct Case {
        int year, month, day;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {2005, 3, 7, "ww", "11"},          // a Monday; 1 January 2005 was a Saturday
        {2005, 3, 7, "w", "2"},            // the day of the week, 1 being Sunday
        {2005, 3, 7, "\"KW\" ww yyyy", "KW 11 2005"},
        {2005, 1, 1, "ww", "1"},           // week 1 holds 1 January, here a single day
        {2005, 1, 2, "ww", "2"},           // the first Sunday starts week 2
        {2005, 12, 31, "ww", "53"},
        {2006, 1, 1, "ww", "1"},           // a Sunday: week 1 is a whole week
        {2006, 1, 7, "ww", "1"},
        {2006, 1, 8, "ww", "2"},
        {2000, 12, 31, "ww", "54"},        // leap year starting on a Saturday
    };
    for (const Case& k : cases)
        EXPECT_EQ(formatValue(common::serialFromParts(k.year, k.month, k.day, 14, 5, 9), QString::fromLatin1(k.pattern), kC),
            QString::fromLatin1(k.expected))
            << k.year << "-" << k.month << "-" << k.day << " " << k.pattern;
}

TEST(FormatDate, ValuesThatAreNoDateShowAsNumbers)
{
    // A value outside the date range is printed in the general form, whatever the date pattern.
    EXPECT_EQ(formatValue(1e300, "dd.mm.yyyy", kC), "1E+300");
    EXPECT_EQ(formatValue(-7e5, "yyyy", kGerman), "-700000");
    EXPECT_EQ(formatValue(std::numeric_limits<double>::quiet_NaN(), "hh:nn", kC), "NaN");
    EXPECT_EQ(formatValue(-std::numeric_limits<double>::infinity(), "yyyy", kC), "-Infinity");
    EXPECT_EQ(formatValue(common::FirstDateSerial, "yyyy-mm-dd", kC), "0100-01-01");
}

TEST(FormatDate, DetectsDatePatterns)
{
    EXPECT_TRUE(common::isDatePattern("yyyy"));
    EXPECT_TRUE(common::isDatePattern("hh:nn"));
    EXPECT_FALSE(common::isDatePattern("0.00E+00"));
    EXPECT_FALSE(common::isDatePattern("#,##0.0"));
    // The quoted " mm" is literal text, so a pattern whose letters sit only in quotes is not a
    // date pattern.
    EXPECT_FALSE(common::isDatePattern("0.0\" mm\""));
}

} // namespace

// The byte writer of long exports gives exactly the general form's text, digit for digit, under
// locales with a one-byte and a two-byte decimal separator.
TEST(FormatGeneral, ByteWriterMatchesTheGeneralForm)
{
    // Edge values: signed zero, the limits of plain notation near 1e-4 and 1e15, rounding at the
    // 15th digit, the largest double, subnormals, infinities and NaN.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.30000000000000004, 1e-4, 9.9999999999999e-5,
        0.00012345678901234567, 123456789012345.0, 999999999999999.4, 999999999999999.6, 1e15, 1e16, 1.5e16,
        -2.5e-7, 1e100, 1e-100, 1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308, 12345.678,
        1.0 / 3.0, 2.0 / 3.0, 100.5, 0.05, 5e-5, 99.9999999999992, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // Many magnitudes with all their digits in use.
    std::uint64_t state = 88172645463325252ull;
    // Xorshift steps give a fixed pseudo-random sequence, so every run checks the same 20000
    // values.
    for (int k = 0; k < 20000; ++k) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Up to 16 decimal digits taken from the state, scaled into [0, 1).
        const double mantissa = static_cast<double>(state % 10000000000000000ull) / 1e16;
        // (state >> 40) % 60 lies in 0..59, so the exponent runs from -30 to 29.
        const int exponent = static_cast<int>((state >> 40) % 60) - 30;
        values.push_back((k % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent));
    }
    // The Egyptian Arabic decimal separator takes two bytes in UTF-8, which tests that the writer
    // copies the whole separator.
    for (const QLocale& locale : {kC, kGerman, QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        const QByteArray point = locale.decimalPoint().toUtf8();
        const std::string_view pointView(point.constData(), static_cast<size_t>(point.size()));
        for (double v : values) {
            // The spare bytes leave room for a separator longer than one byte; the check below
            // bounds the length written.
            char buf[common::GeneralFormMax + 8];
            const char* end = common::writeGeneral(buf, v, pointView);
            // The text may exceed GeneralFormMax only by the separator's size.
            ASSERT_LE(static_cast<size_t>(end - buf), common::GeneralFormMax + pointView.size());
            ASSERT_EQ(QString::fromUtf8(buf, end - buf), common::formatGeneral(v, locale))
                << locale.name().toStdString() << " " << v;
        }
    }
    // Worked by hand: 15 significant digits, plain from 1e-4 to below 1e15, else E with two digits.
    char buf[common::GeneralFormMax + 2];
    auto written = [&](double v) { return std::string(buf, common::writeGeneral(buf, v, ",")); };
    // 0.1 + 0.2 is 0.30000000000000004; at 15 significant digits it becomes 0.300000000000000, and
    // the trailing zeros are dropped.
    EXPECT_EQ(written(0.1 + 0.2), "0,3");
    EXPECT_EQ(written(-1234.5), "-1234,5");
    // 1e15 is the first value past the plain range, so it takes the E form.
    EXPECT_EQ(written(1e15), "1E+15");
    // 0.00001234 is below 1e-4, so it takes the E form with a two-digit exponent.
    EXPECT_EQ(written(0.00001234), "1,234E-05");
    // An exponent with three digits keeps all three.
    EXPECT_EQ(written(1.5e-300), "1,5E-300");
}
