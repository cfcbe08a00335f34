// Confirm of the basic settings: the answers against each other and the drive, the
// question, and what reaches the station's data on each way.
#include "app/views/BasicConfirm.h"

#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/BasicModel.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the settings window and records what Confirm asks of it. Rows are numbered from 1,
// so a refusedRow of 0 refuses none. The rows list grows over successive calls until a test clears
// it.
class RecordingHost : public BasicConfirmHost {
public:
    bool ValidateRow(int row) override
    {
        rows.push_back(row);
        return row != refusedRow;
    }
    [[nodiscard]] bool SecondWindowOpen() const override { return open; }
    void Recalculate() override { ++recalculated; }
    void ShowSecondWindow() override { ++shown; }

    std::vector<int> rows;
    int refusedRow = 0;
    bool open = false;
    int recalculated = 0;
    int shown = 0;
};

BasicSetting Answers(std::int16_t speed, float capacity)
{
    BasicSetting b;
    b.MotorPoles = 4;
    b.MaxSpeed = speed;
    b.MotorCapacity = capacity;
    return b;
}

TEST(BasicConsistency, PoleFrequencySpeedAndCapacity)
{
    struct Case {
        int model;
        std::int16_t speed;
        float capacity;
        int message;
    };
    // With four poles, speed times poles over 120 gives the frequency: 1935 is 64.5 Hz and passes,
    // 1950 is 65 Hz and gives message 202. Series 37 accepts 1950 and is held to 7200 instead,
    // with message 205 from 7201 on. A capacity of 3.71 against the drive's 3.7 gives 203, and the
    // last case breaks both rules to show that 202 is reported first.
    const Case cases[] = {
        {191, 1920, 3.7f, 0}, {191, 1935, 3.7f, 0},    {191, 1950, 3.7f, 202}, {191, 1965, 3.7f, 202},
        {37, 7200, 3.7f, 0},  {37, 7201, 3.7f, 205},   {37, 1950, 3.7f, 0},    {191, 1800, 3.71f, 203},
        {245, 1800, 3.7f, 0}, {191, 1950, 3.71f, 202},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BasicConsistencyMessage(Answers(c.speed, c.capacity), c.model, 3.7f), c.message)
            << c.model << " " << c.speed << " " << c.capacity;
    }
}

class BasicConfirmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(QStringLiteral("VQ-L320"), "00BF", 3.7f);
        SystemData().BasicEdit[0] = Answers(1800, 3.7f);
        // Only the edit copy gets the pulses, so a value of 2048 in the station's data proves that
        // Confirm copied it.
        SystemData().SensorEdit[0].Pulses = 2048;
    }
    const StationData& Data() { return SystemData().StationParams.at(0); }

    BasicModel model;
    RecordingHost host;
    BoxRecorder boxes;
};

TEST_F(BasicConfirmTest, StopsReachNothing)
{
    struct Case {
        std::int16_t speed;
        float capacity;
        int refusedRow;
        int answer;  // to message 26
        std::size_t boxes;
    };
    // The four ways to stop, in order: row 4 refused, which shows no box here; the frequency
    // message; the capacity message; and the question answered with 2. In the two middle cases the
    // one box is the message, so the question was never reached.
    const Case cases[] = {{1800, 3.7f, 4, 1, 0}, {1950, 3.7f, 0, 1, 1}, {1800, 3.71f, 0, 1, 1}, {1800, 3.7f, 0, 2, 1}};
    for (const Case& c : cases) {
        SystemData().BasicEdit[0] = Answers(c.speed, c.capacity);
        host.refusedRow = c.refusedRow;
        boxes.answers = {c.answer};
        EXPECT_FALSE(ConfirmBasicSettings(host));
        EXPECT_EQ(boxes.boxes.size(), c.boxes);
        // -1 is the value of station data that has not been written.
        EXPECT_EQ(Data().Basic.MaxSpeed, -1);
        EXPECT_EQ(Data().Sensor.Pulses, -1);
        EXPECT_EQ(host.shown, 0);
        boxes.boxes.clear();
    }
    // The first case ends at row 4; the other three validate rows 1 to 13 before they stop.
    EXPECT_EQ(host.rows, (std::vector<int>{1, 2, 3, 4, 1,  2,  3,  4,  5, 6, 7, 8, 9, 10, 11, 12, 13, 1,  2,  3,  4, 5,
                                           6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6,  7,  8,  9,  10, 11, 12, 13}));
}

TEST_F(BasicConfirmTest, CommitsAndRecalculatesWheneverWindowTwoIsOpen)
{
    boxes.answers = {1};
    EXPECT_TRUE(ConfirmBasicSettings(host));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Basic settings"));
    EXPECT_EQ(Data().Basic.MaxSpeed, 1800);
    EXPECT_EQ(Data().Sensor.Pulses, 2048);
    EXPECT_EQ(host.recalculated, 0);
    EXPECT_EQ(host.shown, 1);

    // An open second window is recalculated as well as shown, whereas the first call only showed
    // it.
    host.open = true;
    SystemData().BasicEdit[0].MaxSpeed = 1500;
    EXPECT_TRUE(ConfirmBasicSettings(host));
    EXPECT_EQ(Data().Basic.MaxSpeed, 1500);
    EXPECT_EQ(host.recalculated, 1);
    EXPECT_EQ(host.shown, 2);
}

}  // namespace
