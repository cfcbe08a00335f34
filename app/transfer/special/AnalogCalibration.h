// The analog input calibration of one calibration parameter on the current station:
// the drive's values read at opening (and taken into the PC copy's present value),
// the write of the chosen method on OK with its read-back, the PC copy and the list
// row brought into agreement with the drive, the re-read of the linked parameter
// after a gain calibration, and Cancel (also the close box) putting back what the
// opening changed.
#pragma once

#include <QString>

class AdjustLink;
class GridModel;

class AnalogCalibration {
public:
    AnalogCalibration(AdjustLink& link, int paramNo, int series);

    // What the opening read: the entries' texts and the units the drive reports.
    struct Loaded {
        QString OffsetGain;
        QString OffsetGainUnit;
        QString Analog;
        QString AnalogUnit;
    };
    // Keeps the row's present text and the PC copy's present value, then reads the
    // drive. False (reported; nothing changed) when the read fails.
    [[nodiscard]] bool Load(GridModel* grid, Loaded& loaded);

    enum class Outcome { BadOffsetGain, BadAnalog, WriteFailed, Written };
    // OK with the method (0 to 2) and the two entries. After a write the row's column
    // 5 and 3 show the drive's values and `analogText` the analog value read back.
    [[nodiscard]] Outcome Apply(int method, const QString& offsetGainText, QString& analogText, GridModel* grid);

    // Cancel and the close box: the row's text and the PC copy's present value as they
    // were before the opening; nothing is sent.
    void Cancel(GridModel* grid);

private:
    void RefreshLinked(GridModel* grid);

    AdjustLink& link_;
    int paramNo_;
    int series_;
    bool loaded_ = false;
    QString savedText_;
    float savedValue_ = 0.0f;
};
