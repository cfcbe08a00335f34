// The encoder answers: what the sensor dialog opens with, the pulse-count entry
// rule and what OK stores.
#include "app/views/SensorChoice.h"

#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/BasicModel.h"

#include <gtest/gtest.h>

namespace {

// The range check runs on the number before its decimals are cut: "4096.5" is refused although its
// whole part, 4096, is accepted, while "1024.9" comes back as "1024". Text with no leading number,
// the empty string included, counts as 0, and "12ab" gives "12".
TEST(PulseEntry, LeadingNumberCutOrRefused)
{
    struct Case {
        const char* text;
        const char* result;  // nullptr: refused
    };
    const Case cases[] = {{"1024.9", "1024"}, {"abc", "0"},    {"", "0"},           {"4096", "4096"}, {"0", "0"},
                          {"5000", nullptr},  {"-1", nullptr}, {"4096.5", nullptr}, {"12ab", "12"}};
    for (const Case& c : cases) {
        const std::optional<QString> r = AcceptPulses(QString::fromLatin1(c.text));
        if (c.result == nullptr) {
            EXPECT_FALSE(r.has_value()) << c.text;
        } else {
            // With value_or an unexpected refusal fails as a readable text comparison instead of
            // throwing from an empty optional.
            EXPECT_EQ(r.value_or(QStringLiteral("refused")), QString::fromLatin1(c.result)) << c.text;
        }
    }
}

class SensorChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { model.Configure(QStringLiteral("VQ-P320"), "0025", 3.7f); }
    SensorSetting& Edit() { return SystemData().SensorEdit.at(0); }

    BasicModel model;
    BoxRecorder boxes;
};

TEST_F(SensorChoiceTest, UnsetRecordOpensWithDefaults)
{
    const SensorChoices c = SensorChoicesFor(&Edit());
    EXPECT_EQ(c.Motor, 0);
    EXPECT_EQ(c.Pulses, QStringLiteral("1024"));
    EXPECT_EQ(c.Direction, 0);
    EXPECT_EQ(c.Control1, 0);
    ASSERT_TRUE(StoreSensorChoices(c));
    EXPECT_EQ(Edit().Motor, 0);
    EXPECT_EQ(Edit().Pulses, 1024);
    EXPECT_EQ(Edit().Direction, 0);
    EXPECT_EQ(Edit().PulseType, 0);
    EXPECT_EQ(Edit().Control, 0);
    EXPECT_EQ(SensorChoicesFor(nullptr).Pulses, QStringLiteral("1024"));
}

TEST_F(SensorChoiceTest, StoredValuesAndInvalidIndexes)
{
    // The fields are motor, pulses, direction, pulse type and control, in that order. Direction
    // 255 names no choice and must read back as 0, while the other stored values pass through
    // unchanged.
    Edit() = {0, 2048, 255, 1, 2};
    const SensorChoices c = SensorChoicesFor(&Edit());
    EXPECT_EQ(c.Pulses, QStringLiteral("2048"));
    EXPECT_EQ(c.Direction, 0);
    EXPECT_EQ(c.PulseType, 1);
    EXPECT_EQ(c.Control1, 2);
    EXPECT_EQ(c.Control2, 0);
}

TEST_F(SensorChoiceTest, WithoutEncoderOnlyTheControlMethod)
{
    Edit() = {0, 2048, 1, 1, 0};
    SensorChoices c = SensorChoicesFor(&Edit());
    // Motor choice 1 goes without the encoder, so the "100" and direction 0 set here must not
    // reach the record: 2048 and 1 stay, and control alone goes from 0 to 1.
    c.Motor = 1;
    c.Pulses = QStringLiteral("100");
    c.Direction = 0;
    c.Control1 = 1;
    ASSERT_TRUE(StoreSensorChoices(c));
    EXPECT_EQ(Edit().Motor, 1);
    EXPECT_EQ(Edit().Pulses, 2048);
    EXPECT_EQ(Edit().Direction, 1);
    EXPECT_EQ(Edit().Control, 1);

    // Storing for station 7 fails with one box. The station is put back to 0 because SystemData is
    // shared between tests.
    SystemData().CurrentStation = 7;
    EXPECT_FALSE(StoreSensorChoices(c));
    SystemData().CurrentStation = 0;
    ASSERT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(SensorChoiceTest, ModelWithoutPulseParameter)
{
    model.Configure(QStringLiteral("VQ-P320"), "0025", 3.7f, {kBasicRecords.front()});
    EXPECT_EQ(DefaultPulsesText(), QStringLiteral("-1"));
}

}  // namespace
