// The health check window: one row per configured station, one column per
// health-check item, sampled one station every 500 ms while the window is active
// and not held; the first three items rated against the station's references in
// colour, shown as absolute values or percentages. A tick redraws only the cells
// whose text or colour changed; a late tick goes by (LateTickGate), and no tick reads
// while a message box is open, so the box is answered at once. A value waiting for a
// fresh read shows dim on its faded colour, on the screen and in the printout, with
// the waiting tooltip on the screen. The display toggle reads every row again one cell
// at a time under the hourglass, the sampling resting meanwhile.
#pragma once

#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisWindow.h"
#include "app/diagnosis/HealthCheck.h"
#include "app/link/LateTickGate.h"
#include "grid/print/PrintSource.h"

#include <QWidget>

#include <memory>


class GridModel;
class GridView;
class HourglassPass;
class QPushButton;
class QTimer;

class frmStatsChk : public QWidget, public DiagnosisWindow, public PrintSource {
    Q_OBJECT
public:
    explicit frmStatsChk(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link = nullptr,
                         QWidget* parent = nullptr);
    ~frmStatsChk() override;

    void Activated() override;
    void Deactivated() override;
    [[nodiscard]] GridModel* PrintedGrid() override { return grid_.get(); }
    [[nodiscard]] QString PrintedGridCaption() const override;

    // One tick of the sampling timer; nothing while a message box is open or the
    // display toggle's pass reads.
    void SampleNext();
    void ToggleDisplay();
    // The display toggle's pass reads still.
    [[nodiscard]] bool Redrawing() const;
    void ToggleHold();
    // Every cell in the look its value's age gives it (see HealthSampler::RowLooks).
    void ShowAges();

    [[nodiscard]] GridModel& Grid() const { return *grid_; }
    [[nodiscard]] QTimer& Timer() const { return *tmrSampling_; }
    [[nodiscard]] const HealthSampler& Sampler() const { return sampler_; }
    [[nodiscard]] QPushButton& HoldButton() const { return *sscmdHold_; }
    [[nodiscard]] QPushButton& DisplayButton() const { return *sscmdZettai_; }
    [[nodiscard]] GridView& View() const { return *view_; }

    // Outside the maximised state every column shows its widest value and its heading
    // whole (in at most kHealthHeadingLines lines, no word broken), above the rows of
    // the configured stations.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetSampling(bool on);
    void Apply(int station, const std::vector<HealthCellUpdate>& cells);
    void ShowRowLooks(int station);
    // The least width (pixels) of the station column and of an item column.
    [[nodiscard]] int NodeColumnNeed() const;
    [[nodiscard]] int ItemColumnNeed() const;
    // The grid view's height with its columns `node` and `item` pixels wide.
    [[nodiscard]] int ViewHeightAt(int node, int item) const;

    DiagnosisHooks hooks_;
    std::unique_ptr<DiagnosisLink> link_;
    HealthSampler sampler_;
    std::unique_ptr<GridModel> grid_;
    GridView* view_;
    QPushButton* sscmdZettai_;
    QPushButton* sscmdHold_;
    QTimer* tmrSampling_;
    LateTickGate samplingGate_;
    HourglassPass* redraw_;
};

[[nodiscard]] QColor HealthBack(HealthColour colour);
