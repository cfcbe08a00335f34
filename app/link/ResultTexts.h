// Drive-operation result codes turned into message numbers and texts: the number
// the communication-error box looks up, the short text of status lines and
// labels, and the text shown when the line cannot be opened.
#pragma once

#include <QString>

#include <cstdint>

// The code's upper half (code And 0xFFFF0000).
[[nodiscard]] std::uint32_t ErrFacility(std::uint32_t code);

// The code's low 16 bits as a signed number; 10 becomes 27 and 12 becomes 25.
[[nodiscard]] std::int16_t ErrNumber(std::uint32_t code);

// 2000 to 2007 for the link's own conditions, else the drive's or the serial
// link's error number.
[[nodiscard]] std::int16_t CommErrToMsgNo(std::uint32_t code);

// " ", "TimeOut", ... for 2000 to 2007; otherwise "NAK." followed by the number.
[[nodiscard]] QString CommErrMsg(std::uint32_t code);

// Empty for 0; a text of its own for the open and setting errors; text 501 otherwise.
[[nodiscard]] QString CommOpenErrMsg(std::uint32_t code);

// Installs CommErrToMsgNo for the communication-error box; called once at start.
void InstallDriveLink();
