/*
 * Runs the shipped tables and model files through the program's own readers, once for each
 * language. The fixture copies the data into a temporary folder, sets the language base from the
 * test parameter and reads the settings, so the global References() and ModelTable() are then
 * filled from that copy. The first test takes the start-up path of tables, file list and model
 * table; the others load model files directly with LoadModelDefinition and check count, byte
 * layout, numbering and ranges.
 */
#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/ModelDefinitionFile.h"
#include "app/core/ModelFiles.h"
#include "app/core/ProgramFolders.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SettingsReader.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The shipped data laid out under a temporary program folder as an installation has it.
class ShippedDataTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test reads a half-copied
        // folder.
        ASSERT_TRUE(folder.CopyShippedData());
        Settings().LanguageBase = GetParam();
        ReadSettings();
    }

    // The parameter is already set when the fixture is constructed, so a member initialiser may
    // read it.
    DataFolder folder{GetParam()};
    BoxRecorder boxes;
};

TEST_P(ShippedDataTest, StartUpReadsEveryTableAndModel)
{
    int errNo = 0;
    ASSERT_EQ(ReadAllReferenceTables(errNo), 0) << errNo;
    EXPECT_GE(References().AlarmTable.size(), 20u);
    EXPECT_GE(References().MonitorItems.size(), 20u);
    EXPECT_FALSE(References().TroubleA1.empty());
    EXPECT_FALSE(References().TroubleA2.empty());
    EXPECT_FALSE(References().TraceTrigger1Table.empty());
    EXPECT_FALSE(References().AnalyzerAlarmTable.empty());
    // Each of these codes needs a row of its own in NakErrTable, the negative one included; a
    // missing one is printed by number.
    for (int message : {0, 1, 2, 3, 5, 17, 21, 22, 25, 27, 80, -1, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007}) {
        EXPECT_TRUE(std::any_of(References().NakErrTable.begin(), References().NakErrTable.end(),
                                [&](const NakErrInfo& row) { return row.Code == message; }))
            << message;
    }
    ListModelFiles();
    ASSERT_EQ(ModelTable().ModelFiles.size(), 12);
    LoadModelTable();
    // Twelve files are listed but eleven models come out, so the file list and the model table
    // can't share an index.
    ASSERT_EQ(ModelTable().Models.size(), 11u);
    std::set<int> series;
    for (const ModelInfo& m : ModelTable().Models) {
        series.insert(GetSeriesCode(m.Name));
    }
    // The set merges repeats: eleven models give nine codes, so some models share a series.
    EXPECT_EQ(series, (std::set<int>{0, 37, 69, 85, 165, 170, 191, 245, 247}));
    const int m440 = FindModel(QStringLiteral("VQ-M440"));
    // 99 must be ruled out before the result is used as an index into Models.
    ASSERT_NE(m440, 99);
    EXPECT_EQ(ModelTable().Models[static_cast<std::size_t>(m440)].Capacity.front(), 0.4f);
    EXPECT_EQ(ModelTable().Models[static_cast<std::size_t>(m440)].Capacity.back(), 560.0f);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_P(ShippedDataTest, EveryModelFileFollowsTheFormat)
{
    ListModelFiles();
    for (const QString& entry : ModelTable().ModelFiles) {
        const QString path = LanguageFolder() + entry;
        std::string bytes;
        // The raw bytes are kept for comparison with the text formatted from the parsed contents
        // further down.
        ASSERT_EQ(ReadFileBytes(path, bytes), 0);
        ModelFileContents contents;
        std::string error;
        ASSERT_TRUE(LoadModelDefinition(path, contents, error)) << error;
        EXPECT_EQ(static_cast<int>(contents.Records.size()), contents.Info.Paramater) << entry.toStdString();
        EXPECT_GE(contents.Records.size(), 150u);
        // Writing the parsed contents back must reproduce the file byte for byte, so a field,
        // space or line end lost in reading shows up here.
        EXPECT_EQ(FormatModelFile(contents.Info, contents.Records, ModelFileCodePage(path.toStdString())), bytes);
        for (const ParamRecord& r : contents.Records) {
            EXPECT_GE(r.RangeCount, 1) << r.Pr;
            EXPECT_FALSE(r.NumberFault) << r.Pr;
        }
    }
}

TEST_P(ShippedDataTest, VectorSeriesHasEveryNamedParameter)
{
    ListModelFiles();
    const QString path = LanguageFolder() + (GetParam() == kLanguageJapanese ? "/VQP340.INV" : "/VQP340.INE");
    ModelFileContents model;
    std::string error;
    ASSERT_TRUE(LoadModelDefinition(path, model, error)) << error;
    // The vector keeps repeats and file order for the counts and the sort check; the set made from
    // it only answers whether a number occurs.
    std::vector<int> numbers;
    for (const ParamRecord& r : model.Records) {
        numbers.push_back(r.ParamNo);
    }
    const std::set<int> have(numbers.begin(), numbers.end());
    std::vector<int> named = {0,   1,   2,   3,   7,   8,   9,   12,  13,  14,  18,  19,  20,  21,
                              22,  30,  38,  39,  44,  54,  55,  56,  63,  70,  71,  77,  78,  79,
                              80,  81,  82,  83,  84,  96,  98,  100, 125, 126, 156, 158, 160, 199,
                              200, 231, 453, 519, 557, 560, 561, 800, 821, 851, 852, 866, 893};
    for (int pr = 173; pr <= 195; ++pr) {
        named.push_back(pr);
    }
    for (int pr = 201; pr <= 230; ++pr) {
        named.push_back(pr);
        // These numbers stand in three records each, so a lookup by ParamNo alone finds just one
        // of the three.
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), pr), 3) << pr;
    }
    for (int pr = 520; pr <= 538; ++pr) {
        named.push_back(pr);
    }
    for (int pr = 900; pr <= 939; ++pr) {
        named.push_back(pr);
    }
    for (int pr : named) {
        EXPECT_TRUE(have.count(pr)) << pr;
    }
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 902), 2);
    // Equal neighbours count as sorted, so the threefold 201 to 230 and the double 902 pass.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

// The trace parameters of the vector series: factory value and setting ranges.
TEST_P(ShippedDataTest, TraceParametersHaveTheirRolesAndRanges)
{
    const QString path = LanguageFolder() + (GetParam() == kLanguageJapanese ? "/VQP340.INV" : "/VQP340.INE");
    ModelFileContents model;
    std::string error;
    ASSERT_TRUE(LoadModelDefinition(path, model, error)) << error;
    // One row covers the numbers first to last, both included, so 520 to 529 share a single
    // expectation.
    struct Want {
        int first, last;
        const char* factory;
        std::vector<std::pair<float, float>> ranges;
    };
    const Want wants[] = {
        {520, 529, "9999", {{0.0f, 99.0f}, {9999.0f, -1.0f}}},
        {534, 534, "1000", {{600.0f, 1400.0f}}},
        {535, 535, "0", {{0.0f, 1.0f}}},
        {536, 536, "80", {{0.0f, 100.0f}}},
        {538, 538, "0", {{0.0f, 1.0f}}},
    };
    for (const Want& want : wants) {
        for (int pr = want.first; pr <= want.last; ++pr) {
            auto record = std::find_if(model.Records.begin(), model.Records.end(),
                                       [&](const ParamRecord& r) { return r.ParamNo == pr; });
            ASSERT_NE(record, model.Records.end()) << pr;
            EXPECT_EQ(record->Factory, want.factory) << pr;
            // Must hold before the loop, which indexes both range lists with the same i.
            ASSERT_EQ(record->Ranges.size(), want.ranges.size()) << pr;
            for (std::size_t i = 0; i < want.ranges.size(); ++i) {
                EXPECT_EQ(record->Ranges[i].Min, want.ranges[i].first) << pr;
                // Max is compared as stored, even where it is below Min, as in the pair 9999 and
                // -1.
                EXPECT_EQ(record->Ranges[i].Max, want.ranges[i].second) << pr;
            }
            // For 534, a name ending in " 534" fails.
            EXPECT_FALSE(record->Name.ends_with(std::string(" ").append(std::to_string(pr))))
                << pr << " has only a generic name";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedDataTest, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
