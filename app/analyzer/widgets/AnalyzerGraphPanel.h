// The machine analyzer window's graph panel: the gain graph above, the phase graph
// below, each painted from the window's state, with its axis title, "Hz", the up and
// down buttons that shift its scale and the division box under it.
#pragma once

#include "app/analyzer/AnalyzerScale.h"

#include <QWidget>

#include <array>
#include <functional>

class AnalyzerView;
class QComboBox;
class QLabel;
class QToolButton;

class AnalyzerGraphPanel : public QWidget {
public:
    // `view` must outlive the panel.
    explicit AnalyzerGraphPanel(const AnalyzerView& view, QWidget* parent = nullptr);

    // The controls of graph g (0 gain, 1 phase).
    [[nodiscard]] QToolButton* UpButton(BodeGraph g) const { return parts_[Index(g)].Up; }
    [[nodiscard]] QToolButton* DownButton(BodeGraph g) const { return parts_[Index(g)].Down; }
    [[nodiscard]] QComboBox* DivisionBox(BodeGraph g) const { return parts_[Index(g)].Div; }
    [[nodiscard]] QLabel* AxisTitle(BodeGraph g) const { return parts_[Index(g)].Title; }
    // The division box shows the graph's division (its entry selected).
    void ShowDivision(BodeGraph g);

protected:
    // A click on a graph puts the focus into its division box.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts {
        QToolButton* Up = nullptr;
        QToolButton* Down = nullptr;
        QLabel* Title = nullptr;
        QLabel* Hz = nullptr;
        QComboBox* Div = nullptr;
        QLabel* Unit = nullptr;
    };
    static std::size_t Index(BodeGraph g) { return static_cast<std::size_t>(g); }
    void Place(BodeGraph g);

    const AnalyzerView& view_;
    std::array<Parts, 2> parts_{};
};
