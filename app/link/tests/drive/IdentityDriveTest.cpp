// Drive identification and calibration writes against the built-in simulated
// models: station 0 a series-247 drive, 1 a series-191 drive of voltage class 1,
// 2 a series-85 drive of voltage class 4 with an option card.
#include "app/link/testsupport/LinkDrive.h"

#include "app/link/CalibrationProcedures.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/ResultCodes.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"

namespace {

TEST_F(LinkDrive, IdentifiesEachModelByItsRules)
{
    Open();
    struct Case {
        int station;
        std::int16_t model;
        float capacity;
        std::int16_t voltage;
        const char* suffix;
        const char* option;
    };
    const Case cases[] = {
        {0, 247, 2.2f, 2, "NA", ""},
        {1, 191, 0.75f, 1, "NA", ""},
        {2, 85, 3.7f, 4, "NA", "OPDI"},
    };
    for (const Case& c : cases) {
        InverterIdentity identity;
        std::int16_t ok = 0;
        ASSERT_EQ(IdentifyInverter(c.station, ok, identity), 0u) << c.station;
        EXPECT_EQ(ok, -1);
        EXPECT_EQ(identity.ModelCode, c.model);
        EXPECT_FLOAT_EQ(identity.Capacity[0], c.capacity) << c.station;
        EXPECT_EQ(identity.Voltage, c.voltage);
        EXPECT_EQ(identity.RegionSuffix, QString::fromLatin1(c.suffix)) << c.station;
        EXPECT_EQ(identity.OptionName[0], QString::fromLatin1(c.option));  // an empty slot answers blanks
    }
}

TEST_F(LinkDrive, ASilentDriveIsNotIdentified)
{
    Open();
    ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
    InverterIdentity identity;
    std::int16_t ok = 5;
    EXPECT_EQ(IdentifyInverter(1, ok, identity), kResultTimeout);
    EXPECT_EQ(ok, 0);
}

// Pr.922 of a series-191 drive depends on its voltage class: the drive is identified
// at its first read on the open line, not at every read (a calibration dialog reads it
// every half second), and again once the line was opened anew.
TEST_F(LinkDrive, ACalibrationReadIdentifiesASeries191DriveOnceALine)
{
    SystemData().StationTable.Station[1].ModelName.Assign(QStringLiteral("VQ-L320-0.75K"));
    BuildConfiguredStationList();
    SystemData().CurrentStation = 1;
    const auto askedByARead = [this] {
        EXPECT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
        AdjustTexts texts;
        EXPECT_EQ(ReadAdjust(1, 922, texts), 0u);
        return AskedOf(1);
    };
    Open();
    const long first = askedByARead();
    const long next = askedByARead();
    EXPECT_GT(first, next + 3) << "the identity's requests go with the first read only";
    EXPECT_EQ(askedByARead(), next);
    Open();
    EXPECT_EQ(askedByARead(), first);
}

TEST_F(LinkDrive, AnAnalogValueBeyondSixteenBitsIsRefusedNotWrapped)
{
    Open();
    AdjustTexts before;
    ASSERT_EQ(ReadAdjust(0, 902, before), 0u);
    EXPECT_EQ(WriteAdjust(0, 902, 4000.0f, 0.0f, 0), kResultNotConvertible);
    AdjustTexts after;
    ASSERT_EQ(ReadAdjust(0, 902, after), 0u);
    EXPECT_EQ(after.analog, before.analog);
    EXPECT_EQ(after.offsetGain, before.offsetGain);
}

}  // namespace
