// The drive commands on a grid row's station and the terminal labels, against
// simulated drives through both servers.
#include "app/diagnosis/DriveRowHelpers.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/OperationProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/shell/TerminalLabel.h"
#include "grid/GridModel.h"

#include <QApplication>

#include <memory>

namespace {

// QApplication keeps a reference to argc and uses argv for as long as it lives, so these stand at
// namespace scope rather than in the setup function.
int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};

class DriveRowHelpers : public LinkDrive {
protected:
    static void SetUpTestSuite()
    {
        // Qt allows one application object per process. The static one is created on first need
        // and stays until the process ends, so later suites find it through instance().
        if (QApplication::instance() == nullptr) {
            static QApplication app(argc, argv);
        }
    }
    void SetUp() override
    {
        // The base setup comes first, then stations 0, 1 and 2 are configured and the line is
        // opened. The tests send their commands to stations 1 and 2.
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        Open();
    }
    void TearDown() override
    {
        // The terminal tables are shared by the whole process; without clearing them, names set by
        // the label test would reach later tests.
        References().InputTerminals.clear();
        References().OutputTerminals.clear();
        LinkDrive::TearDown();
    }

    // A grid whose column 1 holds `station` in row 1, with row 1, column 2 active.
    static std::unique_ptr<GridModel> Grid(const QString& station)
    {
        auto grid = std::make_unique<GridModel>();
        grid->SetMaxCols(2);
        grid->SetMaxRows(2);
        grid->SetText(1, 1, station);
        // The column comes first in this call. Starting at column 2 lets the test see that a clear
        // moves the active cell to column 1.
        grid->SetActiveCell(2, 1);
        return grid;
    }

    std::int16_t LatestAlarm(int station)
    {
        // Starts at -1 so that a read which delivers nothing is not taken for 0, the value
        // expected of a cleared history.
        std::int16_t code = -1;
        EXPECT_EQ(ReadAlarmHistory(station, 1, 0, &code), 0u);
        return code;
    }

    static constexpr int kAlarmState = 3;
    std::int16_t RunState(int station)
    {
        OperationModeReading reading;
        EXPECT_EQ(ReadOperationMode(station, reading), 0u);
        return reading.runState;
    }
};

TEST_F(DriveRowHelpers, ClearsTheHistoryOfTheRowsStation)
{
    BoxRecorder boxes;
    // rfind with position 0 looks at the start of the text only, so the result is 0 exactly when
    // the simulator's reply begins with "ok".
    ASSERT_EQ(drive_->Command("history 1 5 6").rfind("ok", 0), 0u);
    // Without an alarm in the history beforehand, the 0 expected after the clear would prove
    // nothing.
    ASSERT_NE(LatestAlarm(1), 0);
    auto grid = Grid(QStringLiteral("01"));
    EXPECT_TRUE(ClearAlarmHistoryAtRow(*grid));
    EXPECT_EQ(grid->ActiveCol(), 1);
    EXPECT_EQ(LatestAlarm(1), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DriveRowHelpers, ARowWithoutAStationNumberSendsNothing)
{
    BoxRecorder boxes;
    ASSERT_EQ(drive_->Command("history 1 5").rfind("ok", 0), 0u);
    // A placeholder, an empty cell, a fraction and a number that is refused as well. Reading "1.5"
    // as 1 would clear station 1, which the history check at the end would reveal.
    for (const char* text : {"--", "", "1.5", "40"}) {
        auto grid = Grid(QString::fromLatin1(text));
        EXPECT_FALSE(ClearAlarmHistoryAtRow(*grid)) << text;
        ResetDriveAtRow(*grid);
    }
    // This grid gets a column but no rows, so there is no cell to take a station from.
    GridModel noRow;
    noRow.SetMaxCols(1);
    EXPECT_FALSE(ClearAlarmHistoryAtRow(noRow));
    // Alarm 5 still being there shows that none of the attempts above cleared station 1.
    EXPECT_EQ(LatestAlarm(1), 5);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DriveRowHelpers, ARefusedClearIsShownAsACommunicationError)
{
    BoxRecorder boxes;
    // Makes station 2 refuse its requests. The box must then name that node, which ties the
    // message to the row's station.
    ASSERT_EQ(drive_->Command("fault 2 nak").rfind("ok", 0), 0u);
    auto grid = Grid(QStringLiteral("02"));
    EXPECT_FALSE(ClearAlarmHistoryAtRow(*grid));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Node : 2")));
}

TEST_F(DriveRowHelpers, ResetClearsTheAlarmWithoutShowingItsTimeOut)
{
    BoxRecorder boxes;
    ASSERT_EQ(drive_->Command("alarm 1 5").rfind("ok", 0), 0u);
    ASSERT_EQ(RunState(1), kAlarmState);
    auto grid = Grid(QStringLiteral("1"));
    ResetDriveAtRow(*grid);
    EXPECT_TRUE(boxes.boxes.empty());
    // The state is read back from the drive, because the missing box alone would not show that the
    // reset took effect.
    EXPECT_NE(RunState(1), kAlarmState);
}

// The clear and the reset on a row's station that does not answer: their requests and
// attempts go with the program painted between them, one a turn of the event loop.
TEST_F(DriveRowHelpers, ACommandOnASilentRowsStationHoldsTheProgramOneAttemptAtATime)
{
    // Lambdas without captures convert to plain function pointers. The clear's result is cast away
    // so that both commands fit one signature.
    const struct {
        const char* command;
        void (*run)(GridModel&);
    } commands[] = {
        {"clear", [](GridModel& grid) { (void)ClearAlarmHistoryAtRow(grid); }},
        {"reset", [](GridModel& grid) { ResetDriveAtRow(grid); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        BoxRecorder boxes;
        PeriodicReads().Forget();
        ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
        ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
        auto grid = Grid(QStringLiteral("01"));
        LoopProbe probe;
        // The probe runs around the command alone, so turns spent on preparing the drive and grid
        // are not measured.
        probe.Start();
        c.run(*grid);
        probe.Stop();
        ASSERT_EQ(drive_->Command("fault 1 none").rfind("ok", 0), 0u);
        // Shows that station 1 was really asked up to the retry limit; otherwise the count per
        // turn below could be low because little was sent.
        EXPECT_GE(AskedOf(1), RetryAttempts());
        EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(1)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    }
}

TEST_F(DriveRowHelpers, AFailedResetIsShownOnce)
{
    BoxRecorder boxes;
    // With the line closed the reset fails for a reason other than a silent drive, and that
    // failure is reported, once.
    CommClose();
    auto grid = Grid(QStringLiteral("02"));
    ResetDriveAtRow(*grid);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(DriveRowHelpers, TerminalLabelsShowTheAssignedFunction)
{
    References().InputTerminals = {TerminalName{1, QStringLiteral("RH")}};
    References().OutputTerminals = {TerminalName{99, QStringLiteral("ABC")}};
    SystemData().CurrentStation = 1;
    // A function name equal to the given label is not repeated: "RH" stays "RH", while "STF" with
    // the same function becomes "STF/RH". A function with no known name gives "Unk".
    EXPECT_EQ(GetTerminalLabel(-1, QStringLiteral("RH"), 1, 2), QStringLiteral("RH"));
    EXPECT_EQ(GetTerminalLabel(-1, QStringLiteral("STF"), 1, 2), QStringLiteral("STF/RH"));
    EXPECT_EQ(GetTerminalLabel(-1, QStringLiteral("STR"), 1, 3), QStringLiteral("STR/Unk"));
    EXPECT_EQ(GetTerminalLabel(0, QStringLiteral("A"), 1, 4), QStringLiteral("A/ALM"));
    // Once the station stops answering, the same call that gave "RH" gives "RH/Unk", so the label
    // does not fall back on the earlier reading.
    ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
    EXPECT_EQ(GetTerminalLabel(-1, QStringLiteral("RH"), 1, 2), QStringLiteral("RH/Unk"));
}

}  // namespace
