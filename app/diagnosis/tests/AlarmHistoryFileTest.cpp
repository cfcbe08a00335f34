// The alarm history read pass and its file: the bytes of a file with two stations
// configured, a failed read saved and loaded as never read, save-load-save, and
// files that are short or whose lengths run past their end.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/AlarmHistoryFile.h"
#include "app/diagnosis/AlarmPasses.h"
#include "app/diagnosis/AlarmReads.h"
#include "app/diagnosis/testsupport/DiagnosisFixture.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/ResultCodes.h"
#include "platform/testsupport/TempDir.h"

namespace {

// Follows the alarm history from a station's replies into a table, on into the bytes of a file and
// back, with a scripted link in place of the drives. The fixture configures stations 3 and 5 and
// scripts what they answer; a test steps the read pass to its end, then encodes the table, decodes
// it or asks for its texts. The expected file is put together by hand from the same replies, so
// encoder and decoder are held to the layout and not only to each other. Replies and failures have
// to be scripted before the pass that should meet them is stepped.
constexpr int kCodePage = 1252;

// Writes the low byte first whatever the host's byte order. Only the low 16 bits are kept, so -1
// and 65535 both give FF FF.
std::string Le16(int v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

class AlarmHistoryFileTest : public DiagnosisFixture {
protected:
    void SetUp() override
    {
        DiagnosisFixture::SetUp();
        Configure({3, 5});
        // The key is station and entry, entries counted from 1, while the table's second index
        // counts from 0: this code ends up in table[3][0]. An entry given no code here reads as
        // code 0, which means no alarm.
        link.codes[{3, 1}] = 0x10;
        link.codes[{3, 2}] = 0x31;
        // The alarm table has no row for this code, so it serves as the unknown alarm, shown as
        // "unk".
        link.codes[{5, 1}] = 0x77;
        // The link adds the number of the value asked for: value 1 answers "1231" and value 4
        // "1234", so a text shows which request it came from.
        link.valueText = QStringLiteral("123");
    }

    // The file a read pass over stations 3 and 5 writes: their flags -1, entries
    // with the alarm code and "1234"; every other entry code 0 with "0".
    static std::string ExpectedFile()
    {
        std::string bytes;
        for (int s = 0; s < 32; ++s) {
            const bool configured = s == 3 || s == 5;
            bytes += Le16(configured ? -1 : 0);
            for (int e = 1; e <= 8; ++e) {
                if (!configured) {
                    // Code, text length, text: 5 bytes an entry, so 2 + 8 * 5 = 42 bytes for an
                    // unconfigured station. With four characters an entry a configured station
                    // takes 2 + 8 * 8 = 66.
                    bytes += Le16(0) + Le16(1) + "0";
                    continue;
                }
                const int code = s == 3 && e == 1 ? 0x10 : s == 3 && e == 2 ? 0x31 : s == 5 && e == 1 ? 0x77 : 0;
                bytes += Le16(code) + Le16(4) + "1234";
            }
        }
        return bytes;
    }

    // The history pass stepped to its end into `table`.
    void ReadAllAlarmHistory()
    {
        AlarmHistoryPass pass;
        // The condition does the reading. Next returns false on the step that makes the last read,
        // so the table is complete once the loop ends.
        while (pass.Next(link)) {
        }
        table = pass.Table();
    }

    ScriptedDiagnosisLink link;
    AlarmHistoryTable table{};
};

// The running data pass over `flags` stepped to its end: each station made whole, in order.
std::vector<AlarmRunDataPass::Whole> ReadRunData(DiagnosisLink& link, const StationFlagList& flags)
{
    AlarmRunDataPass pass(flags);
    std::vector<AlarmRunDataPass::Whole> whole;
    bool more = true;
    while (more) {
        more = pass.Next(link);
        // Looked at after each step, before the loop tests `more`: the step that returns false can
        // be the one that finishes the last station, which would otherwise be lost. A step that
        // finishes no station leaves it empty, so none is listed twice.
        if (pass.Completed()) {
            whole.push_back(*pass.Completed());
        }
    }
    return whole;
}

StationFlagList Flags(std::initializer_list<int> stations)
{
    StationFlagList flags{};
    for (const int s : stations) {
        flags[static_cast<std::size_t>(s)] = true;
    }
    return flags;
}

TEST_F(AlarmHistoryFileTest, AReadPassWritesTheFileByteForByte)
{
    ReadAllAlarmHistory();
    // Two stations of eight entries: a single request for value 4 brings both the code and the
    // text of an entry.
    ASSERT_EQ(link.reads.size(), 16u);
    EXPECT_EQ(link.reads.front(), "history 3 1 4");
    EXPECT_EQ(link.reads.back(), "history 5 8 4");
    const std::string bytes = EncodeAlarmHistory(ConfiguredStationFlags(), table, kCodePage);
    // An entry without text is 4 bytes, so 32 * (2 + 8 * 4) = 1088. The 30 unconfigured stations
    // add one character to each entry and the 16 entries read add four: 1392 bytes in all.
    EXPECT_EQ(bytes.size(), 1088u + 30 * 8 + 16 * 4);
    EXPECT_EQ(bytes, ExpectedFile());
    EXPECT_EQ(AlarmCellText(table[3][0]), QStringLiteral("E.OC1"));
    EXPECT_EQ(AlarmCellText(table[5][0]), QStringLiteral("unk"));
    EXPECT_EQ(AlarmCellText(table[3][2]), QString());
    EXPECT_EQ(AlarmCellText(table[0][0]), QString());
}

TEST_F(AlarmHistoryFileTest, TheHistoryPassReadsOneEntryAStep)
{
    AlarmHistoryPass pass;
    for (std::size_t step = 1; step < 16; ++step) {
        ASSERT_TRUE(pass.Next(link)) << step;
        EXPECT_EQ(link.reads.size(), step);
    }
    // The sixteenth step still reads its entry; false means that nothing is left, not that nothing
    // was done.
    EXPECT_FALSE(pass.Next(link));
    EXPECT_EQ(link.reads.size(), 16u);
    Configure({});
    AlarmHistoryPass none;
    // With no station configured the first step returns false without a request, yet the table
    // already holds code 0 with the text "0" for each entry, as the file needs it.
    EXPECT_FALSE(none.Next(link));
    EXPECT_EQ(link.reads.size(), 16u);
    EXPECT_EQ(none.Table()[3][0], (AlarmEntry{0, QStringLiteral("0"), {}}));
}

TEST_F(AlarmHistoryFileTest, DetailsOfAnAlarmAndOfACodeMissingFromTheTable)
{
    ReadAllAlarmHistory();
    const auto known = AlarmDetailsOf(table[3][0]);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->Time, QStringLiteral("E.OC1:Overcurrent trip\nBy Accumulate time from the power on start 1234Hr "
                                          "indication"));
    EXPECT_EQ(known->Explanation, QStringLiteral("Too much current."));
    const auto unknown = AlarmDetailsOf(table[5][0]);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->Time.startsWith(QStringLiteral("unk:Unknown\n")));
    EXPECT_EQ(unknown->Explanation, QStringLiteral("Unknown Alarm"));
    // Code 0 has no details at all, unlike an unknown code, so the result must be tested before it
    // is used.
    EXPECT_FALSE(AlarmDetailsOf(table[3][2]));
}

TEST_F(AlarmHistoryFileTest, AFailedReadIsShownAsItsErrorAndSavedAsNeverRead)
{
    // The key is the request as the link records it: station 3, entry 2, value 4.
    link.failures["history 3 2 4"] = kResultTimeout;
    ReadAllAlarmHistory();
    EXPECT_EQ(AlarmCellText(table[3][1]), QStringLiteral("TimeOut"));
    EXPECT_FALSE(AlarmDetailsOf(table[3][1])) << "a click on it empties the details";
    const std::string bytes = EncodeAlarmHistory(ConfiguredStationFlags(), table, kCodePage);
    // Station 3's block follows three blocks of unconfigured stations.
    const std::size_t second = 3 * (2 + 8 * 5) + 2 + 8;
    // The offset is 3 * 42 + 2 + 8 = 136, the start of station 3's second entry. Its code and its
    // text length are both zero, so neither the scripted code 0x31 nor the error's text reaches
    // the file.
    EXPECT_EQ(bytes.substr(second, 4), std::string(4, '\0'));
    StationFlagList flags{};
    AlarmHistoryTable loaded{};
    ASSERT_EQ(DecodeAlarmHistory(bytes, kCodePage, flags, loaded), 0);
    // Code 0 with an empty text stands for never read and shows dashes; code 0 with the text "0"
    // is a read without an alarm and shows nothing.
    EXPECT_EQ(AlarmCellText(loaded[3][1]), QStringLiteral("----"));
    EXPECT_EQ(AlarmCellText(loaded[3][0]), QStringLiteral("E.OC1"));
    EXPECT_EQ(AlarmCellText(loaded[0][0]), QString()) << "an unconfigured station's entry was read as no alarm";
    EXPECT_EQ(EncodeAlarmHistory(flags, loaded, kCodePage), bytes);
}

TEST_F(AlarmHistoryFileTest, SaveLoadSaveGivesTheSameFileAndTheFilesFlags)
{
    ReadAllAlarmHistory();
    TempDir dir;
    const QString first = QString::fromStdString(dir.File("first.adt"));
    const QString second = QString::fromStdString(dir.File("second.adt"));
    ASSERT_TRUE(WriteAlarmHistoryFile(first, ConfiguredStationFlags(), table));
    // The configuration is changed between save and load, so flags taken from it and not from the
    // file would show.
    Configure({0});
    StationFlagList flags{};
    AlarmHistoryTable loaded{};
    ASSERT_TRUE(ReadAlarmHistoryFile(first, flags, loaded));
    EXPECT_TRUE(flags[3]);
    EXPECT_TRUE(flags[5]);
    EXPECT_FALSE(flags[0]) << "the rows follow the file's flags, not the configuration";
    EXPECT_EQ(loaded, table);
    ASSERT_TRUE(WriteAlarmHistoryFile(second, flags, loaded));
    EXPECT_EQ(dir.Read("first.adt"), dir.Read("second.adt"));
    EXPECT_EQ(dir.Read("first.adt"), ExpectedFile());
}

TEST_F(AlarmHistoryFileTest, ANeverReadTableIsSavedWithEmptyTexts)
{
    const std::string bytes = EncodeAlarmHistory(StationFlagList{}, AlarmHistoryTable{}, kCodePage);
    // A default entry has an empty text, not the "0" the pass puts in, so this is the smallest
    // possible file: 32 * 34 zero bytes.
    EXPECT_EQ(bytes, std::string(1088, '\0'));
}

TEST_F(AlarmHistoryFileTest, ShortOrOverlongFilesChangeNothing)
{
    ReadAllAlarmHistory();
    const std::string valid = ExpectedFile();
    std::string longLength = valid;
    // Offset 4 lies behind station 0's flag and its first code: the length of the first text,
    // which now claims far more bytes than the file has.
    longLength.replace(2 + 2, 2, Le16(65535));
    std::string pastEnd = valid.substr(0, valid.size() - 1);
    // 1087 is one byte below the smallest file. The file without its last byte is long enough by
    // that measure, but its very last text runs past the end, so the lengths have to be checked
    // all the way through.
    for (const std::string& bytes : {std::string(), valid.substr(0, 1087), pastEnd, longLength, std::string(1, '\xFF')}) {
        StationFlagList flags{};
        // The set flag and the filled table are markers: a decoder that stored values as it went
        // would have altered them before it met the fault.
        flags[7] = true;
        AlarmHistoryTable before = table;
        EXPECT_EQ(DecodeAlarmHistory(bytes, kCodePage, flags, table), 62) << bytes.size();
        EXPECT_TRUE(flags[7]);
        EXPECT_EQ(table, before);
    }
}

TEST_F(AlarmHistoryFileTest, AnUnreadableFileIsReportedAndChangesNothing)
{
    BoxRecorder boxes;
    TempDir dir;
    dir.Write("short.adt", ExpectedFile().substr(0, 700));
    StationFlagList flags{};
    AlarmHistoryTable loaded{};
    loaded[1][1].AlarmCode = 5;
    EXPECT_FALSE(ReadAlarmHistoryFile(QString::fromStdString(dir.File("short.adt")), flags, loaded));
    EXPECT_FALSE(ReadAlarmHistoryFile(QString::fromStdString(dir.File("missing.adt")), flags, loaded));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("62"))) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(loaded[1][1].AlarmCode, 5);
    // The folder "no" does not exist, so the write fails and shows a box of its own, the third.
    EXPECT_FALSE(WriteAlarmHistoryFile(QString::fromStdString(dir.File("no/folder.adt")), flags, loaded));
    EXPECT_EQ(boxes.boxes.size(), 3u);
}

TEST_F(AlarmHistoryFileTest, TrailingBytesAreIgnoredAndAnyNonZeroFlagShowsTheRow)
{
    std::string bytes = ExpectedFile() + "trailing";
    // Station 0 gets the flag 5 where a saved file has -1; the flag keeps its two bytes, so
    // station 3's entries are still found in their places.
    bytes.replace(0, 2, Le16(5));
    StationFlagList flags{};
    AlarmHistoryTable loaded{};
    ASSERT_EQ(DecodeAlarmHistory(bytes, kCodePage, flags, loaded), 0);
    EXPECT_TRUE(flags[0]);
    EXPECT_EQ(loaded[3][0].AlarmCode, 0x10);
}

TEST_F(AlarmHistoryFileTest, RunDataAndTheNewestAlarm)
{
    // Value 3 of station 5 fails, yet value 4 is still requested and the station still completes,
    // with the error's text in that one place.
    link.failures["history 5 1 3"] = kResultTimeout;
    const std::vector<AlarmRunDataPass::Whole> both = ReadRunData(link, Flags({3, 5}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(link.reads, (std::vector<std::string>{"history 3 1 1", "history 3 1 2", "history 3 1 3",
                                                    "history 3 1 4", "history 5 1 1", "history 5 1 2",
                                                    "history 5 1 3", "history 5 1 4"}));
    const AlarmRunData& three = both[0].Data;
    EXPECT_EQ(both[0].Station, 3);
    ASSERT_TRUE(three.Latest);
    EXPECT_EQ(*three.Latest, QStringLiteral("E.OC1:Overcurrent trip"));
    EXPECT_EQ(three.Values[0], QStringLiteral("1231"));
    EXPECT_EQ(three.Values[3], QStringLiteral("1234"));
    EXPECT_EQ(both[1].Station, 5);
    EXPECT_EQ(both[1].Data.Values[2], QStringLiteral("TimeOut"));
    // The alarm's name comes with the request for value 1, so its failure leaves Latest without a
    // value, where the other values take the error's text.
    link.failures["history 5 1 1"] = kResultTimeout;
    EXPECT_FALSE(ReadRunData(link, Flags({5}))[0].Data.Latest) << "column 1 keeps its text";
    EXPECT_TRUE(ReadRunData(link, Flags({})).empty());

    const NewestAlarm alarm = ReadNewestAlarm(link, 3);
    EXPECT_TRUE(alarm.Read);
    EXPECT_EQ(alarm.AlarmText, QStringLiteral("(E.OC1)"));
    EXPECT_EQ(alarm.HelpId, 3001);
    // The newest alarm is asked for as value 0 of entry 1, a different request from the run
    // data's, so the failures set above do not touch it.
    link.failures["history 5 1 0"] = kResultTimeout;
    const NewestAlarm failed = ReadNewestAlarm(link, 5);
    EXPECT_FALSE(failed.Read);
    EXPECT_EQ(failed.ShortName, QStringLiteral("TimeOut"));
    EXPECT_EQ(failed.Name, QStringLiteral("TimeOut"));
    EXPECT_EQ(failed.AlarmText, QStringLiteral("(TimeOut)"));
    EXPECT_EQ(failed.HelpId, 0);
}

}  // namespace
