// The alarm diagnosis window: every configured station's latest alarm with the
// output frequency, current, voltage and power-on time the drive stored with it,
// and Block Read, Alarm Clear and VFD Reset on the drives. Its reads go as a pass of
// steps (the opening's under the busy window), each station's row shown once read.
#pragma once

#include "app/diagnosis/AlarmPasses.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisPass.h"
#include "app/diagnosis/widgets/DiagnosisWindow.h"

#include <QWidget>

#include <memory>


class GridModel;
class GridView;
class QPushButton;

class frmArarmOn : public QWidget, public DiagnosisWindow {
    Q_OBJECT
public:
    explicit frmArarmOn(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link = nullptr,
                        QWidget* parent = nullptr);
    ~frmArarmOn() override;

    void SetButton(bool enabled) override;

    // Reads every station again; a pass under way starts afresh.
    void BlockRead();
    void AlarmClear();
    void Reset();
    // A pass of reads is under way.
    [[nodiscard]] bool Reading() const { return pass_.Running(); }

    [[nodiscard]] GridModel& Grid() const { return *grid_; }
    [[nodiscard]] QPushButton& BlockReadButton() const { return *cmdAlarmRead_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pass of reads of the running data at the alarm of every flagged station
    // (nothing OFFLINE); `opening` for the window's first.
    void ReadRunData(bool opening);
    void ShowRunData(const AlarmRunDataPass::Whole& whole);

    DiagnosisHooks hooks_;
    std::unique_ptr<DiagnosisLink> link_;
    std::unique_ptr<GridModel> grid_;
    GridView* view_;
    QPushButton* cmdReset_;
    QPushButton* cmdAlarmClear_;
    QPushButton* cmdAlarmRead_;
    StationFlagList flags_{};
    DiagnosisPass pass_;
};
