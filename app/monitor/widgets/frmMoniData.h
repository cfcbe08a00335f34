// The data display window: four rows side by side, each a station, a monitor item
// and the item's value panel, read every 50 ms while started, active and ONLINE (a
// tick repaints only the panels whose values changed); its rows saved to and loaded
// from a data display file.
#pragma once

#include "app/monitor/DataBoard.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/widgets/MonitorFormBase.h"

#include <array>
#include <memory>

class DataPanelView;
class QLabel;

class frmMoniData : public MonitorFormBase {
    Q_OBJECT
public:
    // Reads through `drive`, or the drive link when none is given.
    explicit frmMoniData(std::unique_ptr<MonitorDrive> drive = nullptr, QWidget* parent = nullptr);
    ~frmMoniData() override;

    [[nodiscard]] DataBoard& Board() { return board_; }


protected:
    void ChangeStation(int station, int row) override;
    void ItemChosen(int row, int index) override;
    void StartRows() override;
    void Tick() override;
    void Refresh() override;
    // A tick changes readings only: the panels whose look changed are painted again.
    void ShowReadings() override;
    void changeEvent(QEvent* event) override;
    [[nodiscard]] int ReadFile(const QString& path) override { return board_.DataDataLoad(path); }
    [[nodiscard]] int WriteFile(const QString& path) const override { return board_.DataDataSave(path); }

private:
    // The item lists as wide as their widest entry needs, the design's width at the
    // least; what they gain moves the value panels to the right.
    void FitItemLists();

    std::unique_ptr<MonitorDrive> drive_;
    DataBoard board_;
    std::array<DataPanelView*, kRows> panels_{};
    std::array<QWidget*, kRows> ribbons_{};
    int listGain_ = 0;
};
