// The chart of a parameter that cannot be changed: the operation mode, the running
// and alarm state, the latest alarm and the write-block selection Pr.77, read as it
// opens. A click on either lamp recolours both.
#pragma once

#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/ChartFrame.h"

class frmErrKalte11 : public ChartFrame {
    Q_OBJECT
public:
    explicit frmErrKalte11(const ChartContext& context, QWidget* parent = nullptr);

    void ClickLamp();

    [[nodiscard]] QLabel& RunLamp() const { return *lamps_[0]; }
    [[nodiscard]] QLabel& AlarmLamp() const { return *lamps_[1]; }
    [[nodiscard]] QLabel& AlarmPanel() const { return *alarm_; }
    [[nodiscard]] QLabel& Pr77() const { return *value_; }
    [[nodiscard]] ReasonsBox& Reasons() const { return *reasons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 2> lamps_{};
    QLabel* alarm_;
    QLabel* value_;
    ReasonsBox* reasons_;
};
