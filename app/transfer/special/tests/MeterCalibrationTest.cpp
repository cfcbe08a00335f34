#include "app/transfer/special/MeterCalibration.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/special/MeterLink.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

constexpr std::uint32_t kRefused = 0x80010104;

// A drive answering from its fields; each call is recorded, and a queued result
// answers the next run or stop command instead of 0.
class FakeMeterLink : public MeterLink {
public:
    std::uint32_t ReadFmAm(int, std::int32_t& v, std::int16_t& limit) override
    {
        ++reads;
        v = value;
        limit = atLimit ? -1 : 0;
        return readResult;
    }
    std::uint32_t WriteFmAm(int, int kind, std::int32_t v) override
    {
        writes.emplace_back(kind, v);
        return writeResult;
    }
    std::uint32_t WriteFrequency(float f) override
    {
        frequency = f;
        return 0;
    }
    std::uint32_t SendRunCommand(int command) override
    {
        commands.push_back(command);
        if (runResults.empty()) {
            return 0;
        }
        const std::uint32_t r = runResults.front();
        runResults.pop_front();
        return r;
    }
    std::uint32_t ReadMonitor(int, QString& text, QString& unit) override
    {
        text = QStringLiteral("12.34");
        unit = QStringLiteral("Hz");
        return 0;
    }

    std::int32_t value = 500;
    bool atLimit = false;
    std::uint32_t readResult = 0;
    std::uint32_t writeResult = 0;
    int reads = 0;
    float frequency = -1.0f;
    std::vector<std::pair<int, std::int32_t>> writes;
    std::vector<int> commands;
    std::deque<std::uint32_t> runResults;
};

class MeterCalibrationTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(); }
    void Select()
    {
        QString text = QStringLiteral("60");
        ASSERT_EQ(meter.Select(text), MeterCalibration::Selected::Loaded);
        EXPECT_EQ(text, QStringLiteral("60.00"));
    }
    ListModelFixture model;
    BoxRecorder boxes;
    FakeMeterLink link;
    MeterCalibration meter{link, 900};
};

TEST(MeterTexts, FollowParameterAndSeries)
{
    struct Case {
        int paramNo;
        int series;
        int caption;
        int attention;
        const char* unit;
    };
    for (const Case& c : {Case{900, 165, 1331, 1330, "Hz"}, Case{901, 165, 1332, 1334, "Hz"},
                          Case{900, 37, 1372, 1371, "r/min"}, Case{901, 37, 1373, 1374, "r/min"}}) {
        const MeterTexts t = MeterTextsFor(c.paramNo, c.series);
        EXPECT_EQ(t.Caption, c.caption);
        EXPECT_EQ(t.Attention, c.attention);
        EXPECT_EQ(t.Unit, QString::fromLatin1(c.unit));
        EXPECT_EQ(t.FrequencyLabel, c.series == 37 ? 1370 : 1325);
    }
}

TEST_F(MeterCalibrationTest, NothingIsSentForAFrequencyThatIsNoNumber)
{
    QString text = QStringLiteral("6x");
    EXPECT_EQ(meter.Select(text), MeterCalibration::Selected::NotANumber);
    EXPECT_EQ(link.reads, 0);
    EXPECT_EQ(link.frequency, -1.0f);
    EXPECT_FALSE(meter.Loaded());
}

TEST_F(MeterCalibrationTest, TheSpinWaitsForSelected)
{
    meter.StepUp();
    meter.StepDown();
    meter.Run(false);
    EXPECT_EQ(link.reads, 0);
    EXPECT_TRUE(link.writes.empty());
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(MeterCalibrationTest, StepsDoubleUpToAHundredWithinABurst)
{
    Select();
    const std::vector<int> steps = {2, 4, 8, 16, 32, 64, 100, 100};
    std::int32_t expected = 500;
    for (int step : steps) {
        meter.StepUp();
        expected += step;
        EXPECT_EQ(meter.SpinStep(), step);
        ASSERT_FALSE(link.writes.empty());
        EXPECT_EQ(link.writes.back(), std::make_pair(0, expected));
    }
    meter.EndBurst();
    meter.StepUp();
    EXPECT_EQ(meter.SpinStep(), 2);
}

TEST_F(MeterCalibrationTest, DownStepsStopAtZeroAndAreWrittenAtTheLimit)
{
    link.value = 5;
    Select();
    link.atLimit = true;
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 3);
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 0);
    meter.StepDown();
    EXPECT_EQ(meter.CalibValue(), 0);
    EXPECT_EQ(link.writes.size(), 3u);
    EXPECT_TRUE(meter.AtLimit());
}

TEST_F(MeterCalibrationTest, NoUpStepIsWrittenAtTheLimit)
{
    Select();
    link.atLimit = true;
    meter.StepUp();
    EXPECT_TRUE(link.writes.empty());
    EXPECT_TRUE(meter.AtLimit());
    EXPECT_EQ(meter.CalibValue(), 500);
}

TEST_F(MeterCalibrationTest, FinishStoresKindOneInTheDriveAndThePcCopy)
{
    Select();
    meter.StepUp();
    EXPECT_TRUE(meter.Finish());
    EXPECT_EQ(link.writes.back(), std::make_pair(1, 502));
    EXPECT_EQ(model.Value(900).Present, 502.0f);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(link.commands.empty());
}

// Every way out sends the stop once a run was sent, answered or not; a refused stop
// is reported, and Finish and Cancel keep the dialog open for another try.
TEST_F(MeterCalibrationTest, EveryWayOutStopsARunAndReportsAFailedStop)
{
    enum class Exit { Finish, Cancel, Close };
    struct Case {
        Exit exit;
        bool runAnswered;
        bool stopAnswered;
    };
    for (Exit exit : {Exit::Finish, Exit::Cancel, Exit::Close}) {
        for (bool runAnswered : {true, false}) {
            for (bool stopAnswered : {true, false}) {
                FakeMeterLink drive;
                MeterCalibration m(drive, 901);
                QString text = QStringLiteral("10");
                ASSERT_EQ(m.Select(text), MeterCalibration::Selected::Loaded);
                drive.runResults = {runAnswered ? 0 : kRefused, stopAnswered ? 0 : kRefused};
                boxes.boxes.clear();
                m.Run(true);
                bool mayClose = true;
                switch (exit) {
                case Exit::Finish:
                    mayClose = m.Finish();
                    break;
                case Exit::Cancel:
                    mayClose = m.Cancel();
                    break;
                case Exit::Close:
                    m.Close();
                    break;
                }
                ASSERT_EQ(drive.commands.size(), 2u);
                EXPECT_EQ(drive.commands[0], kRunReverse);
                EXPECT_EQ(drive.commands[1], kRunStop);
                const std::size_t reports =
                    (runAnswered ? 0 : 1) + (stopAnswered ? 0 : 1) + (exit == Exit::Finish ? 1 : 0);
                EXPECT_EQ(boxes.boxes.size(), reports);
                EXPECT_EQ(mayClose, stopAnswered || exit == Exit::Close);
                EXPECT_EQ(m.DriveRunning(), stopAnswered ? 0 : -1);
                EXPECT_EQ(m.StopDue(), !stopAnswered);
                if (!stopAnswered && exit != Exit::Close) {
                    EXPECT_TRUE(m.Cancel());
                    EXPECT_EQ(drive.commands.back(), kRunStop);
                    EXPECT_EQ(m.DriveRunning(), 0);
                }
            }
        }
    }
}

TEST_F(MeterCalibrationTest, WithoutARunNoStopIsSent)
{
    Select();
    EXPECT_TRUE(meter.Cancel());
    meter.Close();
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(MeterCalibrationTest, AFailedSelectedReadIsReportedAndLoadsNothing)
{
    link.readResult = kRefused;
    QString text = QStringLiteral("60");
    EXPECT_EQ(meter.Select(text), MeterCalibration::Selected::Failed);
    EXPECT_FALSE(meter.Loaded());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
