// The monitoring windows' passes of reads against simulated drives, beside a station
// that answers 0.9 s late, one that is silent and one the polling left out: the data
// display's Start and File Open while it runs (the names of its terminal lamps) and the
// meters' choice of items and File Open (the items' units) never hold the program more
// than one reply time-out and a half second, ask a silent station one request's
// attempts a pass (one once the link knows it silent) and a left-out one not at all,
// and show what they show with no fault but for the names and units of the station that
// did not answer; Stop, OFFLINE or closing the window ends a pass. While a pass reads a
// slow station, the ticks read the rows and meters of a station that answers at once,
// whose names and units come first.
#include "app/core/MonitorLookups.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/ReferenceData.h"
#include "app/core/StationSeries.h"
#include "app/link/LinkSession.h"
#include "app/link/ReadPass.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/monitor/widgets/tests/PickRow.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kFaulted = 1;

// How station 1 fails.
struct Fault {
    const char* name;
    // drivesim's fault; none for a station left out of the polling.
    const char* command;
    // Whether its reads answer (late).
    bool answers;
};

const std::vector<Fault> kFaults = {
    {"slow", "fault 1 late 900", true},
    {"silent", "fault 1 noreply", false},
    {"left out", nullptr, false},
};

class MonitorPassDrive : public LinkDrive {
protected:
    MonitorPassDrive() { replyTimeOut_ = 1000; }

    void SetUp() override
    {
        drivesimArguments_ = {"--station", "0", "--station", "1", "--baud", "19200"};
        LinkDrive::SetUp();
        UseTestMonitorItems();
        // Every function code named, so that a name read is told from one that was not.
        for (std::int16_t code = 0; code < 256; ++code) {
            References().InputTerminals.push_back({code, QStringLiteral("IN%1").arg(code)});
            References().OutputTerminals.push_back({code, QStringLiteral("OUT%1").arg(code)});
        }
        Configure({0, 1});
        Open();
        InstallPolling(std::make_unique<FakePollingHost>());
        LinkSession().OnlineFlag = -1;
    }
    void TearDown() override
    {
        InstallPolling(std::make_unique<FakePollingHost>());
        LinkSession().OnlineFlag = 0;
        LinkDrive::TearDown();
    }

    void Apply(const Fault& fault)
    {
        if (fault.command != nullptr) {
            ASSERT_EQ(drive_->Command(fault.command).substr(0, 2), "ok");
        } else {
            Polling()->ExcludeStation(kFaulted);
        }
    }

    // Runs `press`, then the event loop until `running` is false: station 1's requests
    // one turn of the loop waited for meanwhile (one at most), and what it was asked
    // (unless `asked` is -1).
    void Measure(const char* what, const std::function<void()>& press, const std::function<bool()>& running,
                 long asked)
    {
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        LoopProbe probe;
        probe.Start();
        press();
        ASSERT_TRUE(QTest::qWaitFor([&running] { return !running(); }, 60000)) << what;
        probe.Stop();
        EXPECT_LE(probe.MostInATurn(drive_->FaultedTimes(kFaulted)), 1)
            << what << ", longest stall " << probe.LongestStallMs() << " ms";
        if (asked >= 0) {
            EXPECT_EQ(AskedOf(kFaulted), asked) << what;
        }
    }

    QTemporaryDir folder_;
    BoxRecorder boxes_;
};

// The names of row 0's input lamps (station 1) and row 1's output lamps (station 0).
std::vector<QString> LampNames(frmMoniData& w)
{
    std::vector<QString> names;
    for (const LampSpec& lamp : w.Board().Row(0).Inputs) {
        names.push_back(lamp.Name);
    }
    for (const LampSpec& lamp : w.Board().Row(1).Outputs) {
        names.push_back(lamp.Name);
    }
    return names;
}

// The names with station 1's unread: "Unk" for every lamp with a terminal.
std::vector<QString> UnreadOnStation1(std::vector<QString> names)
{
    const auto inputs = InputLampSpecs(StationSeries(kFaulted));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].Location != 0) {
            names[i] = MakeTerminalLabel(inputs[i].Name, QStringLiteral("Unk"), StationSeries(kFaulted));
        }
    }
    return names;
}

// The drive link, counting a pass's reads of station 1 and noting how many there were
// when the ticks first read station 0.
class NotingDrive : public LinkMonitorDrive {
public:
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        Note(station);
        return LinkMonitorDrive::ReadMonitor(station, code, reading);
    }
    std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) override
    {
        Note(station);
        return LinkMonitorDrive::ReadOutputLocation(station, location, states);
    }
    std::uint32_t ReadInputAssignment(int station, int location, int terminal, std::int16_t& function) override
    {
        Note(station);
        return LinkMonitorDrive::ReadInputAssignment(station, location, terminal, function);
    }

    // The pass's reads of station 1 so far, and how many there were at the ticks'
    // first read of station 0 since Reset (-1 before it).
    long passReadsOf1 = 0;
    long beforeTickOf0 = -1;
    void Reset()
    {
        passReadsOf1 = 0;
        beforeTickOf0 = -1;
    }

private:
    void Note(int station)
    {
        const bool inPass = ReadPass::Current() != nullptr;
        if (inPass && station == kFaulted) {
            ++passReadsOf1;
        } else if (!inPass && station == 0 && beforeTickOf0 < 0) {
            beforeTickOf0 = passReadsOf1;
        }
    }
};

TEST_F(MonitorPassDrive, DataDisplayNamesItsLampsInStepsOnStartAndFileOpen)
{
    const QString file = folder_.filePath(QStringLiteral("rows.mdt"));
    std::vector<QString> named;
    long namesOf1 = 0;
    {
        frmMoniData w;
        PickRow(w, 0, QStringLiteral("01"), "Input terminal");
        PickRow(w, 1, QStringLiteral("00"), "Output terminal");
        ASSERT_TRUE(w.SaveFile(file));
        Measure("no fault", [&w] { w.PressStart(); w.Deactivate(); }, [&w] { return w.Naming().Running(); }, -1);
        named = LampNames(w);
        namesOf1 = AskedOf(kFaulted);
        ASSERT_GT(namesOf1, 1);
        ASSERT_NE(named, UnreadOnStation1(named)) << "names read";
    }
    for (const Fault& fault : kFaults) {
        Apply(fault);
        frmMoniData w;
        PickRow(w, 0, QStringLiteral("01"), "Input terminal");
        PickRow(w, 1, QStringLiteral("00"), "Output terminal");
        // A silent station: its first request's attempts, then, known to be silent, one.
        const long asked = fault.answers ? namesOf1 : fault.command != nullptr ? GetCommSettings().RetryCount : 0;
        const long askedAgain = fault.answers ? namesOf1 : fault.command != nullptr ? 1 : 0;
        const std::vector<QString> shown = fault.answers ? named : UnreadOnStation1(named);
        const auto running = [&w] { return w.Naming().Running(); };
        Measure(fault.name, [&w] { w.PressStart(); w.Deactivate(); }, running, asked);
        EXPECT_EQ(LampNames(w), shown) << fault.name << ", Start";
        Measure(fault.name, [&w, &file] { ASSERT_TRUE(w.LoadFile(file)); }, running, askedAgain);
        EXPECT_EQ(LampNames(w), shown) << fault.name << ", File Open";
        EXPECT_TRUE(w.Started());
        ASSERT_EQ(drive_->Command("fault all none").substr(0, 2), "ok");
        InstallPolling(std::make_unique<FakePollingHost>());
    }
}

// A pass under way on a slow station ends with Stop, with the line gone OFFLINE and with
// the window closed: nothing more is asked of the station.
TEST_F(MonitorPassDrive, StopOfflineOrClosingEndsTheDataDisplaysPass)
{
    ASSERT_EQ(drive_->Command("fault 1 late 900").substr(0, 2), "ok");
    const std::vector<std::pair<const char*, std::function<void(std::unique_ptr<frmMoniData>&)>>> ends = {
        {"Stop", [](std::unique_ptr<frmMoniData>& w) { w->PressStart(); }},
        {"OFFLINE", [](std::unique_ptr<frmMoniData>&) { LinkSession().OnlineFlag = 0; }},
        {"closed", [](std::unique_ptr<frmMoniData>& w) { w.reset(); }},
    };
    for (const auto& [name, end] : ends) {
        auto w = std::make_unique<frmMoniData>();
        PickRow(*w, 0, QStringLiteral("01"), "Input terminal");
        w->PressStart();
        w->Deactivate();
        ASSERT_EQ(drive_->Command("traffic reset").substr(0, 2), "ok");
        ASSERT_TRUE(QTest::qWaitFor([this] { return AskedOf(kFaulted) >= 1; }, 10000)) << name;
        end(w);
        const long asked = AskedOf(kFaulted);
        // Its next turn, if any, ends the pass without a request.
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w == nullptr || !w->Naming().Running(); }, 10000)) << name;
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(AskedOf(kFaulted), asked) << name;
        LinkSession().OnlineFlag = -1;
    }
}

TEST_F(MonitorPassDrive, MetersReadTheirUnitsInStepsOnChoosingItemsAndFileOpen)
{
    const QString file = folder_.filePath(QStringLiteral("meters.mmt"));
    const auto pick = [](frmMater& w) {
        PickRow(w, 0, QStringLiteral("01"), "Output frequency");
        PickRow(w, 1, QStringLiteral("01"), "Output current");
        PickRow(w, 2, QStringLiteral("00"), "Output voltage");
        PickRow(w, 3, QStringLiteral("00"), "Output frequency");
    };
    const auto units = [](frmMater& w) {
        std::vector<QString> shown;
        for (int i = 0; i < 4; ++i) {
            shown.push_back(w.Board().At(i).Unit);
        }
        return shown;
    };
    std::vector<QString> read;
    {
        frmMater w;
        Measure("no fault", [&] { pick(w); }, [&w] { return w.UnitReads().Running(); }, 2);
        read = units(w);
        ASSERT_EQ(read, (std::vector<QString>{"Hz", "A", "V", "Hz"}));
        ASSERT_TRUE(w.SaveFile(file));
    }
    for (const Fault& fault : kFaults) {
        Apply(fault);
        frmMater w;
        const long asked = fault.answers ? 2 : fault.command != nullptr ? GetCommSettings().RetryCount : 0;
        const long askedAgain = fault.answers ? 2 : fault.command != nullptr ? 1 : 0;
        const std::vector<QString> shown =
            fault.answers ? read : std::vector<QString>{QString(), QString(), read[2], read[3]};
        const auto running = [&w] { return w.UnitReads().Running(); };
        Measure(fault.name, [&] { pick(w); }, running, asked);
        EXPECT_EQ(units(w), shown) << fault.name << ", items chosen";
        Measure(fault.name, [&w, &file] { ASSERT_TRUE(w.LoadFile(file)); }, running, askedAgain);
        EXPECT_EQ(units(w), shown) << fault.name << ", File Open";
        ASSERT_EQ(drive_->Command("fault all none").substr(0, 2), "ok");
        InstallPolling(std::make_unique<FakePollingHost>());
    }
}

// Station 1 answers 0.9 s late: at Start and at File Open the ticks read station 0's
// row before station 1's third lamp name is asked, not after all of them.
TEST_F(MonitorPassDrive, TheDataDisplayReadsAQuickStationsRowWhileASlowStationsLampsAreNamed)
{
    const QString file = folder_.filePath(QStringLiteral("rows.mdt"));
    Apply(kFaults[0]);
    auto owned = std::make_unique<NotingDrive>();
    NotingDrive& drive = *owned;
    frmMoniData w(std::move(owned));
    PickRow(w, 0, QStringLiteral("01"), "Input terminal");
    PickRow(w, 1, QStringLiteral("00"), "Output terminal");
    ASSERT_TRUE(w.SaveFile(file));
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"Start", [&w] { w.PressStart(); }},
        {"File Open", [&w, &file] { ASSERT_TRUE(w.LoadFile(file)); }},
    };
    for (const auto& [what, press] : presses) {
        drive.Reset();
        press();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.Naming().Running(); }, 60000)) << what;
        EXPECT_GT(drive.passReadsOf1, 2) << what;
        EXPECT_GE(drive.beforeTickOf0, 0) << what;
        EXPECT_LE(drive.beforeTickOf0, 2) << what;
    }
}

// Station 1 answers 0.9 s late: with monitoring running, three meters of it and one of
// station 0 chosen, the ticks read station 0's meter before the third unit of station 1
// is asked, not after all of them.
TEST_F(MonitorPassDrive, TheMetersReadAQuickStationWhileASlowStationsUnitsAreRead)
{
    Apply(kFaults[0]);
    auto owned = std::make_unique<NotingDrive>();
    NotingDrive& drive = *owned;
    frmMater w(std::move(owned));
    w.PressStart();
    drive.Reset();
    PickRow(w, 0, QStringLiteral("01"), "Output frequency");
    PickRow(w, 1, QStringLiteral("01"), "Output current");
    PickRow(w, 2, QStringLiteral("01"), "Output voltage");
    PickRow(w, 3, QStringLiteral("00"), "Output frequency");
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.UnitReads().Running(); }, 60000));
    EXPECT_EQ(drive.passReadsOf1, 3);
    EXPECT_GE(drive.beforeTickOf0, 0);
    EXPECT_LE(drive.beforeTickOf0, 2);
}

}  // namespace
