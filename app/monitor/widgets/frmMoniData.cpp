/*
 * Builds a window of station boxes, item lists and value panels and passes what the user picks to
 * the board, which keeps the rows' state and does the reading. A change of station or item goes to
 * the board first, then starts the lamp naming pass, then ticks. Ticks and naming steps change the
 * board only; the panels show it when ShowReadings runs. Refresh also brings the lists and station
 * boxes in line with the board, and the layout shifts right when the lists need more room.
 */
#include "app/monitor/widgets/frmMoniData.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/ListWidth.h"
#include "app/link/LinkSession.h"
#include "app/link/widgets/SpinButton.h"
#include "app/monitor/widgets/DataPanelView.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kInterval = 50;
constexpr int kTitle = 50;
constexpr int kNodeText = 8;
constexpr int kItemText = 2021;
constexpr int kRowPitch = 1320;
constexpr int kListTop = 540;
constexpr int kPanelLeft = 3960;
constexpr int kListWidth = 2400;
// Ribbons and value panels end at the same right edge: 60 + 9480 and 3960 + 5580 are both 9540
// twips, 120 short of the least width.
constexpr int kRibbonWidth = 9480;
constexpr int kMinWidth = 9660;
constexpr int kMinHeight = 6120;

}  // namespace

frmMoniData::frmMoniData(std::unique_ptr<MonitorDrive> drive, QWidget* parent)
    : MonitorFormBase(kInterval, kTitle, board_.blnStartFlag, board_.blnHold, parent),
      drive_(drive ? std::move(drive) : std::make_unique<LinkMonitorDrive>()), board_(*drive_)
{
    setObjectName(QStringLiteral("frmMoniData"));
    setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kMinHeight));
    for (int row = 0; row < kRows; ++row) {
        const int band = kRowPitch * row;
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("sspnlKyoku%1").arg(row));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setGeometry(TwipsRect(120, band + 120, 1215, 1080));
        auto* node = new QLabel(LoadText(kNodeText), panel);
        node->setObjectName(QStringLiteral("lblKyoku%1").arg(row));
        node->setAlignment(Qt::AlignCenter);
        node->setGeometry(TwipsRect(60, 90, 1095, 270));
        CreateRow(row, panel);
        StationBox(row).setGeometry(TwipsRect(180, 450, 600, 435));
        Spin(row).setGeometry(TwipsRect(800, 450, 270, 435));

        auto* item = new QLabel(LoadText(kItemText), this);
        item->setObjectName(QStringLiteral("lblDspDatType%1").arg(row));
        item->setGeometry(TwipsRect(1440, band + kListTop - 300, 2400, 255));
        // The list becomes a child of the window, so its geometry counts from the window and not
        // from the row's panel.
        ItemList(row).setParent(this);
        ItemList(row).setGeometry(TwipsRect(1440, band + kListTop, kListWidth, 330));

        auto* view = new DataPanelView(board_.Row(row), kListTop + 60, this);
        view->setObjectName(QStringLiteral("picData%1").arg(row));
        // The panels meet without a gap: row 0 covers 0 to 1260 twips, row 1 starts at 1320 - 60 =
        // 1260 and ends at 2580.
        view->setGeometry(
            TwipsRect(kPanelLeft, band - 60 + (row == 0 ? 60 : 0), 5580, kRowPitch - (row == 0 ? 60 : 0)));
        panels_[static_cast<std::size_t>(row)] = view;
        // Ribbons only separate rows, so entry 0 of ribbons_ stays null and FitItemLists has to
        // test for it.
        if (row > 0) {
            auto* ribbon = new QFrame(this);
            ribbon->setObjectName(QStringLiteral("SSRibbon1%1").arg(row));
            ribbon->setFrameShape(QFrame::HLine);
            ribbon->setFrameShadow(QFrame::Sunken);
            ribbon->setGeometry(TwipsRect(60, band - 30, kRibbonWidth, 60));
            ribbons_[static_cast<std::size_t>(row)] = ribbon;
        }
    }
    CreateButtons(this);
    HoldButton().setGeometry(TwipsRect(2832, 5400, 1764, 516));
    StartButton().setGeometry(TwipsRect(4812, 5400, 1764, 516));
    installEventFilter(this);
    // Comes after the loop because ShowReadings uses the panel of every row without a null test.
    OpenRows();
}

frmMoniData::~frmMoniData()
{
    // The controls are children of the window and outlive this class's members, so a late signal
    // must not reach handlers that use the board.
    DisconnectControls();
}

void frmMoniData::ChangeStation(int station, int row)
{
    board_.Row(row).StationText = StationBox(row).text();
    board_.ChangeRowStation(station, row, !Loading());
    // While a file's rows are being loaded no pass or tick starts here; ReadFile starts the naming
    // once after the load.
    if (!Loading()) {
        NameLamps();
        TickNow();
    }
}

void frmMoniData::ItemChosen(int row, int index)
{
    board_.SelectItem(row, index);
    NameLamps();
    TickNow();
}

void frmMoniData::StartRows()
{
    board_.StartRows();
    NameLamps();
}

void frmMoniData::Tick()
{
    board_.Tick(naming_.Running());
}

int frmMoniData::ReadFile(const QString& path)
{
    const int error = board_.DataDataLoad(path);
    NameLamps();
    return error;
}

void frmMoniData::NameLamps()
{
    // With nothing to name, no new pass is started.
    if (!board_.NamingLamps()) {
        return;
    }
    naming_.Start(
        [this] {
            // OFFLINE meanwhile: the names stay as they are.
            if (LinkSession().OnlineFlag == 0) {
                return false;
            }
            const bool more = board_.NameNextLamp();
            ShowReadings();
            return more;
        },
        [this] { Refresh(); });
}

void frmMoniData::Refresh()
{
    bool listsChanged = false;
    for (int row = 0; row < kRows; ++row) {
        const DataRow& r = board_.Row(row);
        // ShowItems stands left of the || so that it runs for every row; the other way round, the
        // first changed list would keep later rows from being updated.
        listsChanged = ShowItems(row, r.Items, r.Selected) || listsChanged;
        // A box with the focus is left alone, so a refresh does not overwrite what the user is
        // typing.
        if (!StationBox(row).hasFocus() && StationBox(row).text() != r.StationText) {
            StationBox(row).setText(r.StationText);
        }
    }
    if (listsChanged) {
        FitItemLists();
    }
    ShowReadings();
}

void frmMoniData::ShowReadings()
{
    board_.AgeRows(Interval());
    for (DataPanelView* panel : panels_) {
        panel->ShowRow();
    }
}

void frmMoniData::changeEvent(QEvent* event)
{
    MonitorFormBase::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitItemLists();
    }
}

void frmMoniData::FitItemLists()
{
    const int designed = TwipsToPixels(kListWidth);
    int width = designed;
    for (int row = 0; row < kRows; ++row) {
        width = std::max(width, ListWidthForEntries(ItemList(row)));
    }
    const int gain = width - designed;
    if (gain == listGain_) {
        return;
    }
    listGain_ = gain;
    for (int row = 0; row < kRows; ++row) {
        QComboBox& list = ItemList(row);
        list.resize(width, list.height());
        DataPanelView* panel = panels_[static_cast<std::size_t>(row)];
        // Placed from the design position, not the current one, so gains do not add up: after a
        // gain of 30 pixels, a gain of 10 moves the panel back by 20.
        panel->move(TwipsToPixels(kPanelLeft) + gain, panel->y());
        if (QWidget* ribbon = ribbons_[static_cast<std::size_t>(row)]) {
            ribbon->resize(TwipsToPixels(kRibbonWidth) + gain, ribbon->height());
        }
    }
    setMinimumSize(TwipsToPixels(kMinWidth) + gain, TwipsToPixels(kMinHeight));
}
