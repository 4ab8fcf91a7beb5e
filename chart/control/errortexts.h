#pragma once
// The chart's own error numbers and texts. They are part of its automation interface:
// containers compare them, so their wording (spelling included) never changes.
#include "common/error.h"
#include <QString>
#include <new>
#include <stdexcept>

namespace vexachart::texts {

inline constexpr long ErrControl = 9999;
inline constexpr long ErrTooManyColumns = 999;
inline constexpr long ErrDateText = 12001;
inline constexpr long ErrMemberNotSupported = 438;
inline constexpr long ErrFileAccess = 75;
inline constexpr long ErrPrinter = 482;
// The environment's number for memory that could not be had; a member that runs out of memory
// raises it with its own source and leaves the chart as it was.
inline constexpr long ErrOutOfMemory = 7;

inline const QString Cr = QStringLiteral("\r");

inline QString nonConformValues() { return QStringLiteral("Non conform values e.g. negative values in a log-plot."); }
inline QString nonConformOrDate()
{
    return QStringLiteral("Non conform values e.g. negative values in a log-plot") + Cr
        + QStringLiteral("or not a valid date/time value.");
}
inline QString notEnoughPlots()
{
    return QStringLiteral("Not enought plots initialized: more columns in array than data-source-arrays intitalized") + Cr;
}
inline QString outOfMemory() { return QStringLiteral("Out of memory"); }
inline QString nonValidDisplayBorders() { return QStringLiteral("Non valid display borders"); }
inline QString nonValidGlobalBorders() { return QStringLiteral("non valid GlobalBorders"); }
// Valid borders refused because the chart holds points that the axis's new mode cannot show (0 or
// less on a logarithmic axis, past the number range on a linear one); the text still starts as the
// borders' refusal does, for containers that compare it.
inline QString axisCannotShowData(int axis, int mode)
{
    const QChar name = axis == 0 ? QLatin1Char('x') : QLatin1Char('y');
    return nonValidGlobalBorders()
        + (mode == 1 ? QStringLiteral(": a logarithmic %1 axis cannot show the data (a value of 0 or less)").arg(name)
                     : QStringLiteral(": a linear %1 axis cannot show the data (a value past the number range)").arg(name));
}
inline QString tooFewPoints() { return QStringLiteral("To few Points, can not fit"); }
inline QString badDateText() { return QStringLiteral("not valid date/time-format(uses 'YYYY/MM/DD/HH/NN/SS')"); }
inline QString nonValidAxis() { return QStringLiteral("non valid x/y-Axis"); }
inline QString axisModeSource() { return QStringLiteral("[Change of X/Y-Axis Lin/Log-Mode]"); }
inline QString nonValidMaxCount() { return QStringLiteral("non valid MaxCountOfPlots"); }
inline QString dateOnLogAxis() { return QStringLiteral("date/time notation on a logarithmic axis"); }
inline QString rangeNamesNoDates() { return QStringLiteral("date/time notation for a range that holds no dates"); }
inline QString fileExists() { return QStringLiteral("File already exists"); }
inline QString memberNotSupported() { return QStringLiteral("member not supported"); }
inline QString flashGrids() { return QStringLiteral("Drawing Grids: Out of Range !"); }
inline QString flashRange() { return QStringLiteral("Drawing Selected Range: Out of Range !"); }

// Source of an error raised by a member: class name and member name.
inline QString source(const char* member) { return QStringLiteral("Vexachart.") + QLatin1String(member); }

// The resolutions a picture can be drawn at, in dots per inch.
inline constexpr double MinPictureDpi = 1.0;
inline constexpr double MaxPictureDpi = 10000.0;
inline QString noPictureResolution(double dpi)
{
    return QStringLiteral("%1 dpi is no resolution for a picture (%2 to %3 dpi)")
        .arg(QString::number(dpi, 'g', 6)).arg(MinPictureDpi).arg(MaxPictureDpi);
}

} // namespace vexachart::texts

namespace vexachart {

// The handler of a public member's catch (...): memory that could not be had leaves it as error 7
// with the member's source, never as a standard exception that a host catching the shared error
// type would miss; every other exception goes on unchanged.
[[noreturn]] inline void rethrowOutOfMemory(const char* member)
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        common::raise(texts::ErrOutOfMemory, texts::source(member), texts::outOfMemory());
    } catch (const std::length_error&) {
        common::raise(texts::ErrOutOfMemory, texts::source(member), texts::outOfMemory());
    }
}

// Runs a member's work with the same rule.
template <class F>
decltype(auto) withMemoryGuard(const char* member, F&& work)
{
    try {
        return work();
    } catch (...) {
        rethrowOutOfMemory(member);
    }
}

} // namespace vexachart
