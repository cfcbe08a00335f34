// What the communication-error box needs from its neighbours: the drive link's
// mapping of a result code to a message number (installed by the link at start)
// and the communication-error rows of the reference tables.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Installs the drive link's result-code-to-message-number mapping.
void SetCommErrToMsgNo(std::function<int(std::uint32_t)> mapping);

// The message number of a drive operation's result code, by the installed mapping;
// before one is installed, the low 16 bits of the code.
[[nodiscard]] int CommErrToMsgNo(std::uint32_t result);

// The communication-error row shown for a message number.
struct NakErrText {
    QString name;
    QString text;
    long helpId = 0;
};

// The first row of the communication-error table with that code; nullptr when none.
[[nodiscard]] const NakErrText* FindNakErrText(int code);
