/*
 * Fills a single grid with one of the station's two individual lists as soon as the window is
 * built.
 */
#include "app/views/frmKobetulist.h"

#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListFill.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "grid/view/GridView.h"

#include <QVBoxLayout>

// List 1 gets window kind WkIndividualList1 and list 2 the number after it, so the two kinds must
// stay consecutive.
frmKobetulist::frmKobetulist(int listNo, ListFormContext context, QWidget* parent)
    : ListFormBase(listNo == 1 ? ListKind::Individual1 : ListKind::Individual2, WkIndividualList1 + listNo - 1,
                   kIndividualListTraits, 1, std::move(context), parent),
      listNo_(listNo)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&View(0));
    PrepareGrids();
    // At -1 the definitions already loaded are kept; the grid is filled either way.
    if (ListMatchesStation(WindowKind(), SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(WindowKind());
    }
    FillList(*this, true);
    ShowPanelRange();
    SelectFirstRow(0);
}
