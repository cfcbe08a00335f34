/*
 * Builds a one-grid parameter list wholly in its constructor: it makes sure the definitions fit
 * the station, then fills the rows, checks them, shows their ranges and selects the first row.
 */
#include "app/views/frmAlllist.h"

#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/ListFill.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "grid/view/GridView.h"

#include <QVBoxLayout>

frmAlllist::frmAlllist(ListFormContext context, QWidget* parent)
    : ListFormBase(ListKind::All, WkAllList, kAllListTraits, 1, std::move(context), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&View(0));
    PrepareGrids();
    // Here -1 means a match, so definitions that already fit the station are not read again.
    if (ListMatchesStation(WkAllList, SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(WkAllList);
    }
    FillList(*this, true);
    (void)CheckAccDecIncrement(*this);
    ShowPanelRange();
    SelectFirstRow(0);
}
