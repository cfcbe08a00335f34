// The drive procedures of the analog calibration parameters: reading the analog
// and offset/gain values with their texts (series-191 drives of voltage class 4
// read Pr.922 and Pr.923 through raw requests), the analog monitor, and writing a
// calibration value. Each follows the pattern of the parameter procedures.
#pragma once

#include <QString>

#include <cstdint>

struct AdjustTexts {
    QString analog;
    QString offsetGain;
    QString offsetGainIncrement;
    QString offsetGainUnit;
    QString analogIncrement;
    QString analogUnit;
};
// The analog and offset/gain values of a calibration parameter with their texts.
[[nodiscard]] std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts);
[[nodiscard]] std::uint32_t ReadAnalogMonitor(int station, int paramNo, QString* text = nullptr);

struct AdjustWritten {
    QString offsetGain;
    QString offsetGainIncrement;
    QString offsetGainUnit;
};
// Writes a calibration value; an analog value of -32768 writes the offset/gain
// alone. An analog value beyond 16 bits after scaling is refused with 0x8001000C.
// The parameter's present texts are read first (for the values' decimals), and the
// drive is given kAdjustSettleMs after a write that went through.
[[nodiscard]] std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, int dataCode,
                                        AdjustWritten* written = nullptr);
// The request of WriteAdjust alone, with the parameter's `present` texts as ReadAdjust
// gave them; the caller gives the drive its kAdjustSettleMs before reading it again.
[[nodiscard]] std::uint32_t WriteAdjustValue(int station, int paramNo, float analog, float offsetGain, int dataCode,
                                             const AdjustTexts& present, AdjustWritten* written = nullptr);
// How long a drive takes to settle after a calibration write, in ms.
inline constexpr int kAdjustSettleMs = 200;
