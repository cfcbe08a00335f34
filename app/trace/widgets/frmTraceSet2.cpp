#include "app/trace/widgets/frmTraceSet2.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/TraceParamSheet.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNoWriteData = 108;
constexpr int kPanelHeight = 1750;  // twips, at the least
constexpr int kLabelGap = 20;       // twips between the notice and its text
constexpr int kPanelGap = 90;       // twips above, between and below the panel's rows
constexpr int kPanelMargin = 240;   // twips between the panel's edges and its texts
constexpr int kLeastRows = 3;       // grid rows the smallest sheet shows

}  // namespace

frmTraceSet2::frmTraceSet2(ListFormContext context, TraceSetupHooks hooks, QWidget* parent)
    : ListFormBase(ListKind::Trace, WkTraceSettings2, kAllListTraits, 1, std::move(context), parent),
      hooks_(std::move(hooks)),
      panel_(new QWidget(this)),
      label1_(new QLabel(panel_)),
      label2_(new QLabel(panel_)),
      label3_(new QLabel(panel_)),
      cmdOK_(new QPushButton(panel_)),
      cmdNG_(new QPushButton(panel_))
{
    setObjectName(QStringLiteral("frmTraceSet2"));
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->setFixedHeight(TwipsToPixels(kPanelHeight));
    panel_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&View(0));
    layout->addWidget(panel_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setProperty("Tag", QStringLiteral("4240"));
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setProperty("Tag", QStringLiteral("4255"));
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setProperty("Tag", QStringLiteral("4256"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setProperty("Tag", QStringLiteral("1"));
    cmdNG_->setObjectName(QStringLiteral("cmdNG"));
    cmdNG_->setProperty("Tag", QStringLiteral("4201"));
    connect(cmdOK_, &QPushButton::clicked, this, &frmTraceSet2::Ok);
    connect(cmdNG_, &QPushButton::clicked, this, &frmTraceSet2::Ng);

    InitChildForm(*this, hooks_.Window, QString::number(WkTraceSettings2));
    PrepareGrids();
    if (ListMatchesStation(WkTraceSettings2, SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(WkTraceSettings2);
    }
    TraceState().TraceSettingsOpen = -1;
    shownStation_ = SystemData().CurrentStation;
    ShowTraceParamSheet(Grid(), TraceState().TraceWorkParams);
    SelectFirstRow(0);
    // Sized again now that its grid has its headings and rows: it was centred at its
    // layout's wish before.
    resize(sizeHint());
}

frmTraceSet2::~frmTraceSet2() = default;

void frmTraceSet2::ChangeTraceKyoku()
{
    shownStation_ = SystemData().CurrentStation;
    stationRead_.Start([this] {
        TraceState().TraceWorkParams = TraceParams();
        ShowTraceParamSheet(Grid(), TraceState().TraceWorkParams);
    });
}

bool frmTraceSet2::Reading() const
{
    return stationRead_.Running();
}

void frmTraceSet2::RefreshForStation()
{
    const int station = SystemData().CurrentStation;
    if (station == shownStation_) {
        return;
    }
    if (ListMatchesStation(WkTraceSettings2, station) != -1) {
        LoadModelDefinitions(WkTraceSettings2);
    }
    ChangeTraceKyoku();
}

void frmTraceSet2::Ok()
{
    if (LinkSession().OnlineFlag != 0 && Grid().MaxRows() <= 0) {
        // A model without trace parameters lists none: there is nothing to write.
        (void)ShowMessage(kNoWriteData);
    } else {
        BlockWriteList(*this);
    }
    (void)LoadTraceParams();
    Close();
}

void frmTraceSet2::Ng()
{
    const TraceSetupHooks hooks = hooks_;
    const QPointer<QWidget> frame = window();
    Close();
    // The dialog opens once the sheet has gone and pending events have run; after it the
    // station can be changed again when there is another one to change to.
    QTimer::singleShot(0, qApp, [hooks, frame] {
        ShowTraceSettings(hooks, frame);
        if (hooks.Window.SetStationSpinEnabled) {
            hooks.Window.SetStationSpinEnabled(SystemData().ConfiguredCount > 1);
        }
    });
}

void frmTraceSet2::closeEvent(QCloseEvent* event)
{
    TraceState().TraceSettingsOpen = 0;
    ReleaseChildForm(hooks_.Window);
    event->accept();
}

bool frmTraceSet2::eventFilter(QObject* watched, QEvent* event)
{
    // The list fits its grid to the view first, so the rows have their heights.
    const bool handled = ListFormBase::eventFilter(watched, event);
    if (watched == panel_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        LayoutPanel();
    } else if (watched == &View(0) && event->type() == QEvent::Resize) {
        KeepLeastSize();
    }
    return handled;
}

int frmTraceSet2::ButtonWidth() const
{
    return std::max(cmdOK_->sizeHint().width(), TwipsToPixels(1200));
}

frmTraceSet2::PanelRows frmTraceSet2::PlacePanelRows() const
{
    const int gap = TwipsToPixels(kPanelGap);
    const int notice = gap + label1_->sizeHint().height() - 1 + 2 * gap;
    const int buttons = notice + label3_->sizeHint().height() - 1 + gap;
    // The panel is as high as its texts in the window's font need.
    return {notice, buttons, std::max(TwipsToPixels(kPanelHeight), buttons + cmdOK_->sizeHint().height() + gap)};
}

QSize frmTraceSet2::sizeHint() const
{
    const QSize grid = NormalViewSize(0);
    return {grid.width(), grid.height() + PlacePanelRows().Height};
}

void frmTraceSet2::LayoutPanel()
{
    const int w = panel_->width();
    const int margin = TwipsToPixels(kPanelMargin);
    const PanelRows rows = PlacePanelRows();
    label1_->setGeometry(margin, TwipsToPixels(kPanelGap), std::max(0, w - 2 * margin), label1_->sizeHint().height());
    label3_->adjustSize();
    label3_->move((w - label3_->width()) / 2, rows.Notice);
    label2_->adjustSize();
    label2_->move(label3_->x() - TwipsToPixels(kLabelGap) - label2_->width(), rows.Notice);
    const int bw = ButtonWidth();
    const int bh = cmdOK_->sizeHint().height();
    cmdOK_->setGeometry(w / 4 - bw / 2, rows.Buttons, bw, bh);
    cmdNG_->setGeometry(w * 3 / 4 - bw / 2, rows.Buttons, bw, bh);
    if (panel_->height() != rows.Height) {
        panel_->setFixedHeight(rows.Height);
    }
    KeepLeastSize();
}

void frmTraceSet2::KeepLeastSize()
{
    // The notice is centred with its heading at its left; the buttons are centred on the
    // panel's quarters.
    const int margin = TwipsToPixels(kPanelMargin);
    const int notice = label3_->sizeHint().width() +
                       2 * (label2_->sizeHint().width() + TwipsToPixels(kLabelGap) + margin);
    const int width = std::max({label1_->sizeHint().width() + 2 * margin, notice, 2 * ButtonWidth() + 4 * margin});
    // A few of the tallest rows (names wrap in a narrow grid) below the headings, and the
    // scroll bar of a grid narrower than its columns.
    const GridView& view = View(0);
    int row = view.verticalHeader()->defaultSectionSize();
    for (int r = 0; r < view.model()->rowCount(); ++r) {
        row = std::max(row, view.rowHeight(r));
    }
    const int grid = 2 * view.frameWidth() + view.horizontalHeader()->sizeHint().height() + kLeastRows * row +
                     view.horizontalScrollBar()->sizeHint().height();
    const QSize least(width, grid + panel_->maximumHeight());
    if (minimumSize() != least) {
        setMinimumSize(least);
        // Set while the layout places the grid: it places it again at the new size.
        layout()->invalidate();
    }
}
