// The drive reads of the monitoring windows (data display, meters, oscilloscope):
// one interface over the drive link's monitor procedures, so the windows' decisions
// are tested against a scripted drive and run against the real link.
#pragma once

#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"

#include <QString>

#include <cstdint>

class MonitorDrive {
public:
    virtual ~MonitorDrive() = default;
    // Each read answers the link's result code (0 success); the outputs are written on success only.
    [[nodiscard]] virtual std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) = 0;
    [[nodiscard]] virtual std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) = 0;
    [[nodiscard]] virtual std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits) = 0;
    // The states of the output terminals of location 1 or 2, the two parts of that
    // word (see CombineOutputTerminals): one request each; by default taken from the
    // whole word.
    [[nodiscard]] virtual std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states);
    [[nodiscard]] virtual std::uint32_t ReadRomVersion(int station, QString& text) = 0;
    [[nodiscard]] virtual std::uint32_t ReadParameter(int station, int paramNo, float& value) = 0;
    // The function code assigned to input or output terminal `terminal` (1 to 4) of location `location`.
    [[nodiscard]] virtual std::uint32_t ReadInputAssignment(int station, int location, int terminal,
                                                            std::int16_t& function) = 0;
    [[nodiscard]] virtual std::uint32_t ReadOutputAssignment(int station, int location, int terminal,
                                                             std::int16_t& function) = 0;
    // The operation mode and run state; run state 3 means the drive shows an alarm.
    [[nodiscard]] virtual std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) = 0;
    // True while the cyclic polling leaves the station out after repeated time-outs.
    [[nodiscard]] virtual bool IsStationExcluded(int station) = 0;
};

// The drive link of the running program.
class LinkMonitorDrive : public MonitorDrive {
public:
    [[nodiscard]] std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override;
    [[nodiscard]] std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override;
    [[nodiscard]] std::uint32_t ReadOutputTerminals(int station, std::int32_t& bits) override;
    [[nodiscard]] std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) override;
    [[nodiscard]] std::uint32_t ReadRomVersion(int station, QString& text) override;
    [[nodiscard]] std::uint32_t ReadParameter(int station, int paramNo, float& value) override;
    [[nodiscard]] std::uint32_t ReadInputAssignment(int station, int location, int terminal,
                                                    std::int16_t& function) override;
    [[nodiscard]] std::uint32_t ReadOutputAssignment(int station, int location, int terminal,
                                                     std::int16_t& function) override;
    [[nodiscard]] std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override;
    [[nodiscard]] bool IsStationExcluded(int station) override;
};
