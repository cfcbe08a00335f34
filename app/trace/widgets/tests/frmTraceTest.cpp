// The trace window over a scripted drive: the polled status's text, colours and
// classes with the buttons they leave, a status read long ago shown faded, START with its wait and STOP, OFFLINE refusals,
// a read decoded into values, ratios, units, names and the trigger, a failed read that
// keeps the trace, the Ctrl keys through the File items, and the file saved and loaded.
#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/trace/widgets/TracePanel.h"
#include "app/trace/TraceWindowLogic.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceScale.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <set>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// Runs a real trace window against a fake drive and recording hooks. SetUp fills the global tables
// with one station, five status rows and four monitor items, goes on line and only then builds the
// window; TearDown destroys the window before it empties those tables. Tests set the answers in
// the drive object they share with the window, call its click and poll methods directly, and
// compare what it shows with what the drive, the hooks and the box recorder noted. The last test
// checks the button rules alone, without a window.
constexpr int kSamples = 20;

// The drive: status values in turn, the writes of Pr.538, and a trace of mode 2 with
// sources 1 (frequency), 2 (current), 15 (input word) and none.
class ScriptedTrace : public TraceWindowDrive {
public:
    std::uint32_t ReadStatus(int, int, float& value) override
    {
        // On an error the value stays untouched, so what the window then shows cannot come from
        // `status`.
        if (statusResult != 0) {
            return statusResult;
        }
        value = status;
        return 0;
    }
    std::uint32_t WriteTraceStart(int, float value) override
    {
        // Noted before the result is returned, so a refused write appears in `writes` too.
        writes.push_back(value);
        return writeResult;
    }
    int ReadTrace(QWidget*, const TraceHooks&, std::vector<std::int16_t>& words, int& trigger, IndexedWords& params,
                  IndexedWords& info) override
    {
        ++reads;
        // The failed read leaves before it touches any output, but it is still counted in `reads`.
        if (!readSucceeds) {
            return 0;
        }
        words.clear();
        for (int s = 0; s < kSamples; ++s) {
            // Five words a sample: a constant 1000, then one word for each of four channels. With
            // s = 2 the channels are 3002, 465, 0 and 7, which the tests expect as 30.02 Hz, 4.65
            // A and terminal word 0.
            words.insert(words.end(), {1000, static_cast<std::int16_t>(3000 + s), 465, static_cast<std::int16_t>(s % 2 * 4), 7});
        }
        trigger = triggerSample;
        // The fourth source is 9999, so that channel must get no name although its samples carry a
        // 7.
        const std::int16_t settings[17] = {1, 2, 15, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 1, 2, 9999, 9999, 1000, 0, 50};
        params.Words.assign(std::begin(settings), std::end(settings));
        // The 930 is what the window must turn into the rated current of 9.3 A.
        info.Words = {0, 370, 930, 200};
        return -1;
    }

    float status = 0.0f;
    std::uint32_t statusResult = 0;
    std::uint32_t writeResult = 0;
    std::vector<float> writes;
    bool readSucceeds = true;
    // Counted from 1: sample 5 is row 5 of the value table, whose time is 4 ms.
    int triggerSample = 5;
    int reads = 0;
};

// The number is the key: a channel whose source is 1 takes its name and unit from the item made
// with 1.
MonitorItem Item(int no, const char* name, const char* unit)
{
    return MonitorItem{static_cast<std::int16_t>(no), QString::fromLatin1(name), QString::fromLatin1(unit), 255, 0, 0,
                       static_cast<std::int16_t>(0x600 + no), 0};
}

class frmTraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        // Colours are packed with red in the lowest byte: 65535 is 0x00FFFF, so red 255, green
        // 255, blue 0. The number after the colour is the class that decides the buttons: 0 idle,
        // 1 busy, 2 error.
        References().TraceStatusTable = {{0, QStringLiteral("Trace stopped"), 12632256, 0, 0},
                                         {1, QStringLiteral("Waiting for trigger"), 65535, 1, 0},
                                         {2, QStringLiteral("Tracing"), 1048576, 1, 0},
                                         {3, QStringLiteral("Trace completed"), 1048575, 0, 0},
                                         {4, QStringLiteral("Trace memory error"), 255, 2, 0}};
        References().MonitorItems = {Item(1, "Output frequency", "Hz"), Item(2, "Output current", "A"),
                                     Item(15, "Input terminal", ""), Item(38, "Trace status", "")};
        // The order counts: the station gets its model name, the list is rebuilt from the
        // stations, and the parameter data is then built for ConfiguredCount of them.
        SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("ZZ-Z000"));
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
        LinkSession().OnlineFlag = -1;
        // The hook looks into `items` at the time of the call, so a test can enable File items
        // after the window is built.
        hooks.FileItemEnabled = [this](int item) { return items.count(item) != 0; };
        hooks.FileOpen = [this] { ++opens; };
        hooks.FileSave = [this](bool known) { saves.push_back(known); };
        hooks.PrintActiveWindow = [this](QWidget&) { ++prints; };
        hooks.CommonKeyDown = [this](int key, Qt::KeyboardModifiers) {
            // keyClick with a modifier also sends the press of the modifier key itself; without
            // this filter `common` would hold those presses between the letters.
            if (key != Qt::Key_Control && key != Qt::Key_Shift) {
                common.push_back(key);
            }
            return false;
        };
        hooks.SetTraceDataLoaded = [this](bool loaded) { dataLoaded = loaded; };
        hooks.UpdateCommandState = [this](QWidget&) { ++commandStates; };
        window = std::make_unique<frmTrace>(TraceSetupHooks{hooks, {}}, drive);
        window->show();
        boxes.boxes.clear();  // the model file of the made-up station is not found
    }
    void TearDown() override
    {
        // The window goes first, while the tables it shows are still filled. The globals outlive
        // the fixture, so what is left in them would reach the next test.
        window.reset();
        LinkSession().OnlineFlag = 0;
        References().TraceStatusTable.clear();
        References().MonitorItems.clear();
        SystemData().StationTable = SystemHeader();
        BuildConfiguredStationList();
    }
    // Polls at once instead of waiting for the timer. The status only arrives if the window really
    // reads it: on a read error or off line the number given here has no effect.
    void Poll(float status)
    {
        drive->status = status;
        window->PollStatus();
    }
    bool Buttons(bool trace, bool read, bool setUp, bool scale) const
    {
        return window->TraceButton().isEnabled() == trace && window->ReadButton().isEnabled() == read &&
               window->SetUpButton().isEnabled() == setUp && window->ScaleButton().isEnabled() == scale;
    }
    // Sent to the panel and not to the window, so the shortcuts must also work when the key
    // arrives at the child widget.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&window->Panel(), static_cast<Qt::Key>(key), modifiers);
    }

    BoxRecorder boxes;
    std::shared_ptr<ScriptedTrace> drive = std::make_shared<ScriptedTrace>();
    TraceHooks hooks;
    std::set<int> items;
    int opens = 0;
    std::vector<bool> saves;
    int prints = 0;
    std::vector<int> common;
    // Starts as true so that the false expected after opening can only come from a call by the
    // window.
    bool dataLoaded = true;
    int commandStates = 0;
    std::unique_ptr<frmTrace> window;
};

// No poll has run yet, so there is no status class and every button is off. The timer exists with
// its interval but runs only from Activated() on.
TEST_F(frmTraceTest, OpensWithItsButtonsDisabledAndNoTrace)
{
    EXPECT_TRUE(Buttons(false, false, false, false));
    EXPECT_FALSE(dataLoaded);
    EXPECT_EQ(window->TraceButton().text(), QStringLiteral("Start Tra&ce"));
    EXPECT_EQ(window->windowTitle(), References().WindowTable[16].Title);
    EXPECT_EQ(window->PollTimer().interval(), 500);
    EXPECT_FALSE(window->PollTimer().isActive());
    window->Activated();
    EXPECT_TRUE(window->PollTimer().isActive());
}

// The last two colours before 99 and the third row bracket the ink rule: the packed value 1048575
// still gets black text, 1048576 already gets white. Status 99 has no row in the table and must
// disable the buttons like an error.
TEST_F(frmTraceTest, StatusShowsTheRowsTextColourAndClass)
{
    const struct {
        float Status;
        const char* Text;
        QColor Back;
        QColor Ink;
        bool Trace, Read, SetUp;
    } cases[] = {
        {0, "Trace stopped", QColor(192, 192, 192), Qt::white, true, true, true},
        {1, "Waiting for trigger", QColor(255, 255, 0), Qt::black, true, false, false},
        {2, "Tracing", QColor(0, 0, 16), Qt::white, true, false, false},
        {3, "Trace completed", QColor(255, 255, 15), Qt::black, true, true, true},
        {4, "Trace memory error", QColor(255, 0, 0), Qt::black, false, false, false},
        {99, "UNKNOWN", QColor(), Qt::black, false, false, false},
    };
    for (const auto& c : cases) {
        Poll(c.Status);
        EXPECT_EQ(window->Status().text(), QString::fromLatin1(c.Text));
        // The row for 99 holds an invalid QColor, which means its background is not checked.
        if (c.Back.isValid()) {
            EXPECT_EQ(window->Status().palette().color(QPalette::Window), c.Back) << c.Text;
        }
        EXPECT_EQ(window->Status().palette().color(QPalette::WindowText), c.Ink) << c.Text;
        EXPECT_TRUE(Buttons(c.Trace, c.Read, c.SetUp, false)) << c.Text;
    }
    // The scripted status would be 0, "Trace stopped"; only the error result makes the window show
    // UNKNOWN instead. A failing poll must stay silent, as it would otherwise raise a box at every
    // tick.
    drive->statusResult = 0x80010001;
    Poll(0);
    EXPECT_EQ(window->Status().text(), QStringLiteral("UNKNOWN")) << "a failed read is the value -1";
    EXPECT_TRUE(boxes.boxes.empty()) << "no message" << (boxes.boxes.empty() ? std::string() : boxes.boxes[0].message.toStdString());
}

// The status carries the time of its read: more than three seconds later (six polls)
// the panel shows it faded over its colour, with the waiting tooltip, also when no
// poll comes (the age checks look at it), until a fresh poll; UNKNOWN, no status read,
// never waits.
TEST_F(frmTraceTest, AnOverdueStatusShowsWaitingUntilAFreshPoll)
{
    RunsClock clock;
    QLabel& status = window->Status();
    const QColor red(255, 0, 0);
    // Taken before the status fades, since the faded colour is a blend of the status colour with
    // this one.
    const QColor behind = window->palette().color(QPalette::Window);
    Poll(4);
    ASSERT_EQ(status.palette().color(QPalette::Window), red);
    EXPECT_FALSE(ShownWaiting(status));
    // The limit itself still counts as fresh: at 3000 ms nothing changes, and the one millisecond
    // added below makes it 3001 and overdue.
    clock.now += 3000;
    window->ShowStatusAge();
    EXPECT_FALSE(ShownWaiting(status));
    clock.now += 1;
    window->ShowStatusAge();
    EXPECT_TRUE(ShownWaiting(status));
    EXPECT_EQ(status.palette().color(QPalette::Window), WaitingColour(red, behind));
    // The ink is blended towards the already faded background, not towards the window's colour.
    EXPECT_EQ(status.palette().color(QPalette::WindowText), WaitingColour(Qt::black, WaitingColour(red, behind)));
    EXPECT_EQ(status.toolTip(), WaitingTip());
    EXPECT_EQ(status.text(), QStringLiteral("Trace memory error"));
    Poll(4);
    EXPECT_FALSE(ShownWaiting(status));
    EXPECT_EQ(status.palette().color(QPalette::Window), red);
    EXPECT_TRUE(status.toolTip().isEmpty());
    drive->statusResult = 0x80010001;
    Poll(0);
    // Far beyond the limit, yet UNKNOWN must not fade, because there is no read whose age could be
    // measured.
    clock.now += 60000;
    window->ShowStatusAge();
    EXPECT_EQ(status.text(), QStringLiteral("UNKNOWN"));
    EXPECT_FALSE(ShownWaiting(status));
}

// ClickTrace() writes 1 and returns; Running() turns true later from the event loop, so the test
// has to let events run. After that a class 1 status keeps it running, and a class 0 status such
// as 3 ends it.
TEST_F(frmTraceTest, StartWaitsThenShowsStopUntilTheStatusIsIdleAgain)
{
    Poll(0);
    window->ClickTrace();
    ASSERT_EQ(drive->writes, std::vector<float>{1.0f});
    EXPECT_FALSE(window->Running()) << "not before the wait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Running(); }, 10000)) << "after the start's wait";
    EXPECT_EQ(window->TraceButton().text(), QStringLiteral("Stop Tra&ce"));
    EXPECT_TRUE(Buttons(true, false, false, false));
    Poll(2);
    EXPECT_TRUE(window->Running());
    Poll(3);
    EXPECT_FALSE(window->Running());
    EXPECT_EQ(window->TraceButton().text(), QStringLiteral("Start Tra&ce"));
    EXPECT_TRUE(Buttons(true, true, true, false));
    // STOP while running, and a failed write that changes nothing.
    window->ClickTrace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Running(); }, 10000)) << "after the start's wait";
    // STOP writes 0. When that write fails the window must stay in the running state, so that the
    // next click is again a STOP and not a second start.
    drive->writeResult = 0x80010003;
    window->ClickTrace();
    EXPECT_TRUE(window->Running());
    EXPECT_EQ(boxes.boxes.size(), 1u) << "the communication error";
    drive->writeResult = 0;
    window->ClickTrace();
    EXPECT_FALSE(window->Running());
    // Two starts, the refused STOP and the STOP that went through.
    EXPECT_EQ(drive->writes, (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(frmTraceTest, OfflineStartAndReadGiveMessage8)
{
    LinkSession().OnlineFlag = 0;
    window->ClickTrace();
    window->ClickRead();
    EXPECT_TRUE(drive->writes.empty());
    EXPECT_EQ(drive->reads, 0);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Off line")));
    // The drive would answer 0, "Trace stopped"; UNKNOWN therefore shows that it was not asked.
    Poll(0);
    EXPECT_EQ(window->Status().text(), QStringLiteral("UNKNOWN")) << "OFFLINE reads no status";
}

TEST_F(frmTraceTest, AReadShowsValuesRatiosNamesAndTheTrigger)
{
    window->ClickRead();
    ASSERT_TRUE(window->DataLoaded());
    EXPECT_TRUE(dataLoaded);
    const TraceTable& values = window->Values();
    // Row 0 is a header with the sample interval in ms and the channel sources; sample s, counted
    // from 0, is in row s + 1.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kSamples) + 1);
    EXPECT_FLOAT_EQ(values[0][0], 1.0f);
    EXPECT_FLOAT_EQ(values[0][4], 9999.0f);
    // Row 3 is the third sample, s = 2: its time is 2 ms and its frequency word 3002 becomes
    // 30.02.
    EXPECT_FLOAT_EQ(values[3][0], 2.0f);
    EXPECT_FLOAT_EQ(values[3][1], 30.02f);
    EXPECT_FLOAT_EQ(values[3][2], 4.65f);
    // The panel draws a second table, scaled to the references, while Values() keeps the physical
    // units. Row 1 has 30.00 Hz / 60 Hz = 0.5.
    const TraceTable& ratios = *window->Panel().TraceData();
    EXPECT_NEAR(ratios[1][1], 0.5, 1e-6) << "30 Hz of the 60 Hz reference";
    EXPECT_NEAR(ratios[1][2], 0.5, 1e-6) << "4.65 A of the rated 9.3 A";
    // Bits have no reference value, so the word passes undivided: row 2 is s = 1, and 1 % 2 * 4 is
    // 4.
    EXPECT_FLOAT_EQ(ratios[2][3], 4.0f) << "the terminal word unchanged";
    EXPECT_EQ(window->Panel().Trigger(), 4) << "the time of row 5";
    EXPECT_EQ((*window->Panel().TraceUnit())[1], QStringLiteral("Hz"));
    EXPECT_EQ(window->ChannelName(1).text(), QStringLiteral("Output frequency"));
    EXPECT_EQ(window->ChannelName(3).text(), QStringLiteral("Input terminal"));
    EXPECT_EQ(window->ChannelName(4).text(), QString());
    EXPECT_EQ(TraceState().TraceDataInfo.RatedCurrent, 9.3f);
    EXPECT_EQ(TraceState().TraceDataInfo.Ref[0], 60.0f);
    Poll(0);
    EXPECT_TRUE(Buttons(true, true, true, true)) << "SCALE with trace data";
}

// Valid samples are 1 to kSamples. Zero, a negative number, 21 and the largest 16-bit value all
// give -1, while 20 is the last row, at 19 ms.
TEST_F(frmTraceTest, ATriggerSampleOutsideTheTraceShowsNoTriggerMark)
{
    for (const int sample : {kSamples + 1, 0, -1, 32767}) {
        drive->triggerSample = sample;
        window->ClickRead();
        EXPECT_EQ(window->Panel().Trigger(), -1) << sample;
    }
    drive->triggerSample = kSamples;
    window->ClickRead();
    EXPECT_EQ(window->Panel().Trigger(), kSamples - 1) << "the last row";
}

TEST_F(frmTraceTest, AFailedReadTellsAndKeepsThePreviousTrace)
{
    window->ClickRead();
    const TraceTable before = window->Values();
    drive->readSucceeds = false;
    window->ClickRead();
    ASSERT_EQ(boxes.standardBoxes.size(), 1u);
    EXPECT_EQ(boxes.standardBoxes[0].message, QStringLiteral("Operation being cancelled or abnormally aborted."));
    EXPECT_EQ(boxes.standardBoxes[0].title, window->windowTitle());
    // Only bits 4 to 6 of the style are compared, so its other flags may differ.
    EXPECT_EQ(boxes.standardBoxes[0].style & 0x70, 48);
    EXPECT_EQ(window->Values(), before);
    EXPECT_EQ(window->Panel().TraceData()->size(), before.size());
}

TEST_F(frmTraceTest, ReferencesChangeTheRatiosAndSettingOpensTheSettingsDialog)
{
    window->ClickRead();
    bool scaleShown = false;
    // Queued before ClickScale(), which does not return while its modal dialog is open; the timer
    // fires inside the dialog's own event loop. Clicking after the call would come too late and
    // the test would hang.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmTraceScale*>(QApplication::activeModalWidget());
        scaleShown = dialog != nullptr;
        if (dialog != nullptr) {
            dialog->ScaleBox(0).setText(QStringLiteral("30"));
            dialog->OkButton().click();
        }
    });
    window->ClickScale();
    ASSERT_TRUE(scaleShown);
    EXPECT_FLOAT_EQ(TraceState().TraceDataInfo.Ref[0], 30.0f);
    // The samples are unchanged, only the divisor is new: 30 / 30 = 1.0, where it was 0.5 before.
    EXPECT_NEAR((*window->Panel().TraceData())[1][1], 1.0, 1e-6) << "30 Hz of the new 30 Hz reference";

    bool settingsShown = false;
    // Same trick for the settings dialog. It is cancelled, and the open mark has to be back at 0
    // once the call returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget());
        settingsShown = dialog != nullptr;
        if (dialog != nullptr) {
            dialog->CancelButton().click();
        }
    });
    window->ClickSetUp();
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
}

// A key whose File item is disabled falls through to the common key handler. An enabled item
// consumes it, and Ctrl+Shift+S must not count as Ctrl+S, so the number of saves stays at 2.
TEST_F(frmTraceTest, CtrlKeysReachTheEnabledFileItemsOnly)
{
    Key(Qt::Key_S);
    Key(Qt::Key_O);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(common, (std::vector<int>{Qt::Key_S, Qt::Key_O})) << "disabled items: the common keys";
    items = {0, 3, 4, 5};
    Key(Qt::Key_S);
    Key(Qt::Key_A);
    Key(Qt::Key_O);
    Key(Qt::Key_P);
    EXPECT_EQ(saves, (std::vector<bool>{true, false})) << "Ctrl+S under the known name, Ctrl+A asks";
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(prints, 1);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saves.size(), 2u) << "Ctrl alone";
}

TEST_F(frmTraceTest, AfterAltAOrAltBRightMovesTheCursorLaterAndNoKeyTakesItOffTheTrace)
{
    window->ClickRead();  // samples 1 ms apart, the last at 19 ms
    // Focus widgets exist only in an active window, and the keys below go to whichever widget has
    // the focus.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TracePanel& panel = window->Panel();
    for (int i = 0; i < 2; ++i) {
        // Alt+A or Alt+B goes to the window; the following keys go to the focus widget, so they
        // reach the cursor only if the shortcut moved the focus to its bar.
        QTest::keyClick(window.get(), i == 0 ? Qt::Key_A : Qt::Key_B, Qt::AltModifier);
        ASSERT_TRUE(panel.CursorBar(i).hasFocus()) << i;
        const auto cursor = [&] { return i == 0 ? panel.CursorA() : panel.CursorB(); };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        EXPECT_EQ(cursor(), 0) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(cursor(), 1) << i << ": Right, a millisecond later";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        // The first Left goes from 1 to 0, the second has to stay at 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(cursor(), 0) << i << ": never before the first sample";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        // End already stands on 19 ms, the last of the 20 samples, so PageDown must not move it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        EXPECT_EQ(cursor(), kSamples - 1) << i << ": never past the last sample";
        EXPECT_EQ(panel.CursorText(i).text(), QStringLiteral("19ms")) << i;
    }
}

TEST_F(frmTraceTest, AClickedTimeBarTakesTheArrowKeysAsItsArrowButtonsMoveIt)
{
    // One header row, 1000 samples and one row behind them. Row 1 is at 0 ms and row 1000 at 9990
    // ms.
    TraceTable rows(1002, TraceValueRow{});  // 10 s of samples 10 ms apart: wider than the view
    rows[0] = {10, 1, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    for (std::size_t s = 1; s <= 1000; ++s) {
        rows[s][0] = static_cast<float>((s - 1) * 10);
    }
    // Left at zero, this row would read as another sample at 0 ms.
    rows[1001][0] = -1.0f;
    window->Panel().SetTraceData(rows);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QScrollBar& bar = window->Panel().TimeBar();
    // Without room on both sides of the middle a step could be cut off at an end, and key and
    // button would agree without moving.
    ASSERT_GT(bar.maximum(), bar.minimum() + 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &bar) << "a click focuses the bar";
    const struct {
        Qt::Key key;
        QAbstractSlider::SliderAction button;
    } keys[] = {{Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
                {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub}};
    const int middle = (bar.minimum() + bar.maximum()) / 2;
    for (const auto& k : keys) {
        bar.setValue(middle);
        // The arrow button's action gives the expected position; the key then starts from the same
        // middle and must end there too.
        bar.triggerAction(k.button);
        const int byButton = bar.value();
        const std::int32_t startByButton = window->Panel().TimeStart();
        bar.setValue(middle);
        // Sent to the native window, so Qt itself has to route the key to the focused bar. Sending
        // it to the bar directly would pass even without focus.
        QTest::keyClick(window->windowHandle(), k.key);
        EXPECT_EQ(bar.value(), byButton) << k.key;
        EXPECT_EQ(window->Panel().TimeStart(), startByButton) << k.key;
    }
}

TEST_F(frmTraceTest, ASavedTraceLoadsIntoANewWindowAndSavesTheSameBytes)
{
    TempDir dir;
    const QString first = QString::fromStdString(dir.File("first.tdt"));
    const QString second = QString::fromStdString(dir.File("second.tdt"));
    EXPECT_FALSE(window->SaveTraceData(first)) << "nothing to save yet";
    window->ClickRead();
    ASSERT_TRUE(window->SaveTraceData(first));
    // The second window has the same drive but never reads from it, so its trace can only come
    // from the file.
    frmTrace other(TraceSetupHooks{hooks, {}}, drive);
    ASSERT_TRUE(other.LoadTraceData(first));
    EXPECT_EQ(other.Values(), window->Values());
    EXPECT_EQ(other.Panel().Trigger(), 4);
    EXPECT_EQ(other.ChannelName(2).text(), QStringLiteral("Output current"));
    ASSERT_TRUE(other.SaveTraceData(second));
    // Equal bytes after load and save show that loading loses nothing the file format holds.
    EXPECT_EQ(dir.Read("first.tdt"), dir.Read("second.tdt"));
    EXPECT_FALSE(other.LoadTraceData(QString::fromStdString(dir.File("missing.tdt"))));
    EXPECT_EQ(other.Values(), window->Values()) << "a failed load keeps the trace";
}

TEST_F(frmTraceTest, AnOldFileNamingNoChannelIsRefusedAndKeepsTheTrace)
{
    TempDir dir;
    window->ClickRead();
    const TraceTable before = window->Values();
    std::string file = "KELDAR Trace Data,1.0\r\n\"I\",\"M\",37\r\n";
    // Writes 17 settings, as many as the drive delivers: 2.5 for 531 and 1 for the others.
    for (int pr = 520; pr <= 536; ++pr) {
        file += "\"P\"," + std::to_string(pr) + "," + (pr == 531 ? "2.5" : "1") + "\r\n";
    }
    // The 7 differs from the drive's trigger sample 5, so a trigger taken over from the refused
    // file would show below.
    file += "\"T\",7\r\n\"D\",0,10\r\n\"D\",1,11\r\n";
    dir.Write("none.tdt", file);
    // Drops earlier boxes, so the one counted after the load is the refusal.
    boxes.boxes.clear();
    EXPECT_FALSE(window->LoadTraceData(QString::fromStdString(dir.File("none.tdt"))));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(window->Values(), before);
    EXPECT_EQ(window->Panel().Trigger(), 4) << "the shown trace's trigger";
}

// Class 0 and 2 end a running trace, class 1 leaves the flag as it was. SCALE does not depend on
// the class directly: it needs loaded data and a trace that is not running afterwards, which is
// why the two class 1 rows differ.
TEST(TraceWindowLogicTest, ButtonsPerClassAndTheScaleButton)
{
    const struct {
        int Class;
        bool Running, Loaded;
        bool Trace, Read, SetUp, Scale, RunningAfter;
    } cases[] = {
        {0, true, true, true, true, true, true, false},    {1, true, true, true, false, false, false, true},
        {1, false, true, true, false, false, true, false}, {2, false, true, false, false, false, true, false},
        {-1, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const TraceButtonState b = TraceButtonsFor(c.Class, c.Running, c.Loaded);
        EXPECT_EQ(b.Trace, c.Trace) << c.Class;
        EXPECT_EQ(b.Read, c.Read) << c.Class;
        EXPECT_EQ(b.SetUp, c.SetUp) << c.Class;
        EXPECT_EQ(b.Scale, c.Scale) << c.Class << c.Running;
        EXPECT_EQ(b.Running, c.RunningAfter) << c.Class;
    }
}

}  // namespace
