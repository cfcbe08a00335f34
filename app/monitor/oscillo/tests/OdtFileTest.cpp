/*
 * Checks the text format of a saved measurement byte by byte, and the state operations that fill
 * or reset what is saved. A file holds four channels, each a run of one-sample lines closed by a
 * line of channel properties, followed by a view line and a settings line. Most tests turn the
 * state from Measured into bytes, split them with Lines, replace a line by its index, put them
 * together with Join and read the result back. Comparing the written bytes of two states serves as
 * the comparison of the states themselves.
 */
#include "app/core/FileErrors.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "platform/CodePage.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

constexpr int kWestern = platform::kCodePageWestern;
constexpr int kJapanese = platform::kCodePageJapanese;
constexpr std::size_t kViewLine = 32772;
constexpr std::size_t kSettingsLine = 32773;

// Index of the property line that closes a channel: for channel 1 it is 8193 + 8192 = 16385. The
// channel's first sample lies kOsiroSampleCount lines before it, at 8193.
std::size_t ChannelLine(int ch)
{
    return static_cast<std::size_t>(ch) * (kOsiroSampleCount + 1) + kOsiroSampleCount;
}

// Every line, the last one included, must end in CR LF, as the writer and Join leave it. Empty
// lines are kept, since an empty line stands for a missing sample and dropping it would shift all
// later indexes.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// A state with every kind of channel, samples of many forms and set conditions.
OsiroState Measured()
{
    OsiroState s;
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        // Quarter steps are exact in a float, so sample 1 is exactly -99.75 and can be compared
        // with EXPECT_EQ.
        s.Channels[0].Samples[i] = static_cast<float>(i) * 0.25f - 100.0f;
        // A bit channel that goes from 0 to 1 at sample 100.
        s.Channels[2].Samples[i] = i >= 100 ? 1.0f : 0.0f;
    }
    s.Channels[1].Samples[0] = 0.5f;
    s.Channels[1].Samples[1] = -812.3456f;
    s.Channels[1].Samples[2] = 1e+07f;
    s.Channels[1].Samples[3] = 1.5e-05f;
    s.Channels[1].Samples[4] = kMissingSample;
    s.Channels[1].Samples[5] = 99.59f;
    s.Channels[0].ItemName = QStringLiteral("Output frequency");
    s.Channels[0].MonitorNo = 1;
    s.Channels[0].Station = 5;
    s.Channels[0].FullScale = 60.0f;
    // A name that the Western code page cannot hold; the round-trip test swaps it for a plain one
    // before saving with that page.
    s.Channels[1].ItemName = QStringLiteral("出力電流");
    s.Channels[1].MonitorNo = 2;
    s.Channels[1].Station = 31;
    s.Channels[1].FullScale = 32767.0f;
    s.Channels[2].ItemName = QStringLiteral("STR");
    s.Channels[2].Station = 0;
    s.Channels[2].InputBit = 1;
    s.Channels[3].Reserve1 = 1.25f;
    // In file order: time, kind, station, item, index, the four flags for rise, before, during and
    // after, then the reserve, the input bit and the output bit. During is the flag that is set,
    // as -1. The trigger point is kept outside this group but written at the end of the same line.
    s.Setting = {200, kTriggerInside, 3, QStringLiteral("STF"), 2, 0, 0, -1, 0, 7, 0, -1};
    s.TrigerPoint = 4095;
    s.View = {1000, -500};
    return s;
}

// An empty name is written as a pair of quotes and flags as #TRUE#. The total is 4 * 8193 + 2 =
// 32774 lines. The leading 0 of the settings line shows that InitOsiroSetting leaves the sampling
// time of a fresh state alone.
TEST(OdtFile, NewWindowFileIsByteExact)
{
    OsiroState state;
    InitOsiroSetting(state.Setting, 0, QString());
    std::string channel;
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        channel += "0\r\n";
    }
    channel += "0,200,0,\"\",-1,-1,-1,-1,-1\r\n";
    const std::string expected = channel + channel + channel + channel + "400,-200\r\n" +
                                 "0,0,0,\"\",0,#TRUE#,#TRUE#,#TRUE#,#TRUE#,0,0,0,0\r\n";
    const std::string bytes = OdtFileBytes(state, kWestern);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Lines(bytes).size(), 32774u);
}

TEST(OdtFile, SaveLoadSaveIsIdentical)
{
    for (const int codePage : {kWestern, kJapanese}) {
        TempDir dir;
        OsiroState measured = Measured();
        if (codePage == kWestern) {
            measured.Channels[1].ItemName = QStringLiteral("Current");
        }
        ASSERT_EQ(SaveOdtFile(QString::fromStdString(dir.File("a.odt")), measured, codePage), 0);
        OsiroState loaded;
        ASSERT_EQ(LoadOdtFile(QString::fromStdString(dir.File("a.odt")), codePage, loaded), 0);
        ASSERT_EQ(SaveOdtFile(QString::fromStdString(dir.File("b.odt")), loaded, codePage), 0);
        // Equal files prove that the loader loses nothing the writer puts out, down to the last
        // digit of each sample. They cannot show a value the writer itself drops or changes in
        // both files, so the loaded fields are also compared with the originals.
        EXPECT_EQ(dir.Read("a.odt"), dir.Read("b.odt"));
        EXPECT_EQ(loaded.Channels[1].ItemName, measured.Channels[1].ItemName);
        EXPECT_EQ(loaded.Channels[1].Samples[1], -812.3456f);
        EXPECT_TRUE(IsMissingSample(loaded.Channels[1].Samples[4]));
        EXPECT_EQ(loaded.Setting.TrigerItem, QStringLiteral("STF"));
        EXPECT_EQ(loaded.Setting.TrigerDuring, -1);
        EXPECT_EQ(loaded.Setting.TrigerRise, 0);
        EXPECT_EQ(loaded.TrigerPoint, 4095);
        EXPECT_EQ(loaded.View.WaveTimeSpan, 1000);
        EXPECT_EQ(loaded.View.WaveScroll, -500);
    }
}

TEST(OdtFile, NumberFormsAndNamesOnBytes)
{
    const std::vector<std::string> lines = Lines(OdtFileBytes(Measured(), kJapanese));
    EXPECT_EQ(lines[ChannelLine(1) - kOsiroSampleCount + 0], "0.5");
    EXPECT_EQ(lines[ChannelLine(1) - kOsiroSampleCount + 2], "1e+07");
    EXPECT_EQ(lines[ChannelLine(1) - kOsiroSampleCount + 3], "1.5e-05");
    // A missing sample keeps its place as an empty line.
    EXPECT_EQ(lines[ChannelLine(1) - kOsiroSampleCount + 4], "");
    // The name is stored as code page bytes, not as UTF-8. The second field is the full scale, the
    // fifth the monitor number and the sixth the station; the last two are the input and the
    // output bit.
    EXPECT_EQ(lines[ChannelLine(1)], "0,32767,0,\"" + platform::EncodeCodePage("出力電流", kJapanese) + "\",2,31,-1,-1,-1");
    EXPECT_EQ(lines[ChannelLine(2)], "0,200,0,\"STR\",-1,0,-1,1,-1");
    EXPECT_EQ(lines[kSettingsLine], "200,1,3,\"STF\",2,#FALSE#,#FALSE#,#TRUE#,#FALSE#,7,0,-1,4095");
}

// The reader takes more forms than the writer uses: a capital E, a bare exponent digit and a
// fraction without its zero, which the writer puts out as 0.5.
TEST(OdtFile, ReaderTakesExponentsAndNoLeadingZero)
{
    std::vector<std::string> lines = Lines(OdtFileBytes(Measured(), kWestern));
    lines[0] = "1.5E+03";
    lines[1] = ".5";
    lines[2] = "-.25";
    lines[3] = "2e-3";
    OsiroState state;
    ASSERT_EQ(ReadOdtFile(Join(lines), kWestern, state), 0);
    EXPECT_EQ(state.Channels[0].Samples[0], 1500.0f);
    EXPECT_EQ(state.Channels[0].Samples[1], 0.5f);
    EXPECT_EQ(state.Channels[0].Samples[2], -0.25f);
    EXPECT_EQ(state.Channels[0].Samples[3], 0.002f);
}

// German writes a decimal comma, and the comma separates the fields in this format, so a number
// that followed the locale would break a line into the wrong fields.
TEST(OdtFile, NumbersIgnoreTheLocale)
{
    const std::string saved = OdtFileBytes(Measured(), kWestern);
    // Copied into a string because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "no German locale";
    }
    const std::string bytes = OdtFileBytes(Measured(), kWestern);
    OsiroState state;
    const int read = ReadOdtFile(saved, kWestern, state);
    // The old locale is put back before the first check, so that a failing ASSERT cannot leave the
    // German one to the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(bytes, saved);
    ASSERT_EQ(read, 0);
    EXPECT_EQ(state.Channels[0].Samples[1], -99.75f);
}

// A time outside 50 to 60000 is moved to the nearer limit and the file still loads, unlike the
// other out-of-range values, which refuse it.
TEST(OdtFile, SamplingTimeIsBroughtIntoRange)
{
    const struct {
        const char* stored;
        std::int32_t loaded;
    } cases[] = {{"20", 50}, {"70000", 60000}, {"100", 100}, {"50", 50}, {"60000", 60000}};
    for (const auto& c : cases) {
        std::vector<std::string> lines = Lines(OdtFileBytes(Measured(), kWestern));
        // Measured has a time of 200, so the first three characters are the whole field.
        lines[kSettingsLine].replace(0, 3, c.stored);
        OsiroState state;
        ASSERT_EQ(ReadOdtFile(Join(lines), kWestern, state), 0) << c.stored;
        EXPECT_EQ(state.Setting.SamplingTime, c.loaded) << c.stored;
    }
}

// Each broken file is refused with its error and the state kept as it was.
TEST(OdtFile, BadFilesChangeNothing)
{
    const std::string good = OdtFileBytes(Measured(), kWestern);
    const auto withLine = [&](std::size_t index, const std::string& line) {
        std::vector<std::string> lines = Lines(good);
        lines[index] = line;
        return Join(lines);
    };
    std::vector<std::string> shortLines = Lines(good);
    shortLines.pop_back();
    // The error tells the stage that refused the file. Text that does not fit the field's form is
    // a type mismatch, and a number too large for its type is an overflow. A value that fits its
    // type but breaks a rule is an invalid property: trigger kind 256 does not fit a byte, while 3
    // does but is no kind. The scroll limits depend on the span; for 400 they are -200 and 7991,
    // so -201 and 7992 lie just outside.
    const struct {
        const char* what;
        std::string bytes;
        int error;
    } cases[] = {
        {"one line short", Join(shortLines), kErrInputPastEnd},
        {"empty file", "", kErrInputPastEnd},
        {"quote inside a name", withLine(ChannelLine(0), "0,60,0,\"Out\"put\",1,5,-1,-1,-1"), kErrTypeMismatch},
        {"name without quotes", withLine(ChannelLine(0), "0,60,0,Output,1,5,-1,-1,-1"), kErrTypeMismatch},
        {"text in a sample", withLine(7, "abc"), kErrTypeMismatch},
        {"quoted number", withLine(7, "\"1\""), kErrTypeMismatch},
        {"text in an integer", withLine(ChannelLine(0), "0,60,0,\"A\",1,five,-1,-1,-1"), kErrTypeMismatch},
        {"Boolean as a number", withLine(kSettingsLine, "200,1,3,\"STF\",2,1,0,-1,0,7,0,-1,4095"), kErrTypeMismatch},
        {"single too large", withLine(7, "1e39"), kErrOverflow},
        {"integer too large", withLine(ChannelLine(0), "0,60,0,\"A\",40000,5,-1,-1,-1"), kErrOverflow},
        {"trigger kind above a byte", withLine(kSettingsLine, "200,256,3,\"STF\",2,#TRUE#,#FALSE#,#FALSE#,#FALSE#,7,0,-1,0"),
         kErrOverflow},
        {"station 32", withLine(ChannelLine(3), "0,200,0,\"\",-1,32,-1,-1,-1"), kErrInvalidPropertyValue},
        {"station -2", withLine(ChannelLine(3), "0,200,0,\"\",-1,-2,-1,-1,-1"), kErrInvalidPropertyValue},
        {"input bit 31", withLine(ChannelLine(2), "0,200,0,\"STR\",-1,0,-1,31,-1"), kErrInvalidPropertyValue},
        {"output bit -2", withLine(ChannelLine(2), "0,200,0,\"STR\",-1,0,-1,-1,-2"), kErrInvalidPropertyValue},
        {"full scale 0", withLine(ChannelLine(0), "0,0,0,\"A\",1,5,-1,-1,-1"), kErrInvalidPropertyValue},
        {"full scale 32767.5", withLine(ChannelLine(0), "0,32767.5,0,\"A\",1,5,-1,-1,-1"), kErrInvalidPropertyValue},
        {"span 0", withLine(kViewLine, "0,0"), kErrInvalidPropertyValue},
        {"span 8192", withLine(kViewLine, "8192,-4096"), kErrInvalidPropertyValue},
        {"scroll below the range", withLine(kViewLine, "400,-201"), kErrInvalidPropertyValue},
        {"scroll above the range", withLine(kViewLine, "400,7992"), kErrInvalidPropertyValue},
        {"trigger kind 3", withLine(kSettingsLine, "200,3,3,\"STF\",2,#TRUE#,#FALSE#,#FALSE#,#FALSE#,7,0,-1,0"),
         kErrInvalidPropertyValue},
        {"trigger station -1", withLine(kSettingsLine, "200,1,-1,\"STF\",2,#TRUE#,#FALSE#,#FALSE#,#FALSE#,7,0,-1,0"),
         kErrInvalidPropertyValue},
        {"trigger bit 31", withLine(kSettingsLine, "200,1,3,\"STF\",2,#TRUE#,#FALSE#,#FALSE#,#FALSE#,7,31,-1,0"),
         kErrInvalidPropertyValue},
        {"huge file", good + std::string(kOdtFileLimit, '0'), kErrBadFileLength},
    };
    for (const auto& c : cases) {
        OsiroState state = Measured();
        // In the file this sample is -97.75. With 123 in the state, a reader that stored values as
        // it went along would give itself away in the comparison below.
        state.Channels[0].Samples[9] = 123.0f;
        const std::string before = OdtFileBytes(state, kWestern);
        EXPECT_EQ(ReadOdtFile(c.bytes, kWestern, state), c.error) << c.what;
        EXPECT_EQ(OdtFileBytes(state, kWestern), before) << c.what;
    }
}

// The counterpart of the refused values: each limit itself is accepted, as is station -1 for a
// channel without one. A span of 8191 lets the scroll go up to 4096.
TEST(OdtFile, EdgeValuesLoad)
{
    const std::string good = OdtFileBytes(Measured(), kWestern);
    std::vector<std::string> lines = Lines(good);
    lines[ChannelLine(0)] = "0,32767,0,\"A\",1,-1,-1,30,-1";
    lines[kViewLine] = "8191,4096";
    OsiroState state;
    ASSERT_EQ(ReadOdtFile(Join(lines), kWestern, state), 0);
    EXPECT_EQ(state.Channels[0].FullScale, 32767.0f);
    EXPECT_EQ(state.Channels[0].InputBit, 30);
    EXPECT_EQ(state.View.WaveScroll, 4096);
}

TEST(OdtFile, FileFailuresAreReported)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("kept.odt"));
    OsiroState state = Measured();
    // Must run before the file is written below, while the path still leads nowhere.
    EXPECT_EQ(LoadOdtFile(path, kWestern, state), kErrFileNotFound);
    dir.Write("kept.odt", "old");
    const QString intoMissingFolder = QString::fromStdString(dir.File("missing/x.odt"));
    EXPECT_NE(SaveOdtFile(intoMissingFolder, state, kWestern), 0);
    // The content "old" is taken for the first sample and refused as text, and the state stays as
    // Measured made it.
    EXPECT_EQ(LoadOdtFile(path, kWestern, state), kErrTypeMismatch);
    EXPECT_EQ(OdtFileBytes(state, kWestern), OdtFileBytes(Measured(), kWestern));
    EXPECT_EQ(dir.Read("kept.odt"), "old");
}

// The buffer has one slot more per channel than the state. The 99 in that extra slot must not
// arrive anywhere, while a missing sample within the range is copied as missing. Names and other
// properties are not part of the copy.
TEST(OsiroState, SamplingDataCopyKeepsTheBufferLastSampleOut)
{
    auto buffer = std::make_unique<OsiroSamplingBuffer>();
    for (auto& channel : *buffer) {
        channel.fill(3.0f);
    }
    (*buffer)[1][kOsiroSampleCount] = 99.0f;
    (*buffer)[2][7] = kMissingSample;
    OsiroState state;
    SamplingDataCopy(state, *buffer, 4000);
    EXPECT_EQ(state.TrigerPoint, 4000);
    EXPECT_EQ(state.Channels[1].Samples[kOsiroLastSample], 3.0f);
    EXPECT_TRUE(IsMissingSample(state.Channels[2].Samples[7]));
    EXPECT_EQ(state.Channels[1].ItemName, QString());
}

// The time 200, the index 2 and the output bit -1 are still those of Measured, because
// InitOsiroSetting does not reset them. It does reset the kind, station, item, reserve and the
// four flags, which all go to -1.
TEST(OsiroState, ReopeningResetsChannelsAndEightConditions)
{
    OsiroState state = Measured();
    InitOsiroChannels(state);
    InitOsiroSetting(state.Setting, 4, QStringLiteral("FWD"));
    EXPECT_TRUE(state.Channels[0].IsEmpty());
    EXPECT_EQ(state.Channels[0].FullScale, 200.0f);
    EXPECT_EQ(state.Channels[2].Samples[200], 0.0f);
    EXPECT_EQ(state.Setting.SamplingTime, 200);
    EXPECT_EQ(state.Setting.TrigerIndex, 2);
    EXPECT_EQ(state.Setting.TrigerOutputBit, -1);
    EXPECT_EQ(state.Setting.TrigerKind, kTriggerOutside);
    EXPECT_EQ(state.Setting.TrigerStation, 4);
    EXPECT_EQ(state.Setting.TrigerItem, QStringLiteral("FWD"));
    EXPECT_EQ(state.Setting.Reserve, 0);
    EXPECT_EQ(state.Setting.TrigerRise, -1);
    EXPECT_EQ(state.Setting.TrigerAfter, -1);
}

}  // namespace
