// The drive operations of the meter calibration on the current station: its meter
// calibration value, the running frequency, a monitor value; and the run command to
// a station named, so that a stop goes to the station of its run. The program's one
// goes through the drive link; tests put a fake in its place.
#pragma once

#include <QString>

#include <cstdint>

class MeterLink {
public:
    virtual ~MeterLink() = default;
    [[nodiscard]] virtual std::uint32_t ReadFmAm(int paramNo, std::int32_t& value, std::int16_t& limit) = 0;
    [[nodiscard]] virtual std::uint32_t WriteFmAm(int paramNo, int kind, std::int32_t value) = 0;
    // The running frequency's decimals (see FrequencyDecimals), then its write with them.
    [[nodiscard]] virtual int FrequencyDecimals() = 0;
    [[nodiscard]] virtual std::uint32_t WriteFrequency(float value, int decimals) = 0;
    [[nodiscard]] virtual std::uint32_t SendRunCommand(int station, int command) = 0;
    [[nodiscard]] virtual std::uint32_t ReadMonitor(int code, QString& text, QString& unit) = 0;
};
