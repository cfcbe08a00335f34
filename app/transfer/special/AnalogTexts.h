// The texts of the analog input calibration by parameter, series and model: window
// caption and heading, the three method options and the two value labels (voltage,
// current or voltage/current wording), the offset/gain entry's caption and unit; and
// the range texts of the analog and the motor temperature calibrations.
#pragma once

#include <QString>

#include <array>
#include <span>
#include <vector>

struct ParamDef;

struct AnalogTexts {
    // Text numbers; 0: the parameter's name from its definition stands in their place.
    int Caption = 0;
    int Heading = 0;
    std::array<int, 3> Options{};
    int PresentLabel = 0;
    int EntryLabel = 0;
    int EntryCaption = 0;
    QString EntryUnit;
};

// A model name of the terminal 2/4 voltage/current family (outside series 37).
[[nodiscard]] bool IsVoltageCurrentModel(const QString& modelName, int series);

[[nodiscard]] AnalogTexts AnalogTextsFor(int paramNo, int series, const QString& modelName);

// The data code each method sends: 2 without the source, 1 with it, 0 any point.
[[nodiscard]] int MethodDataCode(int method);

// The parameter re-read after a gain calibration: Pr.38/39 on series 85, 170 and 191,
// Pr.125/126 on series 247 for Pr.903/905; 0 for every other case.
[[nodiscard]] int LinkedParam(int paramNo, int series);

// ", 0 to 400Hz": the first record of the parameter whose unit is not "V"; "" without one.
[[nodiscard]] QString CalibrationRangeText(int paramNo, std::span<const ParamDef> defs);
// "0 to 100%": every record of the parameter, joined by ",".
[[nodiscard]] QString TemperatureRangeText(int paramNo, std::span<const ParamDef> defs);
