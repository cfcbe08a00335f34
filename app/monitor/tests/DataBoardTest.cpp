#include "app/core/FileErrors.h"
#include "app/link/ResultCodes.h"
#include "app/monitor/DataBoard.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <functional>
#include <vector>

namespace {

constexpr int kFrequency = 1537;

class DataBoardTest : public MonitorFixture {
protected:
    // Row `row` on `station` showing item `item`, monitoring started.
    void Show(int row, int station, int item)
    {
        DataRow& r = board.Row(row);
        r.StationText = QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
        board.ChangeRowStation(station, row, true);
        for (std::size_t i = 0; i < r.Items.size(); ++i) {
            if (r.Items[i].ItemNo == item) {
                board.SelectItem(row, static_cast<int>(i));
            }
        }
        board.blnStartFlag = true;
    }

    DataBoard board{drive};
};

TEST_F(DataBoardTest, NumericRowTracksItsMaximumAlsoWhileHeld)
{
    Show(0, 0, 1);
    EXPECT_EQ(board.Row(0).Panel, DataPanel::Numeric);
    EXPECT_EQ(board.Row(0).NowPanel, "0");
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "30.00Hz ");
    EXPECT_EQ(board.Row(0).MaxPanel, "30.00Hz ");
    board.blnHold = true;
    drive.monitors[{0, kFrequency}] = Reading(50.0f, "50.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "30.00Hz ");
    EXPECT_EQ(board.Row(0).Stats.MaxValue, 50.0f);
    drive.failures[0] = kResultTimeout;
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "TimeOut");  // a failure shows also while held
    drive.failures[0] = 0;
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "TimeOut");  // not asked again before its wait
    clock.PastSilentWait();
    board.blnHold = false;
    drive.monitors[{0, kFrequency}] = Reading(20.0f, "20.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "20.00Hz ");
    EXPECT_EQ(board.Row(0).MaxPanel, "50.00Hz ");
}

TEST_F(DataBoardTest, NegativeReadingsSetTheMaximumAfterAReset)
{
    Show(0, 0, 1);
    drive.monitors[{0, kFrequency}] = Reading(-12.0f, "-12.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.Row(0).MaxPanel, "-12.00Hz ");
    drive.monitors[{0, kFrequency}] = Reading(-15.0f, "-15.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.Row(0).NowPanel, "-15.00Hz ");
    EXPECT_EQ(board.Row(0).MaxPanel, "-12.00Hz ");
}

TEST_F(DataBoardTest, VersionTextAndTerminalRowsAndExcludedStations)
{
    Show(0, 0, 6);
    Show(1, 0, 4);
    Show(2, 5, 5);
    Show(3, 0, 10);
    drive.versions[0] = QStringLiteral(" 1 7654");
    drive.inputs[0] = 0b101;
    drive.outputs[5] = 0b1000001;
    drive.monitors[{0, 1536 + 10}] = Reading(1.5f, "1.50", "kW");
    board.Tick();
    EXPECT_EQ(board.Row(0).SoftText, " 1 7654");
    EXPECT_EQ(board.Row(1).InputColors[0], kLampOn);
    EXPECT_EQ(board.Row(1).InputColors[1], kLampOff);
    EXPECT_EQ(board.Row(1).InputColors[2], kLampOn);
    EXPECT_EQ(board.Row(2).OutputColors[6], kLampOn);
    EXPECT_EQ(board.Row(3).SoftText, "1.50kW");
    drive.failures[0] = kResultTimeout;
    board.Tick();
    EXPECT_EQ(board.Row(0).SoftText, "TimeOut");
    // A terminal read that failed shows its lamps neither lit nor dark, with the
    // failure beside them: nothing stands as read that was not, "all off" among them.
    EXPECT_EQ(board.Row(1).InputColors[0], kLampUnknown);
    EXPECT_EQ(board.Row(1).InputColors[1], kLampUnknown);
    EXPECT_EQ(board.Row(1).InputColors[2], kLampUnknown);
    EXPECT_EQ(board.Row(1).LampsFailure, "TimeOut");
    // A fresh read shows them again.
    drive.failures[0] = 0;
    clock.PastSilentWait();
    board.Tick();
    EXPECT_EQ(board.Row(1).InputColors[0], kLampOn);
    EXPECT_EQ(board.Row(1).InputColors[1], kLampOff);
    EXPECT_TRUE(board.Row(1).LampsFailure.isEmpty());
    drive.log.clear();
    drive.excluded = {0};
    board.Tick();
    // The output word's two locations, a read each.
    EXPECT_EQ(drive.log, (std::vector<std::string>{"outputs 5", "outputs 5"}));
    // The row turned to another station keeps neither the failure nor the unknown lamps
    // of the former one: it looks as a row not read yet until its station is read.
    drive.failures[0] = kResultTimeout;
    drive.excluded.clear();
    clock.PastSilentWait();
    board.Tick();
    ASSERT_EQ(board.Row(1).LampsFailure, "TimeOut");
    drive.excluded = {5};
    Show(1, 5, 4);
    board.Tick();
    EXPECT_TRUE(board.Row(1).LampsFailure.isEmpty());
    EXPECT_EQ(board.Row(1).InputColors[0], kLampOff);
}

// Each row's value carries the time of its last good read: once three seconds passed
// without one (the ticks' 50 ms times three is less), the row waits, numbers, texts
// and lamps alike, until a fresh read; never while held or stopped, never the range
// lamps (no tick reads them) nor a failure's text. The zero a start shows waits for
// its first read from the start.
TEST_F(DataBoardTest, ARowWaitsOnceOverdueUntilAFreshRead)
{
    constexpr int kRefresh = 50;
    Show(0, 0, 1);
    Show(1, 0, 4);
    Show(2, 0, 10);
    Show(3, 0, 8);
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    drive.monitors[{0, 1536 + 10}] = Reading(1.5f, "1.50", "kW");
    drive.inputs[0] = 0b1;
    const auto waiting = [this] {
        board.AgeRows(kRefresh);
        std::vector<bool> rows;
        for (const DataRow& r : board.Rows()) {
            rows.push_back(r.Waiting);
            EXPECT_EQ(r.Look().Waiting, r.Waiting);
        }
        return rows;
    };
    const std::vector<bool> none{false, false, false, false};
    const std::vector<bool> read{true, true, true, false};
    board.StartRows();
    clock.now += 3001;
    EXPECT_EQ(waiting(), read) << "the zeros of the start";
    board.Tick();
    EXPECT_EQ(waiting(), none);
    clock.now += 3000;
    EXPECT_EQ(waiting(), none);
    clock.now += 1;
    EXPECT_EQ(waiting(), read);
    board.blnHold = true;
    EXPECT_EQ(waiting(), none);
    board.blnHold = false;
    board.blnStartFlag = false;
    EXPECT_EQ(waiting(), none);
    board.blnStartFlag = true;
    EXPECT_EQ(waiting(), read);
    board.Tick();
    EXPECT_EQ(waiting(), none);
    // A station that does not answer shows its silence, never a waiting value.
    drive.failures[0] = kResultTimeout;
    board.Tick();
    clock.now += 60000;
    EXPECT_EQ(waiting(), none);
    EXPECT_EQ(board.Row(0).NowPanel, "TimeOut");
    EXPECT_EQ(board.Row(1).LampsFailure, "TimeOut");
}

TEST_F(DataBoardTest, LampTablesBySeries)
{
    const auto in37 = InputLampSpecs(37);
    EXPECT_EQ(in37[2].Name, "DI1");
    EXPECT_FALSE(in37[8].Shown);
    const auto out37 = OutputLampSpecs(37);
    EXPECT_FALSE(out37[4].Shown);
    EXPECT_TRUE(out37[3].Shown);
    const auto in247 = InputLampSpecs(247);
    EXPECT_EQ(in247[9].Name, "STOP");
    EXPECT_EQ(in247[11].Left, 120 + 2 * 1440);
    EXPECT_EQ(in247[11].Top, 45 + 3 * 240);
    const auto out247 = OutputLampSpecs(247);
    EXPECT_TRUE(out247[6].Shown);
    EXPECT_EQ(out247[6].Name, "ABC2");
    EXPECT_EQ(out247[4].Top, 45 + 240);
    const auto out = OutputLampSpecs(165);
    EXPECT_FALSE(out[6].Shown);
    EXPECT_EQ(out[5].Name, "ABC");
    EXPECT_EQ(out[3].Top, 150 + 360);
    EXPECT_EQ(out[3].LabelLeft, 360 + 1440);
}

// While monitoring runs the names come from the row's own station.
TEST_F(DataBoardTest, LampNamesFollowTheRowsOwnStation)
{
    SystemData().CurrentStation = 0;
    drive.inputFunctions[{5, 11}] = 1;  // RL terminal: RL
    drive.inputFunctions[{5, 12}] = 2;  // RM terminal: RM
    drive.inputFunctions[{5, 21}] = 0;  // AU terminal: STF
    Show(0, 5, 4);
    board.StartRows();
    while (board.NameNextLamp()) {
    }
    const auto& lamps = board.Row(0).Inputs;
    EXPECT_EQ(lamps[4].Name, "RL");
    EXPECT_EQ(lamps[2].Name, "AU/STF");
    EXPECT_EQ(lamps[3].Name, "RT/Unk");
    EXPECT_EQ(lamps[0].Name, "STF/Unk");  // series 247 reads STF's terminal too
}

// Start, a row set up again while monitoring runs and a loaded file leave the names
// of the terminal lamps to be read, one drive request a step, row by row; stopped
// monitoring reads none of them, and a row set up again starts its names afresh.
TEST_F(DataBoardTest, LampNamesAreReadOneRequestAStep)
{
    struct Case {
        const char* name;
        // How the rows come to wait for their names.
        std::function<void()> set;
        int reads;
    };
    const QString file = folder.Path("lamps.mdt");
    const std::vector<Case> cases = {
        {"start", [this] { board.StartRows(); }, 12 + 7},
        {"an item chosen again", [this] { board.SelectItem(1, board.Row(1).Selected); }, 7},
        {"a file loaded", [this, &file] { ASSERT_EQ(board.DataDataLoad(file), 0); }, 12 + 7},
    };
    Show(0, 5, 4);
    Show(1, 5, 5);
    Show(2, 5, 1);
    Show(3, 5, 0);
    ASSERT_EQ(board.Row(1).Panel, DataPanel::Outputs);
    ASSERT_EQ(board.DataDataSave(file), 0);
    for (const Case& c : cases) {
        board.blnStartFlag = true;
        c.set();
        EXPECT_EQ(board.Row(0).Inputs[2].Name, c.reads > 7 ? "AU" : "AU/Unk") << c.name << ": fixed until read";
        EXPECT_TRUE(board.NamingLamps()) << c.name;
        drive.assignmentReads = 0;
        int steps = 0;
        for (bool more = true; more; ++steps) {
            const int before = drive.assignmentReads;
            more = board.NameNextLamp();
            EXPECT_LE(drive.assignmentReads - before, 1) << c.name;
        }
        EXPECT_EQ(drive.assignmentReads, c.reads) << c.name;
        EXPECT_LE(steps, c.reads + 1) << c.name;
        EXPECT_FALSE(board.NamingLamps()) << c.name;
        EXPECT_EQ(board.Row(0).Inputs[2].Name, "AU/Unk") << c.name;
        EXPECT_EQ(board.Row(1).Outputs[0].Name, "RUN/Unk") << c.name;
    }
    board.StartRows();
    ASSERT_TRUE(board.NameNextLamp());
    board.blnStartFlag = false;
    drive.assignmentReads = 0;
    EXPECT_FALSE(board.NameNextLamp());
    EXPECT_EQ(drive.assignmentReads, 0);
    EXPECT_FALSE(board.NamingLamps());
    board.SelectItem(0, board.Row(0).Selected);
    EXPECT_FALSE(board.NamingLamps()) << "stopped: the fixed names";
}

TEST_F(DataBoardTest, SaveLoadSaveIsIdentical)
{
    Show(0, 0, 1);
    Show(1, 0, 4);
    Show(2, 5, 5);
    Show(3, 5, 0);
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    drive.inputs[0] = 0b11;
    drive.outputs[5] = 0b100;
    board.Tick();
    const QString first = folder.Path("a.mdt");
    ASSERT_EQ(board.DataDataSave(first), 0);
    const std::string bytes = folder.Read("a.mdt");
    EXPECT_EQ(bytes.substr(0, 39), "\"00\",1\r\n\"30.00Hz \",\"30.00Hz \"\r\n\"00\",4\r\n");

    DataBoard other(drive);
    ASSERT_EQ(other.DataDataLoad(first), 0);
    EXPECT_EQ(other.Row(0).NowPanel, "30.00Hz ");
    EXPECT_EQ(other.Row(1).InputColors[1], kLampOn);
    EXPECT_EQ(other.Row(2).StationText, "05");
    ASSERT_EQ(other.DataDataSave(folder.Path("b.mdt")), 0);
    EXPECT_EQ(folder.Read("b.mdt"), bytes);
}

TEST_F(DataBoardTest, LoadStopsAtABadStationAndSkipsRowsWithout)
{
    Show(0, 0, 1);
    board.Row(0).NowPanel = QStringLiteral("kept");
    folder.Write("a.mdt", "\"--\",1\r\n\"x\",\"y\"\r\n\"05\",7\r\n\"z\",\"w\"\r\n\"99\",0\r\n\r\n\"00\",0\r\n\r\n");
    board.Row(3).StationText = QStringLiteral("00");
    EXPECT_EQ(board.DataDataLoad(folder.Path("a.mdt")), kErrTypeMismatch);
    EXPECT_EQ(board.Row(0).NowPanel, "kept");
    // Item 7 is not offered on series 247 here: the row is left on its no-display item.
    EXPECT_EQ(board.Row(1).StationText, "05");
    EXPECT_EQ(board.Row(1).ItemNo(), 0);
    EXPECT_EQ(board.Row(1).NowPanel, QString());
    EXPECT_EQ(board.Row(3).StationText, "00");
    EXPECT_EQ(board.DataDataLoad(folder.Path("missing.mdt")), kErrFileNotFound);
}

TEST_F(DataBoardTest, AFailedSaveLeavesTheOldFile)
{
    Show(0, 0, 1);
    Show(1, 0, 1);
    Show(2, 0, 1);
    board.Row(3).Selected = -1;
    folder.Write("a.mdt", "old");
    EXPECT_NE(board.DataDataSave(folder.Path("a.mdt")), 0);
    EXPECT_EQ(folder.Read("a.mdt"), "old");
    Show(3, 0, 1);
    EXPECT_EQ(board.DataDataSave(folder.Path("no/such/folder/a.mdt")), kErrPathFileAccess);
}

}  // namespace
