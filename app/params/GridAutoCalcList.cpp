/*
 * Adapts a grid to the row interface of the calculation, so that code can fill the list without
 * knowing the grid.
 */
#include "app/params/GridAutoCalcList.h"

#include "app/params/ListGridLook.h"
#include "grid/GridModel.h"

#include <QStringList>

int GridAutoCalcList::RowCount() const
{
    return grid_.MaxRows();
}

void GridAutoCalcList::SetRowCount(int rows)
{
    grid_.SetMaxRows(rows);
}

void GridAutoCalcList::WriteRow(int row, const AutoCalcRow& texts)
{
    const QStringList cells = {texts.Number,  texts.Name,    texts.IncrementUnit,
                               texts.Factory, texts.Present, texts.Updated};
    grid_.SetClip(1, row, cells.join(QLatin1Char('\t')));
    // Measured after the texts are in, because the height depends on them.
    grid_.SetRowHeight(row, grid_.MaxTextRowHeight(row));
    SetRowBackColor(grid_, row);
}
