// The thirty programmed-operation steps (Pr.201 to 230) as the step editor works on
// them: the time units Pr.200 selects, the texts a present or updated step shows,
// the frequency check, the steps left partly filled, and storing the updated steps
// with their parameter entries in the current station's PC copy.
#pragma once

#include "app/core/StationRecords.h"

#include <QString>

#include <array>
#include <vector>

class GridModel;

inline constexpr int kProgramSteps = 30;
inline constexpr int kFirstStepParam = 201;

// The four cells of one step as the grid shows them.
struct StepCells {
    QString Direction;  // two blanks and "Stop", "FWD" or "REV"; "" unset
    QString Frequency;
    QString TimeInt;
    QString TimeDec;
};
using StepPage = std::array<StepCells, kProgramSteps>;

// Pr.200 of the current station: its present value, or its factory setting while it
// has none; 0 when the station has no Pr.200. Message 17 (and 0) when the current
// station is not configured.
[[nodiscard]] int ReadTimeMode();

// The text numbers of the two time units: hours and minutes for 1 and 3, minutes and
// seconds for 0 and 2; false for any other mode.
[[nodiscard]] bool TimeUnitTexts(int mode, int& first, int& second);

// Two blanks followed by the direction's text (0 Stop, 1 FWD, 2 REV); "" otherwise.
[[nodiscard]] QString DirectionText(int code);
// The code of a direction text (blanks around it ignored); 255 for anything else.
[[nodiscard]] int DirectionCode(const QString& text);

struct FrequencyCheck {
    bool Accepted = false;
    QString Formatted;
};
// The frequency text cut to the increment of the step's "Hz" record and tested
// against its ranges (any value when the record is not range-checked). Not accepted,
// "" formatted, when the model has no such record.
[[nodiscard]] FrequencyCheck CheckProgramFrequency(const QString& text, int paramNo);

// A frequency typed into a cell: a number stays as typed; anything else becomes the
// number its leading part gives ("1.2.3" -> "1.2", "." -> "0"). "" stays "".
[[nodiscard]] QString FrequencyEntry(const QString& text);

// A second time part shows red from 60 up.
[[nodiscard]] bool SecondPartInRange(const QString& text);

// Whether an updated step may be sent to the drive: none of its cells would show red
// (the frequency accepted by its check, the second time part below 60), every field set.
[[nodiscard]] bool StepInRange(const ProgramStep& step, int paramNo);

// The cells of a present step (all empty while its direction is unset) and of an
// updated step (each field on its own).
[[nodiscard]] StepCells PresentCells(const ProgramStep& step);
[[nodiscard]] StepCells UpdatedCells(const ProgramStep& step, int paramNo);

// A step with one to three of its four updated cells filled.
struct IncompleteStep {
    int Step = 0;  // 1 to 30
    bool Direction = false;
    bool Frequency = false;
    bool TimeInt = false;
    bool TimeDec = false;
};
[[nodiscard]] std::vector<IncompleteStep> CollectIncompleteSteps(const StepPage& cells);

// The step read back from its cells.
[[nodiscard]] ProgramStep StepFromCells(const StepCells& cells);

// Stores every updated step in the current station's PC copy: ProgramUpdated, and in
// each step's parameter entries the direction (or no updated value when unset),
// frequency and time parts. False, message 17, nothing stored, for a station that is
// not configured.
bool StoreProgramSteps(const StepPage& cells);

// The all list's marker cells: each step's row (found by its number, column 1) shows
// the changed-value text while the step is pending, else nothing.
void MarkAllListRows(GridModel& grid);

// The present and updated steps of the current station (unset steps when it is not configured).
[[nodiscard]] std::array<ProgramStep, kProgramSteps> StoredSteps(bool updated);
