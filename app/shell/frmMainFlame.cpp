/*
 * Builds the main window with its strips, menus and MDI area, ties them to the shared link,
 * polling and drive-run objects, and releases these again at the end. Most actions are passed on:
 * child windows to host_, commands to commandBar_ and menuCommands_, the line switch to
 * lineSequence_, whose host calls back into ApplyLineState. The current station and the online
 * flag live in the globals SystemData() and LinkSession(), which the strips merely show, so code
 * that changes one has to bring the other along. Load depends on its order, as later helpers take
 * references to earlier ones.
 */
#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/IgnoringErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/core/ReferenceRows.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/link/CommLine.h"
#include "app/link/DriveRuns.h"
#include "app/link/LineControlSequence.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ReadPass.h"
#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"
#include "app/link/PollingService.h"
#include "app/link/widgets/frmDebug.h"
#include "app/link/widgets/frmTermSetting.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamHelp.h"
#include "app/params/ParamRecord.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildCommands.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/CommandBarCommands.h"
#include "app/shell/CommandLine.h"
#include "app/shell/CommandState.h"
#include "app/shell/LineRules.h"
#include "app/shell/MainControlStates.h"
#include "app/shell/MainKeys.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/MainPollingHost.h"
#include "app/shell/MainStripInput.h"
#include "app/shell/OnlineProgress.h"
#include "app/shell/RefusedStops.h"
#include "app/shell/ShellState.h"
#include "app/shell/StationSelection.h"
#include "app/shell/UiFont.h"
#include "app/shell/frmWait.h"
#include "app/system/SystemConfig.h"
#include "app/transfer/SystemReadWindow.h"
#include "app/transfer/TransferWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's size in design units; Load has Px turn them into pixels for this widget.
constexpr double kDesignWidth = 9480.0;
constexpr double kDesignHeight = 6510.0;

// Closes the child windows in the order they were opened. A window that stays open
// (its question was cancelled or its save failed) ends the closing there: the windows
// after it are not asked. False when one stayed open.
bool CloseChildrenInTurn(const QMdiArea& area)
{
    // all_of stops at the first window that stays: if the second of three refuses, the first is
    // already closed and the third is not asked. A child that is merely hidden afterwards counts
    // as closed.
    const QList<QMdiSubWindow*> children = area.subWindowList(QMdiArea::CreationOrder);
    return std::all_of(children.begin(), children.end(),
                       [](QMdiSubWindow* child) { return child->close() || !child->isVisible(); });
}

}  // namespace

frmMainFlame::frmMainFlame(QWidget* parent, MainWindowHooks hooks) : QMainWindow(parent), hooks_(std::move(hooks))
{
    // Runs in the body because Load passes hooks_ on to the helpers, so the member must be filled
    // first.
    Load();
}

frmMainFlame::~frmMainFlame()
{
    // The listener and the help opener capture this window, and the polling host refers to its
    // label and timer. They are taken out here, in the body, while the members and child widgets
    // still exist; left in place, a later call would reach a destroyed window.
    DriveRuns().Unlisten(runsListener_);
    host_->Detach();
    LinkSession().OnlineFlag = 0;
    InstallPolling(nullptr);
    SetHelpOpener({});
    SystemConfig().Reader.reset();
    CommClose();
}

void frmMainFlame::Load()
{
    setObjectName(QStringLiteral("frmMainFlame"));
    auto* central = new QWidget(this);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    // A closed child hands the activation back to the one active before it, so a
    // closing window never makes an unrelated one (and its station) current.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    strips_ = BuildMainStrips(*central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strips_.TitleStrip);
    layout->addWidget(strips_.SettingArea);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(strips_.CommandBar);
    setCentralWidget(central);
    menus_ = BuildMainMenus(*menuBar());
    // The host comes before the command bar, the polling host and the strip input, which are all
    // given it.
    host_ = std::make_unique<ChildWindowHost>(*mdiArea_, *this);
    commandBar_ = std::make_unique<CommandBarCommands>(*host_, hooks_, *this, strips_, [this] { FocusActiveChild(); });
    lineHost_ = std::make_unique<OnlineProgress>(this, [this](bool online) { ApplyLineState(online); });
    lineSequence_ = std::make_unique<LineControlSequence>(*lineHost_);

    tmrErrCheck_ = new QTimer(this);
    tmrErrCheck_->setObjectName(QStringLiteral("tmrErrCheck"));
    ConnectGatedTick(*tmrErrCheck_, *this, pollGate_, [] {
        // Polling() is asked at the tick, not captured, because the installed poller can be
        // replaced or be null.
        if (StatusPoller* poller = Polling()) {
            poller->PollTick();
        }
    });
    // While the polling is held (a tuning runs), the mode label still shows how old it is.
    StartAgeChecks(*this, [] {
        if (StatusPoller* poller = Polling()) {
            poller->ShowModeAge();
        }
    });
    auto pollingHost = std::make_unique<MainPollingHost>(*strips_.ModeLabel, *tmrErrCheck_, host_.get());
    // The plain pointer is taken before ownership moves to InstallPolling. It is usable until the
    // destructor installs null in its place.
    pollingHost_ = pollingHost.get();
    InstallPolling(std::move(pollingHost));
    SetHelpOpener([this](const QString& helpFile, long context) { ShowHelp(this, helpFile, context); });
    runsListener_ = DriveRuns().Listen([this] { ShowRefusedStops(); });
    // Called once by hand: the listener hears of later changes only, and stops may have been
    // refused before this window was made.
    ShowRefusedStops();
    SystemConfig().Reader = std::make_unique<TransferSystemReader>();

    resize(Px(*this, kDesignWidth), Px(*this, kDesignHeight));
    CenterForm(*this);
    // From here the shared state and the controls are put to their offline, nothing-loaded start.
    // This has to come before LoadSystemFile, which would otherwise have its data and captions
    // wiped again.
    ResetShell();
    SetUiReady(0);
    ClearSystemData();
    SetBarCaptions();
    ClearOpenKinds();
    LinkSession().OnlineFlag = 0;
    pollingHost_->SetTimerEnabled(false);
    // The interval is set while the timer is off; loading the window does not start the polling.
    pollingHost_->SetTimerInterval(PollTimerInterval(GetCommSettings().PollInterval));
    EnableDriveModeButtons(false);
    menus_.Open->setEnabled(true);
    menus_.Close->setEnabled(true);
    EnableLineMenus(menus_, false);
    input_ = std::make_unique<MainStripInput>(*this, *this, strips_, *host_, *commandBar_);
    menuCommands_ = new MainMenuCommands(*this, hooks_.PrintActiveWindow, hooks_.CopyFromFile);
    menuCommands_->SetBasicSettingsCopy(hooks_.CopyIntoBasicSettings);
    LoadSystemFile();
    ApplyUiFont(*this);
    // Laid out after the font is applied, so that the strips are arranged with the font they are
    // shown in.
    LayoutMainStrips(strips_, *central);
    // Opened last, when the system data is loaded or cleared and the helpers a child may call
    // through this window exist.
    OpenChild(WkSystemSettings);
}

void frmMainFlame::ShowMaximized()
{
    // Without a window manager a maximised window keeps its size; it is given the screen's area first.
    if (const QScreen* area = screen()) {
        setGeometry(area->availableGeometry());
    }
    showMaximized();
}

void frmMainFlame::SetBarCaptions()
{
    setWindowTitle(LoadText(100));
    strips_.StationBox->setEnabled(false);
    strips_.StationBox->setText(QStringLiteral("--"));
    strips_.ModeLabel->clear();
    if (pollingHost_ != nullptr) {
        pollingHost_->SetModeWaiting(false);
    }
    // The tag belongs to the caption just cleared. ShowModeError reads it, so a stale one could
    // bring back the error of an earlier mode change.
    modeTag_.clear();
    ShowLineButton(strips_, false);
}

void frmMainFlame::LoadSystemFile()
{
    // There are three ways on: no path leaves saving, the Parameter menu and the station controls
    // off; a file that cannot be read has its data cleared, so that nothing half read remains; a
    // good one goes to ShowLoadedSystem.
    const QString path = StartSystemFile(Settings().CommandLineArgs, Settings().DefaultSysFile);
    if (path.isEmpty()) {
        EnableSaveItems(menus_, false);
        menus_.Parameter->menuAction()->setEnabled(false);
        strips_.StationSpin->hide();
        strips_.StationBox->setEnabled(false);
        return;
    }
    if (!ReadSystemFile(path)) {
        ClearSystemData();
        return;
    }
    ShowLoadedSystem();
}

void frmMainFlame::ShowLoadedSystem()
{
    BuildConfiguredStationList();
    // front() needs at least one configured station, so the list is built first. With "03" and
    // "07" in it station 3 becomes current, the box shows "03" and, there being two, the spin is
    // enabled.
    const QString first = SystemData().ConfiguredStations.front();
    SelectCurrentStation(first.toInt());
    strips_.StationBox->setText(first);
    const bool several = SystemData().ConfiguredCount > 1;
    strips_.StationSpin->setEnabled(several);
    strips_.StationBox->setEnabled(several);
    // The flag is -1 when online and 0 when offline. ApplyLineState leaves the line menus off when
    // the line opens with no child active and no station configured, so a file loaded while online
    // switches them on here.
    if (LinkSession().OnlineFlag == -1) {
        EnableLineMenus(menus_, true);
    }
    menus_.Parameter->menuAction()->setEnabled(true);
    EnableSaveItems(menus_, true);
    // Null while the settings window is not open, as at the start, where Load opens it after the
    // file is read.
    if (ChildCommands* system = host_->CommandsOf(WkSystemSettings)) {
        system->SystemFileLoaded();
    }
    Shell().SystemLoaded = -1;
    if (QWidget* system = host_->WindowOf(WkSystemSettings)) {
        system->setWindowTitle(strips_.TitleBar->text() + QLatin1Char(' ') + SystemData().CurrentSystemFile);
    }
}

void frmMainFlame::OpenChild(int kind)
{
    IgnoringErrors([this, kind] { host_->Open(kind); });
}

void frmMainFlame::FocusActiveChild()
{
    IgnoringErrors([this] { host_->FocusActive(); });
}

bool frmMainFlame::MainWindowActive() const
{
    const QWidget* focus = QApplication::focusWidget();
    // True for focus in the window's own strips, such as the station box; false for focus in an
    // MDI child, in a separate dialog or nowhere in the program.
    return focus != nullptr && isAncestorOf(focus) && !mdiArea_->isAncestorOf(focus);
}

void frmMainFlame::FocusStationBox()
{
    strips_.StationBox->setFocus();
}

void frmMainFlame::ShowDebugWindow()
{
    frmDebug window(this);
    window.exec();
}

void frmMainFlame::ShowCommSettingsDialog()
{
    if (Shell().UiReady == 0) {
        return;
    }
    // The dialog is shown modeless and this method returns at once; disabling the main window is
    // what keeps the user from working in it meanwhile.
    setEnabled(false);
    auto* dialog = new frmTermSetting(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void frmMainFlame::EnableDriveModeButtons(bool enabled)
{
    ::EnableDriveModeButtons(strips_.ModeButtons[0], strips_.ModeButtons[1], strips_.ModeButtons[2], enabled);
}

void frmMainFlame::LineControl()
{
    // Going offline, the running drives are stopped first, while the line can still carry the
    // command; if that is refused the line stays online. Going online needs no such step.
    if (LinkSession().OnlineFlag == -1 && !StopDriveRunsForOffline()) {
        return;
    }
    (void)lineSequence_->Switch();
}

void frmMainFlame::ApplyLineState(bool online)
{
    ShowLineButton(strips_, online);
    if (!online) {
        strips_.ModeLabel->clear();
        pollingHost_->SetModeWaiting(false);
        modeTag_.clear();
    }
    EnableDriveModeButtons(online);
    // With a child active the host works out the command states for that window. With none, the
    // line menus follow the line, provided a station is configured.
    if (host_->ActiveKind() >= 0) {
        host_->UpdateCommandState();
    } else if (SystemData().ConfiguredCount > 0) {
        EnableLineMenus(menus_, online);
    }
}

void frmMainFlame::ShowRefusedStops()
{
    // Once the last refused stop was taken the note says so, until the record changes again.
    std::vector<DriveRunRegistry::Failure> refused = DriveRuns().Refused();
    // Compares the refusals shown last with the present ones, so it must run before refused_ is
    // overwritten. Both notes are made before the move, which empties the local list.
    const QString taken = StopTakenNote(refused_, refused);
    const QString note = taken.isEmpty() ? StopNotTakenNote(refused) : taken;
    refused_ = std::move(refused);
    strips_.StopNote->setText(note);
    strips_.StopNote->setStyleSheet(taken.isEmpty() ? QStringLiteral("color: red; font-weight: bold")
                                                    : QStringLiteral("color: green; font-weight: bold"));
    strips_.StopNote->setVisible(!note.isEmpty());
}

void frmMainFlame::ChangeDrvMode(int mode)
{
    if (LinkSession().OnlineFlag == 0) {
        return;
    }
    // Read once, so that the command and a reported error name the same station even if the
    // current one changes during the pass.
    const int station = SystemData().CurrentStation;
    // As a pass: the program paints between the attempts, each holding it one reply
    // time-out at most, busy with the command meanwhile, and a station the polling left
    // out is not asked (No Node).
    ReadPass pass(LeftOutStations());
    std::uint32_t result = kResultOk;
    {
        // The block ends the step and the gaps as soon as the command is done; neither is still in
        // force while an error is being shown.
        const RequestGaps gaps;
        const ReadPass::Step step(pass);
        result = SetOperationMode(station, mode);
    }
    const ModeLabel label = ModeChangeLabel(mode, result);
    strips_.ModeLabel->setText(label.Caption);
    // The tag is kept beside the caption so that ShowModeError can show the error again without
    // sending another command.
    modeTag_ = label.Tag;
    if (label.ShowError) {
        ShowCommError(station, result);
    }
}

void frmMainFlame::ShowModeError()
{
    std::uint32_t result = 0;
    if (TagHoldsResult(modeTag_, result)) {
        ShowCommError(SystemData().CurrentStation, result);
    }
}

void frmMainFlame::StepStation(bool up)
{
    if (Shell().UiReady == 0) {
        return;
    }
    // The box may hold a number typed but not yet taken. It is settled first, and the step then
    // starts from the text that leaves in the box.
    LeaveStationBox();
    const StationStep step = StepStationBox(strips_.StationBox->text(), up);
    strips_.StationBox->setText(step.BoxText);
    SelectCurrentStation(step.Station);
    // The station is already selected at this point, so children told to follow find the new one
    // in SystemData().
    if (step.FollowStation) {
        IgnoringErrors([this] { host_->FollowStation(); });
    }
    FocusActiveChild();
}

void frmMainFlame::LeaveStationBox()
{
    IgnoringErrors([this] {
        const StationChoice choice = ::LeaveStationBox(strips_.StationBox->text(), Params().ListBusy == -1);
        strips_.StationBox->setText(choice.BoxText);
        // A choice without a station just puts the box text right; the current station stays and
        // the children are not told.
        if (choice.Station) {
            SelectCurrentStation(*choice.Station);
            host_->FollowStation();
        }
    });
}

void frmMainFlame::RunCommand(CommandButton button)
{
    commandBar_->Run(button);
}

void frmMainFlame::RunParamAction(ParamKeyAction action)
{
    commandBar_->RunParamAction(action);
}

void frmMainFlame::EditIndividualList()
{
    commandBar_->EditIndividualList();
}

bool frmMainFlame::MainFormKeyDown(int keyCode, int shift)
{
    switch (MainFormKeyDecision(keyCode, shift)) {
    case MainKeyAction::DebugWindow:
        ShowDebugWindow();
        return true;
    case MainKeyAction::FocusActiveChild:
        FocusActiveChild();
        return true;
    case MainKeyAction::FocusStationBox:
        FocusStationBox();
        return true;
    case MainKeyAction::None:
        break;
    }
    // False tells the caller that the key was not used here and is still to be handled.
    return false;
}

QString frmMainFlame::ParamNo() const
{
    return strips_.ParamNo->text();
}

void frmMainFlame::SetParamNo(const QString& text)
{
    strips_.ParamNo->setText(text);
}

QString frmMainFlame::Value() const
{
    return strips_.SetValue->text();
}

void frmMainFlame::SetValue(const QString& text)
{
    strips_.SetValue->setText(text);
}

void frmMainFlame::SetRange(const QString& text)
{
    strips_.Range->setText(text);
}

void frmMainFlame::EnableBoxes(bool enable)
{
    strips_.ParamNo->setEnabled(enable);
    strips_.SetValue->setEnabled(enable);
}

ListHooks frmMainFlame::Hooks()
{
    // Starts from the transfer module's hooks and sets three of its own on top. FileSave captures
    // this window, so the hooks must not be called after it is gone.
    ListHooks hooks = TransferHooks();
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    hooks.FileSave = [this](ListWindow& list) { return menuCommands_->SaveList(list); };
    hooks.WaitShow = frmWait::waitshow;
    return hooks;
}

int frmMainFlame::SaveWindow(int kind, bool knownName)
{
    return menuCommands_->SaveKind(kind, knownName);
}

void frmMainFlame::OpenFile()
{
    menuCommands_->Run(MenuCommand::Open);
}

void frmMainFlame::PrintWindow(QWidget& window)
{
    // The hook is optional; without one, printing does nothing.
    if (hooks_.PrintActiveWindow) {
        hooks_.PrintActiveWindow(window);
    }
}

bool frmMainFlame::FileItemEnabled(int item) const
{
    return FileItemOn(menus_, item);
}

void frmMainFlame::ApplyCommandState(const CommandState& state)
{
    ShowCommandState(strips_, menus_, state);
}

void frmMainFlame::ApplyActivation(const ActivationState& state, const QString& title)
{
    ShowActivation(strips_, menus_, state, title);
}

void frmMainFlame::HideStrips(bool settingArea, bool commandBar)
{
    HideMainStrips(strips_, settingArea, commandBar);
}

void frmMainFlame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    IgnoringErrors([this] { LayoutMainStrips(strips_, *centralWidget()); });
}

void frmMainFlame::closeEvent(QCloseEvent* event)
{
    // Unsaved system data that no list window will ask about is asked about here.
    if (!menuCommands_->MayExit()) {
        event->ignore();
        return;
    }
    // No drive started from the PC is left running unasked: its stop goes out while the
    // line is open, and a stop still refused keeps the program unless the user ends it.
    if (!MayEndWithRunsStopped()) {
        event->ignore();
        return;
    }
    if (!CloseChildrenInTurn(*mdiArea_)) {
        event->ignore();
        return;
    }
    // Reached when nothing can refuse any more. The timer is stopped before the line is closed, so
    // that no tick asks a closed line. The destructor detaches and closes again, which covers a
    // window destroyed without a close event.
    host_->Detach();
    pollingHost_->SetTimerEnabled(false);
    CommClose();
    event->accept();
}
