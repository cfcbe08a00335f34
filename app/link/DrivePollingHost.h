// The drive side of the polling host: the ONLINE state, the drive read through the
// drive procedures and the system messages through the message catalogue. The
// main window adds its label, timer and alarm boxes.
#pragma once

#include "app/link/PollingHost.h"

class DrivePollingHost : public PollingHost {
public:
    [[nodiscard]] bool IsOnline() override;
    [[nodiscard]] std::uint32_t ReadOperationMode(int station, ModeReading& reading) override;
    int ShowSystemMessage(int code, const QString& text) override;
    int ShowCommError(int station, std::uint32_t result) override;
};
