#pragma once
// Whether a print queue takes jobs. Qt hands a finished page to CUPS without looking at the
// answer, so a queue that refuses jobs (cupsreject) would swallow the print without a word; the
// queue's state is asked before printing instead.
#include <QString>
#include <optional>

namespace vexachart {

// The reason the named CUPS queue refuses jobs ("not accepting jobs" or the queue's own message);
// none when it takes them or when CUPS is not there to ask.
std::optional<QString> printQueueRefusal(const QString& printerName);

} // namespace vexachart
