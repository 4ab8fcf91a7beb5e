/*
 * Implements the Variant value of the automation interface: array makers that check bounds against
 * values, the consistency test for arrays, conversions to numbers, Booleans and text, index
 * arithmetic, and equality. Every numeric type is stored as a double, with the type tag telling
 * them apart. An array is held through a shared_ptr, so copies of a Variant share one array.
 * Element access goes through indexOf, which calls consistentArray first, so each access checks
 * again that the bounds match the values.
 */
#include "chart/control/variant.h"
#include "common/checked.h"
#include "common/error.h"
#include "common/format.h"
#include "common/numread.h"
#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace vexachart {

namespace {

// Bounds lower..lower+count-1 of one dimension; none when the count is negative or the upper
// bound leaves the 32-bit range.
std::optional<ArrayDim> dimension(int lower, qint64 count)
{
    // The sum is taken in 64 bits so that an out-of-range upper bound can be seen. Lower bound
    // INT_MAX with count 2 would need an upper bound of INT_MAX + 1 and is refused; count 1 is
    // accepted.
    const qint64 upper = static_cast<qint64>(lower) + count - 1;
    // An empty dimension at the very bottom of the range has an upper bound below it.
    if (count < 0 || upper > std::numeric_limits<int>::max() || upper < std::numeric_limits<int>::min())
        return std::nullopt;
    return ArrayDim{lower, static_cast<int>(upper)};
}

// Raises type mismatch with the source "Variant." followed by the maker's name, and never returns.
[[noreturn]] void refuseArray(const char* maker)
{
    common::raise(common::errc::TypeMismatch, QStringLiteral("Variant.") + QLatin1String(maker),
        QStringLiteral("Array bounds do not match the values"));
}

} // namespace

// The values are copied into numbers and data is left empty. An empty vector gives bounds
// lower..lower-1 with no elements, which consistent() still accepts.
Variant Variant::array1(const std::vector<double>& values, int lower)
{
    const auto dim = dimension(lower, static_cast<qint64>(values.size()));
    if (!dim)
        refuseArray("array1");
    VariantArray a;
    a.dims.push_back(*dim);
    a.numbers = values;
    return Variant(std::move(a));
}

Variant Variant::array2(int rows, int cols, const std::vector<double>& rowMajor, int lower0, int lower1)
{
    const auto d0 = dimension(lower0, rows);
    const auto d1 = dimension(lower1, cols);
    // The product is taken in 64 bits: 3 rows by 4 columns need exactly 12 values. Negative counts
    // have already failed in dimension().
    if (!d0 || !d1 || static_cast<qint64>(rows) * cols != static_cast<qint64>(rowMajor.size()))
        refuseArray("array2");
    VariantArray a;
    a.dims.push_back(*d0);
    a.dims.push_back(*d1);
    a.numbers = rowMajor;
    return Variant(std::move(a));
}

bool VariantArray::consistent() const
{
    // An array holding both numbers and elements is never consistent, because size() would count
    // only one of them.
    if (dims.empty() || dims.size() > 2 || (!data.empty() && !numbers.empty()))
        return false;
    // Two counts of up to 2^32 each: their product needs more than 64 bits.
    unsigned __int128 total = 1;
    for (const ArrayDim& d : dims) {
        const qint64 count = d.count();
        if (count < 0)
            return false;
        total *= static_cast<unsigned __int128>(count);
    }
    // Two dimensions each counting 0..2^32 give a product that fits in 128 bits, so the comparison
    // cannot wrap.
    return total == static_cast<unsigned __int128>(size());
}

// Empty counts as numeric because it converts to 0. Text is tested against the default QLocale,
// and Missing, Null, Font and Array are not numeric.
bool Variant::isNumeric() const
{
    switch (m_type) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Empty:
        return true;
    case Type::String:
        return common::isNumeric(std::get<QString>(m_value), QLocale());
    default:
        return false;
    }
}

double Variant::toDouble() const
{
    switch (m_type) {
    case Type::Empty:
        return 0.0;
    case Type::Boolean:
        // True converts to -1, so Boolean arithmetic follows the classic convention.
        return std::get<bool>(m_value) ? -1.0 : 0.0;
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
        return std::get<double>(m_value);
    case Type::String: {
        const QString& s = std::get<QString>(m_value);
        // "True" and "False" are matched after trimming and in any case; any other text goes to
        // readNumber with the default locale.
        if (s.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (s.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
        return common::readNumber(s, QLocale());
    }
    default:
        common::raise(common::errc::TypeMismatch);
    }
}

qint16 Variant::toInt16() const { return common::toInt16(toDouble()); }
qint32 Variant::toInt32() const { return common::toInt32(toDouble()); }

bool Variant::toBool() const
{
    if (m_type == Type::Boolean)
        return std::get<bool>(m_value);
    // Any nonzero number is true, so the text "False" gives false and "-1" gives true.
    return toDouble() != 0.0;
}

QString Variant::toString() const { return toString(QLocale()); }

QString Variant::toString(const QLocale& locale) const
{
    switch (m_type) {
    case Type::Empty:
        return {};
    case Type::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
    case Type::Long:
        // Integer and Long values always come from int or qint16 constructors, so the double holds
        // a whole number and the cast keeps it.
        return QString::number(static_cast<qint64>(std::get<double>(m_value)));
    // Numbers as the classic conversion wrote them: no digit grouping, the locale's decimal
    // separator, 7 significant digits for a Single and 15 for a Double.
    case Type::Single: {
        const double d = std::get<double>(m_value);
        // A float widened to double shows its binary tail. Reading it back through 7 significant
        // digits first turns 0.1f, held as 0.10000000149, into 0.1. Infinities and NaN are passed
        // on unchanged.
        return common::formatGeneral(std::isfinite(d) ? QString::number(d, 'g', 7).toDouble() : d, locale);
    }
    case Type::Double:
        return common::formatGeneral(std::get<double>(m_value), locale);
    case Type::String:
        return std::get<QString>(m_value);
    default:
        common::raise(common::errc::TypeMismatch);
    }
}

QFont Variant::toFont() const
{
    if (m_type != Type::Font)
        common::raise(common::errc::TypeMismatch);
    return std::get<QFont>(m_value);
}

const VariantArray& Variant::array() const
{
    if (m_type != Type::Array)
        common::raise(common::errc::TypeMismatch);
    // The array is returned by reference into shared storage, so every copy of this Variant sees
    // it.
    return *std::get<std::shared_ptr<VariantArray>>(m_value);
}

const VariantArray& Variant::consistentArray() const
{
    const VariantArray& a = array();
    if (!a.consistent())
        common::raise(common::errc::TypeMismatch, {}, QStringLiteral("Array bounds do not match the values"));
    return a;
}

size_t Variant::indexOf(int i) const
{
    const VariantArray& a = consistentArray();
    if (a.dims.size() != 1)
        common::raise(common::errc::SubscriptOutOfRange);
    // Offsets in 64 bits: an index far below a high lower bound does not wrap into the range.
    const qint64 r = static_cast<qint64>(i) - a.dims[0].lower;
    // With lower bound 1 and three elements, i = 0 gives r = -1, which checkIndex receives
    // together with the count 3.
    common::checkIndex(r, a.dims[0].count());
    return static_cast<size_t>(r);
}

size_t Variant::indexOf(int i, int j) const
{
    const VariantArray& a = consistentArray();
    if (a.dims.size() != 2)
        common::raise(common::errc::SubscriptOutOfRange);
    const qint64 r = static_cast<qint64>(i) - a.dims[0].lower;
    const qint64 c = static_cast<qint64>(j) - a.dims[1].lower;
    common::checkIndex(r, a.dims[0].count());
    common::checkIndex(c, a.dims[1].count());
    // The layout is row-major: bounds 1..2 by 0..2 put (2, 1) at r = 1, c = 1, which is 1·3 + 1 =
    // 4.
    return static_cast<size_t>(r * a.dims[1].count() + c);
}

Variant Variant::at(int i) const { return array().element(indexOf(i)); }

Variant Variant::at(int i, int j) const { return array().element(indexOf(i, j)); }

bool Variant::operator==(const Variant& other) const
{
    // Types must match, so an Integer 1 and a Long 1 are unequal.
    if (m_type != other.m_type)
        return false;
    if (m_type == Type::Array) {
        const VariantArray& a = array();
        const VariantArray& b = other.array();
        // Elements are compared before bounds. Arrays of 2×3 and 3×2 with the same values pass the
        // size and element tests and fail only on their bounds. A numbers array compares through
        // element(), which yields Double Variants.
        if (a.dims.size() != b.dims.size() || a.size() != b.size())
            return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (!(a.element(k) == b.element(k)))
                return false;
        for (size_t k = 0; k < a.dims.size(); ++k)
            if (a.dims[k].lower != b.dims[k].lower || a.dims[k].upper != b.dims[k].upper)
                return false;
        return true;
    }
    // Empty, Missing and Null all hold monostate, and with equal tags they compare equal.
    return m_value == other.m_value;
}

} // namespace vexachart
