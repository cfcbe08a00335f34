/*
 * Shows four needle meters side by side, each with a station, an item, a full-scale box and panels
 * for the present and maximum value. The board owns all meter state: user input is passed to it,
 * and Refresh copies the result into the controls. The dials read the same meters by reference
 * when they paint. Ticks arrive from the base and go to the board, while units are fetched apart
 * from them, one at a time, by a chain of reads that ReadUnits starts. ShowReadings is the smaller
 * refresh used after ticks and age checks.
 */
#include "app/monitor/widgets/frmMater.h"

#include "app/core/FileErrors.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/monitor/FileReport.h"
#include "app/link/widgets/SpinButton.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/monitor/widgets/MeterDial.h"
#include "app/params/KeyFilters.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kInterval = 200;
constexpr int kTitle = 51;
constexpr int kNodeText = 8;
constexpr int kPresentText = 2024;
constexpr int kMaxText = 2025;
constexpr std::array<int, 4> kColumnLeft = {240, 2520, 4800, 7080};
constexpr int kColumnWidth = 2055;
constexpr int kDialTop = 1320;
constexpr int kDialHeight = 2040;
constexpr int kBoxWidth = 780;
constexpr int kBoxHeight = 300;

QLabel* SunkenLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// Without a drive from the caller the window makes a LinkMonitorDrive, so *drive_ is valid when
// board_ is built on it. drive_ therefore has to be initialised before board_.
frmMater::frmMater(std::unique_ptr<MonitorDrive> drive, QWidget* parent)
    : MonitorFormBase(kInterval, kTitle, board_.blnStartFlag, board_.blnHold, parent),
      drive_(drive ? std::move(drive) : std::make_unique<LinkMonitorDrive>()), board_(*drive_)
{
    setObjectName(QStringLiteral("frmMater"));
    setMinimumSize(TwipsToPixels(9480), TwipsToPixels(6075));
    for (int i = 0; i < kRows; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int left = kColumnLeft[n];
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("sspnlKyokuban%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setGeometry(TwipsRect(left, 120, kColumnWidth, 540));
        auto* node = new QLabel(LoadText(kNodeText), panel);
        node->setObjectName(QStringLiteral("lblKyokuban%1").arg(i));
        node->setAlignment(Qt::AlignCenter);
        node->setAutoFillBackground(true);
        node->setStyleSheet(QStringLiteral("QLabel { background: rgb(0, 0, 128); color: white; font-weight: bold; }"));
        node->setGeometry(TwipsRect(120, 120, 855, 270));
        CreateRow(i, panel);
        StationBox(i).setGeometry(TwipsRect(1080, 45, 510, 435));
        Spin(i).setGeometry(TwipsRect(1590, 45, 270, 435));
        // CreateRow made the list a child of the panel like the other two controls, but it stands
        // below the panel, which would clip it.
        ItemList(i).setParent(this);
        ItemList(i).setGeometry(TwipsRect(left, 720, kColumnWidth, 330));

        // The dial keeps a reference to the board's meter, so new readings need no handing over,
        // just a repaint.
        auto* dial = new MeterDial(board_.At(i), this);
        dial->setObjectName(QStringLiteral("picMater%1").arg(i));
        dial->setGeometry(TwipsRect(left, kDialTop, kColumnWidth, kDialHeight));
        picMater_[n] = dial;
        auto* box = new QLineEdit(dial);
        box->setObjectName(QStringLiteral("txtMax%1").arg(i));
        box->setMaxLength(6);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this, [this, i] { FullScaleLeft(i); });
        box->setGeometry(TwipsRect(kColumnWidth - kBoxWidth, kDialHeight - kBoxHeight, kBoxWidth, kBoxHeight));
        txtMax_[n] = box;
        auto* unit = new QLabel(dial);
        unit->setObjectName(QStringLiteral("lblUnit%1").arg(i));
        unit->setAlignment(Qt::AlignCenter);
        // Centred under the dial: the 900 wide label starts 450 twips left of the middle, 1027 -
        // 450 = 577.
        unit->setGeometry(TwipsRect(kColumnWidth / 2 - 450, kDialHeight - kBoxHeight, 900, kBoxHeight));
        lblUnit_[n] = unit;
        auto* zero = new QLabel(QStringLiteral("0"), dial);
        zero->setObjectName(QStringLiteral("lblZero%1").arg(i));
        // The scale's start, left -760 and top -744 in dial units.
        zero->setGeometry(TwipsRect(kColumnWidth * 240 / 2000, kDialHeight * 1744 / 2000, 200, 255));

        auto* maxLabel = new QLabel(LoadText(kMaxText), this);
        maxLabel->setObjectName(QStringLiteral("lblMaxLabel%1").arg(i));
        maxLabel->setAlignment(Qt::AlignCenter);
        maxLabel->setGeometry(TwipsRect(left, 3720, kColumnWidth, 255));
        sspnlMaxData_[n] = SunkenLabel(this, QStringLiteral("sspnlMaxData%1").arg(i));
        sspnlMaxData_[n]->setGeometry(TwipsRect(left - 15, 4005, 2085, 375));
        auto* nowLabel = new QLabel(LoadText(kPresentText), this);
        nowLabel->setObjectName(QStringLiteral("lblNowLabel%1").arg(i));
        nowLabel->setAlignment(Qt::AlignCenter);
        nowLabel->setGeometry(TwipsRect(left, 4560, kColumnWidth, 255));
        sspnlNowData_[n] = SunkenLabel(this, QStringLiteral("sspnlNowData%1").arg(i));
        sspnlNowData_[n]->setGeometry(TwipsRect(left - 15, 4815, 2085, 375));
        // A separator stands 120 twips left of each column but the first, so the three are
        // numbered 0 to 2.
        if (i > 0) {
            auto* frame = new QFrame(this);
            frame->setObjectName(QStringLiteral("SSFrame1%1").arg(i - 1));
            frame->setFrameShape(QFrame::VLine);
            frame->setFrameShadow(QFrame::Sunken);
            frame->setGeometry(TwipsRect(left - 120, 120, 60, 5160));
        }
    }
    CreateButtons(this);
    HoldButton().setGeometry(TwipsRect(2832, 5400, 1764, 516));
    StartButton().setGeometry(TwipsRect(4812, 5400, 1764, 492));
    // The window filters its own events too, so shortcuts also work when the focus is on the
    // window and not on one of its controls.
    installEventFilter(this);

    // The tables are opened before OpenRows, whose ChangeStation calls already set up meters on
    // the board.
    const HariReadResult needles = board_.OpenTables(HariTablePath());
    OpenRows();
    connect(SystemData().Changes.get(), &SystemDataChanges::StationTableChanged, this,
            [this] { board_.FollowStationTable(); });
    // Reported last, when the window is complete, because a message box lets events through. A
    // table that is too short without an error of its own is reported as a read past the end of
    // the file.
    if (needles.Records < kHariPoints) {
        // Without the whole needle table some needles would have no length.
        ReportFileError(needles.Error != 0 ? needles.Error : kErrInputPastEnd);
    }
}

frmMater::~frmMater()
{
    // Has to be done here and not in the base destructor: the handlers use board_ and this class's
    // overrides, which are gone by then.
    DisconnectControls();
}

void frmMater::ChangeStation(int station, int row)
{
    // The board gets the text as it stands in the box, because Refresh later writes the board's
    // text back wherever the two differ.
    board_.At(row).StationText = StationBox(row).text();
    // The last argument is false while OpenRows fills the rows and true for a change made by the
    // user.
    board_.ChangeMeterStation(station, row, !Loading());
}

void frmMater::ItemChosen(int row, int index)
{
    board_.SelectItem(row, index);
    // A newly chosen item may need its unit read; ReadUnits returns at once when the board has
    // none to read.
    ReadUnits();
}

int frmMater::ReadFile(const QString& path)
{
    const int error = board_.MaterDataLoad(path);
    // Done whether or not the load succeeded, as the board itself knows if units are outstanding.
    ReadUnits();
    return error;
}

// Reads the outstanding units in steps, one per call of the first function, and shows each as it
// arrives. The step returns true while more are left; false ends the chain. The second function
// refreshes the window once more.
void frmMater::ReadUnits()
{
    if (!board_.ReadingUnits()) {
        return;
    }
    unitReads_.Start(
        [this] {
            // OFFLINE meanwhile: the units stay as they are.
            if (LinkSession().OnlineFlag == 0) {
                return false;
            }
            const bool more = board_.ReadNextUnit();
            Refresh();
            return more;
        },
        [this] { Refresh(); });
}

void frmMater::StartRows()
{
    board_.StartMeters();
}

void frmMater::Tick()
{
    // The board is told whether unit reads are still under way, since they and the tick use the
    // same drive.
    board_.Tick(unitReads_.Running());
}

void frmMater::FullScaleLeft(int i)
{
    // The board decides what becomes of the typed text, and Refresh then puts its version into the
    // box. After Enter the box still has the focus, so there the typed text stays until the box is
    // left.
    board_.ApplyFullScaleText(i, FullScaleBox(i).text());
    Refresh();
}

void frmMater::Refresh()
{
    for (int i = 0; i < kRows; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const Meter& m = board_.At(i);
        ShowItems(i, m.Items, m.Selected);
        // A box with the focus is not overwritten, or a refresh during typing would take the
        // user's input away. The same holds for the full-scale box below.
        if (!StationBox(i).hasFocus() && StationBox(i).text() != m.StationText) {
            StationBox(i).setText(m.StationText);
        }
        if (!txtMax_[n]->hasFocus()) {
            txtMax_[n]->setText(m.FullScaleText);
        }
        txtMax_[n]->setEnabled(m.FullScaleEnabled);
    }
    ShowReadings();
}

void frmMater::ShowReadings()
{
    // Ages are brought up to date before the loop, which shows each meter's Waiting flag in the
    // panels, the tooltip and the dial.
    board_.AgeMeters(Interval());
    for (int i = 0; i < kRows; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const Meter& m = board_.At(i);
        lblUnit_[n]->setText(m.Unit);
        sspnlNowData_[n]->setText(m.NowPanel);
        sspnlMaxData_[n]->setText(m.MaxPanel);
        ShowWaiting(*sspnlNowData_[n], m.Waiting);
        ShowWaiting(*sspnlMaxData_[n], m.Waiting);
        picMater_[n]->setToolTip(m.Waiting ? WaitingTip() : QString());
        // Repainted at every call, as the dial keeps no record of what it last showed.
        picMater_[n]->update();
    }
}

bool frmMater::eventFilter(QObject* watched, QEvent* event)
{
    for (QLineEdit* box : txtMax_) {
        if (watched != box) {
            continue;
        }
        if (event->type() == QEvent::FocusIn) {
            // Queued, so the selection is made after the box has handled the focus event itself.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Only a single printable character is checked. Backspace (8) and Enter (13) lie below
            // 32, and arrow keys carry no text, so they pass to the base and on to the box.
            if (text.size() == 1 && text[0].unicode() >= 32) {
                int c = text[0].unicode();
                FilterNumericKeyAscii(c);
                // The filter sets a character it refuses to 0; returning true then keeps it from
                // the box and from the base's shortcuts.
                if (c == 0) {
                    return true;
                }
            }
        }
    }
    return MonitorFormBase::eventFilter(watched, event);
}
