// The menu rules: the refusals while a window loads, the windows the items show,
// Open's repetition rule and the about and wait box texts.
#include "app/shell/MenuRules.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/shell/AboutTexts.h"
#include "app/shell/FileRoutes.h"

#include <gtest/gtest.h>

namespace {

// The second argument is the ready flag: with 0 a command runs only if it is in runAlways, with -1
// every command in the range runs.
TEST(MenuRules, WhileNotReadyOnlyTheSaveItemsTheIndividualListsAndTheFileMenuRun)
{
    const MenuCommand runAlways[] = {MenuCommand::Save, MenuCommand::UserGroup1, MenuCommand::UserGroup2,
                                     MenuCommand::FileMenuOpened};
    // Walks the enum by number, so a command added between Open and FileMenuOpened is tested too,
    // and is expected to be refused at 0 until it is listed in runAlways.
    for (int c = static_cast<int>(MenuCommand::Open); c <= static_cast<int>(MenuCommand::FileMenuOpened); ++c) {
        const auto command = static_cast<MenuCommand>(c);
        const bool always = std::find(std::begin(runAlways), std::end(runAlways), command) != std::end(runAlways);
        EXPECT_EQ(MenuCommandRuns(command, 0), always) << c;
        EXPECT_TRUE(MenuCommandRuns(command, -1)) << c;
    }
}

TEST(MenuRules, ItemsShowTheirWindowKinds)
{
    // A kind of -1 stands for an item that has no window kind.
    const std::pair<MenuCommand, int> rows[] = {
        {MenuCommand::SystemSettings, 0},
        {MenuCommand::AllList, 1},
        {MenuCommand::FunctionalList, 2},
        {MenuCommand::UserGroup1, 3},
        {MenuCommand::UserGroup2, 4},
        {MenuCommand::BasicSettings, 5},
        {MenuCommand::DataDisplay, 7},
        {MenuCommand::MeterDisplay, 8},
        {MenuCommand::Oscilloscope, 9},
        {MenuCommand::AlarmHistory, 10},
        {MenuCommand::VfdStatus, 11},
        {MenuCommand::DiagnosisAlarm, 12},
        {MenuCommand::DiagnosisNoAlarm, 13},
        {MenuCommand::TestRun, 14},
        {MenuCommand::AutoTuning, 15},
        {MenuCommand::Trace, 16},
        {MenuCommand::Analyzer, 19},
        {MenuCommand::Open, -1},
        {MenuCommand::About, -1},
        {MenuCommand::Tile, -1},
    };
    for (const auto& [command, kind] : rows) {
        EXPECT_EQ(WindowKindOf(command), kind) << kind;
        // Kind 0 is a real window (SystemSettings), so the test is for a negative kind and not for
        // zero.
        if (kind >= 0) {
            EXPECT_FALSE(FormNameOfKind(kind).isEmpty());
        }
    }
    EXPECT_EQ(FormNameOfKind(16), QStringLiteral("frmTrace"));
    // A number without a form yields an empty name.
    EXPECT_TRUE(FormNameOfKind(21).isEmpty());
}

TEST(FileRoutes, OpenTakesOnlyANameWithTheDefaultExtension)
{
    // Case is ignored and only the file name's last extension counts: the dot in "/d.dsf/plant"
    // belongs to the folder, and "plant.dsf.bak" ends in bak.
    const struct {
        const char* path;
        bool fits;
    } rows[] = {
        {"/d/plant.dsf", true},  {"/d/PLANT.DsF", true},       {"/d/plant.txt", false},     {"/d/plant", false},
        {"/d.dsf/plant", false}, {"C:\\d.x\\plant.dsf", true}, {"/d/plant.dsf.bak", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OpenNameFits(QString::fromLatin1(row.path), QStringLiteral("DSF")), row.fits) << row.path;
    }
}

class Texts : public ::testing::Test {
protected:
    // The language is shared state, and the literal wait box lines below are the English ones, so
    // it is set before each test.
    void SetUp() override { Settings().LanguageBase = kLanguageEnglish; }
};

TEST_F(Texts, TheMemoryLineHasALeadingBlankAndKilobytes)
{
    // 536870912 / 1024 = 524288; the 1023 bytes below show that a part of a kilobyte is dropped,
    // not rounded up.
    EXPECT_EQ(MemoryText(536870912), QStringLiteral(" 524288KB"));
    EXPECT_EQ(MemoryText(1023), QStringLiteral(" 0KB"));
    // The amount depends on the machine, so only a non-zero answer can be expected.
    EXPECT_GT(TotalPhysicalMemory(), 0u);
}

TEST_F(Texts, TheWaitBoxNamesTheClearingKind)
{
    for (int kind = 0; kind <= 2; ++kind) {
        // Kinds 0, 1 and 2 take their first line from texts 1273, 1274 and 1275, so these must
        // stay consecutive and in this order.
        EXPECT_EQ(WaitLines(kind).front(), LoadText(1273 + kind));
    }
    const QStringList other = WaitLines(3);
    // Stops the test on a wrong size, since the lines after it index the list; an unnamed kind
    // still gives three lines, the first one blank.
    ASSERT_EQ(other.size(), 3);
    EXPECT_TRUE(other[0].isEmpty());
    EXPECT_EQ(other[1], QStringLiteral("About 5 seconds"));
    EXPECT_EQ(other[2], QStringLiteral("Please Wait."));
}

}  // namespace
