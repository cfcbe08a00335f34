// Reading list files back: the round trip of both layouts, the layout by the header
// row, the model check of parameter files, and bad input that is refused or left out.
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "ListFilesFixture.h"

namespace {

class ListFileReaderTest : public ListFilesTest {
protected:
    QString Write(const std::string& name, const std::string& bytes)
    {
        dir.Write(name, bytes);
        return QString::fromStdString(dir.File(name));
    }
    // Expects the parse to succeed; bad rows do not count as an error and are looked up in the
    // contents by the test.
    ListFileContents Parse(const std::string& text, bool withHeader = false)
    {
        ListFileContents contents;
        EXPECT_EQ(ParseListText(QString::fromStdString(text), withHeader, QStringLiteral("VQ-M320"), contents),
                  ListFileError::None);
        return contents;
    }
    // Keeps the order of the file, so the tests also pin the order in which rows are kept.
    std::vector<int> Numbers(const ListFileContents& c)
    {
        std::vector<int> numbers;
        for (const ParamValue& v : c.Record.Values) {
            numbers.push_back(v.ParamNo);
        }
        return numbers;
    }
};

TEST_F(ListFileReaderTest, NewParameterFileReadsBackEveryValue)
{
    const QString path = Write("a.prm", ParameterFileBytes(window.grid, false));
    const ListFileRead read = ReadListFile(path, ListFileKind::Prm);
    ASSERT_TRUE(read.Read);
    // Bit 1 stands for values on the present side and bit 2 for the updated side; 3 means both.
    EXPECT_EQ(read.FoundColumns, 3);
    EXPECT_EQ(read.OldLayout, 0);
    EXPECT_TRUE(read.BadRows.isEmpty());
    const StationData& file = SystemData().FileParams.at(0);
    ASSERT_EQ(file.Values.size(), 7U);
    EXPECT_EQ(file.Values[0].ParamNo, 0);
    EXPECT_FLOAT_EQ(file.Values[0].Updated, 1.5f);
    EXPECT_FLOAT_EQ(file.Values[1].Updated, -1.0f);
    const auto& step = file.ExtraValues[3].Value;  // Pr.201
    // Four pairs of present and updated step values, in file order, followed by the first field
    // without one, which reads as -1.
    EXPECT_EQ((std::vector<float>{step[0], step[1], step[2], step[3], step[4], step[5], step[6], step[7], step[8]}),
              (std::vector<float>{1, 2, 30.5f, 40, 1, 2, 30, 0, -1}));
    EXPECT_FLOAT_EQ(file.ExtraValues[5].Value[1], 2.5f);  // Pr.902's second updated value
    // Two markers stand for an absent value: Pr.905 reads as -32768 here and in its further
    // values, while Pr.1 has -1 in the same place. Code that tests for an absent value must know
    // both.
    EXPECT_FLOAT_EQ(file.Values[6].Present, -32768.0f);  // Pr.905 without a value
    EXPECT_FLOAT_EQ(file.ExtraValues[6].Value[0], -32768.0f);
    EXPECT_FLOAT_EQ(file.ExtraValues[6].Value[13], -32768.0f);
    EXPECT_FLOAT_EQ(file.ExtraValues[1].Value[13], -1.0f);
}

TEST_F(ListFileReaderTest, LayoutFollowsTheHeaderRow)
{
    const std::string oldHead = "NO.,Name,Min,Factory,Present,Updated\r\n";
    struct Case {
        std::string text;
        bool old;
        std::vector<int> numbers;
    };
    // In the fourth case the fields run on over the line break, a to e, then f and 0; the seventh
    // is 0, so the layout is old. In the last case the seventh is the title g, so it is new, and
    // the fourteen added commas bring its row to twenty fields.
    const Case cases[] = {
        {oldHead + "0,A,1,0,5,6\r\n1,B,1,0,7,8\r\n", true, {0, 1}},
        // An old list that does not start with Pr.0 is old all the same.
        {oldHead + "1,B,1,0,7,8\r\n79,C,1,0,,2\r\n", true, {1, 79}},
        {CommaFileBytes(window.grid, false), false, {0, 1, 79, 201, 240, 902, 905}},
        // Neither six nor twenty titles: the seventh field from the header row on decides.
        {"a,b,c,d,e\r\nf,0,x\r\n0,A,1,0,5,6\r\n", true, {0}},
        {"a,b,c,d,e,f,g\r\n0,A,1,0,5,6" + std::string(14, ',') + "\r\n", false, {0}},
    };
    for (const Case& c : cases) {
        const ListFileContents contents = Parse(c.text);
        EXPECT_EQ(contents.OldLayout, c.old) << c.text;
        EXPECT_EQ(Numbers(contents), c.numbers) << c.text;
    }
}

// A row of the old layout must have exactly six fields. Pr.79 and Pr.7 have seven and Pr.1 has
// five, so all three are refused and named in file order. The row of bare commas is passed over
// without being reported.
TEST_F(ListFileReaderTest, ShortLongAndBlankFields)
{
    const ListFileContents c = Parse(
        "NO.,Name,Min,Factory,Present,Updated\r\n"
        "79,Mode, selection,1,0,3,4\r\n"  // a comma in a name written bare: which field is which is unknown
        "905,Gain,1,0,,\r\n"
        "899,Other,1,0, ,\r\n"
        "7,Added,1,0,5,12.5,\r\n"  // one field too many
        ",,,,,,\r\n"
        "1,Cut,1,0,7");  // cut short by the end of the file
    ASSERT_EQ(Numbers(c), (std::vector<int>{905, 899}));
    EXPECT_EQ(c.BadRows, (QStringList{"79", "7", "1"}));
    EXPECT_FLOAT_EQ(c.Record.Values[0].Present, -1.0f);
    // The further values are filled in even though an old file has no fields for them, with -32768
    // for Pr.905 and -1 for Pr.899.
    EXPECT_FLOAT_EQ(c.Record.ExtraValues[0].Value[0], -32768.0f);
    EXPECT_FLOAT_EQ(c.Record.ExtraValues[1].Value[0], -1.0f);
    // The 3 and 4 in the refused Pr.79 row do not count as found values, and the rows that were
    // kept are blank on both sides.
    EXPECT_EQ(c.FoundColumns, 0);
}

TEST_F(ListFileReaderTest, FoundColumnsBySide)
{
    const std::string head = "NO.,Name,Min,Factory,Present,Updated\r\n";
    EXPECT_EQ(Parse(head).FoundColumns, 0);
    EXPECT_EQ(Parse(head + "1,A,1,0,,5\r\n").FoundColumns, 2);
    EXPECT_EQ(Parse(head + "1,A,1,0,5,\r\n").FoundColumns, 1);
    EXPECT_EQ(Parse(head + "1,A,1,0,5,5\r\n").FoundColumns, 3);
    // Large round numbers such as 8888 are read as plain values, not as a sign for an empty field.
    EXPECT_EQ(Parse(head + "1,A,1,0,9999,8888\r\n").Record.Values[0].Updated, 8888.0f);
}

// A bad value and a bad number are treated differently: with a bad value, as for abc or 1e99, the
// row stays and the value becomes -1, while x7 and 99999 drop the whole row. All four are
// reported, by the number as it is written in the file, so 2.5 and not 2.
TEST_F(ListFileReaderTest, GarbageIsNeitherAValueNorARow)
{
    const ListFileContents c = Parse(
        "NO.,Name,Min,Factory,Present,Updated\r\n"
        "1,A,1,0,,abc\r\n"
        "x7,B,1,0,5,6\r\n"
        "99999,C,1,0,5,6\r\n"
        "2.5,D,1,0,1e99,\r\n");
    ASSERT_EQ(Numbers(c), (std::vector<int>{1, 2}));  // 2.5 rounds half to even
    EXPECT_FLOAT_EQ(c.Record.Values[0].Updated, -1.0f);
    EXPECT_FLOAT_EQ(c.Record.Values[1].Present, -1.0f);
    EXPECT_EQ(c.FoundColumns, 0);
    EXPECT_EQ(c.BadRows, (QStringList{"1", "x7", "99999", "2.5"}));
}

// The model name is compared with regard to case, after the blanks around it are taken off. In the
// third case the name and nine blanks fill the sixteen characters of the field, so what follows is
// ignored.
TEST_F(ListFileReaderTest, ParameterFileOfAnotherModelIsRefused)
{
    const std::string prm = ParameterFileBytes(window.grid, true);
    struct Case {
        const char* model;
        bool accepted;
    };
    for (const Case c : {Case{"vq-m320", false}, Case{"  VQ-M320  ", true}, Case{"VQ-M320         TOOLONG", true},
                         Case{"VQ-M440", false}}) {
        // A known record with Pr.5 is put back before each case, because an accepted file replaces
        // it; after a refusal it must still be there.
        SystemData().FileParams.assign(1, StationData{});
        SystemData().FileParams[0].Values.push_back({5, 1, 1});
        std::string text = prm;
        // Searching for the name with its padding finds the whole field, which is then replaced by
        // a text of any length.
        const std::size_t at = text.find("VQ-M320         ");
        text.replace(at, 16, c.model);
        const ListFileRead read = ReadListFile(Write("m.PRM", text), ListFileKind::Prm);
        EXPECT_EQ(read.Read, c.accepted) << c.model;
        if (!c.accepted) {
            ASSERT_FALSE(boxes.boxes.empty());
            EXPECT_EQ(boxes.boxes.back().message, LoadText(1249));
            EXPECT_EQ(SystemData().FileParams.at(0).Values.at(0).ParamNo, 5);
        }
    }
}

// A missing file, one cut in the middle of its rows, one that ends before the titles, an empty one
// and a directory. Each must give exactly one message naming the path and leave the earlier record
// as it was.
TEST_F(ListFileReaderTest, UnreadableOrCutFilesAreReportedAndChangeNothing)
{
    SystemData().FileParams.assign(1, StationData{});
    SystemData().FileParams[0].Values.push_back({5, 1, 1});
    const std::string prm = ParameterFileBytes(window.grid, true);
    struct Case {
        QString path;
        ListFileKind kind;
    };
    const Case cases[] = {
        {QString::fromStdString(dir.File("missing.csv")), ListFileKind::Text},
        {Write("cut.prm", prm.substr(0, prm.find("\"3.7\""))), ListFileKind::Prm},
        {Write("header.prm", prm.substr(0, prm.find("\"NO.\""))), ListFileKind::Prm},
        {Write("empty.csv", ""), ListFileKind::Text},
        {QString::fromStdString(dir.Path().string()), ListFileKind::Text},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        EXPECT_FALSE(ReadListFile(c.path, c.kind).Read) << c.path.toStdString();
        ASSERT_EQ(boxes.boxes.size(), 1U) << c.path.toStdString();
        EXPECT_TRUE(boxes.boxes[0].message.contains(c.path)) << boxes.boxes[0].message.toStdString();
        EXPECT_EQ(SystemData().FileParams.at(0).Values.size(), 1U);
    }
}

}  // namespace
