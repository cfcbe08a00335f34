/*
 * Checks the text lines of the machine-information page as plain strings, with no window or
 * printer. The tests build one machine record, vary it where needed, and pass it with a file name
 * and a parameter count to MachinePageLines. The label language is shared state that
 * SetEditorLanguageBase changes, so a test sets it before it builds lines.
 */
#include "editor/MachinePage.h"
#include "editor/EditorTexts.h"

#include <gtest/gtest.h>

namespace {

MachineInfo Record()
{
    MachineInfo info;
    info.Name = "VXH-2";
    info.TypeCode = std::string("A");
    info.VCapacity = std::string("2");
    info.Code = "1F";
    info.Capacity = {"0.4", "0.75", "1.5"};
    info.ICapacity = {"3", "5", "8"};
    info.Option = {"OPT-RS"};
    return info;
}

TEST(MachinePage, ExactLinesWithThreeCapacitiesAndOneOption)
{
    SetEditorLanguageBase(kEditorEnglish);
    // A labelled line is ten spaces of indent, a label column of 20 characters and the value, so
    // values start at character 30. The file name, the option and the count are not padded at the
    // right.
    const QStringList expected{
        "",
        "",
        "          File name:          /data/VXH.ini",
        "",
        "          [Machine infomation]",
        "",
        "          Type:               VXH-2               ",
        "          Sp. Code:           A                   ",
        "          Voltage Code:       2                   ",
        "          Machine Code:       1F                  ",
        "",
        "          VFD capacity[kW]    Rated current[A]    ",
        "          0.4                 3                   ",
        "          0.75                5                   ",
        "          1.5                 8                   ",
        "",
        "          Pulg_in Option      ",
        "          OPT-RS",
        "",
        "          Parameter Count:    191",
    };
    EXPECT_EQ(MachinePageLines(Record(), QStringLiteral("/data/VXH.ini"), 191), expected);
}

TEST(MachinePage, ColumnsCountCharactersAndCutLongLabels)
{
    // Width is counted in characters, not in bytes or display cells: 21 kana and ideographs are
    // cut to 20. The emoji takes two UTF-16 units but counts once, so it and the x need 18 spaces.
    const std::pair<QString, QString> cases[] = {
        {"", QString(20, ' ')},
        {"abc", "abc" + QString(17, ' ')},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {QString::fromUtf8("インバータ容量インバータ容量インバータ容量"),
         QString::fromUtf8("インバータ容量インバータ容量インバータ容")},
        {QString::fromUtf8("容量"), QString::fromUtf8("容量") + QString(18, ' ')},
        {QString::fromUtf8("\U0001F600x"), QString::fromUtf8("\U0001F600x") + QString(18, ' ')},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(PageColumn(text), expected) << text.toStdString();
        // size() of the QString would give 21 for the emoji case, so the length is taken in code
        // points.
        EXPECT_EQ(PageColumn(text).toUcs4().size(), 20);
    }
}

TEST(MachinePage, JapaneseLabelsKeepTheValueColumns)
{
    SetEditorLanguageBase(kEditorJapanese);
    const QStringList lines = MachinePageLines(Record(), QStringLiteral("A.ini"), 3);
    // The language outlives the test, so English comes back as soon as the lines exist.
    SetEditorLanguageBase(kEditorEnglish);
    // The Japanese label has 6 characters with its colon, and 14 spaces fill the column to 20.
    EXPECT_EQ(lines[2], QString::fromUtf8("          ファイル名:") + QString(14, ' ') + "A.ini");
    EXPECT_EQ(lines[11].toUcs4().size(), 50);
    EXPECT_EQ(lines[12], "          0.4" + QString(17, ' ') + "3" + QString(19, ' '));
    // Every labelled line puts its value 30 characters in.
    for (const int i : {6, 7, 8, 9, 12}) {
        EXPECT_EQ(lines[i].toUcs4().size(), 50) << i;
    }
}

TEST(MachinePage, AMissingRatedCurrentPrintsEmpty)
{
    SetEditorLanguageBase(kEditorEnglish);
    MachineInfo info = Record();
    // Three capacities now face two rated currents.
    info.ICapacity.pop_back();
    info.Option.clear();
    const QStringList lines = MachinePageLines(info, QStringLiteral("A.ini"), 0);
    // After 1.5 come 17 spaces to fill its column and 20 for the empty current.
    EXPECT_EQ(lines[14], "          1.5" + QString(37, ' '));
    EXPECT_EQ(lines[16], "          Pulg_in Option      ");
    EXPECT_EQ(lines[17], "");
    // One line fewer than the 20 of the full record: the option heading stays, its entry goes.
    EXPECT_EQ(lines.size(), 19);
}

}  // namespace
