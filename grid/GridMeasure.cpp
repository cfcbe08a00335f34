/*
 * Measures a column's texts in pixels, one row after another, and converts the widest to twips at
 * the model's resolution.
 */
#include "grid/GridMeasure.h"

#include "grid/GridModel.h"
#include "platform/Units.h"

#include <QFontMetricsF>

#include <algorithm>

double MaxTextColWidth(const GridModel& model, int col)
{
    const QFontMetricsF metrics(model.Font());
    double widest = 0;
    for (int row = 0; row <= model.MaxRows(); ++row) {
        // The header comes from Text because data serves data cells alone. DisplayRole makes a
        // check box count with its label, not its stored "1" or "0".
        const QString text =
            row == 0 ? model.Text(col, 0) : model.data(model.index(row - 1, col - 1), Qt::DisplayRole).toString();
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return PixelsToTwips(widest + 2 * kCellMarginPixels, model.Dpi());
}
