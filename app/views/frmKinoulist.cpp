/*
 * Shows the parameters by function, one grid per tab, with only the tabs offered for the station's
 * series on the bar. Because tabs can be left out, tab index and grid index may differ, and
 * TabOfGrid and GridOfTab convert between them by comparing page widgets. The constructor sets up
 * the tabs before it fills the grids, and RefreshForStation likewise sets them up before the base
 * class refreshes the rows. Selecting a tab runs TabSelected, which brings the rows and the
 * setting panel up to date; changingTabs_ silences it while ChangeTab works on the bar.
 */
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

#include <algorithm>
#include <utility>
#include <vector>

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
    // Tabs that do not fit scroll, whatever the style prefers.
    tabs_->setUsesScrollButtons(true);
    for (int i = 0; i < kFunctionTabs; ++i) {
        // Focus that lands in a grid brings its tab to the front; a grid without a tab gives -1
        // and changes nothing.
        connect(&View(i), &GridView::GotFocus, this, [this, i] {
            const int tab = TabOfGrid(i);
            if (tab >= 0) {
                tabs_->setCurrentIndex(tab);
            }
        });
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &frmKinoulist::TabSelected);
    ChangeTab();
    PrepareGrids();
    // The grids are filled from the loaded definitions, so loading comes before KinouParamSet.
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

int frmKinoulist::TabOfGrid(int grid) const
{
    return tabs_->indexOf(&View(grid));
}

int frmKinoulist::GridOfTab(int tab) const
{
    // widget() returns null for an index outside the bar, -1 included; the loop then does not run
    // and the result is -1.
    const QWidget* page = tabs_->widget(tab);
    for (int i = 0; page != nullptr && i < GridCount(); ++i) {
        if (&View(i) == page) {
            return i;
        }
    }
    return -1;
}

int frmKinoulist::ActiveGridIndex() const
{
    // An empty bar has current index -1; grid 0 then stands in, so callers get a valid grid index.
    return std::max(GridOfTab(tabs_->currentIndex()), 0);
}

bool frmKinoulist::WindowKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int step = TabStepOfKey(qtKey, modifiers);
    if (step == 0 || tabs_->count() == 0) {
        return false;
    }
    // The tab changes first, and TabSelected runs within this call, so the focus goes to the newly
    // selected grid.
    tabs_->setCurrentIndex(SteppedTab(tabs_->currentIndex(), tabs_->count(), step));
    ActiveView().setFocus();
    return true;
}

void frmKinoulist::ChangeTab()
{
    const int series = StationSeries(SystemData().CurrentStation);
    // Pairs of grid index and caption in bar order. If only grids 0, 2 and 5 are offered, they
    // become tabs 0, 1 and 2.
    std::vector<std::pair<int, QString>> offered;
    for (int i = 0; i < kFunctionTabs; ++i) {
        const QString caption = TabCaption(series, i);
        if (TabOffered(caption)) {
            offered.emplace_back(i, caption);
        }
    }
    // The bar is rebuilt only if the number of tabs, a grid or a caption differs, for example when
    // two series caption the same grid differently.
    bool same = tabs_->count() == static_cast<int>(offered.size());
    for (int tab = 0; same && tab < tabs_->count(); ++tab) {
        same = GridOfTab(tab) == offered[static_cast<std::size_t>(tab)].first &&
               tabs_->tabText(tab) == offered[static_cast<std::size_t>(tab)].second;
    }
    // Clearing, adding and selecting tabs emit currentChanged, which would run TabSelected on a
    // half-built bar.
    changingTabs_ = true;
    // The bar holds the offered tabs only: a tab bar that keeps hidden tabs neither
    // scrolls nor keeps its tabs in sight once one is clicked.
    if (!same) {
        // clear() takes the pages off the bar without deleting them, so the grids live on and can
        // be added again.
        tabs_->clear();
        for (int i = 0; i < kFunctionTabs; ++i) {
            View(i).hide();
        }
        for (const auto& [grid, caption] : offered) {
            tabs_->addTab(&View(grid), caption);
        }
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
    // Without a configured current station the tabs stay as they are; the base class refresh runs
    // either way.
    if (SystemData().ConfiguredCount > 0 && StationIndex() >= 0) {
        ChangeTab();
    }
    ListFormBase::RefreshForStation();
}

void frmKinoulist::TabSelected(int tab)
{
    // The index is -1 when the bar has become empty.
    if (changingTabs_ || tab < 0) {
        return;
    }
    GridModel& grid = Grid();
    const int station = StationIndex();
    if (station < 0) {
        ShowMessage(kNoStationMessage);
    } else {
        ShowTabRows(*this, grid, ActiveGridIndex(), station, false);
    }
    StartOnFirstRow(grid);
    const int row = grid.ActiveRow();
    ShowRowInEditBar(*this, grid, row);
    const int paramNo = RowParamNo(grid, row);
    // A row without a parameter has a negative number and leaves the help id unchanged.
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
