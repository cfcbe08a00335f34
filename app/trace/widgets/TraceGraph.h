// One oscilloscope screen of the drive's trace: a side panel with the channel buttons
// and the scale (analog page) or four terminal selectors (terminal page), and a plot
// area painted from the screen's state at each paint, with the trigger mark, the two
// cursor lines and their readouts of a chosen channel. The host sets its properties;
// it raises nothing back.
#pragma once

#include "app/trace/TraceDecode.h"
#include "app/trace/TraceGraphProperties.h"
#include "app/trace/widgets/TracePlotPainter.h"
#include "platform/Units.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;

using TraceUnits = std::array<QString, kTraceColumns>;
// A trace table the screens share and only read; null for none.
using SharedTraceTable = std::shared_ptr<const TraceTable>;

// Where a screen looks on the time axis and where its cursors stand: the host moves
// them together, one refresh a step.
struct TraceTimeView {
    std::int32_t TimeStart = 0;
    std::int32_t TimeDiv = 10;
    std::int32_t CursorA = 0;
    std::int32_t CursorB = 0;
};

class TraceGraph : public QWidget {
    Q_OBJECT
public:
    explicit TraceGraph(QWidget* parent = nullptr);
    ~TraceGraph() override;

    [[nodiscard]] int No() const { return props_.No; }
    void SetNo(int no);
    void SetLeftMargin(float twips);
    void SetAxisDiv(float twips);
    void SetTimeStart(std::int32_t time);
    void SetTimeDiv(std::int32_t time);
    void SetCursorA(std::int32_t time);
    void SetCursorB(std::int32_t time);
    // The four above at once.
    void SetTimeView(const TraceTimeView& view);
    // Colours as blue x 65536 + green x 256 + red.
    void SetColorA(std::int32_t colour);
    void SetColorB(std::int32_t colour);
    void SetTraceMode(int mode) { props_.TraceMode = static_cast<std::int16_t>(mode); }
    // The samples in engineering units and the units, for the readouts.
    void SetTraceValue(SharedTraceTable values);
    void SetTraceUnit(std::optional<TraceUnits> units);
    // The ratios to plot: row 0 the channel sources, rows 1 on time and cells. An
    // empty table is taken as no data.
    void SetTraceData(SharedTraceTable data);
    void SetMachineCode(int code);
    void SetTrigger(std::int32_t time);

    [[nodiscard]] const SharedTraceTable& TraceData() const { return data_; }
    [[nodiscard]] const SharedTraceTable& TraceValue() const { return values_; }
    [[nodiscard]] const std::optional<TraceUnits>& TraceUnit() const { return units_; }

    // The stored properties (without the three data properties), and loading them
    // back as stored, without the effects of writing them.
    [[nodiscard]] const TraceGraphProperties& Properties() const { return props_; }
    void LoadProperties(const TraceGraphProperties& properties);

    // The plot area and its readouts refreshed from the state.
    void Refresh();

    // The side panel's width in pixels, which the host keeps equal to the room left of
    // its time ruler; and the width the side panel needs to show its texts whole at
    // the screen's font.
    void SetSideWidth(int pixels);
    [[nodiscard]] int SideWidth() const { return sideWidth_; }
    [[nodiscard]] int SideWidthNeeded() const;

    // The controls, for the panel's layout and for tests.
    [[nodiscard]] QWidget& PlotArea() const { return *plot_; }
    [[nodiscard]] QAbstractButton& ChannelButton(int channel) const;  // 1..10
    [[nodiscard]] bool ChannelShown(int channel) const;
    [[nodiscard]] QComboBox& ScaleList() const { return *scale_; }
    [[nodiscard]] QComboBox& TerminalSelector(int row) const;  // 0..3
    [[nodiscard]] QComboBox& ReadoutSelector() const { return *readout_; }
    [[nodiscard]] QLabel& Readout(int cursor) const;  // 0 A, 1 B
    [[nodiscard]] QLabel& Title() const { return *title_; }
    [[nodiscard]] QPushButton& PageSwitch() const { return *pageSwitch_; }
    [[nodiscard]] bool TerminalPage() const { return terminalPage_; }
    // The page switch's click.
    void SwitchPage();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Plot;
    friend class Plot;

    void BuildTitle();
    void LayoutSidePanel();
    void LayoutPlotControls();
    void UpdateChannelButtons();
    void ShowChannelButton(int channel);
    void FillTerminalLists();
    [[nodiscard]] TracePlotState PlotState() const;
    void SetReadoutColour(int cursor, std::int32_t colour);
    void UpdateReadout(int cursor, std::int32_t time, double width, double height);
    [[nodiscard]] bool ReadoutChannelUsable() const;

    TraceGraphProperties props_;
    SharedTraceTable data_;
    SharedTraceTable values_;
    std::optional<TraceUnits> units_;
    std::array<bool, kTraceColumns> shown_{};
    int dataCh_ = 0;
    bool terminalPage_ = false;
    bool built_ = false;
    int sideWidth_ = TwipsToPixels(2000);

    QWidget* side_;
    QLabel* title_;
    QWidget* analog_;
    std::array<QAbstractButton*, 10> buttons_{};
    QLabel* scaleLabel_;
    QComboBox* scale_;
    QWidget* terminals_;
    std::array<QLabel*, 4> terminalLabels_{};
    std::array<QComboBox*, 4> selectors_{};
    QPushButton* pageSwitch_;
    QWidget* plot_;
    QComboBox* readout_;
    QLabel* dataLabel_;
    std::array<QLabel*, 2> readouts_{};
};
