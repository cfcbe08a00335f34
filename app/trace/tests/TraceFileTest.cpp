/*
 * Checks the trace file format twice, first as bytes in memory and then as files on disk. The byte
 * tests compare the writer with a fixed recorded file, read it back, and feed the reader older
 * versions, odd layouts and broken input. The fixture tests go through SaveTraceFile and
 * LoadTraceFile, which add the disk access, the message boxes and the current error number. Across
 * both groups a failed read must leave the caller's record as it was, and a failed save must leave
 * the old file.
 */
#include "app/core/FileErrors.h"
#include "app/core/RuntimeError.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/trace/TraceFile.h"
#include "app/trace/TraceFileIo.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A series-37 drive of 3.7 kW traced in mode 3 (two channels: sources 1 and 5).
TraceInfo RecordedInfo()
{
    TraceInfo info;
    info.ModelCode = 37;
    info.Capacity = 3.7f;
    info.Voltage = 200;
    info.RatedCurrent = 16.5f;
    InitTraceParamTable(info.Params);
    // Entry k belongs to Pr.520 + k, so index 10 is the interval in Pr.530 and index 11 the mode
    // in Pr.531. The interval and the first ten entries must agree with row 0 of RecordedRows, or
    // the recorded file would contradict itself.
    const float values[17] = {1, 5, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 1, 3, 9999, 9999, 1000, 0, 80};
    for (int k = 0; k < 17; ++k) {
        float v = values[k];
        (void)SetTraceParam(520 + k, info.Params, v);
    }
    info.Ref = {1500.0f, 16.5f, 150.0f};
    return info;
}

// The values are picked for their number formatting: a plain fraction, a negative number with
// seven significant digits, and 1.0e7, which the writer puts out as 1e+07. Columns beyond the two
// channels hold 0.
std::vector<TraceValueRow> RecordedRows()
{
    return {
        {1, 1, 5, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999},
        {0, 1500, 30, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1499.5f, 30.25f, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, -0.1234567f, 1.0e7f, 0, 0, 0, 0, 0, 0, 0, 0},
    };
}

// The exact bytes expected from RecordedInfo, RecordedRows and trigger 120, including the CRLF
// line ends and the order of the lines. A change to the writer that alters a single byte breaks
// the tests that compare with it, so change this text only together with the format.
const char kRecordedFile[] =
    "KELDAR Trace Data,1.1\r\n"
    "\"I\",\"M\",37\r\n"
    "\"I\",\"C\",3.7\r\n"
    "\"I\",\"V\",200\r\n"
    "\"I\",\"I\",16.5\r\n"
    "\"P\",520,1\r\n\"P\",521,5\r\n\"P\",522,9999\r\n\"P\",523,9999\r\n\"P\",524,9999\r\n\"P\",525,9999\r\n"
    "\"P\",526,9999\r\n\"P\",527,9999\r\n\"P\",528,9999\r\n\"P\",529,9999\r\n\"P\",530,1\r\n\"P\",531,3\r\n"
    "\"P\",532,9999\r\n\"P\",533,9999\r\n\"P\",534,1000\r\n\"P\",535,0\r\n\"P\",536,80\r\n"
    "\"S\",0,1500\r\n"
    "\"S\",1,16.5\r\n"
    "\"S\",2,150\r\n"
    "\"T\",120\r\n"
    "\"D\",1,1,5,9999,9999,9999,9999,9999,9999,9999,9999\r\n"
    "\"D\",0,1500,30,0,0,0,0,0,0,0,0\r\n"
    "\"D\",1,1499.5,30.25,0,0,0,0,0,0,0,0\r\n"
    "\"D\",2,-0.1234567,1e+07,0,0,0,0,0,0,0,0\r\n";

// The header of a file of `version` with Pr.531 = `mode`, without D lines.
std::string Header(const std::string& version, const std::string& mode)
{
    std::string text = "KELDAR Trace Data," + version + "\r\n\"I\",\"M\",37\r\n";
    for (int pr = 520; pr <= 536; ++pr) {
        text += "\"P\"," + std::to_string(pr) + "," + (pr == 531 ? mode : std::string("1")) + "\r\n";
    }
    return text + "\"S\",0,1500\r\n\"T\",7\r\n";
}

// For tests that need just the error kind; the runtime error number is dropped.
DataFileError Read(const std::string& bytes, TraceFileRecord& record)
{
    int errNo = 0;
    return ReadTraceFileBytes(bytes, record, errNo);
}

TEST(TraceFileTest, WritesVersionOnePointOneByteForByte)
{
    const std::optional<std::string> bytes = WriteTraceFileBytes(RecordedInfo(), 120, RecordedRows());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kRecordedFile);
}

TEST(TraceFileTest, TheWrittenFileReadsBackAndWritesTheSameBytes)
{
    TraceFileRecord record;
    ASSERT_EQ(Read(kRecordedFile, record), DataFileError::None);
    EXPECT_FALSE(record.RawFormat);
    EXPECT_EQ(record.Info.ModelCode, 37);
    EXPECT_EQ(record.Info.Capacity, 3.7f);
    EXPECT_EQ(record.Info.Voltage, 200);
    EXPECT_EQ(record.Info.RatedCurrent, 16.5f);
    // Valid has no line in the file, so it keeps its start value.
    EXPECT_EQ(record.Info.Valid, 0);
    EXPECT_EQ(record.Info.Ref, (std::array<float, 3>{1500.0f, 16.5f, 150.0f}));
    EXPECT_EQ(record.Trigger, 120);
    EXPECT_EQ(GetTraceChannelCount(record.Info.Params), 2);
    ASSERT_EQ(record.Rows.size(), 4u);
    EXPECT_EQ(record.Rows, RecordedRows());
    // The comparison is between an optional and a string, so it also fails if the writer returns
    // nothing.
    EXPECT_EQ(WriteTraceFileBytes(record.Info, record.Trigger, record.Rows), std::string(kRecordedFile));
}

TEST(TraceFileTest, AnOlderVersionHoldsRawWordsOfItsChannelCount)
{
    TraceFileRecord record;
    // Mode 2 has four channels, so each D line of a version before 1.1 carries five words, the
    // time first. They go into RawWords undecoded.
    const std::string file = Header("1.09", "2") + "\"D\",0,10,20,30,40\r\n\"D\",1,-11,21,31,32767\r\n";
    ASSERT_EQ(Read(file, record), DataFileError::None);
    EXPECT_TRUE(record.RawFormat);
    EXPECT_EQ(record.RawWords, (std::vector<std::int16_t>{0, 10, 20, 30, 40, 1, -11, 21, 31, 32767}));
    EXPECT_TRUE(record.Rows.empty());
    EXPECT_EQ(record.Trigger, 7);

    // 1.1 and 1.2 read value rows.
    for (const char* version : {"1.1", "1.2"}) {
        // From 1.1 on a D line has eleven fields whatever the mode. The record is reused from the
        // read above, so two rows and a cleared RawFormat show that a read replaces the old
        // contents.
        const std::string rows = Header(version, "2") + "\"D\",1,2,3,4,5,6,7,8,9,10,11\r\n\"D\",0,1,2,3,4,5,6,7,8,9,10\r\n";
        ASSERT_EQ(Read(rows, record), DataFileError::None) << version;
        EXPECT_FALSE(record.RawFormat);
        EXPECT_EQ(record.Rows.size(), 2u);
    }
}

TEST(TraceFileTest, FieldsRunAcrossLineEnds)
{
    TraceFileRecord record;
    // A line end separates fields just as a comma does. In mode 4 a sample is two words, so the
    // reader takes 0 and 5 from two lines, then finds the next D alone on its line and takes 1 and
    // 6 from the line after.
    const std::string file = Header("1.0", "4") + "\"D\",0\r\n5\r\n\"D\"\r\n1,6\r\n";
    ASSERT_EQ(Read(file, record), DataFileError::None);
    EXPECT_EQ(record.RawWords, (std::vector<std::int16_t>{0, 5, 1, 6}));
}

TEST(TraceFileTest, AModeWithoutChannelsReadsOldLinesAsZeros)
{
    TraceFileRecord record;
    // 2.5 lies within the mode's range, so clamping leaves it, but it matches no channel count.
    // Each D line then yields a single 0, even for its time, and the short third line is no error.
    const std::string file = Header("1.0", "2.5") + "\"D\",0,10,20,30,40\r\n\"D\",1,11,21,31,41\r\n\"D\",2,12\r\n";
    ASSERT_EQ(Read(file, record), DataFileError::None);
    EXPECT_EQ(GetTraceChannelCount(record.Info.Params), 0);
    EXPECT_EQ(record.RawWords, (std::vector<std::int16_t>{0, 0, 0}));
    // Saving such a trace writes nothing.
    EXPECT_FALSE(WriteTraceFileBytes(record.Info, record.Trigger, RecordedRows()));
}

TEST(TraceFileTest, TheSamplingModeIsClampedAsItIsRead)
{
    // Mode 0 is raised to 1, which has ten channels, and 7 is lowered to 4, which has one. Mode 3
    // is in range and stays.
    for (const auto& [text, channels] : std::vector<std::pair<std::string, int>>{{"0", 10}, {"7", 1}, {"3", 2}}) {
        TraceFileRecord record;
        const std::string file = Header("1.1", text) + "\"D\",1,2,3,4,5,6,7,8,9,10,11\r\n\"D\",0,1,2,3,4,5,6,7,8,9,10\r\n";
        ASSERT_EQ(Read(file, record), DataFileError::None);
        EXPECT_EQ(GetTraceChannelCount(record.Info.Params), channels) << text;
    }
}

TEST(TraceFileTest, MissingHeaderLinesKeepTheirStartValues)
{
    TraceFileRecord record;
    // Reference index 3 lies past the three entries and the X tag is unknown; both lines are
    // passed over without an error.
    const std::string file = "KELDAR Trace Data,1.1\r\n\"S\",3,99\r\n\"X\",1,2\r\n"
                             "\"D\",1,2,3,4,5,6,7,8,9,10,11\r\n\"D\",0,1,2,3,4,5,6,7,8,9,10\r\n";
    ASSERT_EQ(Read(file, record), DataFileError::None);
    EXPECT_EQ(record.Info.Ref, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(record.Trigger, 0);
    EXPECT_EQ(record.Info.ModelCode, 0);
    EXPECT_EQ(GetTraceParam(536, record.Info.Params), 0.0f);  // the fresh table's value, clamped
}

TEST(TraceFileTest, BadFilesGiveTheirErrorAndLeaveTheRecord)
{
    const std::string rows = "\"D\",1,2,3,4,5,6,7,8,9,10,11\r\n\"D\",0,1,2,3,4,5,6,7,8,9,10\r\n";
    // Bad carries a runtime error number, while a foreign tag leaves it at 0. The tag is compared
    // with case. A 1.1 file needs at least two D lines, so one alone runs past the end. Range is
    // checked per field: 40000 exceeds a 16-bit word and 1e39 exceeds a float.
    const struct {
        std::string bytes;
        DataFileError error;
        int errNo;
    } cases[] = {
        {"", DataFileError::Bad, kErrInputPastEnd},
        {"Other Data,1.1\r\n" + rows, DataFileError::ForeignTag, 0},
        {"keldar trace data,1.1\r\n" + rows, DataFileError::ForeignTag, 0},
        {"KELDAR Trace Data,new\r\n" + rows, DataFileError::Bad, kErrTypeMismatch},
        {Header("1.1", "3"), DataFileError::Bad, kErrInputPastEnd},
        {Header("1.1", "3") + "\"D\",1,2,3,4,5,6,7,8,9,10,11\r\n", DataFileError::Bad, kErrInputPastEnd},
        {Header("1.1", "3") + rows + "\"D\",1,2,3\r\n", DataFileError::Bad, kErrInputPastEnd},
        {Header("1.1", "3") + rows + "\"D\",1,2,x,4,5,6,7,8,9,10,11\r\n", DataFileError::Bad, kErrTypeMismatch},
        {Header("1.1", "3") + rows + "\"D\",1,2,1e39,4,5,6,7,8,9,10,11\r\n", DataFileError::Bad, kErrOverflow},
        {Header("1.0", "4") + "\"D\",0,40000\r\n\"D\",1,2\r\n", DataFileError::Bad, kErrOverflow},
        {Header("1.0", "4"), DataFileError::Bad, kErrInputPastEnd},
        {Header("1.1", "3") + "\"T\",99999\r\n" + rows, DataFileError::Bad, kErrOverflow},
        {Header("1.1", "3") + "\"I\",\"C\",big\r\n" + rows, DataFileError::Bad, kErrTypeMismatch},
        {Header("1.1", "3") + "\"P\",520\r\n", DataFileError::Bad, kErrInputPastEnd},
    };
    for (const auto& c : cases) {
        TraceFileRecord record;
        record.Trigger = 55;
        int errNo = 0;
        EXPECT_EQ(ReadTraceFileBytes(c.bytes, record, errNo), c.error) << c.bytes;
        EXPECT_EQ(errNo, c.errNo) << c.bytes;
        // Several of these files hold a T line with 7 before the failing field, so an unchanged 55
        // shows that nothing is copied to the caller until the whole file has been read.
        EXPECT_EQ(record.Trigger, 55);
        EXPECT_TRUE(record.Rows.empty());
    }
}

// The test framework builds a new fixture for each test, so every test starts with its own folder
// and an empty list of recorded boxes.
class TraceFileIoTest : public ::testing::Test {
protected:
    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    TempDir dir;
    BoxRecorder boxes;
};

TEST_F(TraceFileIoTest, SaveLoadSaveGivesTheSameFile)
{
    ASSERT_TRUE(SaveTraceFile(Path("a.tdt"), RecordedInfo(), 120, RecordedRows()));
    TraceFileRecord record;
    ASSERT_TRUE(LoadTraceFile(Path("a.tdt"), record));
    ASSERT_TRUE(SaveTraceFile(Path("b.tdt"), record.Info, record.Trigger, record.Rows));
    EXPECT_EQ(dir.Read("a.tdt"), kRecordedFile);
    EXPECT_EQ(dir.Read("b.tdt"), dir.Read("a.tdt"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TraceFileIoTest, NumbersUseAPointInAnyLocale)
{
    // The returned pointer may be invalidated by the next setlocale call, so the name is copied
    // before the locale changes.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old != nullptr ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    ASSERT_TRUE(SaveTraceFile(Path("de.tdt"), RecordedInfo(), 120, RecordedRows()));
    TraceFileRecord record;
    const bool loaded = LoadTraceFile(Path("de.tdt"), record);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(dir.Read("de.tdt"), kRecordedFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(record.Rows, RecordedRows());
}

TEST_F(TraceFileIoTest, AForeignFileGivesMessage450AndABadOne500)
{
    // One record serves all five failing loads. Each load adds one box, which is why the count
    // goes from 1 for the foreign file to 5 at the end.
    TraceFileRecord record;
    dir.Write("foreign.tdt", "KELDAR Analyser Data,1.0\r\n");
    EXPECT_FALSE(LoadTraceFile(Path("foreign.tdt"), record));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("File cannot be open because it is not a supported file type."));

    dir.Write("short.tdt", Header("1.1", "3"));
    EXPECT_FALSE(LoadTraceFile(Path("short.tdt"), record));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(CurrentError().Number, kErrInputPastEnd);
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("Input past end of file"))) << boxes.boxes[1].message.toStdString();

    dir.Write("empty.tdt", "");
    EXPECT_FALSE(LoadTraceFile(Path("empty.tdt"), record));
    EXPECT_FALSE(LoadTraceFile(Path("missing.tdt"), record));
    EXPECT_EQ(CurrentError().Number, kErrFileNotFound);

    // One byte over the limit is enough to be refused for its length; the spaces themselves are
    // never reported as bad contents.
    dir.Write("huge.tdt", std::string(kTraceFileLimit + 1, ' '));
    EXPECT_FALSE(LoadTraceFile(Path("huge.tdt"), record));
    EXPECT_EQ(CurrentError().Number, kErrBadFileLength);
    EXPECT_EQ(boxes.boxes.size(), 5u);
    EXPECT_TRUE(record.Rows.empty());
}

TEST_F(TraceFileIoTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    dir.Write("old.tdt", "old contents");
    // A file size limit below the file makes the write fail, whoever runs the test.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write returns an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveTraceFile(Path("old.tdt"), RecordedInfo(), 120, RecordedRows());
    // The limit applies to the whole process, so it is lifted before anything else, such as the
    // test output, has to write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CurrentError().Number, kErrPathFileAccess);
    // The old text survives because the new contents do not go straight over the existing file.
    EXPECT_EQ(dir.Read("old.tdt"), "old contents");

    EXPECT_FALSE(SaveTraceFile(Path("missing/folder/a.tdt"), RecordedInfo(), 120, RecordedRows()));
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(TraceFileIoTest, ASaveIntoAReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    dir.Write("kept.tdt", "old contents");
    const std::string folder = dir.Path().string();
    // The folder loses its write permission but the old file keeps its own. Writing in place would
    // succeed here, so the expected failure shows that a save has to create a file in the folder.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const bool saved = SaveTraceFile(Path("kept.tdt"), RecordedInfo(), 120, RecordedRows());
    // Write permission is given back before the checks, since files in the folder cannot be
    // removed without it.
    chmod(folder.c_str(), 0755);
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(dir.Read("kept.tdt"), "old contents");
}

TEST_F(TraceFileIoTest, ATraceWithoutChannelsIsNotSaved)
{
    TraceInfo info = RecordedInfo();
    // Index 11 is Pr.531, as the table starts at Pr.520. The value is set directly to one without
    // a channel count.
    info.Params[11].Value = 2.5f;
    EXPECT_FALSE(SaveTraceFile(Path("none.tdt"), info, 0, RecordedRows()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.tdt")));
}

}  // namespace
