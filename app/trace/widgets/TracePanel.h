// The trace display: one to four trace screens stacked on one time axis, with the
// screen count, the time per division, the time ruler with the trigger mark and the
// cursor letters, the time scroll bar, and the two cursor bars with their time
// readouts and the time between them. It hands every screen the one shared trace and,
// with one call a step, the axis and the cursors.
#pragma once

#include "app/trace/widgets/TraceGraph.h"
#include "app/trace/TracePanelMath.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class TracePanel : public QWidget {
    Q_OBJECT
public:
    explicit TracePanel(QWidget* parent = nullptr);
    ~TracePanel() override;

    // The screen count; a stored 0 reads as 1.
    [[nodiscard]] int Split() const { return split_ == 0 ? 1 : split_; }
    // 1 to 4 screens; any other number is ignored.
    void SetSplit(int split);
    void SetTraceMode(int mode);
    void SetTraceValue(std::optional<TraceTable> values);
    void SetTraceUnit(std::optional<TraceUnits> units);
    // New data resets the view to the trace's start.
    void SetTraceData(std::optional<TraceTable> data);
    void SetMachineCode(int code);
    void SetTrigger(std::int32_t time);

    [[nodiscard]] const SharedTraceTable& TraceData() const { return data_; }
    [[nodiscard]] const std::optional<TraceUnits>& TraceUnit() const { return units_; }
    [[nodiscard]] std::int32_t Trigger() const { return trigger_; }
    [[nodiscard]] int MachineCode() const { return machineCode_; }

    // The stored properties, and loading them back as stored, without passing them on
    // to the screens or laying the screens out.
    [[nodiscard]] TracePanelProperties Properties() const;
    void LoadProperties(const TracePanelProperties& properties);

    // The view, for the screens and for tests.
    [[nodiscard]] TraceGraph& Screen(int i) const { return *screens_.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] std::int32_t TimeDiv() const { return timeDiv_; }
    [[nodiscard]] std::int32_t TimeStart() const { return window_.TimeStart; }
    [[nodiscard]] std::int32_t TraceLength() const { return traceLength_; }
    [[nodiscard]] std::int32_t CursorA() const { return window_.CursorA; }
    [[nodiscard]] std::int32_t CursorB() const { return window_.CursorB; }
    [[nodiscard]] QComboBox& SplitList() const { return *splitList_; }
    [[nodiscard]] QComboBox& DivisionList() const { return *divList_; }
    [[nodiscard]] QScrollBar& TimeBar() const { return *timeBar_; }
    [[nodiscard]] QScrollBar& CursorBar(int i) const { return *cursorBars_.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QLineEdit& CursorText(int i) const { return *cursorTexts_.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QWidget& Ruler() const { return *ruler_; }
    [[nodiscard]] QLabel& CursorLetter(int i) const { return *cursorLetters_.at(static_cast<std::size_t>(i)); }
    // The cursor readouts whole between the top strip and the time bar: less than this scrolls.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class RulerArea;
    friend class RulerArea;

    // The boxes left and right of the ruler as wide, and the top strip as high, as
    // their texts need, the sizes of the design at the least; the screens' side
    // panels as wide as the boxes, so that plots and ruler share the time axis.
    void FitTopStrip();
    void SizeCursorLetters();
    void Relayout();
    void LayoutScreens();
    void LayoutReadouts();
    // A readout row: its captions' and texts' font with room around.
    [[nodiscard]] int ReadoutRowHeight() const;
    void ApplyTimeDivision();
    void UpdateWindow();
    void CursorFromBar(int i);
    void ScrollTo(int value);
    // The screens moved to the view and the cursors; the readouts and the ruler follow.
    void ShowCursors();
    void PaintRuler(QPainter& painter) const;
    [[nodiscard]] double RulerWidth() const;

    int split_ = 1;
    SharedTraceTable data_;
    std::optional<TraceUnits> units_;
    int machineCode_ = 0;
    int traceMode_ = 0;
    std::int32_t trigger_ = -1;
    std::int32_t timeDiv_ = 20;
    std::int32_t traceLength_ = 0;
    TimeWindow window_;
    TimeScrollBar scroll_;
    bool shown_ = false;
    bool updating_ = false;

    std::array<TraceGraph*, 4> screens_{};
    QWidget* splitBox_;
    QLabel* splitLabel_;
    QComboBox* splitList_;
    QWidget* ruler_;
    QWidget* divBox_;
    QLabel* divLabel_;
    QComboBox* divList_;
    QWidget* readoutBox_;
    std::array<QScrollBar*, 2> cursorBars_{};
    std::array<QLineEdit*, 3> cursorTexts_{};
    std::array<QLabel*, 3> cursorCaptions_{};
    std::array<QLabel*, 2> cursorLetters_{};
    QScrollBar* timeBar_ = nullptr;
    bool built_ = false;
    int sideWidth_ = 0;
    int boxHeight_ = 0;
};
