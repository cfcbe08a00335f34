// A stand-in for the Basic Settings 2 list: keeps the rows written to it.
#pragma once

#include "app/core/StationRecords.h"
#include "app/params/AutoCalcList.h"

#include <vector>

// Rows are numbered from 1, and SetRowCount has to make room before WriteRow is called.
class RecordingList : public AutoCalcList {
public:
    [[nodiscard]] int RowCount() const override { return static_cast<int>(rows.size()); }
    void SetRowCount(int count) override { rows.resize(static_cast<std::size_t>(count)); }
    // Row 1 goes to element 0. Row 0 or a row beyond the count makes at() throw, so a wrong row
    // number cannot pass unnoticed.
    void WriteRow(int row, const AutoCalcRow& texts) override { rows.at(static_cast<std::size_t>(row - 1)) = texts; }

    std::vector<AutoCalcRow> rows;
};

// A full set of basic-settings answers.
inline BasicSetting FullAnswers()
{
    BasicSetting b;
    b.ApplyMotor = 0;
    b.MotorCapacity = 3.7f;
    b.MotorPoles = 4;
    b.RatedFrequency = 60.0f;
    b.RatedCurrent = 15.0f;
    b.RatedVoltage = 200.0f;
    b.ControlMethod = 1;
    b.MaxSpeed = 1800;
    b.AccelTime = 5.0f;
    b.DecelTime = 10.0f;
    b.BrakeUnit = 1;
    b.Application = 2;
    b.Rotation = 1;
    b.WiringLength = 1;
    return b;
}

// Goes with FullAnswers: the calculation test stores both in the station record before it applies
// the rules.
inline SensorSetting FullSensorAnswers()
{
    SensorSetting s;
    s.Motor = 0;
    s.Pulses = 1024;
    s.Direction = 0;
    s.PulseType = 0;
    s.Control = 0;
    return s;
}
