#include "chart/control/dispatch.h"
#include "chart/control/chart.h"
#include "chart/control/errortexts.h"
#include "common/error.h"
#include <new>
#include <stdexcept>

namespace vexachart {

namespace {

constexpr long ErrArgumentNotOptional = 449;
constexpr long ErrWrongArgumentCount = 450;

// Errors of the dispatcher itself name the member when there is one ("Vexachart.Title").
QString sourceOf(const MemberInfo* m)
{
    return m ? texts::source(m->name) : QStringLiteral("Vexachart");
}

[[noreturn]] void notSupported(const MemberInfo* m = nullptr)
{
    common::raise(texts::ErrMemberNotSupported, sourceOf(m), texts::memberNotSupported());
}

Variant fromQVariant(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return Variant(v.toString());
    return Variant(v.toDouble());
}

} // namespace

Variant invoke(Vexachart& c, qint32 dispid, InvokeKind kind, std::vector<Variant>& args)
{
    const MemberInfo* m = memberById(dispid);
    if (!m || m->kind == MemberKind::Event)
        notSupported();
    // Kind check: methods are called, properties read or written by the accessors they have.
    const bool put = kind == InvokeKind::Let || kind == InvokeKind::Set;
    if (m->kind == MemberKind::Method) {
        if (kind != InvokeKind::Method || !m->call)
            notSupported(m);
    } else {
        const int need = kind == InvokeKind::Get ? access::Get
            : kind == InvokeKind::Let           ? access::Let
            : kind == InvokeKind::Set           ? access::Set
                                                : 0;
        if (!(m->accessors & need) || !m->get || (put && !m->put))
            notSupported(m);
    }
    const size_t fixed = static_cast<size_t>(m->paramCount) + (put ? 1 : 0);
    // More arguments than the member takes are refused, and so is a let or set without its value
    // (the value is the last argument, after the indices).
    if (args.size() > fixed || (put && args.size() < fixed))
        common::raise(ErrWrongArgumentCount, sourceOf(m),
            QStringLiteral("Wrong number of arguments or invalid property assignment"));
    for (size_t k = 0; k < static_cast<size_t>(m->paramCount); ++k)
        if (k >= args.size() && !m->params[k].optional)
            common::raise(ErrArgumentNotOptional, sourceOf(m), QStringLiteral("Argument not optional"));
    while (args.size() < fixed)
        args.push_back(Variant::missing());
    // Converting an argument to the member's parameter type fails without a source of its own;
    // the member is named as for every other error.
    try {
        if (m->call)
            return m->call(c, args);
        // A let or set gives back what the property reads afterwards.
        if (put)
            m->put(c, args);
        return m->get(c, args);
    } catch (const common::Error& e) {
        if (e.source().isEmpty())
            throw e.withSource(sourceOf(m));
        throw;
    } catch (const std::bad_alloc&) {
        // Only the shared error type leaves a member: a host that catches it keeps running.
        common::raise(texts::ErrOutOfMemory, sourceOf(m), texts::outOfMemory());
    } catch (const std::length_error&) {
        common::raise(texts::ErrOutOfMemory, sourceOf(m), texts::outOfMemory());
    }
}

void connectEvent(Vexachart& chart, qint32 dispid, std::function<void(std::vector<Variant>&)> handler)
{
    if (dispid == dispid::DisplayRangeChanged) {
        QObject::connect(&chart, &Vexachart::DisplayRangeChanged, &chart,
            [handler](const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d) {
                std::vector<Variant> args{fromQVariant(a), fromQVariant(b), fromQVariant(c), fromQVariant(d)};
                handler(args);
            });
    } else if (dispid == dispid::CursorXY) {
        QObject::connect(&chart, &Vexachart::CursorXY, &chart, [handler](const QVariant& x, const QVariant& y) {
            std::vector<Variant> args{fromQVariant(x), fromQVariant(y)};
            handler(args);
        });
    } else {
        notSupported();
    }
}

} // namespace vexachart
