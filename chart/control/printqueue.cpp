#include "chart/control/printqueue.h"

#include <QLibrary>

namespace vexachart {
namespace {

// The parts of the CUPS client library's destination records that are read here (cups/cups.h).
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDest {
    char* name;
    char* instance;
    int isDefault;
    int numOptions;
    CupsOption* options;
};
using GetNamedDest = CupsDest* (*)(void* http, const char* name, const char* instance);
using GetOption = const char* (*)(const char* name, int numOptions, CupsOption* options);
using FreeDests = void (*)(int numDests, CupsDest* dests);

} // namespace

std::optional<QString> printQueueRefusal(const QString& printerName)
{
    // Loaded where it is installed, as Qt's own print support does; without it there is no CUPS
    // queue to ask.
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto getNamedDest = reinterpret_cast<GetNamedDest>(cups.resolve("cupsGetNamedDest"));
    const auto getOption = reinterpret_cast<GetOption>(cups.resolve("cupsGetOption"));
    const auto freeDests = reinterpret_cast<FreeDests>(cups.resolve("cupsFreeDests"));
    if (getNamedDest == nullptr || getOption == nullptr || freeDests == nullptr)
        return std::nullopt;
    const QByteArray name = printerName.toLocal8Bit();
    CupsDest* dest = getNamedDest(nullptr, name.constData(), nullptr);
    if (dest == nullptr)
        return std::nullopt;
    std::optional<QString> refusal;
    const char* accepting = getOption("printer-is-accepting-jobs", dest->numOptions, dest->options);
    if (accepting != nullptr && qstrcmp(accepting, "false") == 0) {
        const QString message = QString::fromUtf8(getOption("printer-state-message", dest->numOptions, dest->options));
        refusal = QStringLiteral("%1 is not accepting jobs").arg(printerName)
            + (message.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message));
    }
    freeDests(1, dest);
    return refusal;
}

} // namespace vexachart
