/*
 * A fixture station with a small model file is configured, its definitions are loaded into the
 * shared Params() table, and the tests look at that table, the recorded message boxes and the list
 * identities. The first group covers one model: loading, lookup, failures, identity and help. The
 * second adds a station with another model and checks that the readers return the current
 * station's definitions whichever model was loaded last. Configuring must precede loading, and
 * SetUp clears the shared state because it outlives a test.
 */
#include "app/params/ParamDefinitions.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamHelp.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/StationFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Positions matter to the tests: Pr.9 occurs at 2 and again at 3 with another help number, and
// Pr.300 stands at 4 and depends on a K3N card.
const std::vector<std::string> kRecords = {
    "0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30",
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120.00,1,0,1,0,120",
    "0,9,1009,Electronic thermal O/L relay,A,0.1,-1,-1,0,1,0,1,0,500",
    "0,9,1099,Second record of 9,A,0.1,-1,-1,0,1,0,1,0,500",
    "1,300,1300,Card,,1,-1,-1,0,24,0,1,0,9999,OP,0,K3N",
};

class ParamDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is emptied so that a lookup before the first load finds nothing left by an
        // earlier test.
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
        for (int k = 0; k < kListKinds; ++k) {
            // Identities are cleared by the list kind written as text.
            ClearListIdentity(QString::number(k));
        }
    }
    // Configures the station but does not load its definitions; each test calls
    // LoadModelDefinitions itself. Configuring already reads the records for the station's values,
    // so a broken record can raise a box here.
    void ConfigureL3(const std::vector<std::string>& records = kRecords, std::vector<QString> options = {})
    {
        station.Configure("VQL320.INE", ModelText("VQ-L320", "00BF", "0.75", "3.6", records), "VQ-L320", 0.75f,
                          std::move(options));
    }

    StationFixture station;
    BoxRecorder boxes;
};

// The argument 1 is the list kind whose identity is recorded, which the last check reads back.
TEST_F(ParamDefinitionsTest, LoadsTheStationsDefinitionsWithItsFactorySettings)
{
    ConfigureL3();
    LoadModelDefinitions(1);
    ASSERT_TRUE(boxes.boxes.empty());
    ASSERT_EQ(Params().ParamDefCount, 5);
    EXPECT_EQ(Params().ParamDefs[0].FactoryText, QStringLiteral("6"));    // series 191, 200 V, below 5.5 kW
    EXPECT_EQ(Params().ParamDefs[1].FactoryText, QStringLiteral("120"));  // from the file, normalised
    EXPECT_EQ(Params().ParamDefs[2].FactoryText, QStringLiteral("3"));  // 85 % of 3.6 = 3.06, cut to the 0.1 increment
    EXPECT_EQ(Params().ParamDefs[4].FunctionMask, 0);                   // no K3N card
    EXPECT_EQ(Params().ParamValid, std::vector<bool>(5, true));
    // A match is reported as -1 and a mismatch as 0.
    EXPECT_EQ(ListMatchesStation(1, 0), -1);
}

// The card sits in the second slot and is named K3N-1, which is enough for the condition on K3N to
// keep the mask at 24.
TEST_F(ParamDefinitionsTest, AStationWithTheCardKeepsTheParameterListed)
{
    ConfigureL3(kRecords, {QStringLiteral("xx"), QStringLiteral("K3N-1")});
    LoadModelDefinitions();
    EXPECT_EQ(Params().ParamDefs[4].FunctionMask, 24);
}

// A failed lookup must leave the caller's record as it was, and a successful one must hand over a
// copy.
TEST_F(ParamDefinitionsTest, FindParamDefGivesTheFirstRecordAsACopy)
{
    ParamDef def;
    def.Name = QStringLiteral("untouched");
    EXPECT_FALSE(FindParamDef(9, def));  // not loaded yet
    EXPECT_EQ(def.Name, QStringLiteral("untouched"));
    ConfigureL3();
    LoadModelDefinitions();
    ASSERT_TRUE(FindParamDef(9, def));
    // Pr.9 has two records; 1009 belongs to the first and 1099 to the second.
    EXPECT_EQ(def.HelpId, 1009);
    def.Name = QStringLiteral("changed");
    // The change made to the copy must not reach the table.
    EXPECT_EQ(Params().ParamDefs[2].Name, QStringLiteral("Electronic thermal O/L relay"));
    EXPECT_FALSE(FindParamDef(2, def));
    EXPECT_EQ(FindParamDefPosition(300), 4);
}

// No file describes VQ-X999. The earlier load supplies the five records that have to survive the
// failed one, while identity 1 takes the new name and capacity all the same.
TEST_F(ParamDefinitionsTest, NoModelFileShowsMessage15AndStillRecordsTheIdentity)
{
    ConfigureL3();
    LoadModelDefinitions();
    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-X999"));
    SystemData().StationTable.Station[0].Capacity = 3.7f;
    LoadModelDefinitions(1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Params().ParamDefCount, 5);
    EXPECT_EQ(Params().ParamDefs[1].ParamNo, 1);
    EXPECT_EQ(Params().ListSource[1].ModelName, QStringLiteral("VQ-X999"));
    EXPECT_EQ(Params().ListSource[1].Capacity, 3.7f);
}

TEST_F(ParamDefinitionsTest, NoParameterSectionShowsMessage16)
{
    ConfigureL3();
    LoadModelDefinitions();
    // The new file still has its section heading but no record under it. The load then shows a box
    // and keeps the five old definitions.
    station.folder.Write("files/us/VQL320.INE", "[Inverter]\r\nName=VQ-L320\r\nParamater=1\r\n[paramater]\r\n");
    LoadModelDefinitions();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Params().ParamDefCount, 5);
}

TEST_F(ParamDefinitionsTest, ABadRecordShowsMessage500AndKeepsTheRecordsBefore)
{
    std::vector<std::string> records = kRecords;
    // The range count is 2, which calls for four numbers, but only one follows, so the record ends
    // too early.
    records[2] = "0,9,1009,Broken,A,0.1,-1,-1,0,1,0,2,0";
    ConfigureL3(records);
    ASSERT_EQ(boxes.boxes.size(), 1u);  // the station's values refuse the broken file (message 16)
    // Emptied so that the next count covers the box of LoadModelDefinitions alone.
    boxes.boxes.clear();
    LoadModelDefinitions();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The message has to carry the number of the run-time error that stopped the reading.
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("62"))) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(Params().ParamDefs[1].ParamNo, 1);
    // Reading stops at the bad record: it stays empty, and so does the good record at position 4
    // behind it.
    EXPECT_TRUE(Params().ParamDefs[2].Name.isEmpty());
    EXPECT_TRUE(Params().ParamDefs[4].Name.isEmpty());
}

// The option is given with blanks around it and the identity still matches.
TEST_F(ParamDefinitionsTest, ListIdentityComparesModelOptionsAndCapacity)
{
    ConfigureL3(kRecords, {QStringLiteral(" OPT-A ")});
    LoadModelDefinitions(3);
    EXPECT_EQ(ListMatchesStation(3, 0), -1);
    EXPECT_EQ(ListMatchesStation(2, 0), 0);  // cleared entry
    SystemData().StationTable.Station[0].Capacity = 5.5f;
    EXPECT_EQ(ListMatchesStation(3, 0), 0);
    // Restores the matching capacity, so that the next mismatch can only come from clearing the
    // identity.
    SystemData().StationTable.Station[0].Capacity = 0.75f;
    ClearListIdentity(QStringLiteral("3"));
    EXPECT_EQ(ListMatchesStation(3, 0), 0);
    // A cleared identity carries the capacity -1.
    EXPECT_EQ(Params().ListSource[3].Capacity, -1.0f);
}

TEST_F(ParamDefinitionsTest, HelpOpensTheContextOfTheSelectedParameter)
{
    ConfigureL3();
    LoadModelDefinitions();
    Settings().HelpFilePath = QStringLiteral("/help/KELDARE.HLP");
    QString file;
    long opened = 0;
    int busyDuringHelp = 0;
    SetHelpOpener([&](const QString& f, long context) {
        file = f;
        opened = context;
        // ListBusy is sampled inside the opener because it is -1 only while help is being opened
        // and is back at 0 afterwards.
        busyDuringHelp = Params().ListBusy;
    });
    // The help number comes from the first record of Pr.9, so it is 1009 and not 1099.
    EXPECT_EQ(HelpOnSelectedParam(3, QStringLiteral("9")), 1009);
    EXPECT_EQ(file, Settings().HelpFilePath);
    EXPECT_EQ(opened, 1009);
    EXPECT_EQ(busyDuringHelp, -1);
    EXPECT_EQ(Params().ListBusy, 0);
    // An unknown number falls back to help context 1, as do the texts below that are not numbers.
    EXPECT_EQ(ParamHelpId(77), 1);
    EXPECT_EQ(HelpOnSelectedParam(3, QStringLiteral("abc")), 1);
    EXPECT_EQ(HelpOnSelectedParam(3, QString()), 1);
    // Set back to 0 so that the check after the next call shows whether the opener ran.
    opened = 0;
    EXPECT_EQ(HelpOnSelectedParam(0, QStringLiteral("9")), 0);
    EXPECT_EQ(opened, 0);
    // The opener refers to local variables of this test and must be removed before they go out of
    // scope.
    SetHelpOpener({});
}

// Station 1 of another model (VQ-N320 3.7 kW): no Pr.9, a Pr.400, another factory
// setting of Pr.0; the station table and values hold both stations.
class TwoModelsTest : public ParamDefinitionsTest {
protected:
    void SetUp() override
    {
        // The base SetUp clears the shared table and identities, so it has to run before anything
        // is configured.
        ParamDefinitionsTest::SetUp();
        ConfigureL3();
        station.folder.Write("files/us/VQN320.INE",
                             ModelText("VQ-N320", "00C1", "3.7", "16", {
                                 "0,0,1000,Torque boost,%,0.1,-1,-1,4,1,0,1,0,30",
                                 "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,60.00,1,0,1,0,120",
                                 "0,400,1400,Second motor constant,,1,-1,-1,0,1,0,1,0,9999",
                             }));
        // The models are loaded again after the new file is written, so that VQ-N320 is known
        // before station 1 names it.
        DataFolder::LoadModels();
        StationInfo& other = SystemData().StationTable.Station[1];
        other.ModelName.Assign(QStringLiteral("VQ-N320"));
        other.Capacity = 3.7f;
        other.ParamCount = 3;
        // The station list is rebuilt before the values, which take the configured count as their
        // argument.
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
    }
    // Station 1's model loaded by a window of kind 5 while station 1 was current; station 0 current again.
    static void OtherModelLoadedBefore()
    {
        SystemData().CurrentStation = 1;
        LoadModelDefinitions(5);
        // Position 2 for Pr.400 proves that the other model fills the table, since station 0's
        // model has no such parameter.
        ASSERT_EQ(FindParamDefPosition(400), 2);
        SystemData().CurrentStation = 0;
    }
};

TEST_F(TwoModelsTest, EveryReaderGetsTheCurrentStationsModelWhicheverWasLoadedLast)
{
    ASSERT_TRUE(boxes.boxes.empty());
    struct Reader {
        const char* name;
        std::function<void()> check;
    };
    // Each reader has its own check, so that an ASSERT leaves only that lambda and the remaining
    // readers still run.
    const Reader readers[] = {
        {"all definitions",
         [] {
             const std::span<const ParamDef> defs = LoadedParamDefs();
             ASSERT_EQ(defs.size(), 5u);
             EXPECT_EQ(defs[0].FactoryText, QStringLiteral("6"));
             EXPECT_EQ(defs[2].ParamNo, 9);
         }},
        {"count", [] { EXPECT_EQ(LoadedParamDefCount(), 5); }},
        {"one definition",
         [] {
             ParamDef def;
             ASSERT_TRUE(FindParamDef(9, def));
             EXPECT_EQ(def.HelpId, 1009);
         }},
        {"a parameter the station lacks", [] { EXPECT_EQ(FindParamDefPosition(400), -1); }},
        {"the records a transfer keeps units in",
         [] {
             // Pr.1 tells the models apart: 120 here, 60 in the other file.
             const std::span<ParamDef> defs = EditableParamDefs();
             ASSERT_EQ(defs.size(), 5u);
             EXPECT_EQ(defs[1].FactoryText, QStringLiteral("120"));
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        // Repeated for each reader, because the one before has already brought back station 0's
        // model.
        OtherModelLoadedBefore();
        reader.check();
        EXPECT_EQ(Params().ParamValid, std::vector<bool>(5, true));
        // Kind 5 was loaded for station 1, so its identity is compared with that station. The
        // reload done by a reader must not overwrite it.
        EXPECT_EQ(ListMatchesStation(5, 1), -1) << "the window's own identity stays";
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// The altered name and the cleared flag serve as marks: another reading of the file would restore
// both.
TEST_F(TwoModelsTest, TheSameModelIsNotReadAgain)
{
    LoadModelDefinitions(1);
    Params().ParamDefs[0].Name = QStringLiteral("kept");
    Params().ParamValid[0] = false;
    ASSERT_EQ(FindParamDefPosition(9), 2);
    EXPECT_EQ(LoadedParamDefs()[0].Name, QStringLiteral("kept"));
    EXPECT_FALSE(Params().ParamValid[0]);
}

// The readers must return nothing when the current model cannot be read, instead of the other
// model's three records. Unlike a direct LoadModelDefinitions, they raise no box.
TEST_F(TwoModelsTest, AModelThatCannotBeReadGivesNoDefinitionsAndNoBox)
{
    OtherModelLoadedBefore();
    station.folder.Write("files/us/VQL320.INE", "[Inverter]\r\nName=VQ-L320\r\nParamater=1\r\n[paramater]\r\n");
    EXPECT_TRUE(LoadedParamDefs().empty());
    EXPECT_EQ(FindParamDefPosition(400), -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Station 0's model has no Pr.400, so a reload would give -1. Position 0 shows that after
// ResetParams the table filled here is searched as it stands.
TEST_F(TwoModelsTest, ATableSetUpByHandIsLeftAlone)
{
    ResetParams();
    Params().ParamDefs.assign(1, ParamDef());
    Params().ParamDefs[0].ParamNo = 400;
    Params().ParamDefCount = 1;
    EXPECT_EQ(FindParamDefPosition(400), 0);
}

}  // namespace
