#include "chart/control/datetext.h"
#include "chart/control/errortexts.h"
#include "common/checked.h"
#include "common/dateserial.h"
#include "common/error.h"
#include "common/numread.h"
#include "common/format.h"
#include <QDate>
#include <QLocale>
#include <array>
#include <optional>
#include <cstdio>

namespace vexachart {

namespace {
// Serials of 1 January 100 and of the end of 31 December 9999.
constexpr double FirstSerial = -657434.0;
constexpr double LastSerial = 2958466.0;

// One field of a date text. One to four ASCII digits, as the chart writes them, are read
// directly: a chart's test curves and stored data read thousands of these. Any other field goes
// through the number reader of the locale.
int dateField(QStringView field, const QLocale& locale)
{
    if (!field.isEmpty() && field.size() <= 4) {
        int value = 0;
        bool digits = true;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                digits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return value;
    }
    return common::toInt16(common::readNumber(field, locale));
}
}

QString formatChartDate(double serial, const QString& pattern, const QLocale& locale)
{
    if (!pattern.isEmpty() || !isDateSerial(serial))
        return common::formatDate(serial, pattern, locale);
    const common::DateParts p = common::partsFromSerial(serial);
    // The short form of many locales has a two-digit year, which cannot tell 1700 from 2000.
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString text = locale.toString(QDate(p.year, p.month, p.day), dateFormat);
    if (p.hour != 0 || p.minute != 0 || p.second != 0)
        text += QLatin1Char(' ') + common::formatDate(serial, QStringLiteral("hh:nn:ss"), locale);
    return text;
}

QString DateToTimeString(double value)
{
    const ChartDateParts p = SplitDateTime(value);
    // Every part is a whole number within its calendar range (years 100..9999): a fixed pattern
    // of digits, written in one go (a chart's test data and exports write thousands of these).
    char text[24];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d/%02d/%02d/%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
        p.Second);
    return QString::fromLatin1(text);
}

namespace {
// The form the chart writes, and any text of six runs of one to four ASCII digits between slashes
// with a time of day inside its ranges, read in one pass; empty for any other text, which the
// general reader takes (signs, blanks, fractions, carrying times, errors). Plots of date-time text
// read a million of these. Successive texts mostly share their day, whose serial is kept.
std::optional<double> plainDateText(QStringView text)
{
    int v[6] = {};
    int k = 0;
    int digits = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (++digits > 4)
                return std::nullopt;
            v[k] = v[k] * 10 + (u - u'0');
        } else if (u == u'/' && digits > 0 && k < 5) {
            ++k;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (k != 5 || digits == 0 || v[3] > 23 || v[4] > 59 || v[5] > 59)
        return std::nullopt;
    // serialFromParts gives the day's whole serial plus the seconds of the day over 86400; with
    // the time inside its ranges nothing carries, so this sum is the very same number.
    thread_local int lastYear = -1, lastMonth = -1, lastDay = -1;
    thread_local double daySerial = 0.0;
    if (v[0] != lastYear || v[1] != lastMonth || v[2] != lastDay) {
        daySerial = common::serialFromParts(v[0], v[1], v[2]);
        lastYear = v[0];
        lastMonth = v[1];
        lastDay = v[2];
    }
    const double serial = daySerial + static_cast<double>(v[3] * 3600 + v[4] * 60 + v[5]) / 86400.0;
    if (!(serial >= FirstSerial && serial < LastSerial))
        return std::nullopt;
    return serial;
}
} // namespace

double TimeStringToDate(const QString& text, const QLocale& locale) { return TimeStringToDate(QStringView(text), locale); }

double TimeStringToDate(QStringView text, const QLocale& locale)
{
    if (const auto plain = plainDateText(text))
        return *plain;
    try {
        // Exactly six fields: fewer slashes are no date, a sixth field holding a further "/" neither.
        std::array<QStringView, 6> fields;
        qsizetype from = 0;
        for (int k = 0; k < 6; ++k) {
            const qsizetype slash = text.indexOf(QLatin1Char('/'), from);
            if ((slash < 0) != (k == 5))
                common::raise(common::errc::TypeMismatch);
            const qsizetype to = slash < 0 ? text.size() : slash;
            fields[static_cast<size_t>(k)] = text.sliced(from, to - from);
            from = to + 1;
        }
        int v[6];
        for (int k = 0; k < 6; ++k)
            v[k] = dateField(fields[static_cast<size_t>(k)], locale);
        const double serial = common::serialFromParts(v[0], v[1], v[2], v[3], v[4], v[5]);
        if (!(serial >= FirstSerial && serial < LastSerial))
            common::raise(common::errc::Overflow);
        return serial;
    } catch (const common::Error&) {
        common::raise(texts::ErrDateText, QStringLiteral("DateToDouble"), texts::badDateText());
    }
}

bool isDateSerial(double value) { return value >= FirstSerial && value < LastSerial; }

ChartDateParts SplitDateTime(double value)
{
    if (!isDateSerial(value))
        common::raise(common::errc::Overflow);
    const common::DateParts d = common::partsFromSerial(value);
    ChartDateParts p;
    p.Second = d.second;
    p.Minute = d.minute;
    p.Hour = d.hour;
    p.Day = d.day;
    p.Month = d.month;
    p.Year = d.year;
    return p;
}

} // namespace vexachart
