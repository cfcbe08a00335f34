// The calibration dialogs' drive operations through the drive link, on the current
// station at the time of each call (the run command on the station it names).
#pragma once

#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/MeterLink.h"

class StationMeterLink : public MeterLink {
public:
    [[nodiscard]] std::uint32_t ReadFmAm(int paramNo, std::int32_t& value, std::int16_t& limit) override;
    [[nodiscard]] std::uint32_t WriteFmAm(int paramNo, int kind, std::int32_t value) override;
    [[nodiscard]] int FrequencyDecimals() override;
    [[nodiscard]] std::uint32_t WriteFrequency(float value, int decimals) override;
    [[nodiscard]] std::uint32_t SendRunCommand(int station, int command) override;
    [[nodiscard]] std::uint32_t ReadMonitor(int code, QString& text, QString& unit) override;
};

class StationAdjustLink : public AdjustLink {
public:
    [[nodiscard]] std::uint32_t ReadAdjust(int paramNo, AdjustTexts& texts) override;
    [[nodiscard]] std::uint32_t ReadAnalogMonitor(int paramNo, QString& text) override;
    [[nodiscard]] std::uint32_t WriteAdjustValue(int paramNo, float analog, float offsetGain, int dataCode,
                                                 const AdjustTexts& present, AdjustWritten& written) override;
    [[nodiscard]] std::uint32_t ReadParameter(int paramNo, float& value, QString& text) override;
};
