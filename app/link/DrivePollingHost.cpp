/*
 * Stateless forwarding from the polling interface to the link session and free functions, handing
 * their results back unchanged.
 */
#include "app/link/DrivePollingHost.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"

bool DrivePollingHost::IsOnline()
{
    // Only -1 counts as online; 1, for example, gives false.
    return LinkSession().OnlineFlag == -1;
}

std::uint32_t DrivePollingHost::ReadOperationMode(int station, ModeReading& reading)
{
    OperationModeReading read;
    const std::uint32_t result = ::ReadOperationMode(station, read);
    // On failure `reading` keeps its earlier contents, so callers must check the result first.
    if (result == 0) {
        reading.mode = read.mode;
        reading.runState = read.runState;
        reading.statusCode = read.statusCode;
    }
    return result;
}

int DrivePollingHost::ShowSystemMessage(int code, const QString& text)
{
    // Without the `::` this method would call itself endlessly.
    return ::ShowSystemMessage(code, text);
}

int DrivePollingHost::ShowCommError(int station, std::uint32_t result)
{
    return ::ShowCommError(station, result);
}
