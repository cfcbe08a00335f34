/*
 * Gives the transfer code its view of the current station and its common handling of list rows and
 * series-dependent links. The row helpers share one column layout: 1 holds the parameter number, 3
 * the increment and unit, 5 the present value and 6 the updated value.
 */
#include "app/transfer/RunStation.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

std::optional<RunStation> CurrentRunStation()
{
    const int p = StationIndex();
    if (p < 0 || p >= static_cast<int>(SystemData().StationParams.size())) {
        return std::nullopt;
    }
    const int station = SystemData().CurrentStation;
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(p)];
    const std::span<ParamDef> defs = EditableParamDefs();
    // The shorter length wins, so an index valid in Defs is valid in Values too: 900 definitions
    // with 850 values give 850 records. Data is a reference into StationParams, so the result is
    // usable only while that element exists.
    return RunStation{station, StationSeries(station), data, defs.first(std::min(defs.size(), data.Values.size()))};
}

void SetCell(GridModel* grid, int col, int row, const QString& text)
{
    // Row 0 is refused, so the 0 that RowOf returns for a miss can be passed in without a check.
    if (grid != nullptr && row >= 1 && row <= grid->MaxRows()) {
        grid->SetText(col, row, text);
    }
}

bool CellText(const GridModel* grid, int col, int row, QString& text)
{
    return grid != nullptr && row >= 1 && row <= grid->MaxRows() && grid->GetText(col, row, text);
}

int RowOf(const GridModel* grid, int paramNo)
{
    if (grid == nullptr) {
        return 0;
    }
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        QString text;
        bool ok = false;
        // toInt gives 0 for text that is not a number, so without `ok` a search for 0 would stop
        // at such a row.
        if (grid->GetText(1, row, text) && text.trimmed().toInt(&ok) == paramNo && ok) {
            return row;
        }
    }
    return 0;
}

void ClearUpdatedCell(GridModel* grid, int row)
{
    if (grid != nullptr && row >= 1 && row <= grid->MaxRows()) {
        grid->SetText(6, row, QString());
        grid->SetForeColor(6, row, QGuiApplication::palette().color(QPalette::ButtonText));
    }
}

void TakeDriveUnit(GridModel* grid, int row, ParamDef& def, const QString& increment, const QString& unit)
{
    QString shown;
    if (!CellText(grid, 3, row, shown)) {
        return;
    }
    const QString drive = (increment + unit).trimmed();
    // When the cell already shows the drive's text, or the row is not on the grid, the
    // definition's unit is left alone.
    if (shown.trimmed() != drive) {
        grid->SetText(3, row, drive);
        def.Unit = unit;
    }
}

void RefreshLinkedRow(GridModel* grid, int station, int linked, const QString& text)
{
    const int row = RowOf(grid, linked);
    if (row == 0) {
        return;
    }
    QString shown;
    // The PC copy is stored only together with a changed cell; a linked parameter that is not in
    // the list has already returned above.
    if (!CellText(grid, 5, row, shown) || shown.trimmed() != text) {
        SetCell(grid, 5, row, text);
        (void)SetStationParam(station, linked, static_cast<float>(LeadingNumber(text)));
    }
}

namespace {

// Each link is listed in both directions. A written number can occur twice, and the series then
// decides: 903 leads to 38 on series 85 but to 125 on series 247. The -1 entries pad unused
// places, so -1 must not be used as a series code.
constexpr std::array<DriveLink, 8> kDriveLinks = {{
    {38, 903, {85, 170, 191}, true},
    {39, 905, {85, 170, 191}, true},
    {125, 903, {247, -1, -1}, true},
    {126, 905, {247, -1, -1}, true},
    {903, 38, {85, 170, 191}, false},
    {905, 39, {85, 170, 191}, false},
    {903, 125, {247, -1, -1}, false},
    {905, 126, {247, -1, -1}, false},
}};

}  // namespace

const DriveLink* DriveLinkOf(int paramNo, int series)
{
    const auto found = std::find_if(kDriveLinks.begin(), kDriveLinks.end(), [&](const DriveLink& link) {
        return link.Written == paramNo &&
               std::find(link.Series.begin(), link.Series.end(), series) != link.Series.end();
    });
    // The pointer leads into the static table, so it stays valid and the caller must not free it.
    return found != kDriveLinks.end() ? &*found : nullptr;
}

bool ReadsBackAfterWrite(int series)
{
    return series == 85 || series == 170;
}
