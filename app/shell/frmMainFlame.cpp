#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/IgnoringErrors.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"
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
#include "app/link/PollingService.h"
#include "app/link/widgets/frmDebug.h"
#include "app/link/widgets/frmTermSetting.h"
#include "app/params/BlockTransfer.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListCommandGuards.h"
#include "app/params/ListCommands.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamHelp.h"
#include "app/params/ParamRecord.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildCommands.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/CommandLine.h"
#include "app/shell/CommandState.h"
#include "app/shell/LineRules.h"
#include "app/shell/MainKeys.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/MainPollingHost.h"
#include "app/shell/OnlineProgress.h"
#include "app/shell/RefusedStops.h"
#include "app/shell/ShellState.h"
#include "app/shell/StationSelection.h"
#include "app/shell/UiFont.h"
#include "app/shell/frmWait.h"
#include "app/system/SystemConfig.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/SystemReadWindow.h"
#include "app/transfer/TransferWindows.h"
#include "app/transfer/frmRWErr.h"
#include "app/views/frmKobetuEdit.h"
#include "grid/GridModel.h"
#include "platform/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::uint32_t kOfflineColour = 0xFF0000;  // &HBBGGRR: blue
constexpr std::uint32_t kOnlineColour = 0x0000FF;   // red
constexpr double kDesignWidth = 9480.0;
constexpr double kDesignHeight = 6510.0;
constexpr int kEnterKey = 13;
constexpr int kSysMsgText = 1000;
constexpr int kTextTitle = 100;
// Yes and No, the exclamation icon, No the default.
constexpr int kAskExitStyle = 4 + 48 + kMsgSecondDefault;
constexpr int kAnswerYes = 6;

void SetTextColour(QWidget& control, std::uint32_t bgr)
{
    const Rgb rgb = ColorFromBgr(bgr);
    QPalette palette = control.palette();
    palette.setColor(QPalette::ButtonText, QColor(rgb.red, rgb.green, rgb.blue));
    control.setPalette(palette);
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

}  // namespace

frmMainFlame::frmMainFlame(QWidget* parent, MainWindowHooks hooks) : QMainWindow(parent), hooks_(std::move(hooks))
{
    Load();
}

frmMainFlame::~frmMainFlame()
{
    DriveRuns().SetChangeHook({});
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
    host_ = std::make_unique<ChildWindowHost>(*mdiArea_, *this);
    lineHost_ = std::make_unique<OnlineProgress>(this, [this](bool online) { ApplyLineState(online); });
    lineSequence_ = std::make_unique<LineControlSequence>(*lineHost_);

    tmrErrCheck_ = new QTimer(this);
    tmrErrCheck_->setObjectName(QStringLiteral("tmrErrCheck"));
    connect(tmrErrCheck_, &QTimer::timeout, this, [] {
        if (StatusPoller* poller = Polling()) {
            poller->PollTick();
        }
    });
    auto pollingHost = std::make_unique<MainPollingHost>(*strips_.ModeLabel, *tmrErrCheck_, host_.get());
    pollingHost_ = pollingHost.get();
    InstallPolling(std::move(pollingHost));
    SetHelpOpener([this](const QString& helpFile, long context) { ShowHelp(this, helpFile, context); });
    DriveRuns().SetChangeHook([this] { ShowRefusedStops(); });
    ShowRefusedStops();
    SystemConfig().Reader = std::make_unique<TransferSystemReader>();

    resize(Px(*this, kDesignWidth), Px(*this, kDesignHeight));
    CenterForm(*this);
    ResetShell();
    SetUiReady(0);
    ClearSystemData();
    SetBarCaptions();
    ClearOpenKinds();
    LinkSession().OnlineFlag = 0;
    pollingHost_->SetTimerEnabled(false);
    pollingHost_->SetTimerInterval(PollTimerInterval(GetCommSettings().PollInterval));
    EnableDriveModeButtons(false);
    menus_.Open->setEnabled(true);
    menus_.Close->setEnabled(true);
    EnableLineMenus(false);
    ConnectControls();
    menuCommands_ = new MainMenuCommands(*this, hooks_.PrintActiveWindow, hooks_.CopyFromFile);
    menuCommands_->SetBasicSettingsCopy(hooks_.CopyIntoBasicSettings);
    LoadSystemFile();
    ApplyUiFont(*this);
    LayoutMainStrips(strips_, *central);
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
    modeTag_.clear();
    ShowLineButton(false);
}

void frmMainFlame::ConnectControls()
{
    connect(strips_.LineButton, &QPushButton::clicked, this, [this] {
        if (Shell().UiReady != 0) {
            IgnoringErrors([this] { LineControl(); });
            FocusActiveChild();
        }
    });
    for (std::size_t i = 0; i < strips_.ModeButtons.size(); ++i) {
        connect(strips_.ModeButtons[i], &QPushButton::clicked, this, [this, i] {
            if (Shell().UiReady != 0) {
                IgnoringErrors([this, i] { ChangeDrvMode(static_cast<int>(i)); });
                FocusActiveChild();
            }
        });
    }
    connect(strips_.SpinUp, &QToolButton::clicked, this, [this] { StepStation(true); });
    connect(strips_.SpinDown, &QToolButton::clicked, this, [this] { StepStation(false); });
    for (std::size_t i = 0; i < strips_.Buttons.size(); ++i) {
        connect(strips_.Buttons[i], &QPushButton::clicked, this,
                [this, i] { RunCommand(static_cast<CommandButton>(i)); });
    }
    connect(strips_.Edit, &QPushButton::clicked, this, &frmMainFlame::EditIndividualList);

    QList<QWidget*> keyed{strips_.StationBox, strips_.ParamNo, strips_.SetValue,
                          strips_.LineButton, strips_.Edit,    strips_.ModeLabel};
    for (QPushButton* button : strips_.ModeButtons) {
        keyed.append(button);
    }
    // The Help button leaves its keys alone.
    for (std::size_t i = kCmdChangeList; i < strips_.Buttons.size(); ++i) {
        keyed.append(strips_.Buttons[i]);
    }
    for (QWidget* control : keyed) {
        control->installEventFilter(this);
    }
    // The same keys from the child windows; the Help button keeps them to itself.
    const std::pair<QKeySequence, MainKeyAction> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), MainKeyAction::DebugWindow},
        {QKeySequence(Qt::CTRL | Qt::Key_N), MainKeyAction::FocusStationBox},
    };
    for (const auto& [keys, action] : shortcuts) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, action = action] {
            if (QApplication::focusWidget() == strips_.Buttons[kCmdHelp]) {
                return;
            }
            if (action == MainKeyAction::DebugWindow) {
                ShowDebugWindow();
            } else {
                FocusStationBox();
            }
        });
    }
    strips_.SettingPanel->installEventFilter(this);
}

void frmMainFlame::LoadSystemFile()
{
    const QString path =
        StartSystemFile(Settings().CommandLineArgs.join(QLatin1Char(' ')), Settings().DefaultSysFile, FileExists);
    if (path.isEmpty()) {
        ::EnableFileSaveItems(menus_.Save->menuAction(), menus_.SaveAs->menuAction(), menus_.Print, false);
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
    const QString first = SystemData().ConfiguredStations.front();
    SelectCurrentStation(first.toInt());
    strips_.StationBox->setText(first);
    const bool several = SystemData().ConfiguredCount > 1;
    strips_.StationSpin->setEnabled(several);
    strips_.StationBox->setEnabled(several);
    if (LinkSession().OnlineFlag == -1) {
        EnableLineMenus(true);
    }
    menus_.Parameter->menuAction()->setEnabled(true);
    ::EnableFileSaveItems(menus_.Save->menuAction(), menus_.SaveAs->menuAction(), menus_.Print, true);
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
    setEnabled(false);
    auto* dialog = new frmTermSetting(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void frmMainFlame::EnableDriveModeButtons(bool enabled)
{
    ::EnableDriveModeButtons(strips_.ModeButtons[0], strips_.ModeButtons[1], strips_.ModeButtons[2], enabled);
}

void frmMainFlame::EnableCommandButtons(bool enabled)
{
    for (CommandButton b : {kCmdInit, kCmdBlockRead, kCmdRead, kCmdBlockCheck, kCmdBlockWrite, kCmdWrite}) {
        strips_.Buttons[static_cast<std::size_t>(b)]->setEnabled(enabled);
    }
}

void frmMainFlame::EnableLineMenus(bool enabled)
{
    menus_.VfdStatus->setEnabled(enabled);
    menus_.DiagnosisAlarm->setEnabled(enabled);
    menus_.Test->menuAction()->setEnabled(enabled);
}

void frmMainFlame::ShowLineButton(bool online)
{
    strips_.LineButton->setText(LoadText(online ? 6 : 5));
    SetTextColour(*strips_.LineButton, online ? kOnlineColour : kOfflineColour);
}

void frmMainFlame::LineControl()
{
    if (LinkSession().OnlineFlag == -1 && !StopDriveRuns()) {
        return;
    }
    (void)lineSequence_->Switch();
}

void frmMainFlame::ApplyLineState(bool online)
{
    ShowLineButton(online);
    if (!online) {
        strips_.ModeLabel->clear();
        modeTag_.clear();
    }
    EnableDriveModeButtons(online);
    if (host_->ActiveKind() >= 0) {
        host_->UpdateCommandState();
    } else if (SystemData().ConfiguredCount > 0) {
        EnableLineMenus(online);
    }
}

bool frmMainFlame::StopDriveRuns()
{
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll();
    if (!failures.empty()) {
        ShowSystemMessage(kSysMsgText, StaysOnlineText(failures));
    }
    return failures.empty();
}

bool frmMainFlame::MayEndWithRunsStopped()
{
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll();
    if (failures.empty()) {
        return true;
    }
    return DisplayMsgbox(ExitAnywayQuestion(failures), kAskExitStyle, std::nullopt, LoadText(kTextTitle)) == kAnswerYes;
}

void frmMainFlame::ShowRefusedStops()
{
    const QString note = StopNotTakenNote(DriveRuns().Refused());
    strips_.StopNote->setText(note);
    strips_.StopNote->setVisible(!note.isEmpty());
}

void frmMainFlame::ChangeDrvMode(int mode)
{
    if (LinkSession().OnlineFlag == 0) {
        return;
    }
    const int station = SystemData().CurrentStation;
    const std::uint32_t result = SetOperationMode(station, mode);
    const ModeLabel label = ModeChangeLabel(mode, result);
    strips_.ModeLabel->setText(label.Caption);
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
    LeaveStationBox();
    const StationStep step = StepStationBox(strips_.StationBox->text(), up);
    strips_.StationBox->setText(step.BoxText);
    SelectCurrentStation(step.Station);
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
        if (choice.Station) {
            SelectCurrentStation(*choice.Station);
            host_->FollowStation();
        }
    });
}

void frmMainFlame::RunCommand(CommandButton button)
{
    ListWindow* list = host_->ActiveList();
    if (button == kCmdChangeList) {
        if (hooks_.ChangeList) {
            hooks_.ChangeList();
        } else {
            ChangeList(host_->ActiveKind(), list != nullptr ? SelectedTab(*list) : 0);
        }
        FocusActiveChild();
        return;
    }
    if (list == nullptr) {
        return;
    }
    switch (button) {
    case kCmdHelp: {
        ListBusyScope busy;
        GridModel& grid = list->Grid();
        (void)HelpOnSelectedParam(grid.MaxRows(), grid.MaxRows() > 0 ? grid.Text(1, grid.ActiveRow()) : QString());
        break;
    }
    case kCmdInit:
        InitializeParams(*list);
        break;
    case kCmdCopy:
        if (hooks_.CopyFromFile) {
            hooks_.CopyFromFile(*list);
        }
        break;
    case kCmdBlockRead:
        FocusActiveChild();
        IgnoringErrors([list] { BlockReadList(*list); });
        break;
    case kCmdRead:
        ReadSelectedParam(*list);
        break;
    case kCmdBlockCheck:
        BlockCheckList(*list);
        break;
    case kCmdBlockWrite:
        FocusActiveChild();
        IgnoringErrors([list] { BlockWriteList(*list); });
        break;
    case kCmdWrite:
        WriteSelectedParam(*list);
        break;
    case kCmdChangeList:
        break;
    }
    FocusActiveChild();
}

void frmMainFlame::RunParamAction(ParamKeyAction action)
{
    const std::pair<ParamKeyAction, CommandButton> commands[] = {
        {ParamKeyAction::HelpOnParam, kCmdHelp},      {ParamKeyAction::ChangeList, kCmdChangeList},
        {ParamKeyAction::InitializeParams, kCmdInit}, {ParamKeyAction::CopyFromFile, kCmdCopy},
        {ParamKeyAction::BlockRead, kCmdBlockRead},   {ParamKeyAction::ReadParam, kCmdRead},
        {ParamKeyAction::BlockCheck, kCmdBlockCheck}, {ParamKeyAction::BlockWrite, kCmdBlockWrite},
        {ParamKeyAction::WriteParam, kCmdWrite},
    };
    for (const auto& [key, button] : commands) {
        if (key == action) {
            RunCommand(button);
            return;
        }
    }
    switch (action) {
    case ParamKeyAction::FocusParamNumber:
        strips_.ParamNo->setFocus();
        break;
    case ParamKeyAction::FocusSetValue:
        strips_.SetValue->setFocus();
        break;
    case ParamKeyAction::EditIndividualList:
        EditIndividualList();
        break;
    default:
        break;
    }
}

void frmMainFlame::EditIndividualList()
{
    if (Shell().UiReady == 0) {
        return;
    }
    {
        ListBusyScope busy;
        const int kind = host_->ActiveKind();
        if (kind == WkIndividualList1 || kind == WkIndividualList2) {
            const int list = kind == WkIndividualList1 ? 1 : 2;
            if (hooks_.EditIndividualList) {
                hooks_.EditIndividualList(list);
            } else {
                ShowIndividualListEditor(list, host_->ActiveList(), this);
            }
        }
        FocusActiveChild();
    }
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
    return false;
}

void frmMainFlame::ParamNoLeft()
{
    IgnoringErrors([this] {
        ListWindow* list = host_->ActiveList();
        if (list == nullptr) {
            return;
        }
        GridModel& grid = list->Grid();
        if (grid.MaxRows() <= 0) {
            strips_.ParamNo->clear();
            return;
        }
        const QString number = grid.Text(1, grid.ActiveRow());
        if (!number.isEmpty()) {
            strips_.ParamNo->setText(number);
        }
    });
}

void frmMainFlame::SetValueKeyReleased(int keyCode)
{
    FilterNumericKeyDown(keyCode);
    if (keyCode == 0 || strips_.ParamNo->text().trimmed().isEmpty()) {
        return;
    }
    ListWindow* list = host_->ActiveList();
    if (list == nullptr) {
        return;
    }
    (void)TakePanelEntry(*list);
}

bool frmMainFlame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == strips_.SettingPanel) {
        if (event->type() == QEvent::MouseButtonPress) {
            FocusActiveChild();
        }
        return false;
    }
    if (watched == strips_.ModeLabel) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            ShowModeError();
            return true;
        }
        return false;
    }
    const bool stationBox = watched == strips_.StationBox;
    const bool paramNo = watched == strips_.ParamNo;
    const bool setValue = watched == strips_.SetValue;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, box, [box] { SelectAllText(*box); });
        }
        return false;
    case QEvent::FocusOut:
        if (stationBox) {
            LeaveStationBox();
        } else if (paramNo) {
            ParamNoLeft();
        }
        return false;
    case QEvent::KeyRelease:
        if (setValue) {
            const auto* key = static_cast<QKeyEvent*>(event);
            SetValueKeyReleased(ClassicKeyCode(key->key(), key->modifiers()));
        }
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = ClassicKeyCode(key->key(), key->modifiers());
    const int shift = ShiftState(key->modifiers());
    if (stationBox && code == kEnterKey) {
        FocusActiveChild();
        return true;
    }
    ListWindow* list = host_->ActiveList();
    if (paramNo && list != nullptr) {
        IgnoringErrors([&] { JumpToParam(code, *list); });
    }
    if (MainFormKeyDown(code, shift)) {
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !(stationBox || paramNo || setValue)) {
        return false;
    }
    int c = text.front().unicode();
    if (setValue) {
        FilterNumericKeyAscii(c);
    } else {
        FilterDigitKeyAscii(c);
    }
    if (c == 0) {
        QApplication::beep();
        return true;
    }
    if (setValue && list != nullptr) {
        NextRowOnEnter(c, *list);
        return c == kEnterKey;
    }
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
    if (hooks_.PrintActiveWindow) {
        hooks_.PrintActiveWindow(window);
    }
}

bool frmMainFlame::FileItemEnabled(int item) const
{
    switch (item) {
    case 0:
        return menus_.Open->isEnabled();
    case 3:
        return menus_.Save->menuAction()->isEnabled();
    case 4:
        return menus_.SaveAs->menuAction()->isEnabled();
    case 5:
        return menus_.Print->isEnabled();
    default:
        return false;
    }
}

void frmMainFlame::ApplyCommandState(const CommandState& state)
{
    if (state.SettingPanel) {
        strips_.SettingArea->setVisible(*state.SettingPanel);
        strips_.SettingPanel->setVisible(*state.SettingPanel);
    }
    if (state.EditButton) {
        strips_.Edit->setVisible(*state.EditButton);
    }
    if (state.CommandBar) {
        strips_.CommandBar->setVisible(*state.CommandBar);
        strips_.CommandPanel->setVisible(*state.CommandBar);
    }
    if (state.Buttons) {
        EnableCommandButtons(*state.Buttons);
    }
    if (state.Open) {
        menus_.Open->setEnabled(*state.Open);
    }
    if (state.SaveItems) {
        ::EnableFileSaveItems(menus_.Save->menuAction(), menus_.SaveAs->menuAction(), menus_.Print, *state.SaveItems);
    }
    if (state.Print) {
        menus_.Print->setEnabled(*state.Print);
    }
    menus_.Close->setEnabled(state.Close);
    menus_.Parameter->menuAction()->setEnabled(state.ParameterMenu);
    EnableLineMenus(state.LineMenus);
}

void frmMainFlame::ApplyActivation(const ActivationState& state, const QString& title)
{
    if (state.SpinVisible) {
        strips_.StationSpin->setVisible(*state.SpinVisible);
    }
    strips_.TitleBar->setText(title);
    if (state.HidePanels) {
        HideStrips(true, true);
    }
    menus_.Close->setEnabled(state.AnyOpen);
    menus_.Window->menuAction()->setEnabled(state.AnyOpen);
    if (!state.AnyOpen) {
        menus_.Open->setEnabled(false);
        ::EnableFileSaveItems(menus_.Save->menuAction(), menus_.SaveAs->menuAction(), menus_.Print, false);
        menus_.Parameter->menuAction()->setEnabled(state.ParameterMenu);
        EnableLineMenus(state.LineMenus);
    }
}

void frmMainFlame::HideStrips(bool settingArea, bool commandBar)
{
    if (settingArea) {
        strips_.SettingArea->hide();
        strips_.SettingPanel->hide();
    }
    if (commandBar) {
        strips_.CommandBar->hide();
        strips_.CommandPanel->hide();
    }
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
    mdiArea_->closeAllSubWindows();
    const QList<QMdiSubWindow*> left = mdiArea_->subWindowList();
    if (std::any_of(left.begin(), left.end(), [](const QMdiSubWindow* w) { return w->isVisible(); })) {
        event->ignore();
        return;
    }
    host_->Detach();
    pollingHost_->SetTimerEnabled(false);
    CommClose();
    event->accept();
}
