// The trace window opened from the main window on a station it has not read yet: its
// trace settings (Pr.520 to 536) are read a request a turn after the window shows, so
// a station that answers 0.9 s late holds the program one request at a time, not all
// seventeen, and a silent one is asked one request's attempts; the settings read are those a station that
// answers at once gives.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/testsupport/ShippedStationDrive.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/frmMainFlame.h"
#include "app/trace/TraceParamTable.h"
#include "app/trace/TraceState.h"

#include <QMdiArea>
#include <QTest>

#include <string>
#include <vector>

namespace {

constexpr int kFirstParam = 520;
constexpr int kLastParam = 536;

class TraceOpening : public ShippedStationDrive {
protected:
    // Above the 0.9 s a late station takes.
    TraceOpening() { replyTimeOut_ = 1000; }

    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }

    // Opens the trace window with the station's settings not yet read (no PC copy of
    // them), turning the event loop until they are: the most requests to station 0 a
    // turn of the loop waited for.
    int Open(frmMainFlame& window)
    {
        window.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BuildStationParamData(SystemData().ConfiguredCount);
        LoopProbe probe;
        probe.Start();
        window.OpenChild(WkTraceDisplay);
        EXPECT_NE(window.Children().WindowOf(WkTraceDisplay), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([] { return TraceState().LastTraceStation == 0; }, 60000));
        probe.Stop();
        const int most = probe.MostInATurn(drive_->FaultedTimes(0));
        EXPECT_LE(most, 1) << "longest stall " << probe.LongestStallMs() << " ms";
        return most;
    }
    static std::vector<float> Settings()
    {
        std::vector<float> values;
        for (int pr = kFirstParam; pr <= kLastParam; ++pr) {
            values.push_back(GetTraceParam(pr, TraceState().TraceStation.Params));
        }
        return values;
    }

    BoxRecorder boxes;
};

TEST_F(TraceOpening, TheSettingsAreReadOneRequestATurnAfterTheWindowShows)
{
    Command("set 0 531 3");
    Command("set 0 536 40");
    // The main window starts on an empty system: the station as the fixture made it.
    const StationInfo configured = SystemData().StationTable.Station[0];
    frmMainFlame window;
    window.show();
    SystemData().StationTable.Station[0] = configured;
    BuildConfiguredStationList();
    SystemData().CurrentStation = 0;
    LinkSession().OnlineFlag = -1;
    (void)Open(window);
    const std::vector<float> answered = Settings();
    ASSERT_EQ(TraceState().TraceStation.Valid, -1);
    ASSERT_FLOAT_EQ(answered[531 - kFirstParam], 3.0f);

    Command("fault 0 late 900");
    Command("traffic reset");
    EXPECT_EQ(Open(window), 1) << "slow";
    EXPECT_EQ(Settings(), answered);
    EXPECT_EQ(TraceState().TraceStation.Valid, -1);
    EXPECT_GE(RequestsTo(0), kLastParam - kFirstParam + 1);

    Command("fault 0 noreply");
    Command("traffic reset");
    EXPECT_EQ(Open(window), 1) << "silent";
    EXPECT_EQ(AskedOf(0), ConfiguredAttempts()) << "one request's attempts";
    EXPECT_EQ(TraceState().TraceStation.Valid, 0);
    Command("fault 0 none");
    window.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
