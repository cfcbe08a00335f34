// Sending a request text built by the program itself through the server, which
// passes it on unchanged: the debug window's requests and the raw calibration reads.
#pragma once

#include <QString>

#include <cstdint>

// Sends `requestText` with control code 0 ENQ, 1 ACK, 2 NAK, 3 STX or 4 none and
// sum code 0 (sum appended) or 1 (none), again while it times out. The whole reply
// goes to `reply` on success only; 0x80A00101 while the line is not open. No
// station is selected: the text names it.
[[nodiscard]] std::uint32_t SendRawCommand(const QString& requestText, int controlCode, int sumCode, QString& reply);
