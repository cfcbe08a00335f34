// The trace window against a simulated VQ-P340 station: a trace started from the
// window passes waiting, tracing and completed with the buttons of each stage; the read
// shows the drive's words as values and ratios with the channels' names and the
// trigger mark at the drive's trigger sample; the trace saved, loaded into a new window
// and saved again gives the same bytes; a drive that stops answering during a read
// leaves the trace shown; OFFLINE, START and READ refuse; a station that stops answering
// shows "UNKNOWN" at once and is asked one attempt a tick after its wait, never while a
// box is open.
#include "app/core/MonitorLookups.h"
#include "app/core/PendingEvents.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/core/SystemData.h"
#include "app/core/TraceTables.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/CommLine.h"
#include "app/link/OperationProcedures.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/trace/widgets/TracePanel.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceRead.h"
#include "app/trace/testsupport/TraceDrive.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kMode = 3;      // two channels
constexpr int kChannels = 2;
constexpr int kRingWords = 3240;

// The link's drive, with a drive fault that can be set at a sample word of the read.
class FaultingDrive : public TraceWindowDrive {
public:
    explicit FaultingDrive(drivesim::DrivesimProcess& sim) : sim_(sim) {}
    int ReadTrace(QWidget* parent, const TraceHooks& hooks, std::vector<std::int16_t>& words, int& trigger,
                  IndexedWords& params, IndexedWords& info) override
    {
        frmTraceRead form(hooks, [this](int address, std::int16_t& word) {
            if (faultAtWord >= 0 && address == kTraceSampleArea + 2 * faultAtWord) {
                (void)sim_.Command("fault 0 noreply");
            }
            return ReadTraceMemory(SystemData().CurrentStation, address, word);
        }, parent);
        form.TraceCount = 0;
        return form.ReadTraceData(words, trigger, params, info);
    }
    int faultAtWord = -1;

private:
    drivesim::DrivesimProcess& sim_;
};

class TraceWindowDrive_ : public TraceDrive {
protected:
    // A read-back asks thousands of words: each reply is waited for as the program
    // waits, so one that a busy machine holds up does not end the read.
    TraceWindowDrive_() { replyTimeOut_ = kDefaultTimeOut; }
    void SetUp() override
    {
        TraceDrive::SetUp();
        ASSERT_TRUE(folder.CopyShippedData());
        DataFolder::LoadModels();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ParamCount = static_cast<std::int16_t>(
            ModelTable().Models[static_cast<std::size_t>(FindModel(QStringLiteral("VQ-P340")))].Paramater);
        BuildStationParamData(SystemData().ConfiguredCount);
        int error = 0;
        ASSERT_TRUE(ReadMonitorItemTable(error)) << error;
        ASSERT_TRUE(ReadTraceTables(error)) << error;
        LinkSession().OnlineFlag = -1;
        drive = std::make_shared<FaultingDrive>(*drive_);
        window = std::make_unique<frmTrace>(TraceSetupHooks(), drive);
        window->resize(1200, 800);
        window->show();
        window->Activated();
        // The station's trace settings, read a request a turn as the window opens.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Reading(); }, 30000));
        for (const MessageBoxRequest& box : boxes.boxes) {
            ADD_FAILURE() << "at the window's opening: " << box.message.toStdString();
        }
    }
    void TearDown() override
    {
        window.reset();
        LinkSession().OnlineFlag = 0;
        SystemData().StationParams.clear();
        ResetModelTable();
        TraceDrive::TearDown();
    }
    // Waits (polling every 500 ms) until the status shows the series' text of `code`.
    bool WaitForStatus(int code)
    {
        const int row = FindTraceStatus(code, TraceState().TraceStation.ModelCode);
        const QString text = row < 0 ? QString() : References().TraceStatusTable[static_cast<std::size_t>(row)].Text;
        return QTest::qWaitFor([&] { return window->Status().text() == text; }, 6000);
    }
    bool Buttons(bool trace, bool read, bool setUp) const
    {
        return window->TraceButton().isEnabled() == trace && window->ReadButton().isEnabled() == read &&
               window->SetUpButton().isEnabled() == setUp;
    }

    DataFolder folder;
    BoxRecorder boxes;
    std::shared_ptr<FaultingDrive> drive;
    std::unique_ptr<frmTrace> window;
};

// The window over a station that falls silent: a short reply time-out, as it reads no trace back.
class TraceWindowSilentDrive : public TraceWindowDrive_ {
protected:
    TraceWindowSilentDrive() { replyTimeOut_ = 200; }
};

TEST_F(TraceWindowDrive_, ATraceStartedReadSavedAndLoadedAgain)
{
    Send("set 0 531 " + std::to_string(kMode));
    Send("set 0 520 1");
    Send("set 0 521 2");
    ASSERT_TRUE(WaitForStatus(0));
    EXPECT_TRUE(Buttons(true, true, true));

    window->ClickTrace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Running(); }, 2000)) << "after the start's wait";
    ASSERT_TRUE(WaitForStatus(1));
    EXPECT_TRUE(Buttons(true, false, false));
    EXPECT_EQ(window->TraceButton().text(), QStringLiteral("Stop Tra&ce"));
    ASSERT_TRUE(WaitForStatus(2));
    EXPECT_TRUE(Buttons(true, false, false));
    ASSERT_TRUE(WaitForStatus(3));
    EXPECT_TRUE(Buttons(true, true, true));
    EXPECT_FALSE(window->Running());
    EXPECT_EQ(window->TraceButton().text(), QStringLiteral("Start Tra&ce"));

    // The ring as the drive left it, with a known trigger: 200 samples after the oldest.
    const int oldest = 1000;
    Send("tracering 0 1 " + std::to_string(kTraceSampleArea + 2 * oldest) + " 1 " +
         std::to_string(kTraceSampleArea + 2 * (oldest + 200 * (kChannels + 1))));
    window->ClickRead();
    ASSERT_TRUE(window->DataLoaded());
    for (const MessageBoxRequest& box : boxes.boxes) {
        ADD_FAILURE() << "during the read: " << box.message.toStdString();
    }
    EXPECT_TRUE(boxes.standardBoxes.empty());
    const TraceInfo& info = TraceState().TraceDataInfo;
    std::optional<TraceTable> expected = DecodeTraceWords(RecordedWords(), info);
    ASSERT_TRUE(expected);
    EXPECT_EQ(window->Values(), *expected);
    ASSERT_EQ(window->Values().size(), static_cast<std::size_t>(kRingWords / (kChannels + 1) + 1));
    EXPECT_EQ(window->TriggerSample(), 200);
    EXPECT_EQ(window->Panel().Trigger(), static_cast<int>(std::nearbyint(window->Values()[200][0])));
    EXPECT_EQ(window->Values()[0][1], 1.0f);
    EXPECT_EQ(window->Values()[0][2], 2.0f);
    EXPECT_EQ(window->Values()[0][3], 9999.0f);
    const TraceTable& ratios = *window->Panel().TraceData();
    for (std::size_t row : {1u, 500u, 1080u}) {
        EXPECT_FLOAT_EQ(ratios[row][1], window->Values()[row][1] / info.Ref[0]) << row;
        EXPECT_FLOAT_EQ(ratios[row][2], window->Values()[row][2] / info.Ref[1]) << row;
    }
    EXPECT_EQ(info.Capacity, 3.7f);
    EXPECT_EQ(window->ChannelName(1).text(), GetMonitorItemName(1, 255, info.ModelCode));
    EXPECT_FALSE(window->ChannelName(1).text().isEmpty());
    EXPECT_EQ(window->ChannelName(2).text(), GetMonitorItemName(2, 255, info.ModelCode));
    EXPECT_EQ((*window->Panel().TraceUnit())[1], GetMonitorItemUnit(1, 255, info.ModelCode));

    const QString first = folder.Path("first.tdt");
    const QString second = folder.Path("second.tdt");
    ASSERT_TRUE(window->SaveTraceData(first));
    {
        frmTrace other(TraceSetupHooks(), drive);
        ASSERT_TRUE(other.LoadTraceData(first));
        ASSERT_EQ(other.Values().size(), window->Values().size());
        for (std::size_t row : {0u, 1u, 700u, 1080u}) {
            for (std::size_t c = 0; c < 4; ++c) {
                EXPECT_NEAR(other.Values()[row][c], window->Values()[row][c], 1e-3) << row << ' ' << c;
            }
        }
        EXPECT_EQ(other.Panel().Trigger(), window->Panel().Trigger());
        ASSERT_TRUE(other.SaveTraceData(second));
    }
    EXPECT_EQ(folder.Read("first.tdt"), folder.Read("second.tdt"));

    // The drive stops answering part-way through the next read: the trace stays.
    const TraceTable before = window->Values();
    drive->faultAtWord = 300;
    window->ClickRead();
    Send("fault 0 none");
    ASSERT_FALSE(boxes.standardBoxes.empty());
    EXPECT_EQ(boxes.standardBoxes.back().message, QStringLiteral("Operation being cancelled or abnormally aborted."));
    EXPECT_EQ(window->Values(), before);
    EXPECT_EQ(window->Panel().TraceData()->size(), before.size());
}

TEST_F(TraceWindowDrive_, OfflineStartAndReadGiveMessage8)
{
    LinkSession().OnlineFlag = 0;
    window->ClickTrace();
    window->ClickRead();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    for (const MessageBoxRequest& box : boxes.boxes) {
        EXPECT_TRUE(box.message.contains(QStringLiteral("Off line"))) << box.message.toStdString();
    }
    EXPECT_EQ(drive_->CommandWithOutput("status 0").find("trace 1"), std::string::npos) << "nothing started";
    EXPECT_FALSE(window->DataLoaded());
}

// Start Trace on a station that does not answer: its attempts go with the window painted
// between them, one a turn of the event loop, and the time-out is shown. Between them the
// program takes the user's presses and refuses them, busy: a second press of Start is no
// second command. The status poll then waits for the station as after a missed attempt
// of its own, so it costs no second time-out straight after.
TEST_F(TraceWindowSilentDrive, StartTraceOnASilentStationHoldsTheProgramOneAttemptAtATime)
{
    ASSERT_GT(RetryAttempts(), 1);
    RunsClock clock;
    window->PollTimer().stop();
    Send("fault 0 noreply");
    Send("traffic reset");
    auto* start = window->findChild<QPushButton*>(QStringLiteral("cmdTrace"));
    ASSERT_NE(start, nullptr);
    int inputTurns = 0;
    WatchInputTurns([&inputTurns] { ++inputTurns; });
    bool pressedAgain = false;
    QTimer::singleShot(0, window.get(), [&] {
        QTest::mouseClick(start, Qt::LeftButton);
        pressedAgain = true;
    });
    LoopProbe probe;
    probe.Start();
    window->ClickTrace();
    probe.Stop();
    WatchInputTurns({});
    Send("fault 0 none");
    EXPECT_TRUE(pressedAgain);
    EXPECT_EQ(inputTurns, RetryAttempts() - 1) << "a turn that takes input between two attempts";
    EXPECT_EQ(AskedOf(0), RetryAttempts());
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(window->Running());

    Send("fault 0 noreply");
    Send("traffic reset");
    window->PollStatus();
    EXPECT_EQ(AskedOf(0), 0) << "the poll straight after";
    clock.PastSilentWait();
    window->PollStatus();
    EXPECT_EQ(AskedOf(0), 1) << "the poll after the station's wait";
    Send("fault 0 none");
}

TEST_F(TraceWindowSilentDrive, ASilentStationShowsUnknownAtOnceAndIsAskedOneAttemptATickAfterItsWaitNotInABox)
{
    ASSERT_GT(RetryAttempts(), 1);
    RunsClock clock;
    window->PollTimer().stop();
    const QString unknown = QStringLiteral("UNKNOWN");
    Send("traffic reset");
    window->PollStatus();
    const long request = ReceivedBy(0);
    ASSERT_GT(request, 0);
    const QString answered = window->Status().text();
    ASSERT_NE(answered, unknown);
    ASSERT_TRUE(Buttons(true, true, true));

    Send("fault 0 noreply");
    const struct {
        const char* tick;
        bool pastWait;
        long attempts;
    } ticks[] = {
        {"the first tick after the station fell silent", false, 1},
        {"a tick within its wait", false, 0},
        {"the tick after its wait", true, 1},
        {"the tick after that", false, 0},
    };
    for (const auto& t : ticks) {
        if (t.pastWait) {
            clock.PastSilentWait();
        }
        Send("traffic reset");
        window->PollStatus();
        EXPECT_EQ(ReceivedBy(0), t.attempts * request) << t.tick;
        EXPECT_EQ(window->Status().text(), unknown) << t.tick;
        EXPECT_TRUE(Buttons(false, false, false)) << t.tick;
    }

    // The window's timer runs in a box's event loop: its ticks ask nothing, also once the
    // station's wait is over.
    clock.PastSilentWait();
    Send("traffic reset");
    int ticksInBox = 0;
    QObject::connect(&window->PollTimer(), &QTimer::timeout, window.get(), [&ticksInBox] { ++ticksInBox; });
    SetMessageBoxPresenter([&](const MessageBoxRequest&) {
        window->PollTimer().start();
        const bool ticked = QTest::qWaitFor([&ticksInBox] { return ticksInBox >= 2; }, 10000);
        window->PollTimer().stop();
        return ticked ? 1 : 2;
    });
    EXPECT_EQ(DisplayMsgbox(QStringLiteral("box")), 1);
    SetMessageBoxPresenter([this](const MessageBoxRequest& box) {
        boxes.boxes.push_back(box);
        return 1;
    });
    EXPECT_EQ(ReceivedBy(0), 0);
    window->PollStatus();
    EXPECT_EQ(ReceivedBy(0), request) << "the wait was over";

    // Answering again, the station shows its status with its buttons at the tick after its wait.
    Send("fault 0 none");
    clock.PastSilentWait();
    window->PollStatus();
    EXPECT_EQ(window->Status().text(), answered);
    EXPECT_TRUE(Buttons(true, true, true));
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
