/*
 * Shows a computed parameter list under a panel of notes and a button that leads back to the first
 * settings window. The constructor loads matching definitions and lets ApplyParamRules compute the
 * list, which comes back into the grid through RowCount, SetRowCount and WriteRow. Recalculate
 * repeats the computation for an open window. The shared BasicListLoaded flag tells the first
 * window whether this one exists.
 */
#include "app/views/frmAutoSet2.h"

#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/AutoCalc.h"
#include "app/params/GridAutoCalcList.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int kPanelHeight = 2300;  // twips
constexpr std::array<int, 3> kNoteTops = {650, 1025, 1400};
constexpr int kTextLeft = 200;  // twips: the explanation's left edge, and its right margin
constexpr int kNoteLeft = 400;  // twips
constexpr int kButtonTop = 1700;
constexpr int kButtonHeight = 450;
constexpr int kButtonShare = 12;  // per cent of the window's width, at the least

void SetUiReady(ListFormBase& window, int ready)
{
    if (window.Hooks().SetUiReady) {
        window.Hooks().SetUiReady(ready);
    }
}

}  // namespace

// The button is created as a child of the panel, so the panel must be declared before it in the
// class: members are initialised in declaration order.
frmAutoSet2::frmAutoSet2(ListFormContext context, std::function<void()> showFirst, QWidget* parent)
    : ListFormBase(ListKind::BasicSettings2, WkBasicSettings2, kAllListTraits, 1, std::move(context), parent),
      showFirst_(std::move(showFirst)), sspnlSetumei_(new QWidget(this)), cmdBefore_(new QPushButton(sspnlSetumei_))
{
    setObjectName(QStringLiteral("frmAutoSet2"));
    SetUiReady(*this, 0);
    setWindowTitle(References().WindowTable.at(WkBasicSettings2).Title);
    sspnlSetumei_->setObjectName(QStringLiteral("sspnlSetumei"));
    sspnlSetumei_->setFixedHeight(TwipsToPixels(kPanelHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sspnlSetumei_);
    layout->addWidget(&View(0));
    auto* lblSetumei = new QLabel(LoadText(1233), sspnlSetumei_);
    lblSetumei->setObjectName(QStringLiteral("lblSetumei"));
    lblSetumei->move(TwipsToPixels(kTextLeft), TwipsToPixels(100));
    for (std::size_t i = 0; i < kNoteTops.size(); ++i) {
        // The three notes are strings 1140 to 1142, placed 650, 1025 and 1400 twips down the
        // panel.
        auto* note = new QLabel(LoadText(1140 + static_cast<int>(i)), sspnlSetumei_);
        note->setObjectName(QStringLiteral("lblSet%1").arg(i + 1));
        note->move(TwipsToPixels(kNoteLeft), TwipsToPixels(kNoteTops[i]));
        auto* number = new QLabel(sspnlSetumei_);
        number->setObjectName(QStringLiteral("lblParaNo%1").arg(i));
    }
    cmdBefore_->setObjectName(QStringLiteral("cmdBefore"));
    cmdBefore_->setText(LoadText(1016));
    connect(cmdBefore_, &QPushButton::clicked, this, [this] {
        if (showFirst_) {
            showFirst_();
        }
    });
    PrepareGrids();
    // The rules work on the loaded definitions, so these must match the station before
    // ApplyParamRules runs.
    if (ListMatchesStation(WkBasicSettings2, SystemData().CurrentStation) != -1) {
        LoadModelDefinitions(WkBasicSettings2);
    }
    ApplyParamRules(*this);
    (void)CheckAccDecIncrement(*this);
    SelectFirstRow(0);
    // Set only once the list is computed, since from then on Confirm may ask this window to
    // recalculate.
    Params().BasicListLoaded = -1;
    SetUiReady(*this, -1);
}

frmAutoSet2::~frmAutoSet2()
{
    // Without this reset the first window would go on treating a destroyed list as open.
    Params().BasicListLoaded = 0;
}

// Keeps the loaded definitions and computes again with the same two steps, in the same order, as
// the constructor.
void frmAutoSet2::Recalculate()
{
    ApplyParamRules(*this);
    (void)CheckAccDecIncrement(*this);
}

int frmAutoSet2::RowCount() const
{
    return View(0).Model().MaxRows();
}

void frmAutoSet2::SetRowCount(int rows)
{
    GridAutoCalcList(Grid()).SetRowCount(rows);
}

void frmAutoSet2::WriteRow(int row, const AutoCalcRow& texts)
{
    GridAutoCalcList(Grid()).WriteRow(row, texts);
}

QSize frmAutoSet2::sizeHint() const
{
    const QSize list = NormalFormSize();
    // The panel's text can need more room than the columns do, so the wider of the two wins.
    return {std::max(list.width(), PanelWidth()), list.height()};
}

int frmAutoSet2::PanelWidth() const
{
    int width = cmdBefore_->sizeHint().width();
    for (const QLabel* label : sspnlSetumei_->findChildren<QLabel*>()) {
        // A label needs its left offset, its text and a right margin: a note takes 400 twips, its
        // own width and 200 more.
        width = std::max(width, label->x() + label->sizeHint().width() + TwipsToPixels(kTextLeft));
    }
    return width;
}

void frmAutoSet2::LayoutBasicSettings2()
{
    const int w = width();
    // Never narrower than its caption.
    const int bw = std::max(w * kButtonShare / 100, cmdBefore_->sizeHint().width());
    // Centred in the window: at 1000 pixels wide, 12 per cent is 120 and the left edge is 440,
    // provided the caption fits in 120.
    cmdBefore_->setGeometry((w - bw) / 2, TwipsToPixels(kButtonTop), bw, TwipsToPixels(kButtonHeight));
}

void frmAutoSet2::resizeEvent(QResizeEvent* event)
{
    ListFormBase::resizeEvent(event);
    LayoutBasicSettings2();
}
