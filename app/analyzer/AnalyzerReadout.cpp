/*
 * Formats a marker by looking up its point in the result table. The enum's values serve as column
 * numbers of row 0, so they must not be renumbered.
 */
#include "app/analyzer/AnalyzerReadout.h"

#include <cmath>

namespace {

constexpr double kLowestMarker = 0.1;
constexpr double kHighestMarker = 1215.0;

QString Whole(double value)
{
    const double rounded = std::round(value);
    // Rounding -0.3 gives negative zero, which could print as -0.
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 0);
}

}  // namespace

bool MarkerInRange(double hz)
{
    return hz >= kLowestMarker && hz <= kHighestMarker;
}

MarkerReadout ShowMarkerReadout(const AnalyzerResultTable& result, AnalyzerMarker marker)
{
    const double f = result[0][static_cast<int>(marker)];
    if (!MarkerInRange(f)) {
        const QString none = QStringLiteral("----");
        return MarkerReadout{none, none, none, true};
    }
    // Searches down from the highest point and stops at row 1, so a marker below the first point
    // takes that point's values.
    std::size_t k = result.size() - 1;
    while (k > 1 && result[k][0] > f) {
        --k;
    }
    return MarkerReadout{f < 1.0 ? QString::number(f, 'f', 2) : Whole(f), Whole(result[k][1]) + QStringLiteral("dB"),
                         Whole(result[k][2]) + QStringLiteral("deg"), false};
}
