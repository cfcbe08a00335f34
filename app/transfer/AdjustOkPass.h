// The OK of a calibration dialog run as steps: its drive requests one a turn of the
// event loop under the hourglass (see HourglassPass); where its write went through, the
// drive's settling is waited for with a timer (kAdjustSettleMs) before the steps after
// it; then `done`. Owned by the dialog, so closing it stops the pass.
#pragma once

#include "app/link/widgets/HourglassPass.h"

#include <QObject>
#include <QTimer>

#include <functional>

class AdjustOkPass : public QObject {
public:
    struct Steps {
        ReadPassSteps::StepFunction step;  // one request; false when none is left for now
        std::function<bool()> settling;    // the drive settles after the write
        std::function<void()> settled;     // its settling is over
    };

    explicit AdjustOkPass(QObject* parent = nullptr);

    void Start(Steps steps, std::function<void()> done);
    [[nodiscard]] bool Running() const { return pass_.Running() || settle_.isActive(); }

private:
    void Run();

    HourglassPass pass_;
    QTimer settle_;
    Steps steps_;
    std::function<void()> done_;
};
