// The analog input calibration of one calibration parameter on the current station:
// the drive's values read at opening (and taken into the PC copy's present value),
// the write of the chosen method on OK with its read-back, one request a step, the PC copy and the list
// row brought into agreement with the drive, the re-read of the linked parameter
// after a gain calibration, and Cancel (also the close box) putting back what the
// opening changed.
#pragma once

#include "app/transfer/special/AdjustWriteSteps.h"

#include <QString>

#include <optional>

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
    // OK with the method (0 to 2) and the two entries: the box and the outcome of an
    // entry that is no number; else nothing, and OK's requests are ready as steps.
    [[nodiscard]] std::optional<Outcome> Prepare(int method, const QString& offsetGainText, const QString& analogText,
                                                 GridModel* grid);
    // One drive request of OK: the write's (see AdjustWriteSteps), then, once the drive
    // settled, the read-back and the read of the linked parameter. False when no step
    // is left for now: the drive settles (Settling) or the requests are over.
    [[nodiscard]] bool Step();
    [[nodiscard]] bool Settling() const { return phase_ == Phase::Settle; }
    // The drive settled: the read-back's steps follow.
    void Settled();
    // After the steps: the box of a failed write; after a write the row's column 5 and
    // 3 show the drive's values, `analogText` the analog value read back, and the
    // linked parameter's row its value.
    [[nodiscard]] Outcome Finish(QString& analogText, GridModel* grid);

    // Cancel and the close box: the row's text and the PC copy's present value as they
    // were before the opening; nothing is sent.
    void Cancel(GridModel* grid);

private:
    enum class Phase { Write, Settle, ReadBack, Linked, Over };
    void ShowLinked(GridModel* grid);

    AdjustLink& link_;
    int paramNo_;
    int series_;
    bool loaded_ = false;
    QString savedText_;
    float savedValue_ = 0.0f;
    // OK's requests and what they read.
    std::optional<AdjustWriteSteps> write_;
    Phase phase_ = Phase::Over;
    int linked_ = 0;
    float analog_ = 0.0f;
    float offsetGain_ = 0.0f;
    int method_ = 0;
    std::uint32_t backResult_ = 0;
    AdjustTexts back_;
    std::uint32_t linkedResult_ = 0;
    float linkedValue_ = 0.0f;
    QString linkedText_;
};
