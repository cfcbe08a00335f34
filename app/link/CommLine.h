// The serial line through the one automation object: opening it with the held
// settings (which creates the object by its class identifier), closing it (which
// releases the object), and the object itself for the drive procedures.
#pragma once

#include <QString>

#include <cstdint>

class IDispTalInvCommunication;

// Opens the line with the held settings; an existing object is closed first. 0 with
// an empty `errorText`, or the failure code with its open-error text (the line is
// then closed and no object exists).
[[nodiscard]] std::uint32_t CommOpen(QString& errorText);

// Closes the line and releases the object; errors are ignored.
void CommClose();

// The automation object; nullptr while the line was never opened or is closed.
[[nodiscard]] IDispTalInvCommunication* Automation();

// The attempts a drive request has: RetryCount, at least 1; 1 while a SingleAttempt
// lives.
[[nodiscard]] int ConfiguredAttempts();

// The attempts of a drive request sent again at once while it times out:
// ConfiguredAttempts, but 1 within a pass of reads, whose requests are sent again
// after a gap by AttemptRequest alone.
[[nodiscard]] int RetryAttempts();
