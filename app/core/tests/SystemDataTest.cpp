/*
 * Exercises the in-memory system data: station table entries are turned into model names and
 * ratings, into a sorted list of configured stations and into parameter records filled from model
 * files. The fixture writes three small model files and loads them; a test then fills table
 * entries through Configure. Tests that need the station list build it first and the records
 * second, because the records are built from the configured count. The system data is global, so
 * the DataFolder member resets it for each test. A second, parameterized suite gives the loader
 * unusable model files and expects one box and no values.
 */
#include "app/core/SystemData.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "modelfile/ModelFile.h"

#include <gtest/gtest.h>

namespace {

class SystemDataTest : public ::testing::Test {
protected:
    // Capacities and currents pair up by position, so 7.5 in A.INE goes with the current 16. That
    // file also lists parameter 902 twice, which the record test below relies on.
    void SetUp() override
    {
        folder.Write("files/us/A.INE", ModelFileText("VQ-K340", {"0.4", "7.5"}, {"1.2", "16"}, {1, 900, 902, 902}));
        folder.Write("files/us/B.INE", ModelFileText("VQ-M440-EC", {"0.4", "2.2"}, {"1.2", "2.3"}, {1}));
        folder.Write("files/us/C.INE", ModelFileText("VQ-M440-CH", {"55", "75"}, {"110", "150"}, {1}));
        DataFolder::LoadModels();
    }

    // Fills one table entry directly; station must lie in 0 to 31. The station list and the
    // parameter records do not follow by themselves, so a test that needs them calls the build
    // functions afterwards.
    void Configure(int station, const char* model, float capacity, int count)
    {
        StationInfo& e = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        e.ModelName.Assign(QString::fromLatin1(model));
        e.Capacity = capacity;
        e.ParamCount = static_cast<std::int16_t>(count);
    }

    DataFolder folder;
    // Takes over the message boxes while the test lives, so no box waits for a user. No answers
    // are queued here, so each box is answered with 1.
    BoxRecorder boxes;
};

TEST_F(SystemDataTest, ModelTextsWithCapacity)
{
    Configure(0, "VQ-K340", 7.5f, 4);
    Configure(1, "VQ-M440-CH", 75.0f, 1);
    Configure(2, "VQ-M440-CH", 55.0f, 1);
    Configure(3, "VQ-M440-EC", 2.2f, 1);
    Configure(4, "VQ-M440-EC", 3.0f, 1);
    // Starts non-empty so that the check after the first call proves the tail is cleared for a
    // name without one.
    QString tail = QStringLiteral("x");
    EXPECT_EQ(MakeStationModelText(0, &tail), "VQ-K340-7.5K");
    EXPECT_TRUE(tail.isEmpty());
    EXPECT_EQ(MakeStationModelText(1, &tail), "VQ-M440-S75K-CH");
    EXPECT_EQ(tail, "-CH");
    EXPECT_EQ(MakeStationModelText(2), "VQ-M440-55K-CH");
    // 2.2 is listed with the current 2.3, which appears as 00023, ten times the current in five
    // digits. The 3.0 of station 4 is not in the model's list, so the text falls back to the
    // capacity, 3K.
    EXPECT_EQ(MakeStationModelText(3), "VQ-M440-00023-EC");
    EXPECT_EQ(MakeStationModelText(4), "VQ-M440-3K-EC");
    EXPECT_EQ(MakeStationModelText(9), "");
}

TEST_F(SystemDataTest, AccessorsTurnAStationIntoModelFacts)
{
    Configure(0, "VQ-K340", 7.5f, 4);
    Configure(1, "VQ-NONE", 7.5f, 4);
    EXPECT_EQ(GetStationCapacity(0), 7.5f);
    // Station 32 is one past the last entry, 31, and yields a fixed 10.0.
    EXPECT_EQ(GetStationCapacity(32), 10.0f);
    EXPECT_EQ(GetStationICapacity(0), 16.0f);
    EXPECT_EQ(GetStationVCapacity(0), 400);
    EXPECT_EQ(GetStationModelCode(0), 0xF7);
    EXPECT_EQ(GetStationTypeCode(0), "T");
    EXPECT_EQ(GetStationICapacity(1), 0.0f);
    EXPECT_EQ(GetStationTypeCode(1), "");
    // 7.0 is not among the listed 0.4 and 7.5. The lookup takes no nearest match, so the current
    // becomes 0.
    SystemData().StationTable.Station[0].Capacity = 7.0f;
    EXPECT_EQ(GetStationICapacity(0), 0.0f);
}

TEST_F(SystemDataTest, FreshRecordsCarryTheModelsNumbersAndMarkers)
{
    Configure(2, "VQ-K340", 7.5f, 6);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    ASSERT_EQ(SystemData().StationParams.size(), 1u);
    // Records are stored by position in the configured list, not by station number: station 2 is
    // the sole configured one and sits at index 0.
    const StationData& d = SystemData().StationParams[0];
    // The file holds four records; the count of six adds no parameter 0 after them.
    ASSERT_EQ(d.Values.size(), 4u);
    EXPECT_EQ(d.ExtraValues.size(), 4u);
    EXPECT_EQ(d.Values[1].ParamNo, 900);
    EXPECT_EQ(d.Values[1].Present, kNoValue);
    // For parameter 900, slot 13 still holds the kNoExtraValue marker while slot 14 is a plain 0.
    // Parameter 1 is marked with kNoValue instead.
    EXPECT_EQ(d.ExtraValues[1].Value[13], kNoExtraValue);
    EXPECT_EQ(d.ExtraValues[1].Value[14], 0.0f);
    EXPECT_EQ(d.ExtraValues[0].Value[0], kNoValue);
    // The repeated 902 keeps a record of its own, so a parameter number need not be unique within
    // Values.
    EXPECT_EQ(d.Values[3].ParamNo, 902);
    EXPECT_EQ(d.Kobetu1[31], -1);
    EXPECT_EQ(d.ProgramUpdated[0].Direction, 255);
    EXPECT_EQ(d.Basic.ApplyMotor, 255);
    EXPECT_EQ(SystemData().BasicEdit.size(), 1u);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SystemDataTest, MissingModelFileGivesMessage15AndNoValues)
{
    StationData d;
    // Two elements from before show that the failing call empties the record instead of leaving
    // old values in it.
    d.Values.resize(2);
    EXPECT_FALSE(LoadModelParamValues(d, 3, QStringLiteral("VQ-NONE"), 0, 1.0f));
    EXPECT_TRUE(d.Values.empty());
    EXPECT_TRUE(d.ExtraValues.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
}

// One unusable model file; messageText is the string table number of the text expected in the box.
struct RefusedModelFileCase {
    const char* label;
    std::string text;
    int messageText;
};

class RefusedModelFileTest : public ::testing::TestWithParam<RefusedModelFileCase> {
protected:
    DataFolder folder;
    BoxRecorder boxes;
};

// A model file the reader refuses gives message 16 (or 15 when the model list already
// left it out) and no values at all: nothing of it becomes a parameter 0 with values 0.
TEST_P(RefusedModelFileTest, GivesMessage16AndNoValues)
{
    folder.Write("files/us/A.INE", GetParam().text);
    DataFolder::LoadModels();
    StationData d;
    EXPECT_FALSE(LoadModelParamValues(d, 3, QStringLiteral("VQ-K340"), 0, 0.4f)) << GetParam().label;
    EXPECT_TRUE(d.Values.empty()) << GetParam().label;
    EXPECT_TRUE(d.ExtraValues.empty()) << GetParam().label;
    ASSERT_EQ(boxes.boxes.size(), 1u) << GetParam().label;
    EXPECT_TRUE(boxes.boxes[0].message.contains(LoadText(GetParam().messageText))) << GetParam().label;
}

// Announces three records, so a case is complete only when three copies of kRecord follow the
// section line.
const std::string kHead = "[Inverter]\r\nName=VQ-K340\r\nCapacity0=0.4\r\nICapacity0=1.2\r\nParamater=3\r\n";
const std::string kRecord = "0,1,11,A,,1,-1,-1,0,0,0,1,0,9999\r\n";

// The last case does hold the three announced records, so its size alone makes it fail:
// kMaxModelFileSize blanks come on top of the text. It is also the one that expects text 1245.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedModelFileTest,
    ::testing::Values(RefusedModelFileCase{"cut inside a record", kHead + "[Paramater]\r\n" + kRecord + "0,2,12,B,",
                                           1246},
                      RefusedModelFileCase{"fewer records than counted", kHead + "[Paramater]\r\n" + kRecord, 1246},
                      RefusedModelFileCase{"no record section", kHead, 1246},
                      RefusedModelFileCase{"larger than a model file can be",
                                           kHead + "[Paramater]\r\n" + kRecord + kRecord + kRecord +
                                               std::string(kMaxModelFileSize, ' '),
                                           1245}));

TEST_F(SystemDataTest, ClearingEmptiesTheTableButKeepsTheComment)
{
    SystemData().StationTable.Comment.Assign(QStringLiteral("keep"));
    Configure(3, "VQ-K340", 7.5f, 4);
    BuildConfiguredStationList();
    ClearSystemData();
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    // After clearing, the list holds one empty string and is not an empty list, so its size does
    // not equal the configured count.
    EXPECT_EQ(SystemData().ConfiguredStations, QStringList{QString()});
    EXPECT_EQ(SystemData().StationTable.Station[3].Capacity, -1.0f);
    EXPECT_EQ(SystemData().StationTable.Station[3].ParamCount, -1);
    EXPECT_EQ(SystemData().StationTable.Comment.Trimmed(), "keep");
}

TEST_F(SystemDataTest, ConfiguredStationsAndTheirIndex)
{
    Configure(17, "VQ-K340", 1, 1);
    Configure(0, "VQ-K340", 1, 1);
    Configure(5, "VQ-K340", 1, 1);
    // A name of blanks alone does not make a station configured, so 09 stays out of the list.
    SystemData().StationTable.Station[9].ModelName.Assign(QStringLiteral("   "));
    BuildConfiguredStationList();
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"00", "05", "17"}));
    EXPECT_EQ(ConfiguredStationNumbers(), (std::vector<int>{0, 5, 17}));
    SystemData().CurrentStation = 5;
    EXPECT_EQ(StationIndex(), 1);
    EXPECT_EQ(StationIndex(17), 2);
    EXPECT_EQ(StationIndex(3), -1);
    ClearSystemData();
    BuildConfiguredStationList();
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    // The count decides, not the list: with ConfiguredCount at 0, an element that matches is still
    // not found.
    SystemData().ConfiguredStations = QStringList{"05"};
    EXPECT_EQ(StationIndex(5), -1);
}

TEST_F(SystemDataTest, EmptyRebuildKeepsTheOldElements)
{
    Configure(31, "VQ-K340", 1, 1);
    Configure(2, "VQ-K340", 1, 1);
    BuildConfiguredStationList();
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"02", "31"}));
    // Unlike ClearSystemData, a rebuild from an empty table sets only the count to 0 and leaves
    // the strings in place. Readers of the list must therefore go by ConfiguredCount.
    SystemData().StationTable = SystemHeader();
    BuildConfiguredStationList();
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"02", "31"}));
    EXPECT_TRUE(ConfiguredStationNumbers().empty());
}

}  // namespace
