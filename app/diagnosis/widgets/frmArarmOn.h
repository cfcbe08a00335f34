// The alarm diagnosis window: every configured station's latest alarm with the
// output frequency, current, voltage and power-on time the drive stored with it,
// and Block Read, Alarm Clear and VFD Reset on the drives.
#pragma once

#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisWindow.h"
#include "app/diagnosis/AlarmHistoryFile.h"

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

    // The running data at the alarm of every flagged station (nothing OFFLINE).
    void ReadAlarmRunData();
    void BlockRead();
    void AlarmClear();
    void Reset();

    [[nodiscard]] GridModel& Grid() const { return *grid_; }
    [[nodiscard]] QPushButton& BlockReadButton() const { return *cmdAlarmRead_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DiagnosisHooks hooks_;
    std::unique_ptr<DiagnosisLink> link_;
    std::unique_ptr<GridModel> grid_;
    GridView* view_;
    QPushButton* cmdReset_;
    QPushButton* cmdAlarmClear_;
    QPushButton* cmdAlarmRead_;
    StationFlagList flags_{};
};
