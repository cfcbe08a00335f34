/*
 * Drives a whole meter board against a scripted drive: stations and items are chosen, units read,
 * ticks run, and the meters' texts and needle tips compared. Data goes from the drive's scripted
 * readings through Tick into panels, statistics and tips, and through save and load into files.
 * The order matters: the needle table is opened first, then a station and an item are chosen,
 * pending unit reads are run off, and the start flag is set before ticking. Time moves only when a
 * test moves the fixture's clock.
 */
#include "app/core/FileErrors.h"
#include "app/link/ResultCodes.h"
#include "app/monitor/MeterBoard.h"
#include "app/monitor/testsupport/MonitorFixture.h"

namespace {

// 1536 plus item number 1, the monitor code that the fixture's table gives to Output frequency.
constexpr int kFrequency = 1537;

class MeterBoardTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        std::string hari;
        for (int k = 0; k < kHariPoints; ++k) {
            // Tip k is at (k, 1000 - k), so an expected point names its needle index directly:
            // (50, 950) is index 50.
            hari += std::to_string(k) + "," + std::to_string(1000 - k) + ",0,0,0,0\r\n";
        }
        folder.Write("Hari.dat", hari);
        EXPECT_EQ(board.OpenTables(folder.Path("Hari.dat")).Records, kHariPoints);
    }

    // Brings meter i to the state in which a tick reads it. The item must match the name of an
    // entry offered for that station, as the index is looked up after the station has filled the
    // list.
    void Show(int i, int station, const char* item)
    {
        Meter& m = board.At(i);
        m.StationText = QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
        board.ChangeMeterStation(station, i, true);
        for (std::size_t k = 0; k < m.Items.size(); ++k) {
            if (m.Items[k].Name == QLatin1String(item)) {
                board.SelectItem(i, static_cast<int>(k));
            }
        }
        // Choosing an item only queues its reads. They are run to the end here, so that the
        // default full scale is settled and no request is left over when a test scripts its
        // readings.
        while (board.ReadNextUnit()) {
        }
        board.blnStartFlag = true;
    }

    // Works on the fixture's drive, so readings and failures scripted later take effect at the
    // next tick. The drive belongs to the base class and therefore outlives the board.
    MeterBoard board{drive};
};

TEST_F(MeterBoardTest, NeedlesFollowPresentAndMaximum)
{
    Show(0, 0, "Output frequency");
    EXPECT_EQ(board.At(0).FullScaleText, "400");  // Pr.1 without a value
    ASSERT_TRUE(board.At(0).FullScaleEnabled);
    // A full scale of 0 is refused and the former text comes back.
    board.ApplyFullScaleText(0, QStringLiteral("0"));
    EXPECT_EQ(board.At(0).FullScaleText, "400");
    board.ApplyFullScaleText(0, QStringLiteral("60"));
    // 30 of 60 is 50 percent, hence tip (50, 950). After one reading the maximum equals the
    // present value, so there is no red needle yet.
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.At(0).Dial, DialState::Needles);
    EXPECT_FALSE(board.At(0).RedNeedle);
    EXPECT_EQ(board.At(0).NowTip, QPointF(50, 950));
    // The present needle falls to 15 / 60 = 25 percent while the maximum stays at 50, and the two
    // now being apart brings out the red needle.
    drive.monitors[{0, kFrequency}] = Reading(15.0f, "15.00", "Hz");
    board.Tick();
    EXPECT_TRUE(board.At(0).RedNeedle);
    EXPECT_EQ(board.At(0).MaxTip, QPointF(50, 950));
    EXPECT_EQ(board.At(0).NowTip, QPointF(25, 975));
    EXPECT_EQ(board.At(0).MaxPanel, "30.00Hz ");
    EXPECT_EQ(board.At(0).Unit, "Hz");
}

TEST_F(MeterBoardTest, HoldFailureNegativeAndExcluded)
{
    Show(1, 0, "Output frequency");
    drive.monitors[{0, kFrequency}] = Reading(-40.0f, "-40.00", "Hz");
    board.Tick();
    // The first reading becomes the maximum even below zero; a maximum starting from 0 would hide
    // it.
    EXPECT_EQ(board.At(1).MaxPanel, "-40.00Hz ");
    EXPECT_EQ(board.At(1).NowTip, QPointF(0, 1000));  // entry 0 for a value below zero
    // Hold freezes the panel texts only: the reading of 200 still enters the statistics.
    board.blnHold = true;
    drive.monitors[{0, kFrequency}] = Reading(200.0f, "200.00", "Hz");
    board.Tick();
    EXPECT_EQ(board.At(1).NowPanel, "-40.00Hz ");
    EXPECT_EQ(board.At(1).Stats.MaxValue, 200.0f);
    // A failure replaces the panel text even while hold is on.
    drive.failures[0] = kResultTimeout;
    board.Tick();
    EXPECT_EQ(board.At(1).NowPanel, "TimeOut");
    EXPECT_EQ(board.At(1).MaxPanel, "");
    EXPECT_EQ(board.At(1).Dial, DialState::Hub);  // no needle for a value not read
    drive.failures[0] = 0;
    // A station that failed is not asked again until its wait is over, so without this step the
    // next tick would bring no fresh reading.
    clock.PastSilentWait();
    board.blnHold = false;
    board.Tick();
    EXPECT_EQ(board.At(1).MaxPanel, "200.00Hz ");
    // Emptied first, so that any entry found afterwards would be a request made for the excluded
    // station.
    drive.log.clear();
    drive.excluded = {0};
    board.Tick();
    EXPECT_TRUE(drive.log.empty());
}

// A meter's value waits once three seconds passed without a good read (the ticks'
// 200 ms times three is less), until a fresh read; never while held or stopped, nor
// while it shows a failure or nothing.
TEST_F(MeterBoardTest, AMeterWaitsOnceOverdueUntilAFreshRead)
{
    constexpr int kRefresh = 200;
    Show(0, 0, "Output frequency");
    Show(1, 0, "Output frequency");
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    // Ageing covers the whole board and sets the flags anew; the index only picks which meter's
    // flag to return.
    const auto waiting = [this](int i) {
        board.AgeMeters(kRefresh);
        return board.At(i).Waiting;
    };
    clock.now += 10000;
    EXPECT_FALSE(waiting(0)) << "nothing shown yet";
    board.Tick();
    // Exactly 3000 ms is not yet overdue; the one millisecond added next makes it so.
    clock.now += 3000;
    EXPECT_FALSE(waiting(0));
    clock.now += 1;
    EXPECT_TRUE(waiting(0));
    EXPECT_TRUE(waiting(1));
    // The value is still overdue here. Hold, and after it the stopped state, clear the flag at the
    // next ageing without any new read.
    board.blnHold = true;
    EXPECT_FALSE(waiting(0));
    board.blnHold = false;
    board.blnStartFlag = false;
    EXPECT_FALSE(waiting(0));
    board.blnStartFlag = true;
    board.Tick();
    EXPECT_FALSE(waiting(0));
    drive.failures[0] = kResultTimeout;
    board.Tick();
    // However long the failure text stands, it is not marked as waiting, since it is no old value.
    clock.now += 60000;
    EXPECT_FALSE(waiting(0));
    EXPECT_EQ(board.At(0).NowPanel, "TimeOut");
    // A station picked again shows nothing until read.
    board.ChangeMeterStation(0, 1, false);
    EXPECT_FALSE(waiting(1));
}

TEST_F(MeterBoardTest, Item50OfSeries247TakesTheCapacityForKw)
{
    // Scripted before Show, which already reads the unit. Station 5 is configured with a capacity
    // of 30, and that becomes the full scale for kW.
    drive.monitors[{5, 1536 + 50}] = Reading(3.0f, "3.00", "kW");
    Show(2, 5, "Output power");
    EXPECT_EQ(board.At(2).FullScaleText, "30");
    EXPECT_EQ(board.At(2).Unit, "kW");
    // With an empty unit the capacity is scaled by Pr.896: 30 x 50 / 100 = 15.
    drive.monitors[{5, 1536 + 50}] = Reading(3.0f, "3.00", "");
    drive.parameters[{5, 896}] = 50.0f;
    Show(2, 5, "Output power");
    EXPECT_EQ(board.At(2).FullScaleText, "15");
}

// Choosing an item reads nothing at once: its unit is read at the next step, and
// item 50 of series 247 without a unit takes Pr.896 at the step after; a station
// picked again leaves nothing to read; a loaded file's full scale stands once the
// reads are done.
TEST_F(MeterBoardTest, AChosenItemsReadsGoOneRequestAStep)
{
    drive.monitors[{5, 1536 + 50}] = Reading(3.0f, "3.00", "");
    drive.parameters[{5, 896}] = 50.0f;
    Meter& m = board.At(2);
    m.StationText = QStringLiteral("05");
    board.ChangeMeterStation(5, 2, true);
    EXPECT_FALSE(board.ReadingUnits()) << "the no-display item has no unit to read";
    int power = -1;
    for (std::size_t k = 0; k < m.Items.size(); ++k) {
        if (m.Items[k].Name == QLatin1String("Output power")) {
            power = static_cast<int>(k);
        }
    }
    // Fails both when the name was not found (-1) and when it matched the first entry of the list.
    ASSERT_GT(power, 0);
    drive.log.clear();
    board.SelectItem(2, power);
    EXPECT_TRUE(drive.log.empty());
    EXPECT_TRUE(board.ReadingUnits());
    // The log is never cleared between steps, so each row repeats the earlier requests and adds
    // exactly one.
    const std::vector<std::vector<std::string>> steps = {{"monitor 5 1586"}, {"monitor 5 1586", "parameter 5 896"}};
    for (const auto& log : steps) {
        EXPECT_TRUE(board.ReadNextUnit());
        EXPECT_EQ(drive.log, log);
    }
    // The end is reported without a further request, which is why loops may call this until it
    // returns false.
    EXPECT_FALSE(board.ReadNextUnit());
    EXPECT_EQ(drive.log.size(), 2u);
    EXPECT_EQ(m.FullScaleText, "15");

    board.SelectItem(2, power);
    board.ChangeMeterStation(5, 2, false);
    EXPECT_FALSE(board.ReadingUnits()) << "the item's reads go with it";

    board.SelectItem(2, power);
    while (board.ReadNextUnit()) {
    }
    // Differs from the 15 that the reads would work out, so the checks after loading can tell the
    // file's value from a default.
    board.ApplyFullScaleText(2, QStringLiteral("12"));
    ASSERT_EQ(board.MaterDataSave(folder.Path("p.mmt")), 0);
    ASSERT_EQ(board.MaterDataLoad(folder.Path("p.mmt")), 0);
    EXPECT_EQ(m.FullScaleText, "12");
    // Loading may leave unit reads to do, and their result must not replace the full scale from
    // the file.
    while (board.ReadNextUnit()) {
    }
    EXPECT_EQ(m.FullScaleText, "12") << "the file's full scale after the reads";
    EXPECT_EQ(board.FullScales().At(2, 5, board.Position(2)), 12.0f);
}

TEST_F(MeterBoardTest, FullScalesFollowAChangedStation)
{
    Show(0, 5, "Output current");
    const int p = board.Position(0);
    // A mark rather than a real full scale: it stays while the station table is unchanged and must
    // be gone once the station's capacity is a different one.
    board.FullScales().Set(0, 5, p, 1.0f);
    board.FollowStationTable();
    EXPECT_EQ(board.FullScales().At(0, 5, p), 1.0f);
    Configure(5, "VQ-M440", 75.0f);
    board.FollowStationTable();
    EXPECT_NE(board.FullScales().At(0, 5, p), 1.0f);
}

TEST_F(MeterBoardTest, ALoadedFullScaleIsShownAndUsed)
{
    Show(0, 0, "Output frequency");
    board.ApplyFullScaleText(0, QStringLiteral("60"));
    Show(1, 0, "Output frequency");
    ASSERT_EQ(board.MaterDataSave(folder.Path("a.mmt")), 0);
    // Meter 1 keeps the default of its position; a text that is no full scale shows it.
    std::string bytes = folder.Read("a.mmt");
    // The search starts at the second record, so only meter 1's text is changed. Both quoted texts
    // are five characters long, and the rest of the line stays as saved.
    const std::size_t second = bytes.find('\n') + 1;
    bytes.replace(bytes.find("\"400\"", second), 5, "\"abc\"");
    folder.Write("a.mmt", bytes);

    MeterBoard other(drive);
    (void)other.OpenTables(folder.Path("Hari.dat"));
    ASSERT_EQ(other.MaterDataLoad(folder.Path("a.mmt")), 0);
    EXPECT_EQ(other.At(0).FullScaleText, "60");
    EXPECT_EQ(other.FullScales().At(0, 0, other.Position(0)), 60.0f);
    EXPECT_EQ(other.At(1).FullScaleText, "400");
    // Set by hand, as this board was filled from the file and not through Show.
    other.blnStartFlag = true;
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    other.Tick();
    EXPECT_EQ(other.At(0).NowTip, QPointF(50, 950));
    // 30 / 400 is 7.5 percent, and the half goes to the even 8.
    EXPECT_EQ(other.At(1).NowTip, QPointF(8, 992));
}

TEST_F(MeterBoardTest, SaveLoadSaveAndAShortFile)
{
    Show(0, 0, "Output frequency");
    Show(1, 5, "Output current");
    drive.monitors[{0, kFrequency}] = Reading(30.0f, "30.00", "Hz");
    board.Tick();
    // A lower second reading keeps the two tips apart in the file: 10 / 400 = 2.5 percent rounds
    // to 2, giving 2,998, and the maximum's 7.5 rounds to 8, giving 8,992.
    drive.monitors[{0, kFrequency}] = Reading(10.0f, "10.00", "Hz");
    board.Tick();
    ASSERT_EQ(board.MaterDataSave(folder.Path("a.mmt")), 0);
    const std::string bytes = folder.Read("a.mmt");
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
              "\"00\",\"Output frequency\",\"10.00Hz \",\"30.00Hz \",\"400\",0,2,998,8,992\r\n");

    MeterBoard other(drive);
    (void)other.OpenTables(folder.Path("Hari.dat"));
    ASSERT_EQ(other.MaterDataLoad(folder.Path("a.mmt")), 0);
    EXPECT_EQ(other.At(0).NowPanel, "10.00Hz ");
    EXPECT_EQ(other.At(0).Tag, "Output frequency");
    EXPECT_EQ(other.At(1).StationText, "05");
    // Saved with no tick in between, so equal bytes show that the load alone restored all that a
    // save writes.
    ASSERT_EQ(other.MaterDataSave(folder.Path("b.mmt")), 0);
    EXPECT_EQ(folder.Read("b.mmt"), bytes);

    // Ends up just past the third line break, so the cut file holds whole records for meters 0 to
    // 2 and the reading runs out at meter 3.
    std::size_t threeLines = 0;
    for (int line = 0; line < 3; ++line) {
        threeLines = bytes.find('\n', threeLines) + 1;
    }
    folder.Write("c.mmt", bytes.substr(0, threeLines));
    // A mark to show that the meter whose record is absent keeps its text, though its dial is
    // empty.
    other.At(3).NowPanel = QStringLiteral("kept");
    EXPECT_EQ(other.MaterDataLoad(folder.Path("c.mmt")), kErrInputPastEnd);
    EXPECT_EQ(other.At(3).NowPanel, "kept");
    EXPECT_EQ(other.At(3).Dial, DialState::Empty);
    // All ten fields are there and the numbers are readable, so the record is refused for what it
    // says and not for its form.
    folder.Write("d.mmt", "\"99\",\"\",\"\",\"\",\"\",0,0,0,0,0\r\n");
    EXPECT_EQ(other.MaterDataLoad(folder.Path("d.mmt")), kErrTypeMismatch);
}

}  // namespace
