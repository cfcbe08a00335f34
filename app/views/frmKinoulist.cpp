#include "app/views/frmKinoulist.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/FunctionalLists.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamHelp.h"
#include "app/views/FunctionTabs.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNoStationMessage = 17;

}  // namespace

frmKinoulist::frmKinoulist(ListFormContext context, QWidget* parent)
    : ListFormBase(ListKind::Functional, WkFunctionalList, kFunctionalListTraits, kFunctionTabs, std::move(context),
                   parent),
      tabs_(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    for (int i = 0; i < kFunctionTabs; ++i) {
        GridView& view = View(i);
        tabs_->addTab(&view, QString());
        connect(&view, &GridView::GotFocus, this, [this, i] { tabs_->setCurrentIndex(i); });
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &frmKinoulist::TabSelected);
    ChangeTab();
    PrepareGrids();
    LoadModelDefinitions(WkFunctionalList);
    KinouParamSet();
    (void)CheckAccDecIncrement(*this);
    ShowPanelRange();
    SelectFirstRow(0);
}

frmKinoulist::~frmKinoulist()
{
    // The tab grids go with the base class; their tabs then change no more rows.
    disconnect(tabs_, nullptr, this, nullptr);
}

int frmKinoulist::ActiveGridIndex() const
{
    const int tab = tabs_->currentIndex();
    return tab < 0 ? 0 : tab;
}

void frmKinoulist::ChangeTab()
{
    const int series = StationSeries(SystemData().CurrentStation);
    changingTabs_ = true;
    for (int i = kFunctionTabs - 1; i >= 0; --i) {
        const QString caption = TabCaption(series, i);
        tabs_->setTabText(i, caption);
        tabs_->setTabVisible(i, TabOffered(caption));
    }
    tabs_->setCurrentIndex(0);
    changingTabs_ = false;
}

void frmKinoulist::KinouParamSet()
{
    FillList(*this, true);
}

void frmKinoulist::RefreshForStation()
{
    if (SystemData().ConfiguredCount > 0 && StationIndex() >= 0) {
        ChangeTab();
    }
    ListFormBase::RefreshForStation();
}

void frmKinoulist::TabSelected(int tab)
{
    if (changingTabs_ || tab < 0) {
        return;
    }
    GridModel& grid = Grid();
    const int station = StationIndex();
    if (station < 0) {
        ShowMessage(kNoStationMessage);
    } else {
        ShowTabRows(*this, grid, tab, station, false);
    }
    StartOnFirstRow(grid);
    const int row = grid.ActiveRow();
    ShowRowInEditBar(*this, grid, row);
    const int paramNo = RowParamNo(grid, row);
    if (paramNo >= 0) {
        SetGridHelpId(grid, paramNo);
    }
    if (grid.ActiveCol() == 1) {
        SelectUpdatedCell(grid, row);
    }
}

QString frmKinoulist::PrintedGridCaption() const
{
    return tabs_->tabText(tabs_->currentIndex());
}
