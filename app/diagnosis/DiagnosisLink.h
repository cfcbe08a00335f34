// The drive reads of the alarm and diagnosis windows: alarm history entries, the
// operation mode, monitor values, terminals, parameters and the two trouble
// diagnoses. The program uses DriveDiagnosisLink (the drive link); tests put a
// scripted stand-in in its place. Each returns the link's result code (0 success)
// and fills its outputs on success only.
#pragma once

#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"

#include <QString>

#include <cstdint>

class DiagnosisLink {
public:
    virtual ~DiagnosisLink() = default;
    // Entry 1 (newest) to 8; kind 1 to 4 also gives the value text, any other the code only.
    [[nodiscard]] virtual std::uint32_t ReadAlarmHistory(int station, int entry, int kind, std::int16_t& code,
                                                         QString& text) = 0;
    [[nodiscard]] virtual std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) = 0;
    [[nodiscard]] virtual std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) = 0;
    [[nodiscard]] virtual std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) = 0;
    // The output word of locations 1 and 2 (see CombineOutputTerminals), one
    // ReadOutputLocation each.
    [[nodiscard]] std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits);
    [[nodiscard]] virtual std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) = 0;
    [[nodiscard]] virtual std::uint32_t ReadParameter(int station, int paramNo, float& value, QString& text) = 0;
    [[nodiscard]] virtual std::uint32_t ReadTroubleA1(int station, std::int32_t& word) = 0;
    [[nodiscard]] virtual std::uint32_t ReadTroubleA2(int station, std::int16_t& word, QString& frequencyText) = 0;
};

class DriveDiagnosisLink : public DiagnosisLink {
public:
    std::uint32_t ReadAlarmHistory(int station, int entry, int kind, std::int16_t& code, QString& text) override;
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override;
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override;
    std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override;
    std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) override;
    std::uint32_t ReadParameter(int station, int paramNo, float& value, QString& text) override;
    std::uint32_t ReadTroubleA1(int station, std::int32_t& word) override;
    std::uint32_t ReadTroubleA2(int station, std::int16_t& word, QString& frequencyText) override;
};
