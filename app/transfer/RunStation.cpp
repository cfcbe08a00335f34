#include "app/transfer/RunStation.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ParamRecord.h"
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
    std::vector<ParamDef>& defs = Params().ParamDefs;
    const std::size_t count =
        std::min({defs.size(), data.Values.size(), static_cast<std::size_t>(std::max(Params().ParamDefCount, 0))});
    const int series =
        GetSeriesCode(SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Trimmed());
    return RunStation{station, series, data, std::span<ParamDef>(defs.data(), count)};
}

void SetCell(GridModel* grid, int col, int row, const QString& text)
{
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
    if (shown.trimmed() != drive) {
        grid->SetText(3, row, drive);
        def.Unit = unit;
    }
}
