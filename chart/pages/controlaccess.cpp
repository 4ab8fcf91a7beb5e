/*
 * Gives ControlAccess its typed entry points on top of the one virtual invokeByName. Reads go
 * straight through. Let, Set and method calls pass through write, which records a readable text of
 * any call the control refuses and then rethrows. describeWrite builds that text, and ChartAccess
 * resolves a name in the chart's member table before dispatching on its chart.
 */
#include "chart/pages/controlaccess.h"
#include "chart/control/dispatch.h"
#include "chart/control/errortexts.h"
#include "common/error.h"
#include "common/format.h"
#include <QStringList>

namespace vexachart {

Variant ControlAccess::get(const QString& name, std::vector<Variant> args)
{
    return invokeByName(name, InvokeKind::Get, args);
}

void ControlAccess::let(const QString& name, const Variant& value, std::vector<Variant> args)
{
    // The value goes after any index arguments, the order describeWrite relies on to split
    // "Name(index) = value".
    args.push_back(value);
    write(name, InvokeKind::Let, args);
}

void ControlAccess::set(const QString& name, const Variant& value)
{
    std::vector<Variant> args{value};
    write(name, InvokeKind::Set, args);
}

Variant ControlAccess::call(const QString& name, std::vector<Variant> args)
{
    return write(name, InvokeKind::Method, args);
}

Variant ControlAccess::write(const QString& name, InvokeKind kind, std::vector<Variant>& args)
{
    // The arguments as given: the member may write by-reference ones back.
    const std::vector<Variant> given = args;
    try {
        return invokeByName(name, kind, args);
    } catch (const common::Error&) {
        // Only common::Error is recorded, and from the pre-call copy. A successful call leaves an
        // earlier record in place until clearRefusedWrite.
        m_refusedWrite = describeWrite(name, kind, given);
        throw;
    }
}

namespace {
QString valueText(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty: return QStringLiteral("Empty");
    case Variant::Type::Missing: return QStringLiteral("(missing)");
    case Variant::Type::Null: return QStringLiteral("Null");
    case Variant::Type::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::String: return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    case Variant::Type::Font: {
        const QFont f = v.toFont();
        return QStringLiteral("font \"%1\" %2 pt").arg(f.family(), common::formatGeneral(f.pointSizeF(), QLocale::c()));
    }
    case Variant::Type::Array: return QStringLiteral("(array)");
    // Numbers use the C locale, so a decimal point appears whatever the user's locale.
    default: return common::formatGeneral(v.toDouble(), QLocale::c());
    }
}
} // namespace

QString describeWrite(const QString& name, InvokeKind kind, const std::vector<Variant>& args)
{
    QStringList texts;
    for (const Variant& a : args)
        texts << valueText(a);
    if (kind == InvokeKind::Method || kind == InvokeKind::Get)
        return name + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Let and Set: the value is the last argument, any before it are indices.
    const QString value = texts.isEmpty() ? QString() : texts.takeLast();
    const QString target = texts.isEmpty() ? name : name + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
    return target + QStringLiteral(" = ") + value;
}

Variant ChartAccess::invokeByName(const QString& name, InvokeKind kind, std::vector<Variant>& args)
{
    const auto id = idOfName(name);
    if (!id)
        common::raise(texts::ErrMemberNotSupported, QStringLiteral("Vexachart.") + name, texts::memberNotSupported());
    return invoke(m_chart, *id, kind, args);
}

} // namespace vexachart
