// The Basic Settings 1 window (kind 5): thirteen answers about the motor and the
// machine in the grid vaspdAuto, five of them chosen in dialogs, shown on the drive
// diagram and the speed graph; Confirm commits them to the current station and
// shows the Basic Settings 2 list. Nothing here reaches a drive.
#pragma once

#include "app/params/BasicSettingsDisplay.h"
#include "grid/GridModel.h"
#include "grid/print/PrintSource.h"

#include <QWidget>

#include <functional>

class BasicDiagram;
class GridView;
class QLabel;
class QPushButton;
class SpeedGraph;

// What the window asks of the main window.
struct BasicSettingsHooks {
    // Shows the Basic Settings 2 window (loading it computes the list).
    std::function<void()> ShowSecondWindow;
    // Recomputes the list of the open Basic Settings 2 window.
    std::function<void()> RecalculateSecond;
    // -1 ready, 0 busy.
    std::function<void(int)> SetUiReady;
    // File > Save for the window (the system file): kFileSaved, kFileSaveCancelled or
    // kFileSaveFailed (SaveAnswers.h).
    std::function<int()> FileSave;
};

class frmAutoSet1 : public QWidget, public BasicSettingsView, public PrintSource {
    Q_OBJECT
public:
    explicit frmAutoSet1(BasicSettingsHooks hooks, QWidget* parent = nullptr);

    void SetModelLabel(const QString& text) override;
    [[nodiscard]] GridModel& SpecGrid() override { return grid_; }
    void SetDiagram(int index) override;
    void SetLabel(BasicLabel label, const QString& text) override;
    void ShowUnitPicture(bool shown) override;
    void ShowApplicationPicture(int resource) override;

    // Activation: shows the current station when it or its model changed.
    void Activate();
    // Follows a new current station (the window is the active one).
    void FollowStation();
    // Confirm: true when the answers were committed.
    bool Confirm();
    // The button cell of `row` (column 3) clicked.
    void ClickButton(int row);

    [[nodiscard]] GridView& View() const { return *view_; }
    [[nodiscard]] BasicDiagram& Diagram() const { return *picYoto_; }
    [[nodiscard]] SpeedGraph& Graph() const { return *picGrf_; }
    [[nodiscard]] QPushButton& ConfirmButton() const { return *cmdKakutei_; }

    // What File > Print prints: the answer grid, the drive diagram and the speed graph.
    [[nodiscard]] GridModel* PrintedGrid() override { return &grid_; }
    [[nodiscard]] std::vector<QWidget*> PrintedPictures() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupBasicGrid();
    void SelectBasicRow(int row);
    void LayoutBasicSettings1();
    void ShowForStation();
    void ValidateFilledRows();
    // Checks the answer of `row`; out of range puts the cell back into editing.
    bool CheckRow(int row);
    void OnLeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void OnKeyPress(int* key);
    // The shortcuts every child window shares (CommonKeyDown); true when one took the key.
    bool FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    void SetUiReady(int ready);

    BasicSettingsHooks hooks_;
    GridModel grid_;
    GridView* view_;
    BasicDiagram* picYoto_;
    SpeedGraph* picGrf_;
    QLabel* picTyuui_;
    QLabel* lblTyuui_;
    QPushButton* cmdKakutei_;
};
