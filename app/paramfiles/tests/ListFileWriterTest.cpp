// The bytes of the parameter and comma-separated files in both layouts and languages,
// and saves that fail.
#include "app/paramfiles/ListFileFormat.h"
#include "app/paramfiles/ListFileWriter.h"
#include "ListFilesFixture.h"

#include "app/core/StringTable.h"

#include <QLocale>

#include <clocale>

namespace {

const std::string kPrmHeader =
    "\"Ver2.0J \"\r\n\"VQ-M320         \"\r\n\"3.7\"\r\n\"                \"\r\n\"                \"\r\n"
    "\"                \"\r\n";

// Each row has 20 cells: six for the list's own columns, then seven present/updated pairs. Present
// values are written as plain numbers, 60 where the list shows 60.00. Pr.201 leaves its first pair
// empty and spreads its step over the next four, so present {1, 30.5, 1, 30} and updated {2, 40,
// 2, 0} come out interleaved as 1, 2, 30.5, 40, 1, 2, 30, 0.
const std::string kPrmNew =
    kPrmHeader +
    "\"NO.\",\"Name\",\"Min. Setting Unit\",\"Factory Setting\",\"Present Setting\",\"Updated Val\",\"PreSent "
    "Setting2\",\"Update Val2\",\"PreSent Setting3\",\"Update Val3\",\"PreSent Setting4\",\"Update "
    "Val4\",\"PreSent Setting5\",\"Update Val5\",\"PreSent Setting6\",\"Update Val6\",\"PreSent Setting7\",\"Update "
    "Val7\",\"PreSent Setting8\",\"Update Val8\"\r\n"
    "\"0\",\"Torque boost\",\"0.1%\",\"4\",\"6\",\"1.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\"\r\n"
    "\"1\",\"Maximum frequency\",\"0.01Hz\",\"120\",\"60\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\"\r\n"
    "\"79\",\"Mode, selection\",\"1\",\"0\",\"0\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\"\r\n"
    "\"201\",\"Program set 1\",\"-\",\"0\",\"\",\"\",\"1\",\"2\",\"30.5\",\"40\",\"1\",\"2\",\"30\",\"0\",\"\",\"\","
    "\"\",\"\",\"\",\"\"\r\n"
    "\"240\",\"Soft-PWM setting\",\"1\",\"1\",\"9999\",\"0.1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\"\r\n"
    "\"902\",\"Frequency setting voltage bias\",\"0.01Hz\",\"0\",\"0\",\"1.25\",\"0.5\",\"2.5\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"905\",\"Frequency setting current gain\",\"0.01Hz\",\"60\",\"-32768\",\"-32768\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// The old layout has the six list columns only and keeps the list's texts, such as 60.00 and the
// changed-value text of Pr.201. Only the name that holds a comma is quoted.
const std::string kCsvOld =
    "NO.,Name,Min. Setting Unit,Factory Setting,Present Setting,Updated Val\r\n"
    "0,Torque boost,0.1%,4,6.0,1.5\r\n"
    "1,Maximum frequency,0.01Hz,120,60.00,\r\n"
    "79,\"Mode, selection\",1,0,0,2\r\n"
    "201,Program set 1,-,0,There is a changed value,\r\n"
    "240,Soft-PWM setting,1,1,9999,0.1\r\n"
    "902,Frequency setting voltage bias,0.01Hz,0,0.00,\r\n"
    "905,Frequency setting current gain,0.01Hz,60,-32768.00,\r\n";

// Returns line n, counted from 0, without its line end. The text must have that many lines ended
// by CR LF, since running out of them is not checked.
std::string Line(const std::string& text, int n)
{
    std::size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        begin = text.find("\r\n", begin) + 2;
    }
    return text.substr(begin, text.find("\r\n", begin) - begin);
}

TEST_F(ListFilesTest, ParameterFileNewLayoutIsByteExact)
{
    EXPECT_EQ(ParameterFileBytes(window.grid, false), kPrmNew);
}

TEST_F(ListFilesTest, CommaFileOldLayoutIsByteExact)
{
    EXPECT_EQ(CommaFileBytes(window.grid, true), kCsvOld);
}

TEST_F(ListFilesTest, OldParameterFileQuotesTheCellsAndNewCommaFileEndsOrdinaryRowsWithFourteenCommas)
{
    const std::string prm = ParameterFileBytes(window.grid, true);
    EXPECT_EQ(prm.substr(0, kPrmHeader.size()), kPrmHeader);
    EXPECT_EQ(Line(prm, 6), "\"NO.\",\"Name\",\"Min. Setting Unit\",\"Factory Setting\",\"Present Setting\",\"Updated Val\"");
    EXPECT_EQ(Line(prm, 8), "\"1\",\"Maximum frequency\",\"0.01Hz\",\"120\",\"60.00\",\"\"");
    const std::string csv = CommaFileBytes(window.grid, false);
    EXPECT_EQ(Line(csv, 2), "1,Maximum frequency,0.01Hz,120,60,,,,,,,,,,,,,,,");
    EXPECT_EQ(Line(csv, 3), "79,\"Mode, selection\",1,0,0,2,,,,,,,,,,,,,,");
    EXPECT_EQ(Line(csv, 4), "201,Program set 1,-,0,,,1,2,30.5,40,1,2,30,0,,,,,,");
}

TEST_F(ListFilesTest, JapaneseFilesCarryTheJapaneseTitlesInShiftJis)
{
    Settings().LanguageBase = kLanguageJapanese;
    // SetUp wrote the titles before the language was changed, so the grid's header has to be
    // written again.
    WriteGridHeader(window.grid);
    // The expected literals are split before each digit 2 because a hex escape takes in every hex
    // digit that follows it.
    const std::string csv = CommaFileBytes(window.grid, false);
    // "現設定値2" and "変更値2" in code page 932.
    EXPECT_NE(Line(csv, 0).find(",\x8c\xbb\x90\xdd\x92\xe8\x92\x6c"
                                "2,\x95\xcf\x8d\x58\x92\x6c"
                                "2,"),
              std::string::npos);
    EXPECT_EQ(Line(csv, 0).substr(0, 4), "NO.,");
    EXPECT_EQ(Line(csv, 0).find("PreSent"), std::string::npos);
}

TEST_F(ListFilesTest, NumberTextsIgnoreTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returns.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed. The test then still covers Qt's German
    // default, and the failure text says which case ran.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string prm = ParameterFileBytes(window.grid, false);
    // Both locales apply to the whole process, so they are put back before the comparison and
    // later tests run under the original ones.
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(before);
    EXPECT_EQ(prm, kPrmNew) << (german ? "de_DE.UTF-8" : "German QLocale only (de_DE.UTF-8 not installed)");
}

TEST_F(ListFilesTest, ValueVectorsOfEachKindOfParameter)
{
    // Two markers stand for no value: -1 for ordinary parameters and steps, -32768 for the further
    // slots of calibration parameters.
    const float none = -1.0f;
    const float calNone = -32768.0f;
    const struct {
        int paramNo;
        std::array<float, 8> present;
        std::array<float, 8> updated;
    } rows[] = {
        {0, {6.0f, none, none, none, none, none, none, none}, {1.5f, none, none, none, none, none, none, none}},
        {201, {none, 1, 30.5f, 1, 30, none, none, none}, {none, 2, 40, 2, 0, none, none, none}},
        {902, {0, 0.5f, calNone, calNone, calNone, calNone, calNone, calNone},
         {1.25f, 2.5f, calNone, calNone, calNone, calNone, calNone, calNone}},
        {903, {none, calNone, calNone, calNone, calNone, calNone, calNone, calNone},
         {none, calNone, calNone, calNone, calNone, calNone, calNone, calNone}},  // not in the station's values
    };
    for (const auto& row : rows) {
        // Slot 0 comes from the parameter's own value and the later slots from its step or extra
        // pairs. Pr.201 therefore has -1 in slot 0 and its four step fields in slots 1 to 4, while
        // Pr.902 has 0 and 0.5 as its present values.
        const ValueVectors v = GetParamValueVectors(model.Data(), row.paramNo);
        EXPECT_EQ(v.Present, row.present) << row.paramNo;
        EXPECT_EQ(v.Updated, row.updated) << row.paramNo;
    }
}

TEST_F(ListFilesTest, EmptyListGivesTheHeaderRowAlone)
{
    window.grid.SetMaxRows(0);
    EXPECT_EQ(CommaFileBytes(window.grid, true),
              "NO.,Name,Min. Setting Unit,Factory Setting,Present Setting,Updated Val\r\n");
    EXPECT_EQ(ParameterFileBytes(window.grid, true).substr(0, kPrmHeader.size()), kPrmHeader);
}

TEST_F(ListFilesTest, SaveWritesTheFileAndAFailedSaveKeepsTheOldOneAndIsReported)
{
    const QString path = QString::fromStdString(dir.File("list.prm"));
    ASSERT_TRUE(SaveListFile(window, path, 0));
    // The third argument picks the layout, 0 for new and 1 for old, and the files on disk must
    // match the byte-exact texts above.
    EXPECT_EQ(dir.Read("list.prm"), kPrmNew);
    ASSERT_TRUE(SaveListCsv(window, QString::fromStdString(dir.File("list.csv")), 1));
    EXPECT_EQ(dir.Read("list.csv"), kCsvOld);
    EXPECT_TRUE(boxes.boxes.empty());

    // The parent folders do not exist, so the file cannot be created. The save must return false,
    // show one box naming the path and leave nothing behind.
    const QString missing = QString::fromStdString(dir.File("no/such/folder/list.csv"));
    EXPECT_FALSE(SaveListCsv(window, missing, 1));
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_TRUE(boxes.boxes[0].message.contains(missing)) << boxes.boxes[0].message.toStdString();
    EXPECT_FALSE(std::filesystem::exists(missing.toStdString()));
}

}  // namespace
