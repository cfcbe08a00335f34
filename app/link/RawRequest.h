// Requests the drive link builds itself and sends through the server unchanged:
// the request texts of the two calibration reads, the sum check of a reply, the
// re-sending of refused or garbled replies and the reading of the reply fields.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Sends one request text (control code 0, sum code 0) and gives the whole reply;
// returns the drive operation's result.
using RawSend = std::function<std::uint32_t(const QString& request, QString& reply)>;

// Station + 100 as two hexadecimal digits, the parameter number as four, "0", then the data.
[[nodiscard]] QString RawRequestText(int station, int paramNo, const QString& data);

// Fills `codes` with the decimal character code of each of the first `length`
// characters and tells whether the low byte of the sum of the characters between
// STX and ETX equals the (at most two) hexadecimal characters after ETX.
[[nodiscard]] bool CheckReplySum(const QString& reply, int length, QStringList& codes);

// Sends `request` up to retryCount + 1 times until a reply passes the sum check
// and is no NAK; a failed send ends at once with its result. 0x80010002 after a
// last garbled reply, 0x80010000 after a last NAK.
[[nodiscard]] std::uint32_t SendCheckedRequest(const QString& request, int retryCount, const RawSend& send,
                                               QString& reply);

struct AnalogReading {
    std::int16_t value = 0;
    std::int16_t decimals = 0;
    std::int16_t unit = 0;
};

struct AdjustReading {
    std::int16_t analog = 0;
    std::int16_t analogDecimals = 0;
    std::int16_t analogUnit = 0;
    std::int32_t offsetGain = 0;
    std::int16_t offsetGainDecimals = 0;
    std::int16_t offsetGainUnit = 0;
};

// The analog monitor value of a calibration parameter of the selected `station`.
// 0x80030009 (with the values written) when the reply names another station;
// 0x80010002 when an accepted reply is too short or holds no hexadecimal field.
[[nodiscard]] std::uint32_t ReadAnalogMonitorRaw(int station, int paramNo, int retryCount, const RawSend& send,
                                                 AnalogReading& out);

// The analog and offset/gain values of a calibration parameter, by two requests;
// results as for ReadAnalogMonitorRaw.
[[nodiscard]] std::uint32_t ReadAdjustRaw(int station, int paramNo, int retryCount, const RawSend& send,
                                          AdjustReading& out);
