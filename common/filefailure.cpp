/*
 * Builds FileFailure values from errno codes, and turns a strerror text back into its code by
 * trying the codes 1 to 255 in turn.
 */
#include "common/filefailure.h"
#include <cstring>

namespace common {

FileFailure systemFailure(int error)
{
    return {FileFailure::Kind::System, QString::fromLocal8Bit(std::strerror(error)), {}, error};
}

FileFailure systemFailureOfText(const QString& reason)
{
    for (int error = 1; error < 256; ++error) {
        FileFailure failure = systemFailure(error);
        if (failure.reason == reason)
            return failure;
    }
    return {FileFailure::Kind::System, reason, {}, 0};
}

} // namespace common
