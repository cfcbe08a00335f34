// The live fault charts as plain code: what each chart reads from the drive and
// the readings and possible reasons it shows, for one diagnosis run. A field left
// empty (nullopt) is one the run does not touch, so the window keeps what it showed.
// A read that fails is shown by its error text and never taken for a reading.
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class DiagnosisLink;

inline constexpr int kLampCount = 17;
using LampStates = std::array<bool, kLampCount>;

// The captions of the 17 terminal lamps; series 37 leaves lamps 12 to 16 without
// one (they are hidden).
[[nodiscard]] std::array<QString, kLampCount> LampLabels(int series);
// The lamps the input and output terminal words light on a series.
[[nodiscard]] LampStates TerminalLamps(int series, std::int32_t inputs, std::int32_t outputs);

// "Err." and the message number of a failed read's result.
[[nodiscard]] QString ReadErrorText(std::uint32_t result);
// The text of an operation mode 0 to 7.
[[nodiscard]] QString ModeText(int mode);

// Appends, in table order, the text and CR LF of every row whose mask (rounded to a
// whole number, ties to even) shares a bit with `word`; true when a row matched.
bool AppendTroubleTexts(const std::vector<DiagBitText>& table, std::int32_t word, QString& reasons);

// The value rows of charts 1, 2 and 4: setting, output, output current.
enum ValueRow { kSettingRow = 0, kOutputRow = 1, kCurrentRow = 2 };

struct ChartReadings {
    std::optional<QString> Mode;
    std::array<std::optional<QString>, 3> Values;
    std::optional<LampStates> Lamps;
    // Charts 9 and 11: the running and alarm lamps (red when true), the alarm panel
    // and the parameter panel.
    std::optional<bool> RunLamp;
    std::optional<bool> AlarmLamp;
    std::optional<QString> AlarmPanel;
    std::optional<QString> ParamPanel;
    QString Reasons;
};

// Symptom 1: the output frequency differs from the set one.
[[nodiscard]] ChartReadings DiagnoseFrequency(DiagnosisLink& link, int station, int series);
// Symptoms 2 and 3: the motor does not rotate, or not the other way.
[[nodiscard]] ChartReadings DiagnoseNoRotation(DiagnosisLink& link, int station, int series);
// Symptoms 4 (does not stop) and 5 (runs freely).
[[nodiscard]] ChartReadings DiagnoseNoStop(DiagnosisLink& link, int station, int series, int symptom);
// Symptoms 9 and 10: an operation mode cannot be selected.
[[nodiscard]] ChartReadings DiagnoseModeSelection(DiagnosisLink& link, int station, int symptom);
// Symptom 11: a parameter cannot be changed.
[[nodiscard]] ChartReadings DiagnoseParamWrite(DiagnosisLink& link, int station);

// Lamp colours of the charts (&HBBGGRR).
inline constexpr std::uint32_t kLampOff = 0x404040;
inline constexpr std::uint32_t kLampRed = 0xFF;
inline constexpr std::uint32_t kLampGreen = 0xFF00;
// A click on either lamp of chart 11: lamp 0 off turns it green and lamp 1 off,
// otherwise lamp 0 goes off and lamp 1 red.
void ClickParamWriteLamps(std::uint32_t& lamp0, std::uint32_t& lamp1);
