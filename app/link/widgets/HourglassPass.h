// A pass of reads run step by step (see ReadPassSteps) under the hourglass pointer: the
// pointer shows from Start until the pass ends, is cancelled, or its owner goes, so the
// program repaints and answers between the reads while the user sees it is reading.
#pragma once

#include "app/link/ReadPassSteps.h"

#include <QObject>

#include <functional>

class QWidget;

class HourglassPass : public QObject {
public:
    explicit HourglassPass(QObject* parent = nullptr);
    ~HourglassPass() override;

    // Starts the pass (a pass under way is cancelled first); `done` runs after its last
    // step, the pointer restored.
    void Start(ReadPassSteps::StepFunction step, std::function<void()> done);
    void Cancel();
    [[nodiscard]] bool Running() const { return steps_.Running(); }
    // The steps wait while `window` is shown but not yet painted (see PaintGate): a
    // window whose pass starts as it opens is drawn before its first request.
    void PaintFirst(QWidget& window);

private:
    void Pointer(bool shown);

    ReadPassSteps steps_;
    bool shown_ = false;
};
