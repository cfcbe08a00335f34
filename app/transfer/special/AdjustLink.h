// The drive operations of the analog and motor temperature calibrations on the
// current station. The program's one goes through the drive link; tests put a fake
// in its place.
#pragma once

#include "app/link/CalibrationProcedures.h"

#include <QString>

#include <cstdint>

class AdjustLink {
public:
    virtual ~AdjustLink() = default;
    [[nodiscard]] virtual std::uint32_t ReadAdjust(int paramNo, AdjustTexts& texts) = 0;
    [[nodiscard]] virtual std::uint32_t ReadAnalogMonitor(int paramNo, QString& text) = 0;
    // The write alone (see WriteAdjustValue), with the parameter's texts as just read.
    [[nodiscard]] virtual std::uint32_t WriteAdjustValue(int paramNo, float analog, float offsetGain, int dataCode,
                                                         const AdjustTexts& present, AdjustWritten& written) = 0;
    [[nodiscard]] virtual std::uint32_t ReadParameter(int paramNo, float& value, QString& text) = 0;
};
