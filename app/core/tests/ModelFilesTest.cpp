/*
 * Checks how the model files of a data folder become the in-memory model table, and how a model
 * name and a capacity lead back to one file. The fixture tests write small files, list and load
 * them, mostly through DataFolder::LoadModels, and then read the shared ModelTable(). A model may
 * be spread over two files by capacity; the table then holds one entry for both, and the file
 * lookups have to choose between them again.
 */
#include "app/core/ModelFiles.h"
#include "app/core/FileErrors.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The match is case-sensitive, and an unknown or empty name gives 0. Longer forms win over the
// short prefix: "VQ-M3" and "VQ-M32X" give 245, while "VQ-M440" and "VQ-M320J" have codes of their
// own.
TEST(SeriesCodeTest, SeriesCodes)
{
    struct Case {
        const char* name;
        int series;
    } cases[] = {
        {"VQ-L320", 191}, {"VQ-M320", 245}, {"VQ-M320J", 170}, {"VQ-M320", 245}, {"VQ-M32X", 245},
        {"VQ-M440", 247}, {"VQ-N320", 85},  {"VQ-R320", 69},   {"VQ-P340", 37},  {"VQ-K340", 165},
        {"VX-H200", 0},   {"vq-l320", 0},   {"", 0},           {"VQ-M3", 245},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSeriesCode(QString::fromLatin1(c.name)), c.series) << c.name;
    }
    // The variant comes from the eighth character: E gives 2, S gives 1, and the six characters of
    // "VQ-M32" give 0 because there is none.
    EXPECT_EQ(GetModelVariant(QStringLiteral("VQ-M320E")), 2);
    EXPECT_EQ(GetModelVariant(QStringLiteral("VQ-M320S")), 1);
    EXPECT_EQ(GetModelVariant(QStringLiteral("VQ-M32")), 0);
}

class ModelFilesTest : public ::testing::Test {
protected:
    DataFolder folder;
};

TEST_F(ModelFilesTest, ListIsSortedAndIgnoresTheCaseOfThePattern)
{
    folder.Write("files/us/b.ine", ModelFileText("B", {"1"}, {"2"}, {0}));
    folder.Write("files/us/A.INE", ModelFileText("A", {"1"}, {"2"}, {0}));
    folder.Write("files/us/C.INV", ModelFileText("C", {"1"}, {"2"}, {0}));
    ListModelFiles();
    EXPECT_EQ(ModelTable().ModelFiles, (QStringList{"/A.INE", "/b.ine"}));
}

// A1.INE sorts before A2.INE, so swapping the contents swaps the reading order; the merged
// capacities must ascend either way. The second round overwrites both files and loads again, so
// the counts also prove that a load replaces the old table.
TEST_F(ModelFilesTest, SplitModelMergesWhicheverFileComesFirst)
{
    for (bool lowFirst : {true, false}) {
        folder.Write("files/us/A1.INE", ModelFileText("VQ-M440",
                                                      lowFirst ? std::vector<std::string>{"0.75", "55"}
                                                               : std::vector<std::string>{"75", "560"},
                                                      {"2", "110"}, {0, 1}));
        folder.Write("files/us/A2.INE", ModelFileText("VQ-M440",
                                                      lowFirst ? std::vector<std::string>{"75", "560"}
                                                               : std::vector<std::string>{"0.75", "55"},
                                                      {"150", "900"}, {0, 1, 2}));
        DataFolder::LoadModels();
        ASSERT_EQ(ModelTable().Models.size(), 1u);
        EXPECT_EQ(ModelTable().Models[0].Capacity, (std::vector<float>{0.75f, 55.0f, 75.0f, 560.0f}));
        EXPECT_EQ(ModelTable().Models[0].ICapacity.size(), 4u);
    }
}

// Two files merge only when their ranges are apart. Here 55 ends the first and begins the second,
// so each file keeps an entry, unlike 55 and 75 in the merge test above.
TEST_F(ModelFilesTest, TouchingRangesStayTwoEntries)
{
    folder.Write("files/us/A1.INE", ModelFileText("VQ-M440", {"0.75", "55"}, {"2", "110"}, {0}));
    folder.Write("files/us/A2.INE", ModelFileText("VQ-M440", {"55", "75"}, {"110", "150"}, {0}));
    DataFolder::LoadModels();
    EXPECT_EQ(ModelTable().Models.size(), 2u);
}

// The two lists may differ in length: the fourth capacity stays although it has no current. An
// index valid for Capacity is therefore not always valid for ICapacity.
TEST_F(ModelFilesTest, CapacityWithoutCurrentIsKeptOutOfThePairs)
{
    folder.Write("files/us/A.INE", ModelFileText("VQ-K340", {"1", "2", "3", "4"}, {"5", "6", "7"}, {0}));
    DataFolder::LoadModels();
    ASSERT_EQ(ModelTable().Models.size(), 1u);
    EXPECT_EQ(ModelTable().Models[0].Capacity.size(), 4u);
    EXPECT_EQ(ModelTable().Models[0].ICapacity.size(), 3u);
    EXPECT_EQ(ModelTable().Models[0].Code, 0xF7);
    EXPECT_EQ(ModelTable().Models[0].VCapacity, 4);
}

TEST_F(ModelFilesTest, FileWithoutNameAddsNoModel)
{
    folder.Write("files/us/A.INE", "[Inverter]\r\nParamater=2\r\n");
    folder.Write("files/us/B.INE", ModelFileText("VQ-K340", {"1"}, {"2"}, {0}));
    DataFolder::LoadModels();
    ASSERT_EQ(ModelTable().Models.size(), 1u);
    EXPECT_EQ(ModelTable().Models[0].Name, "VQ-K340");
}

// A failed load must leave the earlier table whole, so its single VQ-K340 entry is still there
// after B.INE is rejected.
TEST_F(ModelFilesTest, NonNumericValueFailsAndKeepsTheTable)
{
    folder.Write("files/us/A.INE", ModelFileText("VQ-K340", {"1"}, {"2"}, {0}));
    DataFolder::LoadModels();
    folder.Write("files/us/B.INE", ModelFileText("VQ-L320", {"1"}, {"2"}, {0}, "XYZ"));
    // Listing and loading are called apart here: B.INE has to be in the list before the load can
    // fail on it.
    ListModelFiles();
    try {
        LoadModelTable();
        ADD_FAILURE() << "a non-numeric value was taken";
    } catch (const std::runtime_error& error) {
        // The start-up shows the run-time error's own description.
        EXPECT_TRUE(QString::fromLocal8Bit(error.what()).startsWith(ErrorDescription(kErrTypeMismatch)))
            << error.what();
    }
    ASSERT_EQ(ModelTable().Models.size(), 1u);
    EXPECT_EQ(ModelTable().Models[0].Name, "VQ-K340");
}

// The capacity is not a parameter; it is taken from SelectedCapacity. The lookup also has a side
// effect: it sets the entry's Paramater to the count in the chosen file, 3 for the low file and 5
// for the high one.
TEST_F(ModelFilesTest, SplitModelFileChosenByCapacityWhateverTheCase)
{
    folder.Write("files/us/vqm440.ine", ModelFileText("VQ-M440", {"0.4", "55"}, {"1", "110"}, {0, 1, 2}));
    folder.Write("files/us/VQM440L.INE", ModelFileText("VQ-M440", {"75", "560"}, {"150", "900"}, {0, 1, 2, 3, 4}));
    DataFolder::LoadModels();
    SystemData().SelectedCapacity = 55.0f;
    EXPECT_TRUE(FindModelFile(QStringLiteral("VQ-M440")).endsWith(QLatin1String("/vqm440.ine")));
    EXPECT_EQ(ModelTable().Models[0].Paramater, 3);
    SystemData().SelectedCapacity = 75.0f;
    EXPECT_TRUE(FindModelFile(QStringLiteral("VQ-M440")).endsWith(QLatin1String("/VQM440L.INE")));
    EXPECT_EQ(ModelTable().Models[0].Paramater, 5);
    EXPECT_TRUE(FindModelFile(QStringLiteral("VQ-M999")).isEmpty());
}

TEST_F(ModelFilesTest, ByCapacityChoosesTheFileThatListsIt)
{
    folder.Write("files/us/A.INE", ModelFileText("VQ-K340", {"1"}, {"2"}, {0}));
    folder.Write("files/us/B.INE", ModelFileText("VQ-M440", {"0.4", "55"}, {"1", "110"}, {0, 1, 2}));
    folder.Write("files/us/C.INE", ModelFileText("VQ-M440", {"75", "560"}, {"150", "900"}, {0, 1, 2, 3, 4}));
    DataFolder::LoadModels();
    ASSERT_EQ(ModelTable().Models.size(), 2u);
    // Starting at -1 shows that the lookup writes the count itself, also when it finds nothing and
    // answers 0.
    int count = -1;
    EXPECT_TRUE(FindModelFileByCapacity(QStringLiteral("VQ-M440"), 0, count, 560.0f).endsWith(QLatin1String("/C.INE")));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(ModelTable().Models[1].Paramater, 5);
    EXPECT_EQ(ModelTable().Models[0].Paramater, 1);
    // 7 is listed in neither file but lies between the 0.4 and 55 of B.INE, so the range decides
    // and not an exact entry.
    EXPECT_TRUE(FindModelFileByCapacity(QStringLiteral("VQ-M440"), 0, count, 7.0f).endsWith(QLatin1String("/B.INE")));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(FindModelFileByCapacity(QStringLiteral("none"), 0, count, 7.0f).isEmpty());
    EXPECT_EQ(count, 0);
}

// 99 means not found. Names must match exactly, including case and trailing blanks. Capacities
// must match too: 0.75 is not rounded to a neighbour, the doubled 0.8 gives its first index, 1,
// and a model index beyond the table gives 99.
TEST_F(ModelFilesTest, FindModelAndCapacity)
{
    folder.Write("files/us/A.INE", ModelFileText("VQ-K340", {"0.7", "0.8", "0.8"}, {"1", "2", "3"}, {0}));
    DataFolder::LoadModels();
    EXPECT_EQ(FindModel(QStringLiteral("VQ-K340")), 0);
    EXPECT_EQ(FindModel(QStringLiteral("vq-k340")), 99);
    EXPECT_EQ(FindModel(QStringLiteral("VQ-K340 ")), 99);
    EXPECT_EQ(FindCapacity(0, 0.75f), 99);
    EXPECT_EQ(FindCapacity(0, 0.8f), 1);
    EXPECT_EQ(FindCapacity(5, 0.8f), 99);
}

}  // namespace
