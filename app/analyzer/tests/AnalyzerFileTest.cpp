/*
 * Pins the analyzer data file format byte for byte, together with the rules its reader keeps. The
 * first tests work on strings in memory: a generated result and sample table are written, split
 * into lines and read back, and hand-made texts probe number forms, the optional raw part and
 * failures. The fixture tests at the end go through files in a temporary directory, where a failed
 * load or save must also leave a recorded message box and an error number. Expected lines are
 * computed from the two generators, so changing a formula there moves them.
 */
#include "app/core/FileErrors.h"
#include "app/core/RuntimeError.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/AnalyzerFileIo.h"
#include "platform/testsupport/FileSizeLimit.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

// The whole first line of a file, version and CR LF included. The tests append rows to it, and a
// text that differs only in version or letter case counts as foreign.
constexpr char kHeader[] = "KELDAR Analyser Data,1.0\r\n";

// A result as a run leaves it: the marker row and 300 points from 0.1 to 200 Hz.
AnalyzerResultTable RunResult()
{
    AnalyzerResultTable result{{0.0, 35.0212345678901, 21.5}};
    for (int k = 1; k <= 300; ++k) {
        // The points are evenly spaced on a logarithmic axis: k = 1 gives 0.1 and k = 300 gives
        // 0.1 * 2000 = 200. For the first point -20 * log10(0.1) is 20, hence the expected line
        // "0.1,20.3333333333333,-90.3".
        const double f = 0.1 * std::pow(2000.0, (k - 1) / 299.0);
        result.push_back({f, -20.0 * std::log10(f) + 1.0 / 3.0, -90.0 - k * 0.3});
    }
    return result;
}

// Samples that differ by step and by index, so that swapped columns or shifted lines show up in a
// comparison.
AnalyzerRawTable RunRaw()
{
    AnalyzerRawTable raw{};
    for (int s = 0; s < kAnalyzerSteps; ++s) {
        for (int j = 0; j < kAnalyzerSamples; ++j) {
            // Both formulas stay inside 16 bits: the first runs from -2000 to at most 2000, the
            // second from -12000 to 13500 at j = 255. The exception at s = 2, j = 5 puts the
            // lowest 16-bit value into the file.
            raw[s][j] = {static_cast<std::int16_t>((j * 37 + s) % 4001 - 2000),
                         static_cast<std::int16_t>(s == 2 && j == 5 ? -32768 : j * 100 - 12000)};
        }
    }
    return raw;
}

// Cuts at every CR LF and drops it. `from` ends just past the last line end, so text left without
// one makes it differ from the size and fails the calling test.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", from)) {
        lines.push_back(bytes.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, bytes.size()) << "every line ends in CR LF";
    return lines;
}

// One raw line carries the same sample index of all three steps, two numbers a step, so `count`
// lines fill that many samples in each step.
std::string RawLines(int count, const std::string& line = "1,2,3,4,5,6")
{
    std::string out;
    for (int j = 0; j < count; ++j) {
        out += line + "\r\n";
    }
    return out;
}

TEST(AnalyzerFileTest, ARunsResultIs559LinesByteForByte)
{
    AnalyzerResultTable result{{0.0, 12.34, 0.5}, {0.1, -3.25, 1.0 / 3.0}, {1.5e-7, 1234567.125, -179.999999999999}};
    AnalyzerRawTable raw{};
    raw[0][0] = {-32768, 32767};
    // The last sample of the last step has to come out as the last two numbers of the last line.
    raw[2][255] = {7, -8};
    const std::string bytes = WriteAnalyzerFileBytes(result, raw);
    EXPECT_TRUE(bytes.starts_with(
              "KELDAR Analyser Data,1.0\r\n0,12.34,0.5\r\n0.1,-3.25,0.333333333333333\r\n"
              "1.5E-07,1234567.125,-179.999999999999\r\nEND\r\n-32768,32767,0,0,0,0\r\n"));
    EXPECT_TRUE(bytes.ends_with("\r\n0,0,0,0,0,0\r\n0,0,0,0,7,-8\r\n"));

    const std::vector<std::string> lines = Lines(WriteAnalyzerFileBytes(RunResult(), RunRaw()));
    ASSERT_EQ(lines.size(), 559u);
    EXPECT_EQ(lines[0], "KELDAR Analyser Data,1.0");
    EXPECT_EQ(lines[1], "0,35.0212345678901,21.5");
    EXPECT_EQ(lines[2], "0.1,20.3333333333333,-90.3");
    EXPECT_EQ(lines[302], "END");
    EXPECT_EQ(lines[303], "-2000,-12000,-1999,-12000,-1998,-12000");
    EXPECT_EQ(lines[308], "-1815,-11500,-1814,-11500,-1813,-32768");
}

TEST(AnalyzerFileTest, NumberTextsTakeFifteenDigitsAndALeadingZero)
{
    // Negative zero loses its sign, and the eighteen-digit value is rounded at its fifteenth
    // digit: 123456789012345 followed by 678 becomes 1.23456789012346E+17.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {0.5, "0.5"}, {-0.25, "-0.25"}, {123456789012345678.0, "1.23456789012346E+17"},
        {1e-5, "1E-05"}, {2.0 / 3.0, "0.666666666666667"}, {200.0, "200"}, {-1e300, "-1E+300"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AnalyzerNumberText(value), text) << value;
    }
}

TEST(AnalyzerFileTest, WrittenFilesReadBackExactly)
{
    AnalyzerFileContent content;
    int errNo = 0;
    const std::string bytes = WriteAnalyzerFileBytes(RunResult(), RunRaw());
    ASSERT_EQ(ReadAnalyzerFileBytes(bytes, content, errNo), DataFileError::None);
    EXPECT_EQ(content.Raw, RunRaw());
    ASSERT_EQ(content.Result.size(), 301u);
    for (std::size_t k = 0; k < content.Result.size(); ++k) {
        for (int c = 0; c < 3; ++c) {
            // Fifteen significant digits are off by at most 5 parts in 1e15, which the bound of
            // 1e-14 covers. For the marker row's frequency the bound is 0, so that one must come
            // back exactly.
            EXPECT_NEAR(content.Result[k][c], RunResult()[k][c], std::fabs(RunResult()[k][c]) * 1e-14);
        }
    }
    // Values already rounded to fifteen digits must not drift when they are written a second time.
    EXPECT_EQ(WriteAnalyzerFileBytes(content.Result, content.Raw), bytes);
}

TEST(AnalyzerFileTest, TheReaderTakesEveryNumberForm)
{
    // Accepted here are a missing leading zero, either exponent letter, a plus sign, blanks around
    // a number and quotes. The first row keeps its frequency of 7 although a run writes 0 there,
    // and a single raw line is enough.
    const std::string bytes = std::string(kHeader) + "7,.5,-.25\r\n1E-05,1.5e+2,-3\r\n+2,  4.0 ,\"5\"\r\nEND\r\n" +
                              "-1,2,-3,4,-5,6\r\n";
    AnalyzerFileContent content;
    int errNo = 0;
    ASSERT_EQ(ReadAnalyzerFileBytes(bytes, content, errNo), DataFileError::None);
    const AnalyzerResultTable expected{{7.0, 0.5, -0.25}, {1e-5, 150.0, -3.0}, {2.0, 4.0, 5.0}};
    EXPECT_EQ(content.Result, expected);
    EXPECT_EQ(content.Raw[0][0], (AnalyzerSample{-1, 2}));
    EXPECT_EQ(content.Raw[2][0], (AnalyzerSample{-5, 6}));
    EXPECT_EQ(content.Raw[0][1], AnalyzerSample{});
}

TEST(AnalyzerFileTest, RawLinesBeyondTheTableAndAFileEndingAfterEndLoad)
{
    const std::string result = std::string(kHeader) + "0,1,2\r\n0.1,3,4\r\nEND\r\n";
    AnalyzerFileContent content;
    // Left over from an earlier load; a file without raw lines must reset it to zero.
    content.Raw[1][3] = {9, 9};
    int errNo = 0;
    ASSERT_EQ(ReadAnalyzerFileBytes(result, content, errNo), DataFileError::None);
    EXPECT_EQ(content.Raw, AnalyzerRawTable{});

    // 300 raw lines for a table of 256: the first 255 fill indexes 0 to 254, the next one fills
    // index 255 with sevens, and the remaining 44 are ignored.
    ASSERT_EQ(ReadAnalyzerFileBytes(result + RawLines(255) + RawLines(45, "7,7,7,7,7,7"), content, errNo),
              DataFileError::None);
    EXPECT_EQ(content.Raw[0][254], (AnalyzerSample{1, 2}));
    EXPECT_EQ(content.Raw[2][255], (AnalyzerSample{7, 7}));
    EXPECT_EQ(content.Result.size(), 2u);

    // Rows ending the file without "END" are a result with zero samples.
    ASSERT_EQ(ReadAnalyzerFileBytes(std::string(kHeader) + "0,1,2\r\n0.1,3,4", content, errNo), DataFileError::None);
    EXPECT_EQ(content.Raw, AnalyzerRawTable{});
}

TEST(AnalyzerFileTest, BadFilesChangeNothing)
{
    const std::string result = std::string(kHeader) + "0,1,2\r\n0.1,3,4\r\nEND\r\n";
    // A wrong first line is reported as foreign with error number 0. Otherwise the number tells
    // the cause: too few rows, or a row cut short, is input past the end, text is a type mismatch,
    // and 1e999 or a sample of 40000 is an overflow.
    const struct {
        std::string bytes;
        DataFileError error;
        int errNo;
    } cases[] = {
        {"KELDAR Analyser Data,1.1\r\n0,1,2\r\n0.1,3,4\r\nEND\r\n", DataFileError::ForeignTag, 0},
        {"KELDAR analyser data,1.0\r\n0,1,2\r\n0.1,3,4\r\nEND\r\n", DataFileError::ForeignTag, 0},
        {"KELDAR Trace Data,1.0\r\n", DataFileError::ForeignTag, 0},
        {"", DataFileError::ForeignTag, 0},
        {std::string(kHeader) + "END\r\n" + RawLines(256), DataFileError::Bad, kErrInputPastEnd},
        {std::string(kHeader) + "0,1,2\r\nEND\r\n" + RawLines(256), DataFileError::Bad, kErrInputPastEnd},
        {std::string(kHeader) + "0,1,2\r\n0.1,abc,4\r\nEND\r\n", DataFileError::Bad, kErrTypeMismatch},
        {std::string(kHeader) + "0,1,2\r\n0.1,1e999,4\r\nEND\r\n", DataFileError::Bad, kErrOverflow},
        {std::string(kHeader) + "0,1,2\r\n0.1,3\r\n", DataFileError::Bad, kErrInputPastEnd},
        {result + RawLines(100) + "1,2,3,40000,5,6\r\n", DataFileError::Bad, kErrOverflow},
        {result + RawLines(3) + "1,2,3,4\r\n", DataFileError::Bad, kErrInputPastEnd},
        {result + "1,2,x,4,5,6\r\n", DataFileError::Bad, kErrTypeMismatch},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a reader storing rows before it has checked the whole file
        // would be caught, even when the bad value comes in the 101st raw line.
        AnalyzerFileContent content;
        content.Result = {{1.0, 2.0, 3.0}};
        content.Raw[0][0] = {5, 6};
        int errNo = 0;
        EXPECT_EQ(ReadAnalyzerFileBytes(c.bytes, content, errNo), c.error) << c.bytes.substr(0, 80);
        EXPECT_EQ(errNo, c.errNo) << c.bytes.substr(0, 80);
        EXPECT_EQ(content.Result, (AnalyzerResultTable{{1.0, 2.0, 3.0}}));
        EXPECT_EQ(content.Raw[0][0], (AnalyzerSample{5, 6}));
    }
}

class AnalyzerFileIoTest : public ::testing::Test {
protected:
    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    TempDir dir;
    BoxRecorder boxes;
};

TEST_F(AnalyzerFileIoTest, SaveLoadSaveGivesTheSameFileInAnyLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the text setlocale returns may be overwritten by the next call.
    const std::string saved = old != nullptr ? old : "C";
    // When the German locale is not installed the call changes nothing, and the test still runs in
    // the locale it started with.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ASSERT_TRUE(SaveAnalyzerFile(Path("a.hdt"), RunResult(), RunRaw()));
    AnalyzerFileContent content;
    const bool loaded = LoadAnalyzerFile(Path("a.hdt"), content);
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(loaded) << (german ? "German locale" : "C locale");
    ASSERT_TRUE(SaveAnalyzerFile(Path("b.hdt"), content.Result, content.Raw));
    EXPECT_EQ(dir.Read("a.hdt"), WriteAnalyzerFileBytes(RunResult(), RunRaw()));
    EXPECT_EQ(dir.Read("b.hdt"), dir.Read("a.hdt"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AnalyzerFileIoTest, AForeignFileGivesMessage450AndABadOne500)
{
    AnalyzerFileContent content;
    dir.Write("foreign.hdt", "KELDAR Analyser Data,1.1\r\n");
    EXPECT_FALSE(LoadAnalyzerFile(Path("foreign.hdt"), content));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("File cannot be open because it is not a supported file type."));

    // The marker row alone is no result; at least one point has to follow it.
    dir.Write("one.hdt", std::string(kHeader) + "0,1,2\r\nEND\r\n");
    EXPECT_FALSE(LoadAnalyzerFile(Path("one.hdt"), content));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(CurrentError().Number, kErrInputPastEnd);
    EXPECT_TRUE(boxes.boxes[1].message.contains(QStringLiteral("Input past end of file")))
        << boxes.boxes[1].message.toStdString();

    EXPECT_FALSE(LoadAnalyzerFile(Path("missing.hdt"), content));
    EXPECT_EQ(CurrentError().Number, kErrFileNotFound);

    // One byte over the limit, the smallest size that must be refused.
    dir.Write("huge.hdt", std::string(kAnalyzerFileLimit + 1, '0'));
    EXPECT_FALSE(LoadAnalyzerFile(Path("huge.hdt"), content));
    EXPECT_EQ(CurrentError().Number, kErrBadFileLength);
    EXPECT_EQ(boxes.boxes.size(), 4u);
    EXPECT_TRUE(content.Result.empty());
}

TEST_F(AnalyzerFileIoTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    dir.Write("old.hdt", "old contents");
    bool saved = true;
    {
        // The limit is confined to this block, so it covers the save but not the checks that
        // follow.
        const FileSizeLimit limit;
        ASSERT_TRUE(limit.Active());
        saved = SaveAnalyzerFile(Path("old.hdt"), RunResult(), RunRaw());
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CurrentError().Number, kErrPathFileAccess);
    EXPECT_EQ(dir.Read("old.hdt"), "old contents");
}

}  // namespace
