// The trace window.
#include "app/trace/widgets/frmTrace.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/link/RequestGaps.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/widgets/TracePanel.h"
#include "app/trace/TraceStation.h"
#include "app/trace/TraceStatusPoll.h"
#include "app/trace/TraceWindowLogic.h"
#include "app/trace/TraceFileIo.h"
#include "app/trace/widgets/frmTraceScale.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "platform/Units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kPollMs = 500;
constexpr int kStartWaitMs = 500;
// At 96 pixels an inch this is 100 pixels, which clears the two button rows ending at 8 + 30 + 6 +
// 30 = 74.
constexpr double kPanelTopTwips = 1500.0;
constexpr int kOfflineMessage = 8;
constexpr int kBadFileMessage = 500;
constexpr int kExclamation = 48;
constexpr int kFirstParam = 520;
// Covers parameters 520 to 536, both included.
constexpr int kParamCount = 17;

enum Text { kStart = 4210, kStop = 4211, kRead = 4212, kSetUp = 4213, kScale = 4214, kAborted = 4205 };
enum FileItem { kOpenItem = 0, kSaveItem = 3, kSaveAsItem = 4, kPrintItem = 5 };

constexpr int kButtonWidth = 124;
constexpr int kButtonHeight = 30;
constexpr int kMargin = 8;
constexpr int kStatusWidth = 170;
constexpr int kCaptionWidth = 36;

// Buttons start disabled and stay so until PollStatus has a status to judge them by. The parent
// owns and deletes them.
QPushButton* Button(QWidget* parent, int text)
{
    auto* button = new QPushButton(LoadText(text), parent);
    button->setEnabled(false);
    return button;
}

}  // namespace

// Builds the controls, wires the clicks and both timed checks, then puts the shared trace state
// back to "no sheet open, no data loaded". The poll timer is only set up here; Activated starts
// it. Without a drive argument the window makes its own TraceWindowDrive. hooks_ refers into
// setup_, so the hooks must be moved in before it is bound, which the member order in the class
// ensures.
frmTrace::frmTrace(TraceSetupHooks hooks, std::shared_ptr<TraceWindowDrive> drive, QWidget* parent)
    : QWidget(parent),
      setup_(std::move(hooks)),
      drive_(drive ? std::move(drive) : std::make_shared<TraceWindowDrive>()),
      cmdTrace_(Button(this, kStart)),
      cmdRead_(Button(this, kRead)),
      cmdSetUp_(Button(this, kSetUp)),
      cmdScale_(Button(this, kScale)),
      status_(new QLabel(this)),
      panel_(new TracePanel(this)),
      timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmTrace"));
    cmdTrace_->setObjectName(QStringLiteral("cmdTrace"));
    cmdRead_->setObjectName(QStringLiteral("cmdRead"));
    cmdSetUp_->setObjectName(QStringLiteral("cmdSetUp"));
    cmdScale_->setObjectName(QStringLiteral("cmdScale"));
    status_->setObjectName(QStringLiteral("sspnlStatus"));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_->setAlignment(Qt::AlignCenter);
    status_->setAutoFillBackground(true);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        auto* caption = new QLabel(QStringLiteral("CH%1").arg(i + 1), this);
        // resizeEvent finds the captions by this object name, as no pointer to them is kept;
        // change the two together.
        caption->setObjectName(QStringLiteral("lblCHCaption%1").arg(i));
        names_[i] = new QLabel(this);
        names_[i]->setObjectName(QStringLiteral("lblCH%1").arg(i));
        names_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    panel_->setObjectName(QStringLiteral("TracePanel1"));
    timer_->setInterval(kPollMs);
    ConnectGatedTick(*timer_, *this, pollGate_, [this] { PollStatus(); });
    StartAgeChecks(*this, [this] { ShowStatusAge(); });
    connect(cmdTrace_, &QPushButton::clicked, this, &frmTrace::ClickTrace);
    connect(cmdRead_, &QPushButton::clicked, this, &frmTrace::ClickRead);
    connect(cmdSetUp_, &QPushButton::clicked, this, &frmTrace::ClickSetUp);
    connect(cmdScale_, &QPushButton::clicked, this, &frmTrace::ClickScale);
    // The search goes through all levels, so controls inside the panel are covered too. It must
    // follow the building of the controls: a child added later would get its keys before HandleKey
    // sees them.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);

    InitChildForm(*this, hooks_, QStringLiteral("16"));
    // A -1 left here would make Activated bring up the sheet and PollStatus return at once.
    TraceState().TraceSettingsOpen = 0;
    if (hooks_.SetTraceDataLoaded) {
        hooks_.SetTraceDataLoaded(false);
    }
    InitTrace();
    resize(1000, 700);
}

frmTrace::~frmTrace() = default;

// Channel 1 is names_[0]. A channel outside 1 to 10 makes at() throw instead of reading past the
// array.
QLabel& frmTrace::ChannelName(int channel) const
{
    return *names_.at(static_cast<std::size_t>(channel - 1));
}

// The state is read before the work and written back after it. The work is a lambda, so a return
// inside it leaves only the lambda and the write back still happens.
template <typename Work>
void frmTrace::KeepingSpin(Work work)
{
    const bool spin = hooks_.StationSpinEnabled ? hooks_.StationSpinEnabled() : false;
    work();
    if (hooks_.SetStationSpinEnabled) {
        hooks_.SetStationSpinEnabled(spin);
    }
}

void frmTrace::UpdateCommandState()
{
    if (hooks_.UpdateCommandState) {
        hooks_.UpdateCommandState(*this);
    }
}

void frmTrace::Activated()
{
    if (TraceState().TraceSettingsOpen == -1) {
        // The settings sheet is open: it comes forward instead.
        if (setup_.OpenSheet) {
            setup_.OpenSheet();
        }
        return;
    }
    // Reached only with the settings sheet closed. The timer may start while the station read is
    // under way, because PollStatus skips its ticks until that read ends.
    ActivateChildForm(*this, hooks_);
    // A station not followed yet (at the window's opening, or chosen while the window was
    // behind) has its settings read a request a turn, the program painted between them;
    // the status poll waits for them.
    if (!TraceStationFollowed() && !stationRead_.Running()) {
        stationRead_.Start([] {});
    }
    if (!timer_->isActive()) {
        timer_->start();
    }
}

// Callers test for a negative result, so being offline and having no station chosen look the same
// to them. Only being offline can show the message, and quiet suppresses it when the caller has
// already asked once.
int frmTrace::GetTraceStation(bool quiet) const
{
    if (LinkSession().OnlineFlag != 0) {
        return SystemData().CurrentStation >= 0 ? SystemData().CurrentStation : -1;
    }
    if (!quiet) {
        (void)ShowMessage(kOfflineMessage);
    }
    return -1;
}

// Reads the status once and derives everything shown from it: the age, the colours, the caption
// and which buttons are enabled. The checks at the top come before any request, so a tick that
// falls at a bad moment costs the link nothing.
void frmTrace::PollStatus()
{
    if (TraceState().TraceSettingsOpen == -1 || stationRead_.Running()) {
        return;
    }
    // A box's event loop runs the timer: the box (the polling's report of a silent
    // station among them) is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1) {
        return;
    }
    const std::optional<double> value =
        PollTraceStatus([this](int station, int code, float& read) { return drive_->ReadStatus(station, code, read); });
    // No value means this tick brought nothing new: text, colours, buttons and age stay as they
    // were, and the age goes on growing.
    if (!value) {
        return;
    }
    // A negative value is no reading to keep fresh, so its age is cleared rather than stamped.
    if (*value < 0) {
        statusAge_.Clear();
    } else {
        statusAge_.Stamp();
    }
    const TraceStatusLook look =
        TraceStatusLookFor(*value, TraceState().TraceStation.ModelCode, Settings().LanguageBase == kLanguageJapanese);
    QPalette p = status_->palette();
    if (look.Known) {
        const Rgb rgb = ColorFromBgr(look.Background);
        p.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
        p.setColor(QPalette::WindowText, look.WhiteText ? Qt::white : Qt::black);
    } else {
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        p.setColor(QPalette::WindowText, Qt::black);
    }
    // Kept because ShowStatusAge runs between polls as well and needs the full colours to start
    // from. It must be stored before the call below.
    statusPalette_ = p;
    ShowStatusAge();
    status_->setText(look.Caption);

    // running_ goes in and its new value comes back, so a poll can change whether the next click
    // on the trace button starts or stops.
    const TraceButtonState b = TraceButtonsFor(look.Class, running_, loaded_);
    running_ = b.Running;
    if (b.StartCaption) {
        cmdTrace_->setText(LoadText(kStart));
    }
    // During the wait after a start the status may still allow the button; starting_ keeps it off
    // so a second click cannot send another request.
    cmdTrace_->setEnabled(b.Trace && !starting_);
    cmdRead_->setEnabled(b.Read);
    cmdSetUp_->setEnabled(b.SetUp);
    cmdScale_->setEnabled(b.Scale);
}

// Called after each poll that brings a value and by the age checks set up in the constructor, so
// the look can change without a new reading.
void frmTrace::ShowStatusAge()
{
    ShowWaiting(*status_, statusAge_.Overdue(kPollMs), statusPalette_);
}

void frmTrace::ClickTrace()
{
    KeepingSpin([this] {
        // starting_ is tested first, so a click during the start wait ends without the offline
        // message.
        if (starting_ || GetTraceStation(false) < 0) {
            return;
        }
        if (running_) {
            StopTrace();
        } else {
            StartTrace();
        }
        UpdateCommandState();
    });
}

// Sends the start request and, if it is accepted, waits half a second before showing the trace as
// running. The station is asked for quietly because ClickTrace has already shown the offline
// message.
void frmTrace::StartTrace()
{
    const int station = GetTraceStation(true);
    if (station < 0) {
        return;
    }
    std::uint32_t result = 0;
    {
        // The window stays painted between the attempts on a station that does not answer.
        const RequestGaps gaps;
        // The same call takes 1 to start and 0 to stop.
        result = drive_->WriteTraceStart(station, 1.0f);
    }
    // Any result but zero is an error. Returning here leaves starting_ and running_ untouched, so
    // the button can be tried again.
    if (result != 0) {
        (void)ShowCommError(SystemData().CurrentStation, result);
        return;
    }
    // The drive takes a moment before its status shows the recording.
    starting_ = true;
    cmdTrace_->setEnabled(false);
    // Passing the window as context drops the callback if the window is destroyed during the wait.
    // When it runs, only the stop button is left enabled.
    QTimer::singleShot(kStartWaitMs, this, [this] {
        starting_ = false;
        running_ = true;
        cmdTrace_->setText(LoadText(kStop));
        cmdTrace_->setEnabled(true);
        cmdScale_->setEnabled(false);
        cmdRead_->setEnabled(false);
        cmdSetUp_->setEnabled(false);
    });
}

// Unlike the start there is no wait: the caption turns back at once, and the other buttons follow
// at the next poll.
void frmTrace::StopTrace()
{
    const int station = GetTraceStation(true);
    if (station < 0) {
        return;
    }
    std::uint32_t result = 0;
    {
        const RequestGaps gaps;
        result = drive_->WriteTraceStart(station, 0.0f);
    }
    if (result != 0) {
        (void)ShowCommError(SystemData().CurrentStation, result);
        return;
    }
    running_ = false;
    cmdTrace_->setText(LoadText(kStart));
}

// Reads into local copies and takes them over only when the read reports success, so an aborted
// read leaves the trace on show as it was.
void frmTrace::ClickRead()
{
    KeepingSpin([this] {
        if (GetTraceStation(false) < 0) {
            return;
        }
        TraceStateRecord& trace = TraceState();
        std::vector<std::int16_t> words = raw_;
        int trigger = triggerSample_;
        // Words[k] stands for parameter 520 + k, so the last, Words[16], is 536. The station's
        // settings go in as starting values and the read may replace them.
        IndexedWords params{kFirstParam, std::vector<std::int16_t>(kParamCount)};
        for (int k = 0; k < kParamCount; ++k) {
            params.Words[static_cast<std::size_t>(k)] =
                static_cast<std::int16_t>(GetTraceParam(kFirstParam + k, trace.TraceStation.Params));
        }
        IndexedWords header{0, std::vector<std::int16_t>(4)};
        // -1 means success here; any other result goes to the aborted message.
        if (drive_->ReadTrace(this, hooks_, words, trigger, params, header) == -1) {
            TraceInfo& info = trace.TraceDataInfo;
            info.ModelCode = trace.TraceStation.ModelCode;
            // Words 1 and 2 are in hundredths: 370 becomes 3.7 and 930 becomes 9.3. Word 3 is used
            // as it is.
            info.Capacity = static_cast<float>(header.Words[1]) / 100.0f;
            info.RatedCurrent = static_cast<float>(header.Words[2]) / 100.0f;
            info.Voltage = header.Words[3];
            SetTraceReferenceDefaults(info);
            // The parameters handed back by the read are stored with the data, and must be in
            // place before DecodeTraceWords works from info.
            for (int k = 0; k < kParamCount; ++k) {
                float value = params.Words[static_cast<std::size_t>(k)];
                (void)SetTraceParam(kFirstParam + k, info.Params, value);
            }
            raw_ = std::move(words);
            triggerSample_ = trigger;
            if (std::optional<TraceTable> values = DecodeTraceWords(raw_, info)) {
                values_ = std::move(*values);
            }
            SetLoaded();
            ShowTrace();
        } else {
            (void)StandardMessageBox(LoadText(kAborted), windowTitle(), kExclamation);
        }
        UpdateCommandState();
    });
}

void frmTrace::ClickSetUp()
{
    // The settings the dialog starts from are still being read (the menu's command comes
    // while the window waits for them).
    if (stationRead_.Running()) {
        return;
    }
    KeepingSpin([this] {
        // The working copy is refilled at each click, so values left from an earlier visit to the
        // dialog do not come back.
        TraceState().TraceWorkParams = TraceState().TraceStation.Params;
        ShowTraceSettings(setup_, this);
        UpdateCommandState();
    });
}

void frmTrace::ClickScale()
{
    KeepingSpin([this] {
        if (loaded_) {
            frmTraceScale dialog(hooks_, this);
            // The dialog's result is not looked at; the ratios are built again however it was
            // closed.
            dialog.exec();
            ShowRatios();
        }
        UpdateCommandState();
    });
}

void frmTrace::SetLoaded()
{
    loaded_ = true;
    if (hooks_.SetTraceDataLoaded) {
        hooks_.SetTraceDataLoaded(true);
    }
}

// Builds the display from values_, the shared TraceDataInfo and the trigger, so all three must be
// set before the call. If none can be built, the names and the panel keep what they show. Values
// and Ratios are moved out, so display is spent afterwards.
void frmTrace::ShowTrace()
{
    const TraceInfo& info = TraceState().TraceDataInfo;
    std::optional<TraceDisplay> display = BuildTraceDisplay(values_, info, triggerSample_);
    if (!display) {
        return;
    }
    for (std::size_t k = 0; k < names_.size(); ++k) {
        names_[k]->setText(display->Names[k]);
    }
    panel_->SetMachineCode(info.ModelCode);
    panel_->SetTrigger(display->Trigger);
    panel_->SetTraceValue(std::move(display->Values));
    panel_->SetTraceUnit(display->Units);
    panel_->SetTraceData(std::move(display->Ratios));
}

// Hands over the ratios alone, as the values, units and names on the panel still hold.
void frmTrace::ShowRatios()
{
    if (std::optional<TraceDisplay> display = BuildTraceDisplay(values_, TraceState().TraceDataInfo, triggerSample_)) {
        panel_->SetTraceData(std::move(display->Ratios));
    }
}

// Fills local variables first and touches the window's data only after the last check, so a file
// that is refused leaves the present trace in place.
bool frmTrace::LoadTraceData(const QString& path)
{
    TraceFileRecord record;
    if (!LoadTraceFile(path, record)) {
        return false;
    }
    TraceTable values;
    // A raw file holds undecoded words, which are decoded with the file's own settings and not the
    // station's. Other files carry finished rows.
    if (record.RawFormat) {
        std::optional<TraceTable> decoded = DecodeTraceWords(record.RawWords, record.Info);
        if (!decoded) {
            // An old file whose settings name no channel holds nothing to show: refused like any bad file.
            SetRuntimeError(kErrInvalidPropertyValue, ErrorDescription(kErrInvalidPropertyValue));
            ShowMessage(kBadFileMessage);
            return false;
        }
        values = std::move(*decoded);
        raw_ = std::move(record.RawWords);
    } else {
        values = std::move(record.Rows);
    }
    // ShowTrace, SaveTraceData and ShowRatios take this shared record, so it must be replaced
    // together with the values and before ShowTrace.
    TraceState().TraceDataInfo = record.Info;
    triggerSample_ = record.Trigger;
    values_ = std::move(values);
    SetLoaded();
    ShowTrace();
    UpdateCommandState();
    return true;
}

// Writes the decoded rows, not the raw words, so a trace loaded from a raw file is saved from its
// values.
bool frmTrace::SaveTraceData(const QString& path)
{
    if (!loaded_) {
        return false;
    }
    return SaveTraceFile(path, TraceState().TraceDataInfo, triggerSample_, values_);
}

// Tries the file keys first, then the common keys, and last moves a focus that is outside the
// window to the panel. A recognised file key counts as taken even when its hook is not set.
bool frmTrace::HandleKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Without the hook an item counts as disabled.
    auto enabled = [this](int item) { return hooks_.FileItemEnabled && hooks_.FileItemEnabled(item); };
    const FileItemStates items{enabled(kOpenItem), enabled(kSaveItem), enabled(kSaveAsItem), enabled(kPrintItem)};
    switch (TraceFileKeyFor(qtKey, modifiers, items)) {
    case TraceFileKey::Open:
        if (hooks_.FileOpen) {
            hooks_.FileOpen();
        }
        return true;
    case TraceFileKey::Save:
    case TraceFileKey::SaveAs:
        if (hooks_.FileSave) {
            // Both cases share this call, and the argument tells the S key from any other key that
            // led here.
            hooks_.FileSave(qtKey == Qt::Key_S);
        }
        return true;
    case TraceFileKey::Print:
        if (hooks_.PrintActiveWindow) {
            hooks_.PrintActiveWindow(*this);
        }
        return true;
    case TraceFileKey::None:
        break;
    }
    if (qtKey != 0 && hooks_.CommonKeyDown && hooks_.CommonKeyDown(qtKey, modifiers)) {
        return true;
    }
    if (QApplication::focusWidget() == nullptr || !isAncestorOf(QApplication::focusWidget())) {
        panel_->setFocus();
        return true;
    }
    return false;
}

bool frmTrace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the control that has the focus.
        if (HandleKey(key->key(), key->modifiers())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A key that the filter let through and the control ignored travels up to the window, so HandleKey
// can see the same press more than once.
void frmTrace::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
    }
}

QSize frmTrace::minimumSizeHint() const
{
    // Adds up to 8 + 248 + 16 + 170 + 12 + 210 + 8 = 672 pixels. The same spacings appear in
    // resizeEvent, so change both together.
    const int names = kMargin + 2 * kButtonWidth + 16 + kStatusWidth + 12 + 5 * (kCaptionWidth + 6) + kMargin;
    const QSize panel = panel_->minimumSizeHint();
    return {std::max(names, panel.width()), TwipsToPixels(kPanelTopTwips) + panel.height()};
}

void frmTrace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cmdTrace_->setGeometry(kMargin, kMargin, kButtonWidth, kButtonHeight);
    cmdRead_->setGeometry(kMargin + kButtonWidth + 6, kMargin, kButtonWidth, kButtonHeight);
    cmdSetUp_->setGeometry(kMargin, kMargin + kButtonHeight + 6, kButtonWidth, kButtonHeight);
    cmdScale_->setGeometry(kMargin + kButtonWidth + 6, kMargin + kButtonHeight + 6, kButtonWidth, kButtonHeight);
    const int statusLeft = kMargin + 2 * kButtonWidth + 16;
    status_->setGeometry(statusLeft, kMargin, kStatusWidth, 2 * kButtonHeight + 6);
    const int namesLeft = statusLeft + kStatusWidth + 12;
    // Five channels a row share the space right of the status. At a width of 1000 this is (1000 -
    // 454 - 8) / 5 = 107 pixels each.
    const int column = std::max(1, (width() - namesLeft - kMargin) / 5);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Index 7 falls in column 2 of the second row: at the same width x = 454 + 2 * 107 = 668
        // and y = 8 + 36 + 4 = 48.
        const int x = namesLeft + static_cast<int>(i % 5) * column;
        const int y = kMargin + static_cast<int>(i / 5) * (kButtonHeight + 6) + 4;
        if (QLabel* caption = findChild<QLabel*>(QStringLiteral("lblCHCaption%1").arg(i))) {
            caption->setGeometry(x, y, kCaptionWidth, kButtonHeight - 8);
        }
        names_[i]->setGeometry(x + kCaptionWidth, y, std::max(1, column - kCaptionWidth - 6), kButtonHeight - 8);
    }
    const int panelTop = TwipsToPixels(kPanelTopTwips);
    // The panel takes all that is left, and never less than one pixel in height when the window is
    // shorter than the button area.
    panel_->setGeometry(0, panelTop, width(), std::max(1, height() - panelTop));
}

void frmTrace::closeEvent(QCloseEvent* event)
{
    timer_->stop();
    // A window can be closed more than once; the flag makes the release happen a single time.
    if (!released_) {
        released_ = true;
        ReleaseChildForm(hooks_);
    }
    QWidget::closeEvent(event);
}
