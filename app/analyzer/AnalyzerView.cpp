/*
 * Holds the shown table and both value scales together and leaves the arithmetic to the scale and
 * read-out functions.
 */
#include "app/analyzer/AnalyzerView.h"

void AnalyzerView::TakeResult(AnalyzerResultTable result)
{
    result_ = std::move(result);
    present_ = true;
}

MarkerReadout AnalyzerView::Readout(AnalyzerMarker marker) const
{
    // A table with the marker row alone has no point to read.
    if (!Shows() || result_->size() < 2) {
        return {};
    }
    return ShowMarkerReadout(*result_, marker);
}

bool AnalyzerView::StoreMarker(AnalyzerMarker marker, double hz)
{
    if (!Shows()) {
        return false;
    }
    (*result_)[0][static_cast<std::size_t>(marker)] = hz;
    return true;
}

void AnalyzerView::Shift(BodeGraph graph, bool up)
{
    // Works without a result too, since it touches the scale alone; so does ChooseDivision.
    scales_[Index(graph)] = ShiftScale(scales_[Index(graph)], up);
}

void AnalyzerView::ChooseDivision(BodeGraph graph, int div)
{
    scales_[Index(graph)] = ChangeDivision(scales_[Index(graph)], div);
}

void AnalyzerView::Optimize()
{
    if (!Shows()) {
        return;
    }
    for (const BodeGraph graph : {BodeGraph::Gain, BodeGraph::Phase}) {
        scales_[Index(graph)] = OptimizeYScale(graph, scales_[Index(graph)], GraphColumn(*result_, graph));
    }
}
