/*
 * The data folder shipped for each language is loaded as the program folder, and every model in it
 * is set up in turn as station 0. Definitions are then loaded and checked for completeness,
 * factory settings, calculated values and the grouping of records. SetUp must fill the model table
 * before Configure can use an entry, and Configure must run before LoadModelDefinitions, because
 * the load takes its model and capacity from the current station. Settings and tables are shared
 * by the whole process, so TearDown puts them back.
 */
#include "RecordingList.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/AutoCalc.h"
#include "app/params/BasicRules.h"
#include "app/params/CapacityDefaults.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <span>

namespace {

// The shipped data folder of one language as the program folder.
class ShippedModels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The data folder is found through the environment. Without the variable the ASSERT ends
        // SetUp and the test body does not run.
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        Settings().LanguageBase = GetParam();
        // The language decides the file pattern, so it has to be set before the files are listed.
        Settings().InvFilePath =
            Settings().LanguageBase == kLanguageJapanese ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
        // With an empty table the loops over the models would pass without checking anything.
        ASSERT_FALSE(ModelTable().Models.empty());
    }
    // Runs even after a failed SetUp, so the shared settings do not reach the next test.
    void TearDown() override
    {
        Settings().ProgramDir.clear();
        Settings().LanguageBase = 0;
        ResetModelTable();
    }

    // Station 0 configured with the model, the capacity and its first option cards.
    static void Configure(const ModelInfo& model, float capacity)
    {
        // Starts from empty system data, so nothing of the previously configured model remains.
        // Answers for the calculation must therefore be stored after Configure.
        ClearSystemData();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(model.Name);
        entry.Capacity = capacity;
        entry.ParamCount = model.Paramater;
        for (int j = 0; j < 3; ++j) {
            // Station slot 0 takes option entry 1 and so on; entry 0 of the model is not used. An
            // absent entry gives a default value, so models with fewer options need no special
            // case.
            entry.OptionName[static_cast<std::size_t>(j)].Assign(model.Option.value(j + 1));
        }
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
    }

    BoxRecorder boxes;
};

// Works out the defaults directly from the model table, without the definition loader, to have
// something to compare its result with.
CapacityDefaults Expected(const ModelInfo& model, std::size_t k)
{
    CapacityFacts facts;
    facts.Series = GetSeriesCode(model.Name);
    facts.Capacity = model.Capacity[k];
    // The list of currents may be shorter than the list of capacities; the current is then taken
    // as 0.
    facts.RatedCurrent = k < model.ICapacity.size() ? model.ICapacity[k] : 0.0f;
    facts.TypeCode = model.TypeCode.toStdString();
    // A VCapacity of 4 becomes the voltage class 400.
    facts.VoltageClass = model.VCapacity * 100;
    facts.ModelName = model.Name.toStdString();
    return ComputeCapacityDefaults(facts);
}

// A parameter that the model lacks is passed over silently, since the models do not all have the
// same parameters.
void ExpectFactory(int paramNo, const QString& expected, const std::string& where)
{
    ParamDef def;
    if (FindParamDef(paramNo, def)) {
        EXPECT_EQ(def.FactoryText, expected) << where << " Pr." << paramNo;
    }
}

TEST_P(ShippedModels, EveryModelAndCapacityLoadsWithItsFactorySettings)
{
    int loads = 0;
    for (const ModelInfo& model : ModelTable().Models) {
        const int series = GetSeriesCode(model.Name);
        for (std::size_t k = 0; k < model.Capacity.size(); ++k) {
            const std::string where = model.Name.toStdString() + " " + std::to_string(model.Capacity[k]) + " kW";
            Configure(model, model.Capacity[k]);
            // Emptied so that the records compared below come from this load and not from the
            // previous model.
            Params().ParamDefs.clear();
            LoadModelDefinitions(1);
            // The message after the assertion is evaluated only on failure, so front() is not
            // called on an empty list.
            ASSERT_TRUE(boxes.boxes.empty()) << where << ": " << boxes.boxes.front().message.toStdString();
            ++loads;
            const StationData& data = SystemData().StationParams[0];
            ASSERT_GT(Params().ParamDefCount, 0) << where;
            // Definitions and station values are parallel arrays; the loop below uses one index
            // for both.
            ASSERT_EQ(Params().ParamDefs.size(), data.Values.size()) << where;
            for (std::size_t j = 0; j < Params().ParamDefs.size(); ++j) {
                EXPECT_FALSE(Params().ParamDefs[j].Name.isEmpty()) << where << " record " << j;
                EXPECT_EQ(Params().ParamDefs[j].ParamNo, data.Values[j].ParamNo) << where << " record " << j;
            }
            EXPECT_EQ(ListMatchesStation(1, 0), -1) << where;

            const CapacityDefaults d = Expected(model, k);
            // These defaults appear in the definitions unchanged. Pr.9 is handled separately
            // because its current is cut to the increment.
            for (CapacityField f : {CapacityField::Pr0, CapacityField::Pr7, CapacityField::Pr8, CapacityField::Pr12,
                                    CapacityField::Pr44, CapacityField::Pr56}) {
                ExpectFactory(CapacityFieldParam(f), d[f], where);
            }
            ParamDef pr9;
            if (FindParamDef(9, pr9)) {
                const QString cut = FormatByIncrement(pr9.Increment[0], d[CapacityField::Pr9]);
                // The cut text goes through a number again to lose trailing zeros: 3.06 at
                // increment 0.1 ends up as 3, not 3.0.
                EXPECT_EQ(pr9.FactoryText, QString::number(cut.toFloat(), 'g', 7)) << where;
            }
            // Pr.80 and Pr.453 are compared for this series only, and Pr.557 and Pr.893 only for
            // the next one. Elsewhere the setting may come from the file.
            if (series == kSeriesP3) {
                ExpectFactory(80, d[CapacityField::Pr80], where);
                ExpectFactory(453, d[CapacityField::Pr453], where);
            }
            if (series == kSeriesM4) {
                ExpectFactory(557, d[CapacityField::Pr557], where);
                ExpectFactory(893, d[CapacityField::Pr893], where);
            }
        }
    }
    // Guards against a data folder so small that the loops prove little.
    EXPECT_GT(loads, 100);
}

// A few shipped models against the table itself.
TEST_P(ShippedModels, FactorySettingsOfSomeShippedDrives)
{
    // The expected texts are literals because the previous test computes its expectation with
    // ComputeCapacityDefaults, and a mistake in that function could go unnoticed there. Some
    // models appear twice to catch a capacity step: VQ-M440 has Pr.0 at 1.5 for 45 kW and at 1 for
    // 75 kW.
    struct Case {
        const char* model;
        float capacity;
        const char* pr0;
        const char* pr7;
        const char* pr8;
        const char* pr12;
    } cases[] = {
        {"VQ-L320", 3.7f, "6", "5", "5", "6"},    {"VQ-M440", 45.0f, "1.5", "15", "30", "2"},
        {"VQ-M440", 75.0f, "1", "15", "30", "1"}, {"VQ-N320", 3.7f, "6", "5", "5", "6"},
        {"VQ-M320J", 5.5f, "4", "5", "10", "4"},  {"VQ-M320J", 3.7f, "6", "5", "10", "4"},
        {"VQ-P340", 7.5f, "3", "15", "15", "4"},  {"VQ-K340", 11.0f, "2", "15", "15", "2"},
        {"VX-H200", 0.75f, "6", "5", "5", "4"},   {"VQ-M320", 1.5f, "4", "5", "10", "4"},
        {"VQ-R320", 15.0f, "6", "5", "5", "6"},
    };
    for (const Case& c : cases) {
        const int m = FindModel(QString::fromLatin1(c.model));
        // FindModel reports an unknown name as 99, which must not be used as an index.
        ASSERT_NE(m, 99) << c.model;
        Configure(ModelTable().Models[static_cast<std::size_t>(m)], c.capacity);
        LoadModelDefinitions();
        const std::string where = std::string(c.model) + " " + std::to_string(c.capacity);
        ExpectFactory(0, QLatin1String(c.pr0), where);
        ExpectFactory(7, QLatin1String(c.pr7), where);
        ExpectFactory(8, QLatin1String(c.pr8), where);
        ExpectFactory(12, QLatin1String(c.pr12), where);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// The calculation fills a record with a value for every rule parameter of every model.
TEST_P(ShippedModels, CalculationFillsTheRecordsFromAFullSetOfAnswers)
{
    for (const ModelInfo& model : ModelTable().Models) {
        for (std::size_t k = 0; k < model.Capacity.size(); ++k) {
            const std::string where = model.Name.toStdString() + " " + std::to_string(model.Capacity[k]) + " kW";
            Configure(model, model.Capacity[k]);
            SystemData().StationParams[0].Basic = FullAnswers();
            SystemData().StationParams[0].Sensor = FullSensorAnswers();
            LoadModelDefinitions(6);
            // Set to 0 so that the -1 checked below can only come from applying the rules.
            SystemData().ListModified = 0;
            RecordingList list;
            ApplyParamRules(list);
            ASSERT_TRUE(boxes.boxes.empty()) << where << ": " << boxes.boxes.front().message.toStdString();

            std::size_t ruled = 0;
            // The rule parameters are counted here from the definitions, giving a figure against
            // which both the calculated records and the list rows are measured.
            for (const ParamDef& def : Params().ParamDefs) {
                ruled += FindParamRule(def.ParamNo, GetSeriesCode(model.Name)) != nullptr ? 1 : 0;
            }
            ASSERT_GT(ruled, 0u) << where;
            ASSERT_LE(ruled, static_cast<std::size_t>(kAutoCalcRecords)) << where;
            // Both sizes must be right before the loop indexes the records and the rows with the
            // same r.
            ASSERT_EQ(Params().AutoCalcParams.size(), ruled) << where;
            ASSERT_EQ(list.rows.size(), ruled) << where;
            EXPECT_EQ(SystemData().ListModified, -1) << where;
            for (std::size_t r = 0; r < ruled; ++r) {
                const AutoCalcParam& rec = Params().AutoCalcParams[r];
                // A Value of -1 stands for a parameter that received no value.
                EXPECT_NE(rec.Value, -1.0f) << where << " Pr." << rec.ParamNo;
                EXPECT_EQ(list.rows[r].Number, QString::number(rec.ParamNo)) << where;
                EXPECT_FALSE(list.rows[r].Updated.isEmpty()) << where << " Pr." << rec.ParamNo;
                // Leads from the calculated record back to its definition; the same position then
                // indexes the station values and the validity flags.
                const int j = FindParamDefPosition(rec.ParamNo);
                ASSERT_GE(j, 0);
                EXPECT_EQ(SystemData().StationParams[0].Values[static_cast<std::size_t>(j)].Updated, rec.Value)
                    << where;
                EXPECT_TRUE(Params().ParamValid[static_cast<std::size_t>(j)]);
            }
        }
    }
}

// Each parameter of a shipped model is one run of records: three for each programmed-
// operation step, two for each calibration parameter, one for every other.
TEST_P(ShippedModels, EachParameterIsOneRunOfRecordsOfTheExpectedLength)
{
    // Program steps are tested first. Of the other numbers, 902 to 905 and the further ones listed
    // give 2, so 904 expects two records and 906 expects one.
    const auto expected = [](int paramNo) {
        if (IsProgramStepParam(paramNo)) {
            return 3;
        }
        const bool calibration = (paramNo >= 902 && paramNo <= 905) || (paramNo >= 915 && paramNo <= 920) ||
                                 paramNo == 922 || paramNo == 923 || (paramNo >= 926 && paramNo <= 929);
        return calibration ? 2 : 1;
    };
    int steps = 0;
    int calibrations = 0;
    for (const ModelInfo& model : ModelTable().Models) {
        Configure(model, model.Capacity.front());
        LoadModelDefinitions(1);
        const std::span<const ParamDef> defs = LoadedParamDefs();
        ASSERT_FALSE(defs.empty()) << model.Name.toStdString();
        std::set<int> seen;
        // Each index marks the start of a run, from which RecordsOfParam counts the records of
        // that parameter.
        for (const int d : ParamFirstRecords(defs)) {
            const int paramNo = defs[static_cast<std::size_t>(d)].ParamNo;
            // The insert fails if the number has already begun a run, so a parameter whose records
            // are split into two places is caught here.
            EXPECT_TRUE(seen.insert(paramNo).second) << model.Name.toStdString() << " Pr." << paramNo << " twice";
            EXPECT_EQ(RecordsOfParam(defs, d), expected(paramNo)) << model.Name.toStdString() << " Pr." << paramNo;
            steps += expected(paramNo) == 3 ? 1 : 0;
            calibrations += expected(paramNo) == 2 ? 1 : 0;
        }
    }
    // Both counters must have moved, or the lengths 3 and 2 would never have been tested in this
    // language.
    EXPECT_GT(steps, 0);
    EXPECT_GT(calibrations, 0);
}

// Each test runs once per language, with the value reaching SetUp through GetParam.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedModels, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
