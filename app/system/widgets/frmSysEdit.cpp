/*
 * Joins two station grids and three buttons to SysEditCommands, which does the editing and calls
 * back through the SysEditSurface methods. Grid signals and button clicks go to the commands; the
 * event filter sees focus and key events before the controls do and records in arrival_ how the
 * focus came. Follow is then told which row the user stands on, while focus that merely returned
 * is handed to the control in userFocus_. Inside an MDI area, showEvent hooks the activation
 * signal that drives Activated and Deactivated; without one the window counts as active
 * throughout.
 */
#include "app/system/widgets/frmSysEdit.h"

#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataChanges.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"
#include "app/system/widgets/frmKisyuSet.h"
#include "app/system/widgets/frmSysReadProgress.h"
#include "app/system/widgets/frmSysSyogoErr.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <utility>

namespace {

struct Place {
    double Left, Top, Width, Height;
};

// Takes twips: at 96 dpi a button of 1815 by 495 becomes 121 by 33 pixels.
void Put(QWidget& control, const Place& p)
{
    const double dpi = control.logicalDpiX();
    control.setGeometry(TwipsToPixels(p.Left, dpi), TwipsToPixels(p.Top, dpi), TwipsToPixels(p.Width, dpi),
                        TwipsToPixels(p.Height, dpi));
}

QString KindTitle()
{
    return References().WindowTable.at(WkSystemSettings).Title;
}

}  // namespace

frmSysEdit::frmSysEdit(SystemWindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), sspnlSys_(new QWidget(this)),
      sscmdShinki_(new QPushButton(LoadText(234), sspnlSys_)), sscmdAllRead_(new QPushButton(LoadText(235), sspnlSys_)),
      sscmdKakutei_(new QPushButton(LoadText(236), sspnlSys_))
{
    setObjectName(QStringLiteral("frmSysEdit"));
    resize(TwipsToPixels(9480, logicalDpiX()), TwipsToPixels(6795, logicalDpiX()));
    sspnlSys_->setObjectName(QStringLiteral("sspnlSys"));
    Put(*sspnlSys_, {0, 240, 9615, 5505});
    const Place grids[] = {{40, 0, 4760, 4605}, {4800, 0, 4760, 4605}};
    for (int g = 0; g < 2; ++g) {
        GridModel& model = models_[static_cast<std::size_t>(g)];
        SetupSystemGrid(model, g);
        auto* view = new GridView(model, sspnlSys_);
        view->setObjectName(QStringLiteral("vaspdSysList%1").arg(g));
        Put(*view, grids[g]);
        // Every row shows whole without scrolling, whatever the font's own line height.
        view->horizontalHeader()->setFixedHeight(TwipsToPixels(kSystemRowHeight, view->logicalDpiY()));
        // A header does not make a section smaller than its minimum, so the style's default could
        // otherwise stretch the rows beyond kSystemRowHeight.
        view->verticalHeader()->setMinimumSectionSize(1);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int row = 1; row <= kGridRows; ++row) {
            model.SetRowHeight(row, kSystemRowHeight);
        }
        vaspdSysList_[static_cast<std::size_t>(g)] = view;
        ConnectGrid(g);
    }
    sscmdShinki_->setObjectName(QStringLiteral("sscmdShinki"));
    sscmdAllRead_->setObjectName(QStringLiteral("sscmdAllRead"));
    sscmdKakutei_->setObjectName(QStringLiteral("sscmdKakutei"));
    Put(*sscmdShinki_, {3780, 4950, 1815, 495});
    Put(*sscmdAllRead_, {5715, 4950, 1830, 495});
    Put(*sscmdKakutei_, {7650, 4950, 1815, 495});
    setWindowTitle(KindTitle() + QLatin1Char(' ') + SystemData().CurrentSystemFile);

    for (QWidget* control : std::initializer_list<QWidget*>{vaspdSysList_[0], vaspdSysList_[1], sscmdShinki_,
                                                            sscmdAllRead_, sscmdKakutei_}) {
        control->installEventFilter(this);
    }
    // The handlers connected in ConnectGrid dereference commands_, so it has to exist before a
    // grid can report a cursor move or a key.
    commands_ = std::make_unique<SysEditCommands>(SystemGrids{&models_[0], &models_[1]}, *this, host_);
    connect(sscmdShinki_, &QPushButton::clicked, this, [this] { commands_->New(); });
    connect(sscmdAllRead_, &QPushButton::clicked, this, [this] { commands_->SystemRead(); });
    connect(sscmdKakutei_, &QPushButton::clicked, this, [this] { commands_->Confirmed(); });
    commands_->Load();
    // While this window is active the signal is ignored here, and FollowStation serves that case.
    // Otherwise the choice is left with the commands until Activated applies it.
    connect(SystemData().Changes.get(), &SystemDataChanges::CurrentStationChanged, this, [this] {
        if (!ActiveChild()) {
            commands_->StationChosenElsewhere();
        }
    });
}

frmSysEdit::~frmSysEdit() = default;

// Each handler captures the grid number, so 0 or 1 tells the commands which half of the stations
// is meant.
void frmSysEdit::ConnectGrid(int g)
{
    GridView* view = vaspdSysList_[static_cast<std::size_t>(g)];
    GridModel& model = models_[static_cast<std::size_t>(g)];
    connect(view, &GridView::GotFocus, this, [this, g] { GridFocused(g); });
    connect(view, &GridView::DblClick, this, [this, g](int, int row) { commands_->OpenModelDialog(g, row); });
    connect(view, &GridView::KeyPress, this, [this, g, &model](int* key) {
        if (*key == ' ') {
            *key = 0;
            commands_->OpenModelDialog(g, model.ActiveRow());
        }
    });
    connect(view, &GridView::Advance, this, [this, g](bool next) { Advance(g, next); });
    connect(&model, &GridModel::ActiveCellChanged, this, [this, g](int, int row) { commands_->Follow(g, row); });
}

// The event filter has already set arrival_ for this focus event, because a filter runs before the
// control handles the event itself.
void frmSysEdit::GridFocused(int g)
{
    // Only the user moves the station by giving a grid the focus (see SysEditFocus.h).
    if (!ChosenByUser(arrival_)) {
        return;
    }
    SetHighlighted(models_[static_cast<std::size_t>(g)], true);
    SetHighlighted(models_[static_cast<std::size_t>(1 - g)], false);
    commands_->Follow(g, models_[static_cast<std::size_t>(g)].ActiveRow());
    // Only a click drops a station chosen elsewhere; focus arriving in another way leaves it
    // pending.
    if (arrival_ == FocusArrival::Click) {
        commands_->ForgetStationChosenElsewhere();
    }
}

// Highlights are set here directly because GridFocused returns early for focus that does not count
// as the user's. userFocus_ is set before setFocus, so that FocusCameTo finds the grid already
// recorded and does not send the focus back to the previous control.
void frmSysEdit::FocusGrid(int g)
{
    SetHighlighted(models_.at(static_cast<std::size_t>(g)), true);
    SetHighlighted(models_.at(static_cast<std::size_t>(1 - g)), false);
    userFocus_ = Grid(g);
    userFocus_->setFocus();
}

bool frmSysEdit::FocusCameTo(QWidget& control, Qt::FocusReason reason)
{
    // The exchange uses up tabKey_, so one Tab press accounts for a single arrival of focus at
    // most.
    arrival_ = ArrivalOf({reason, ActiveChild(), control.isVisible(), std::exchange(tabKey_, false)});
    if (ChosenByUser(arrival_)) {
        userFocus_ = &control;
        return false;
    }
    // The pointer is null before the first choice or once the control is destroyed. A hidden or
    // disabled control could not take the focus, and the test against &control ends the nested
    // call that setFocus below causes through the event filter.
    if (arrival_ != FocusArrival::Returned || userFocus_ == nullptr || userFocus_ == &control ||
        !userFocus_->isVisible() || !userFocus_->isEnabled()) {
        return false;
    }
    userFocus_->setFocus();
    return true;
}

// Leaving either end of a grid leads to the other one: forward lands on its first row, backward on
// row kGridRows. From grid 1, forward therefore wraps to row 1 of grid 0.
void frmSysEdit::Advance(int g, bool forward)
{
    const int other = 1 - g;
    FocusGrid(other);
    GridModel& model = models_[static_cast<std::size_t>(other)];
    model.SetActiveCell(1, forward ? 1 : kGridRows);
    commands_->Follow(other, model.ActiveRow());
}

// Before showEvent has hooked an MDI area, and for good in a window without one, this is true.
bool frmSysEdit::ActiveChild() const
{
    return active_ || !hooked_;
}

// Answers 1 also when neither grid is highlighted.
int frmSysEdit::HighlightedGrid() const
{
    return Highlighted(models_[0]) ? 0 : 1;
}

QPushButton* frmSysEdit::Button(SysEditButton button) const
{
    return button == SysEditButton::New ? sscmdShinki_ : sscmdKakutei_;
}

// The leading :: selects the free function; the bare name would find this member.
void frmSysEdit::LoadSystemGrid()
{
    ::LoadSystemGrid({&models_[0], &models_[1]});
}

void frmSysEdit::SetSystemReadEnabled(bool enabled)
{
    // Qt moves the focus on from a control that gets disabled, so it is taken to the highlighted
    // grid first, not to whichever control is next.
    if (!enabled && sscmdAllRead_->hasFocus()) {
        FocusGrid(HighlightedGrid());
    }
    sscmdAllRead_->setEnabled(enabled);
}

void frmSysEdit::Activated()
{
    // A station chosen while another window was active moves the cursor first, so the
    // row followed below is that station's.
    commands_->FollowStationChosenElsewhere();
    QWidget* focus = QApplication::focusWidget();
    // Only focus on another control inside this window is corrected. With no focus widget,
    // isAncestorOf gives false and nothing is moved.
    if (userFocus_ != nullptr && focus != userFocus_ && isAncestorOf(focus)) {
        userFocus_->setFocus();
    }
    const int g = HighlightedGrid();
    commands_->Follow(g, models_[static_cast<std::size_t>(g)].ActiveRow());
    CenterSystemPanel();
}

void frmSysEdit::FollowStation()
{
    commands_->FollowStation(SystemData().CurrentStation);
}

void frmSysEdit::Deactivated()
{
    commands_->Deactivated();
}

void frmSysEdit::EnableButton(SysEditButton button, bool enabled)
{
    Button(button)->setEnabled(enabled);
}

void frmSysEdit::FocusGridFrom(SysEditButton button)
{
    if (Button(button)->hasFocus()) {
        FocusGrid(HighlightedGrid());
    }
}

void frmSysEdit::FocusGridRow(int g, int row)
{
    // The cursor moves before the focus comes, so the grid getting the focus follows
    // the new row and not the one it left.
    GridModel& model = models_.at(static_cast<std::size_t>(g));
    model.SetActiveCell(model.ActiveCol(), row);
    FocusGrid(g);
}

void frmSysEdit::ResetSystemGrids()
{
    ClearAllRowCells({&models_[0], &models_[1]});
    FocusGrid(0);
    models_[0].SetActiveCell(kModelCol, 1);
}

// Qt stacks override cursors, so each call with true needs exactly one with false, or the wait
// cursor stays.
void frmSysEdit::SetBusy(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
    vaspdSysList_[0]->setEnabled(!busy);
}

void frmSysEdit::RefreshCaption()
{
    setWindowTitle(KindTitle() + QLatin1Char(' ') + SystemData().CurrentSystemFile);
}

void frmSysEdit::ShowNewSystemCaption()
{
    setWindowTitle(host_.TitleBarText());
    host_.ClearDriveModeLabel();
}

// exec() blocks until the dialog closes, so the outcome is in SystemConfig().Chosen when this
// returns.
void frmSysEdit::RunModelDialog()
{
    if (modelDialogHook) {
        modelDialogHook();
        return;
    }
    frmKisyuSet dialog(this);
    host_.ApplyUiFont(dialog);
    dialog.exec();
}

void frmSysEdit::ShowCheckLines(const QStringList& lines)
{
    if (checkLinesHook) {
        checkLinesHook(lines);
        return;
    }
    frmSysSyogoErr dialog(lines, this);
    dialog.exec();
}

// A reader set in SystemConfig takes precedence; the progress window is the fallback.
int frmSysEdit::RunSystemBlockRead()
{
    if (SystemBlockReader* reader = SystemConfig().Reader.get()) {
        return reader->Run(SystemConfig().DriveIdentity);
    }
    frmSysReadProgress progress(this);
    return progress.Run(SystemConfig().DriveIdentity);
}

void frmSysEdit::CenterSystemPanel()
{
    QSize area = size();
    if (auto* sub = SubWindowOf(*this); sub != nullptr && sub->isMaximized()) {
        if (QMdiArea* mdi = sub->mdiArea()) {
            area = mdi->viewport()->size();
        }
    }
    // At 96 dpi the panel is 641 by 367 pixels, so an area of 760 by 520 puts it at 59, 76. In a
    // smaller area the offset stops at 0, which keeps the top left corner in view.
    const int top = std::max(0, (area.height() - sspnlSys_->height()) / 2);
    const int left = std::max(0, (area.width() - sspnlSys_->width()) / 2);
    sspnlSys_->move(left, top);
}

QSize frmSysEdit::minimumSizeHint() const
{
    return sspnlSys_->size();
}

void frmSysEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CenterSystemPanel();
}

void frmSysEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* sub = SubWindowOf(*this);
    QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
    // showEvent comes again after each hide, and a second connection would run every activation
    // twice.
    if (hooked_ || area == nullptr) {
        return;
    }
    hooked_ = true;
    // Only another child window taking over deactivates this one; a dialog or a
    // message box over the main window does not.
    connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* now) {
        if (now == sub) {
            // active_ makes a repeated signal for the same window harmless: Activated and
            // Deactivated run only on a change.
            if (!active_) {
                active_ = true;
                Activated();
            }
        } else if (now != nullptr && active_) {
            active_ = false;
            Deactivated();
        }
    });
    // The area may have activated this window before the connection existed, and that signal would
    // be missed.
    if (area->activeSubWindow() == sub) {
        active_ = true;
        Activated();
    }
}

void frmSysEdit::closeEvent(QCloseEvent* event)
{
    if (!commands_->QueryClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool frmSysEdit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Returning true keeps the FocusIn from the control, since the focus has already moved on
        // to userFocus_.
        if (FocusCameTo(*static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason())) {
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Noted before the key is handled, because handling Tab is what moves the focus and
        // FocusCameTo then reads the flag.
        tabKey_ = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (host_.CommonKeyDown(key->key(), key->modifiers())) {
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        tabKey_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
