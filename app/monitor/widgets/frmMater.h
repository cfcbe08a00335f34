// The needle meters window: four meters side by side, each a station, a monitor item
// with its full scale, a dial with the present-value and maximum needles and both
// values as text, read every 200 ms while started, active and ONLINE; its meters saved
// to and loaded from a meter file. A value waiting for a fresh read shows faded, its
// needles and its texts alike. The unit of an item chosen or loaded is read as a
// step of a pass of reads, so choosing items or opening a file never holds the
// program longer than one request; meanwhile the ticks read the meters whose reads
// are done.
#pragma once

#include "app/link/ReadPassSteps.h"
#include "app/monitor/MeterBoard.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/widgets/MonitorFormBase.h"

#include <array>
#include <memory>

class MeterDial;
class QLabel;
class QLineEdit;

class frmMater : public MonitorFormBase {
    Q_OBJECT
public:
    // Reads through `drive`, or the drive link when none is given.
    explicit frmMater(std::unique_ptr<MonitorDrive> drive = nullptr, QWidget* parent = nullptr);
    ~frmMater() override;

    [[nodiscard]] MeterBoard& Board() { return board_; }
    [[nodiscard]] QLineEdit& FullScaleBox(int i) const { return *txtMax_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] MeterDial& Dial(int i) const { return *picMater_[static_cast<std::size_t>(i)]; }
    // The pass that reads the chosen items' units.
    [[nodiscard]] ReadPassSteps& UnitReads() { return unitReads_; }

protected:
    void ChangeStation(int station, int row) override;
    void ItemChosen(int row, int index) override;
    void StartRows() override;
    void Tick() override;
    void Refresh() override;
    void ShowReadings() override;
    [[nodiscard]] int ReadFile(const QString& path) override;
    [[nodiscard]] int WriteFile(const QString& path) const override { return board_.MaterDataSave(path); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FullScaleLeft(int i);
    // Starts the pass that reads what the chosen items wait for (afresh when one runs).
    void ReadUnits();

    std::unique_ptr<MonitorDrive> drive_;
    MeterBoard board_;
    std::array<MeterDial*, kRows> picMater_{};
    std::array<QLineEdit*, kRows> txtMax_{};
    std::array<QLabel*, kRows> lblUnit_{};
    std::array<QLabel*, kRows> sspnlNowData_{};
    std::array<QLabel*, kRows> sspnlMaxData_{};
    // Last: it stops before the board and the controls go.
    ReadPassSteps unitReads_;
};
