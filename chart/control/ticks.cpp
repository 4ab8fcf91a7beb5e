/*
 * Computes the ticks and their labels for linear, logarithmic and calendar-time axes. Each Calc
 * function clears the AxisScale, derives a step from the borders in AxisInput, and appends ticks
 * through AxisScale::add, which raises once the fixed capacity is full. Linear axes, and log axes
 * spanning under one decade, use a power-of-ten step or twice or five times it. Log axes over a
 * decade or more choose ticks per decade from how many labels fit along the axis, measured with
 * the input's text metrics. Time axes pick a calendar level and step with chooseTimeLevel and
 * build every tick from whole date parts.
 */
#include "chart/control/ticks.h"
#include "chart/control/chartmath.h"
#include "chart/control/datetext.h"
#include "common/checked.h"
#include "common/dateserial.h"
#include "common/error.h"
#include "common/format.h"
#include "common/numread.h"
#include <cmath>
#include <cstdint>

namespace vexachart {

// Appends one tick. A scale that already holds Capacity ticks raises SubscriptOutOfRange, so no
// caller can write past the fixed array.
void AxisScale::add(double value, const QString& label)
{
    if (Count >= Capacity)
        common::raise(common::errc::SubscriptOutOfRange);
    Ticks[static_cast<size_t>(Count)] = ScaleTick{value, label};
    ++Count;
}

// Rows are indexed by time level 2..6 and are read by chooseTimeLevel. Column 0 holds the number
// of candidate steps and columns 1 on list them in ascending order: level 3 has 5 candidates, 1,
// 2, 5, 10 and 15. Row 1 is zero because the level-1 step is computed from the year span instead.
TimeStepTableType defaultTimeStepTable()
{
    TimeStepTableType t{};
    t[1] = {0, 0, 0, 0, 0, 0, 0};
    t[2] = {4, 1, 2, 3, 6, 0, 0};
    t[3] = {5, 1, 2, 5, 10, 15, 0};
    t[4] = {5, 1, 2, 3, 6, 12, 0};
    t[5] = {6, 1, 2, 5, 10, 15, 30};
    t[6] = {6, 1, 2, 5, 10, 15, 30};
    return t;
}

namespace {

double floorLog10(double x) { return std::floor(chartLog10(x)); }

QString zeros(int n) { return QString(n, QLatin1Char('0')); }

// Gives as many decimals as the step's negative exponent: a step of 0.05 has exponent -2, which
// gives "0.00". Steps of 1 or more get an empty pattern, which leaves the form to formatValue.
QString decimalPattern(double step)
{
    if (step < 1.0)
        return QStringLiteral("0.") + zeros(static_cast<int>(std::fabs(floorLog10(step))));
    return QString();
}

// Digits of the mantissa are chosen against the largest magnitude's power of ten. Magnitude 3000
// and step 200 give m = 1000 and step/m = 0.2, whose exponent -1 gives q = 1 and "0.0E+00". A step
// of m or more gives q = 0 and "0E+00".
QString scientificPattern(double magnitude, double step)
{
    const double m = std::pow(10.0, floorLog10(magnitude));
    const int q = static_cast<int>(std::fabs(floorLog10(step / m)));
    return QStringLiteral("0") + (q >= 1 ? QStringLiteral(".") + zeros(q) : QString()) + QStringLiteral("E+00");
}

// Step of a span: a power of ten, or twice or five times it, so that 4 to 10 steps fit.
double oneTwoFiveStep(double span)
{
    double base = std::pow(10.0, floorLog10(span));
    // Span 37: base 10, and 3.7 < 4 lowers it to 1. 37/1 is 10 or more, so the step becomes 2, and
    // 18.5 steps are still over 10, so it becomes 5, which gives 7 steps. Span 50 keeps base 10,
    // which gives 5 steps.
    if (span / base < 4.0)
        base /= 10.0;
    double step = base;
    if (span / base >= 10.0) {
        step = 2.0 * base;
        if (span / step > 10.0)
            step = 5.0 * base;
    }
    return step;
}

} // namespace

void CalcLinearTicks(const AxisInput& in, AxisScale& scale)
{
    scale.clear();
    const double span = in.hi - in.lo;
    // A NaN span also fails the `span > 0` test, so reversed, equal and non-finite borders all
    // raise.
    if (!std::isfinite(span) || !(span > 0.0))
        common::raise(common::errc::InvalidArgument);
    const double step = oneTwoFiveStep(span);
    // A step this small leaves the scale empty rather than labelling values that differ only by
    // rounding.
    if (step < 5e-16)
        return;
    // The first tick lies strictly above lo: with lo = 0 and step 5 it is 5, so the lower border
    // is never labelled. The last tick is the greatest multiple at or below hi.
    const double first = (std::floor(in.lo / step) + 1.0) * step;
    const double last = std::floor(in.hi / step) * step;
    const int notation = in.notation == 1 ? 1 : 0;
    const QString pattern = notation == 1
        ? scientificPattern(std::max(std::fabs(first), std::fabs(last)), step)
        : decimalPattern(step);
    // Half a step of slack keeps the last tick when repeated additions of step land just past
    // last.
    const double bound = last + step / 2.0;
    for (double t = first; t <= bound; t += step) {
        // The rounded value is written back into the loop variable, so rounding error does not
        // build up from tick to tick. Near-zero values become exactly 0. Others are kept to about
        // 11 significant digits: 0.30000000000000004 has e = -1 and f = 1e11, and comes back as
        // 0.3.
        if (std::fabs(t) < 1e-16) {
            t = 0.0;
        } else {
            const double e = floorLog10(std::fabs(t));
            const double f = std::pow(10.0, 10.0 - e);
            t = std::floor(t * f + 0.5) / f;
        }
        scale.add(t, common::formatValue(t, pattern, in.locale));
    }
}

void CalcLogTicks(const AxisInput& in, AxisScale& scale)
{
    scale.clear();
    const double loV = chartPow10(in.lo);
    const double hiV = chartPow10(in.hi);
    const double decades = std::fabs(in.hi - in.lo);
    const bool scientific = in.notation == 1;
    // Stores one tick: the value becomes the number its label shows.
    auto store = [&](double& t, const QString& pattern) {
        const QString label = common::formatValue(t, pattern, in.locale);
        t = common::readNumber(label, in.locale);
        scale.add(t, label);
    };
    // In this branch lo and hi are exponents, so their difference counts decades. With axis 0 the
    // probe is the width of seven digits; with any other axis it is a line height. fit is how many
    // such labels fill 70% of the axis.
    if (decades >= 1.0) {
        if (!in.metrics)
            common::raise(common::errc::InvalidArgument);
        const double probe = in.axis == 0 ? in.metrics->width(in.font, QStringLiteral("0000000"))
                                          : std::fabs(in.metrics->height(in.font, QStringLiteral("Yy")));
        const double fit = common::checkedDiv(0.7 * in.axisLength, probe);
        const double perDecade = fit / decades;
        // For example, axis length 700 with probe 70 gives fit 7. Over 3 decades that is about
        // 2.33 per decade, so k = 5 and the ticks fall at 5, 10, 50, 100 and so on. With k = 1
        // every whole mantissa 1..9 gets a tick.
        const int k = perDecade <= 2.0 ? 10 : perDecade <= 4.0 ? 5 : perDecade <= 10.0 ? 2 : 1;
        const double ds = std::pow(10.0, std::floor(in.lo));
        // A lower border among the denormals has a decade start of 0, so the mantissa is not finite:
        // an overflow, reported as every other failure of the scale.
        const double mant = loV / ds;
        // Integer division by k and then +1 gives the first multiple of k above the mantissa's
        // whole part: with mantissa 2.3 and k = 5 this gives 5·ds.
        double t = (static_cast<double>(common::toInt32(std::floor(mant)) / k) + 1.0) * k * ds;
        const QString pattern = scientific ? QStringLiteral("0E+00") : QString();
        while (t < hiV) {
            store(t, pattern);
            // s is k times the decade of t. The 1.01 factor puts a t read back a hair below a
            // power of ten into the upper decade. A t that is still below s jumps to s: with k =
            // 5, t = 10·ds gives s = 50·ds, so the next tick is 50·ds. Otherwise t advances by s,
            // with a small tolerance so that t equal to s still advances.
            const double s = k * std::pow(10.0, floorLog10(1.01 * t));
            if (t * 1.000000001 < s)
                t = s;
            else
                t = t + s;
        }
        return;
    }
    // Under one decade the ticks are linear between the values. With lin = 350 the step is 100.
    // With lin = 250 and loV = 100 the step is also 100 at first, but three steps overshoot hiV =
    // 350, so it shrinks to 20.
    const double lin = hiV - loV;
    double s = std::pow(10.0, floorLog10(lin / 10.0) + 1.0);
    if (loV + 3.0 * s > hiV)
        s /= 5.0;
    // This is the first multiple of s strictly above loV.
    double t = std::floor((loV + s) / s) * s;
    const QString pattern = scientific ? scientificPattern(std::fabs(hiV), s) : decimalPattern(s);
    while (t < hiV) {
        store(t, pattern);
        t = t + s;
    }
}

namespace {

// Rounds toward negative infinity, where C++ division truncates: -7 / 2 gives -4 here instead of
// -3. Instants before the origin therefore still fall into whole units.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Calendar indices of an instant, each counting whole units from a fixed origin.
struct CalendarIndex {
    common::DateParts parts;
    std::int64_t seconds, minutes, hours, days, months, years;
};

// The day index comes from the date alone at midnight. Minutes and hours are floor-divided from
// the seconds. Months count year·12 + month - 1, so December to the next January differs by 1.
CalendarIndex calendarIndex(double serial)
{
    CalendarIndex c;
    c.parts = common::partsFromSerial(serial);
    c.days = static_cast<std::int64_t>(std::floor(common::serialFromParts(c.parts.year, c.parts.month, c.parts.day)));
    c.seconds = c.days * 86400 + c.parts.hour * 3600 + c.parts.minute * 60 + c.parts.second;
    c.minutes = floorDiv(c.seconds, 60);
    c.hours = floorDiv(c.seconds, 3600);
    c.months = static_cast<std::int64_t>(c.parts.year) * 12 + (c.parts.month - 1);
    c.years = c.parts.year;
    return c;
}

// The result is strictly greater than x: x = 10 with step 5 gives 15, and x = -3 with step 5 gives
// 0.
int firstMultipleAbove(int x, int step)
{
    return (static_cast<int>(std::floor(static_cast<double>(x) / step)) + 1) * step;
}

} // namespace

// The assignments inside the conditions leave in count the unit count of the chosen level. Borders
// 3 days apart give 72 hours, which is under 120, so level 4. Its candidates 1, 2, 3, 6 and 12
// give 72, 36, 24, 12 and 6 steps, and 12 is the first one with at most 10.
TimeLevel chooseTimeLevel(double lo, double hi, const TimeStepTableType& steps)
{
    const CalendarIndex a = calendarIndex(lo);
    const CalendarIndex b = calendarIndex(hi);
    std::int64_t count = 0;
    TimeLevel r;
    if ((count = b.seconds - a.seconds) < 300)
        r.level = 6;
    else if ((count = b.minutes - a.minutes) < 300)
        r.level = 5;
    else if ((count = b.hours - a.hours) < 120)
        r.level = 4;
    else if ((count = b.days - a.days) < 150)
        r.level = 3;
    else if ((count = b.months - a.months) < 62)
        r.level = 2;
    else
        r.level = 1;
    // For years, the 1-2-5 step of the year span is rounded and kept at 1 or more.
    if (r.level == 1) {
        const double step = oneTwoFiveStep(static_cast<double>(b.years - a.years));
        r.step = std::max(1, static_cast<int>(std::lround(step)));
        return r;
    }
    const auto& row = steps[static_cast<size_t>(r.level)];
    r.step = row[static_cast<size_t>(row[0])]; // the largest candidate always fits
    for (int k = 1; k <= row[0]; ++k) {
        const int c = row[static_cast<size_t>(k)];
        // Zero entries are skipped so that a padded or empty row cannot divide by zero.
        if (c > 0 && floorDiv(count, c) <= 10) {
            r.step = c;
            break;
        }
    }
    return r;
}

void CalcTimeTicks(const AxisInput& in, AxisScale& scale)
{
    scale.clear();
    // The default table is built once. A caller's table in timeSteps replaces it entirely.
    static const TimeStepTableType defaults = defaultTimeStepTable();
    const TimeStepTableType& steps = in.timeSteps ? *in.timeSteps : defaults;
    const TimeLevel level = chooseTimeLevel(in.lo, in.hi, steps);
    const common::DateParts p = common::partsFromSerial(in.lo);
    const int step = level.step;
    // Years are labelled as plain numbers at 1 January, for each step-th year above lo's year up
    // to hi's year. Lo's own year is never labelled.
    if (level.level == 1) {
        const int lastYear = common::partsFromSerial(in.hi).year;
        for (int y = firstMultipleAbove(p.year, step); y <= lastYear; y += step)
            scale.add(common::serialFromParts(y, 1, 1), QString::number(y));
        return;
    }
    // The label format for a level is taken from timeFormats by the level number; without formats
    // the pattern is empty.
    const QString pattern = in.timeFormats ? (*in.timeFormats)[static_cast<size_t>(level.level)] : QString();
    // Each tick is built from whole calendar parts, so equal instants give equal serials.
    auto tickAt = [&](int k) {
        switch (level.level) {
        case 2: return common::serialFromParts(p.year, firstMultipleAbove(p.month, step) + k * step, 1);
        case 3: return common::serialFromParts(p.year, p.month, firstMultipleAbove(p.day, step) + k * step);
        case 4: return common::serialFromParts(p.year, p.month, p.day, firstMultipleAbove(p.hour, step) + k * step);
        case 5:
            return common::serialFromParts(p.year, p.month, p.day, p.hour, firstMultipleAbove(p.minute, step) + k * step);
        default:
            return common::serialFromParts(p.year, p.month, p.day, p.hour, p.minute,
                firstMultipleAbove(p.second, step) + k * step);
        }
    };
    // The loop ends at the first tick not below hi, so every tick lies strictly below hi, and a
    // NaN tick also stops it.
    for (int k = 0;; ++k) {
        const double t = tickAt(k);
        if (!(t < in.hi))
            break;
        scale.add(t, formatChartDate(t, pattern, in.locale));
    }
}

} // namespace vexachart
