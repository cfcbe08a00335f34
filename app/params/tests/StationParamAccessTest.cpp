/*
 * Checks reading and writing of station parameters by station and parameter number, and the
 * signals sent when system data changes. The fixture writes one model file, configures stations 3
 * and 7 with it and builds their parameter records in the shared system data. The tests then go
 * through GetStationParam and SetStationParam and look into the stored records directly. Heard
 * counts signals for the last two tests.
 */
#include "app/params/StationParamAccess.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/testsupport/StationFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class StationParamAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pr.1 appears twice, at positions 0 and 2, with Pr.902 between them, so a lookup by
        // number has to choose one of two records.
        folder.Write("files/us/A.INE", ModelText("VQ-L320", "00BF", "0.4", "2.1",
                                                 {"0,1,1,A,,1,-1,-1,0,0,0,1,0,9", "0,902,2,B,,1,-1,-1,0,0,0,1,0,9",
                                                  "0,1,3,C,,1,-1,-1,0,0,0,1,0,9"}));
        DataFolder::LoadModels();
        // StationParams follows the configured stations, not their numbers: station 3 has index 0
        // and station 7 has index 1.
        for (int s : {3, 7}) {
            StationInfo& e = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
            e.ModelName.Assign(QStringLiteral("VQ-L320"));
            e.Capacity = 0.4f;
            e.ParamCount = 3;
        }
        // The list comes first because the next call takes the ConfiguredCount it sets.
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
    }

    DataFolder folder;
    BoxRecorder boxes;
};

TEST_F(StationParamAccessTest, UnknownStationOrParameterLeavesTheOutputs)
{
    // 5 and 6 are marks that no failed read may overwrite.
    float present = 5.0f;
    float updated = 6.0f;
    EXPECT_FALSE(GetStationParam(4, 1, present, &updated));
    EXPECT_FALSE(GetStationParam(3, 2, present, &updated));
    EXPECT_FALSE(GetStationParam(99, 1, present));
    EXPECT_EQ(present, 5.0f);
    EXPECT_EQ(updated, 6.0f);
    EXPECT_FALSE(SetStationParam(4, 1, 1.0f));
    EXPECT_FALSE(SetStationParam(3, 2, 1.0f));
}

TEST_F(StationParamAccessTest, StoresOnlyWhatIsGivenAtTheFirstOccurrence)
{
    ASSERT_TRUE(SetStationParam(3, 1, 10.0f, 20.0));
    ASSERT_TRUE(SetStationParam(3, 1, 11.0f));
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(3, 1, present, &updated));
    EXPECT_EQ(present, 11.0f);
    EXPECT_EQ(updated, 20.0f);
    EXPECT_EQ(SystemData().StationParams[0].Values[2].Present, -1.0f);  // the second Pr.1 record is untouched
    // A -1 passed explicitly is stored and replaces 20, whereas leaving the argument out kept the
    // 20.
    ASSERT_TRUE(SetStationParam(3, 1, 12.0f, -1.0));
    ASSERT_TRUE(GetStationParam(3, 1, present, &updated));
    EXPECT_EQ(updated, -1.0f);
    EXPECT_EQ(SystemData().StationParams[1].Values[0].Present, -1.0f);  // station 7 unchanged
}

TEST_F(StationParamAccessTest, FurtherValuesGoToTheExtraRecord)
{
    ASSERT_TRUE(SetStationParam(7, 902, 1.0f, 2.0, 30.5, -32768.0));
    // The third and fourth arguments land in Value[0] and Value[1] of index 1, the position of
    // Pr.902 in the model.
    EXPECT_EQ(SystemData().StationParams[1].ExtraValues[1].Value[0], 30.5f);
    EXPECT_EQ(SystemData().StationParams[1].ExtraValues[1].Value[1], -32768.0f);
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(7, 902, present));
    EXPECT_EQ(present, 1.0f);
}

TEST_F(StationParamAccessTest, AValueThatCannotBeStoredIsSkipped)
{
    // Without extra records the third value, 3.0, has no place, and 1e300 exceeds the range of a
    // float. The call still returns true and stores the 4.0.
    SystemData().StationParams[0].ExtraValues.clear();
    EXPECT_TRUE(SetStationParam(3, 902, 4.0f, 1e300, 3.0));
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(3, 902, present, &updated));
    EXPECT_EQ(present, 4.0f);
    EXPECT_EQ(updated, -1.0f);
    EXPECT_TRUE(SetStationParam(3, 902, 4.0f, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace

// What a window connected to the system data hears.
struct Heard {
    int tables = 0;
    std::vector<int> valueStations;
    std::vector<int> currentStations;
    // Receiver of the connections. Declared last, it is destroyed first, which disconnects the
    // lambdas before the vectors they write to are gone.
    QObject context;

    Heard()
    {
        SystemDataChanges* changes = SystemData().Changes.get();
        QObject::connect(changes, &SystemDataChanges::StationTableChanged, &context, [this] { ++tables; });
        QObject::connect(changes, &SystemDataChanges::StationValuesChanged, &context,
                         [this](int station) { valueStations.push_back(station); });
        QObject::connect(changes, &SystemDataChanges::CurrentStationChanged, &context,
                         [this](int station) { currentStations.push_back(station); });
    }
};

TEST_F(StationParamAccessTest, ChangesAreAnnouncedOnceEach)
{
    Heard heard;
    ASSERT_TRUE(SetStationParam(7, 1, 10.0f, 20.0, 1.0, 2.0));
    // Four values stored by one call give one signal, not four.
    EXPECT_EQ(heard.valueStations, std::vector<int>{7});
    EXPECT_FALSE(SetStationParam(4, 1, 1.0f));  // nothing stored, nothing announced
    EXPECT_EQ(heard.valueStations, std::vector<int>{7});
    EXPECT_EQ(heard.tables, 0);

    ClearSystemData();
    EXPECT_EQ(heard.tables, 1);
    EXPECT_EQ(heard.valueStations.size(), 1u);

    SelectCurrentStation(3);
    SelectCurrentStation(3);  // no change, no announcement
    EXPECT_EQ(heard.currentStations, std::vector<int>{3});
}

TEST_F(StationParamAccessTest, ResetKeepsTheListeners)
{
    Heard heard;
    // The listener is tied to the Changes object that existed when Heard was built. If the reset
    // replaced that object, the signal from ClearSystemData would not reach it.
    ResetSystemData();
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    EXPECT_TRUE(SystemData().StationParams.empty());
    ClearSystemData();
    EXPECT_EQ(heard.tables, 1);
}
