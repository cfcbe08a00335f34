// What the machine analyzer window shows, as plain data: the result with its marker
// row and whether it is shown, and the value scale of each Bode graph. Every display
// operation does nothing until a run or a file has given a result.
#pragma once

#include "app/analyzer/AnalyzerData.h"
#include "app/analyzer/AnalyzerReadout.h"
#include "app/analyzer/AnalyzerScale.h"

#include <array>
#include <optional>

class AnalyzerView {
public:
    // True once a run or a file load gave the result shown.
    [[nodiscard]] bool Shows() const { return result_.has_value() && present_; }
    [[nodiscard]] const std::optional<AnalyzerResultTable>& Result() const { return result_; }
    // A run's or a file's result (marker row and at least one point) becomes the one shown.
    void TakeResult(AnalyzerResultTable result);

    // The read-out of a marker; empty texts while no result is shown.
    [[nodiscard]] MarkerReadout Readout(AnalyzerMarker marker) const;
    // Stores a marker frequency into the marker row; false (nothing stored) while no
    // result is shown.
    bool StoreMarker(AnalyzerMarker marker, double hz);

    [[nodiscard]] const GraphScale& Scale(BodeGraph graph) const { return scales_[Index(graph)]; }
    // The up and down buttons of a graph.
    void Shift(BodeGraph graph, bool up);
    // A division chosen in a graph's list.
    void ChooseDivision(BodeGraph graph, int div);
    // Both graphs fitted to their curves; nothing while no result is shown.
    void Optimize();

private:
    static std::size_t Index(BodeGraph graph) { return static_cast<std::size_t>(graph); }

    std::optional<AnalyzerResultTable> result_;
    bool present_ = false;
    std::array<GraphScale, 2> scales_{InitialScale(BodeGraph::Gain), InitialScale(BodeGraph::Phase)};
};
