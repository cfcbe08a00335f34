// The drive calls of the test run and the auto-tuning windows, behind one interface
// so the jog and the tuning sequences run against the drive link in the program and
// against a recording stand-in in tests.
#pragma once

#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/RunCommands.h"

#include <QString>

#include <cstdint>

class TestRunLink {
public:
    virtual ~TestRunLink() = default;
    [[nodiscard]] virtual bool Online() = 0;
    [[nodiscard]] virtual bool Excluded(int station) = 0;
    // The run state of the station's last cyclic poll: 1 forward, 2 reverse, 3 alarm.
    [[nodiscard]] virtual int RunState(int station) = 0;
    [[nodiscard]] virtual std::uint32_t SendRunCommand(int station, int command) = 0;
    [[nodiscard]] virtual std::uint32_t ReadFrequency(int station, FrequencyReading& reading) = 0;
    [[nodiscard]] virtual std::uint32_t WriteFrequency(int station, float value) = 0;
    [[nodiscard]] virtual std::uint32_t ReadE2Rom(int station, const QString& address, QString& text) = 0;
    [[nodiscard]] virtual std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) = 0;
    [[nodiscard]] virtual std::uint32_t ReadAutoTuneStatus(int station, std::int16_t& status) = 0;
};

// The drive link of the program.
class DriveTestRunLink : public TestRunLink {
public:
    [[nodiscard]] bool Online() override;
    [[nodiscard]] bool Excluded(int station) override;
    [[nodiscard]] int RunState(int station) override;
    [[nodiscard]] std::uint32_t SendRunCommand(int station, int command) override;
    [[nodiscard]] std::uint32_t ReadFrequency(int station, FrequencyReading& reading) override;
    [[nodiscard]] std::uint32_t WriteFrequency(int station, float value) override;
    [[nodiscard]] std::uint32_t ReadE2Rom(int station, const QString& address, QString& text) override;
    [[nodiscard]] std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override;
    [[nodiscard]] std::uint32_t ReadAutoTuneStatus(int station, std::int16_t& status) override;
};
