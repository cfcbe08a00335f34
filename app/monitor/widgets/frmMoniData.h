// The data display window: four rows side by side, each a station, a monitor item
// and the item's value panel, read every 50 ms while started, active and ONLINE (a
// tick repaints only the panels whose values changed); its rows saved to and loaded
// from a data display file. While monitoring runs, the names of a terminal row's
// lamps are read as steps of a pass of reads (Start, a row set up again, a file
// loaded), the ticks reading the rows whose names are read meanwhile.
#pragma once

#include "app/link/ReadPassSteps.h"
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
    // The pass that reads the lamps' names.
    [[nodiscard]] ReadPassSteps& Naming() { return naming_; }

protected:
    void ChangeStation(int station, int row) override;
    void ItemChosen(int row, int index) override;
    void StartRows() override;
    void Tick() override;
    void Refresh() override;
    // A tick changes readings only: the panels whose look changed are painted again.
    void ShowReadings() override;
    void changeEvent(QEvent* event) override;
    [[nodiscard]] int ReadFile(const QString& path) override;
    [[nodiscard]] int WriteFile(const QString& path) const override { return board_.DataDataSave(path); }

private:
    // The item lists as wide as their widest entry needs, the design's width at the
    // least; what they gain moves the value panels to the right.
    void FitItemLists();
    // Starts the pass that reads the lamps' names still to be read (afresh when one
    // runs); done, the rows show them, and the next tick of the timer reads the rows.
    void NameLamps();

    std::unique_ptr<MonitorDrive> drive_;
    DataBoard board_;
    std::array<DataPanelView*, kRows> panels_{};
    std::array<QWidget*, kRows> ribbons_{};
    int listGain_ = 0;
    // Last: it stops before the board and the panels go.
    ReadPassSteps naming_;
};
