// The controls the monitor windows share: the item combo box of a station, the
// station boxes with their spin buttons, and the start and hold buttons.
#pragma once

#include <array>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTimer;
class QWidget;

// Fills the combo box with the items the station's model may show for `mask`.
void FillMonitorItemCombo(int station, int mask, QComboBox& combo);

// Moves the box to the next configured station (direction -1) or the previous one.
void StepStation(QLineEdit& box, int direction);

// The four station rows of a monitor window; a missing control is skipped.
struct MonitorStationRows {
    std::array<QLineEdit*, 4> txtKyokuNo{};
    std::array<QWidget*, 4> spbKyokuban{};
    std::array<QComboBox*, 4> cboKoumoku{};
};

// Sets the station box of every row (or of `row` only) to the first configured station.
void InitStationBoxes(const MonitorStationRows& rows, std::optional<int> row = std::nullopt);

// Item boxes with one configured station, station boxes and spin buttons with two.
void EnableStationControls(const MonitorStationRows& rows);

// The start and hold controls of a monitor window and its two flags.
struct MonitorStartControls {
    QAbstractButton* sscmdStartButton = nullptr;
    QAbstractButton* sscmdPauseButton = nullptr;
    QTimer* tmrMonitor = nullptr;
    bool* blnStartFlag = nullptr;
    bool* blnHold = nullptr;
};

// Enables the start button; disabling it also stops the monitoring.
void SetMonitorStartEnabled(const MonitorStartControls& controls, bool enabled);

// Held: bold, red, "On Hold"; not held: normal font and colour, "Hold".
void SetHoldButtonLook(QAbstractButton& button, bool held);
