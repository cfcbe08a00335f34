// The fault diagnosis by symptom: fifteen symptoms of a drive that misbehaves
// without tripping; choosing one opens its chart or hint sheet modally. The symptoms
// whose charts read the drive are grey and refused while OFFLINE.
#pragma once

#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisWindow.h"

#include <QWidget>

#include <functional>
#include <memory>


class GridModel;
class GridView;
class QDialog;
struct ChartContext;

class frmArarmOff : public QWidget, public DiagnosisWindow {
    Q_OBJECT
public:
    // Opens a chart modally; tests put their own in place of exec().
    using ChartRunner = std::function<void(QDialog&)>;

    explicit frmArarmOff(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link = nullptr,
                         QWidget* parent = nullptr);
    ~frmArarmOff() override;

    void ModeChange() override;
    void Activated() override { ModeChange(); }

    // Chooses the symptom of row `row` (1 to 15).
    void ChooseSymptom(int row);
    // The chart form that serves `row`, built for the current station (null outside 1 to 15).
    [[nodiscard]] std::unique_ptr<QDialog> CreateChart(int row);
    void SetChartRunner(ChartRunner runner) { runner_ = std::move(runner); }

    // A copy of the current station's input- and output-terminal functions.
    void GetDIOTanshi();

    // The title the last chosen symptom gives its chart.
    QString strTrblMsg;
    [[nodiscard]] GridModel& Grid() const { return *grid_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] ChartContext Context(int row) const;

    DiagnosisHooks hooks_;
    std::unique_ptr<DiagnosisLink> link_;
    std::unique_ptr<GridModel> grid_;
    GridView* view_;
    ChartRunner runner_;
    float inputFunctions_[12] = {};
    float outputFunctions_[6] = {};
};
