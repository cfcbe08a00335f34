/*
 * Checks reading and writing of system files against bytes that SystemFileBytes lays out. Most
 * tests load the two-station file through Load, which writes it to in.dsf, reads it and rebuilds
 * the station list on success; Save then writes out.dsf and returns its bytes for comparison.
 * Altered copies of the same file show that a refused file raises one box and leaves the loaded
 * system data as it was. The same files also go through the calls that list the stations of
 * another file and read one station into FileParams, which report by return code.
 */
#include "app/core/SystemFile.h"
#include "SystemFileBytes.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/FileErrors.h"
#include "app/core/RuntimeError.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using Value = SystemFileBytes::Value;

// The model files must be loaded before a system file is read, because stored values are matched
// to the parameters the station's model lists.
class SystemFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("files/us/VQK340.INE", ModelFileText("VQ-K340", {"0.4", "7.5"}, {"1.2", "16"}, {1, 2, 3, 5}));
        folder.Write("files/us/VQP340.INE", ModelFileText("VQ-P340", {"0.75", "55"}, {"2", "110"}, {7, 900, 901}));
        // The version here agrees with the stamp that the new-format tests put into their files;
        // one test below replaces it.
        folder.Write("files/us/keldarin_e.ini", "[Setup]\r\nSWVersion=Ver3.0E\r\n");
        DataFolder::LoadModels();
    }

    // Stations 3 (VQ-K340) and 5 (VQ-P340, with its sensor selection).
    std::string TwoStations(const std::string& stamp, bool newFormat)
    {
        // The records follow in the order of the header entries, 3 then 5, and each has as many
        // values as its entry announces. The -1 values are stored like the others and must survive
        // a round trip.
        SystemFileBytes f;
        f.Header("Plant A", {{3, "VQ-K340", 7.5f, 4, stamp}, {5, "VQ-P340", 55.0f, 3, stamp}});
        f.Record({{1, 10, 11}, {2, 20, 21}, {3, -1, 31}, {5, 50, 51}}, false, newFormat, 1);
        f.Record({{7, 5, 6}, {900, 90, 91}, {901, -1, -1}}, true, newFormat, 2);
        return f.Bytes();
    }

    // The list is rebuilt only after a successful read, so a refused file leaves the earlier list
    // for the test to check. Note that in.dsf itself is overwritten in either case.
    bool Load(const std::string& bytes)
    {
        folder.Write("in.dsf", bytes);
        const bool ok = ReadSystemFile(folder.Path("in.dsf"));
        if (ok) {
            BuildConfiguredStationList();
        }
        return ok;
    }

    // oldFormat is 0 for the new format and 1 for the old one, which has no further values.
    std::string Save(int oldFormat)
    {
        EXPECT_TRUE(WriteSystemFile(folder.Path("out.dsf"), oldFormat));
        return folder.Read("out.dsf");
    }

    DataFolder folder;
    BoxRecorder boxes;
};

TEST_F(SystemFileTest, NewFormatRoundTripIsByteForByte)
{
    const std::string original = TwoStations("Ver3.0E ", true);
    ASSERT_TRUE(Load(original));
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"03", "05"}));
    EXPECT_EQ(Save(0), original);
    // A second pass over the program's own output shows that reading and writing are stable and
    // not just correct for the hand-built bytes.
    ASSERT_TRUE(Load(folder.Read("out.dsf")));
    EXPECT_EQ(Save(0), original);
    EXPECT_TRUE(boxes.boxes.empty());
    // A successful write makes its target the current file, although the last read was from
    // in.dsf.
    EXPECT_EQ(SystemData().CurrentSystemFile, folder.Path("out.dsf"));
}

TEST_F(SystemFileTest, OldFormatRoundTripKeepsItsStamps)
{
    const std::string original = TwoStations("Ver2.0E ", false);
    ASSERT_TRUE(Load(original));
    // The installed version is Ver3.0E, yet the bytes match, so the old format writes back the
    // Ver2.0E stamp that came with the file.
    EXPECT_EQ(Save(1), original);
    const StationData& p = SystemData().StationParams[1];
    // An old file has no further values, so the markers of a fresh record remain: kNoExtraValue
    // for parameter 900 and kNoValue for parameter 7.
    EXPECT_EQ(p.ExtraValues[1].Value[0], kNoExtraValue);
    EXPECT_EQ(p.ExtraValues[0].Value[0], kNoValue);
    EXPECT_EQ(p.Sensor.Pulses, 1024);
    // Station 3 has no sensor selection in its record, so the field keeps its -1.
    EXPECT_EQ(SystemData().StationParams[0].Sensor.Pulses, -1);
}

// The stamp tells the reader whether further values follow. If the installed Ver2.5 were written
// into a new-format file, the next read would take the station for an old one and lose its place.
TEST_F(SystemFileTest, NewFormatStampNeverReadsBackAsOld)
{
    folder.Write("files/us/keldarin_e.ini", "[Setup]\r\nSWVersion=Ver2.5\r\n");
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    const std::string saved = Save(0);
    // Station 3's entry starts at 72 + 78 * 3, and its stamp lies 70 bytes in, after 64 of text, 4
    // of capacity and 2 of count.
    EXPECT_EQ(saved.substr(72 + 78 * 3 + 70, 8), "Ver3.0E ");
    ASSERT_TRUE(Load(saved));
    // Index 1 is parameter 2 and slot 3 adds 3 / 100, hence 2.03.
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].ExtraValues[1].Value[3], 2.03f);
}

// The model decides which parameters exist and the file only supplies values. Model 1, 2, 3, 5
// against stored 1, 4, 5, 6 keeps 1 and 5, drops 4 and 6, and leaves 2 and 3 at kNoValue.
TEST_F(SystemFileTest, StoredValuesMergeByParameterNumber)
{
    SystemFileBytes f;
    f.Header("", {{3, "VQ-K340", 7.5f, 4, "Ver3.0E "}, {5, "VQ-P340", 55.0f, 2, "Ver3.0E "}});
    f.Record({{1, 10, 11}, {4, 40, 41}, {5, 50, 51}, {6, 60, 61}}, false, true);
    f.Record({{900, 90, 91}, {901, 92, 93}}, true, true);
    ASSERT_TRUE(Load(f.Bytes()));
    const std::vector<ParamValue>& v = SystemData().StationParams[0].Values;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].Present, 10.0f);
    EXPECT_EQ(v[1].Present, kNoValue);
    EXPECT_EQ(v[2].Updated, kNoValue);
    EXPECT_EQ(v[3].ParamNo, 5);
    EXPECT_EQ(v[3].Updated, 51.0f);
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].ExtraValues[3].Value[1], 5.01f);
    const std::vector<ParamValue>& w = SystemData().StationParams[1].Values;
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].Present, kNoValue);
    EXPECT_EQ(w[1].Present, 90.0f);
    EXPECT_EQ(w[2].Updated, 93.0f);
    EXPECT_EQ(SystemData().StationParams[1].Basic.MaxSpeed, 1800);
    // The header announced 2 values, but the count in memory now follows the model's three
    // parameters.
    EXPECT_EQ(SystemData().StationTable.Station[5].ParamCount, 3);
}

// Stored records in any order go to their parameters; a number the model lacks (4)
// is skipped.
TEST_F(SystemFileTest, StoredValuesMergeWhateverTheirOrder)
{
    SystemFileBytes f;
    f.Header("", {{3, "VQ-K340", 7.5f, 5, "Ver3.0E "}});
    f.Record({{5, 50, 51}, {3, 30, 31}, {4, 40, 41}, {2, 20, 21}, {1, 10, 11}}, false, true);
    ASSERT_TRUE(Load(f.Bytes()));
    const StationData& station = SystemData().StationParams[0];
    ASSERT_EQ(station.Values.size(), 4u);
    const float expected[] = {1, 2, 3, 5};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(station.Values[k].ParamNo, static_cast<int>(expected[k]));
        EXPECT_EQ(station.Values[k].Present, expected[k] * 10) << k;
        EXPECT_EQ(station.Values[k].Updated, expected[k] * 10 + 1) << k;
        EXPECT_FLOAT_EQ(station.ExtraValues[k].Value[1], expected[k] + 0.01f) << k;
    }
}

// The record of the unknown station 4 lies between two known ones and must be stepped over by its
// exact length: 732 + 2 * 10 + 33 + 6 + 2 * 122 = 1035 bytes. A wrong length would spoil station
// 6. That station carries an old stamp, so the format is decided per station and not per file.
TEST_F(SystemFileTest, UnknownModelIsSkippedByItsOwnHeaderEntry)
{
    SystemFileBytes f;
    f.Header("", {{3, "VQ-K340", 7.5f, 4, "Ver3.0E "},
                  {4, "VQ-P399", 1.5f, 2, "Ver3.0E "},
                  {6, "VQ-P340", 55.0f, 3, "Ver2.0E "}});
    f.Record({{1, 10, 11}, {2, 20, 21}, {3, 30, 31}, {5, 50, 51}}, false, true);
    f.Record({{1, 1, 1}, {2, 2, 2}}, true, true);
    f.Record({{7, 70, 71}, {900, 90, 91}, {901, 92, 93}}, true, false);
    ASSERT_TRUE(Load(f.Bytes()));
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"03", "06"}));
    ASSERT_EQ(SystemData().StationParams.size(), 2u);
    EXPECT_EQ(SystemData().StationParams[1].Values[0].Present, 70.0f);
    EXPECT_EQ(SystemData().StationParams[1].Sensor.Pulses, 1024);
    // The skipped station is also blanked in the table, so it does not come back as configured
    // when the list is rebuilt.
    EXPECT_TRUE(SystemData().StationTable.Station[4].ModelName.Trimmed().isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QLatin1String("04")));
}

TEST_F(SystemFileTest, NoKnownStationGivesMessage18)
{
    SystemFileBytes f;
    f.Header("", {{2, "VQ-Z000", 1.0f, 0, "Ver3.0E "}});
    f.Record({}, false, true);
    // Loaded first so that there is a state the refused file could damage.
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    EXPECT_FALSE(Load(f.Bytes()));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"03", "05"}));
}

// Each case fails on length: a cut inside the header, one byte short at the end, a count too large
// for the file, a negative count and an empty file.
TEST_F(SystemFileTest, CountsBeyondTheFileGiveMessage500AndChangeNothing)
{
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    const SystemHeader before = SystemData().StationTable;
    const std::string good = TwoStations("Ver3.0E ", true);
    std::string hugeCount = good;
    // The count lies 68 bytes into the entry, low byte first, so FF 7F reads as 32767.
    hugeCount[72 + 78 * 3 + 68] = '\xFF';
    hugeCount[72 + 78 * 3 + 69] = '\x7F';
    std::string negativeCount = good;
    // Only the high byte changes: the count 3 turns into 0xFF03, which is -253 as a signed 16-bit
    // number.
    negativeCount[72 + 78 * 5 + 69] = '\xFF';
    const std::string cases[] = {good.substr(0, 100), good.substr(0, good.size() - 1), hugeCount, negativeCount,
                                 std::string()};
    for (const std::string& bad : cases) {
        boxes.boxes.clear();
        EXPECT_FALSE(Load(bad));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].message.contains(QString::number(CurrentError().Number)));
        EXPECT_TRUE(SystemData().StationTable.Station[3].ModelName == before.Station[3].ModelName);
        EXPECT_EQ(SystemData().StationParams.size(), 2u);
        EXPECT_EQ(SystemData().StationParams[0].Values[0].Present, 10.0f);
    }
}

// Where single-precision fields of TwoStations lie: the capacities in the header,
// then in station 3's record a step frequency, a present and an updated value, the
// motor capacity of the basic settings and a further value.
constexpr std::size_t kStation3Capacity = 72 + 78 * 3 + 64;
// Station 0 is not configured in TwoStations, yet its capacity field is checked as well.
constexpr std::size_t kStation0Capacity = 72 + 64;
// The header's 72 + 32 * 78 bytes. Station 3 is the lowest configured one, so its record follows
// directly.
constexpr std::size_t kRecord3 = 2568;
// Past 96 two-byte numbers and 60 steps of 9 bytes, 192 + 540.
constexpr std::size_t kFirstValue3 = kRecord3 + 732;
// Station 3 stores four values of 10 bytes each.
constexpr std::size_t kBasic3 = kFirstValue3 + 4 * 10;

struct ImplausibleCase {
    const char* label;
    std::size_t offset;
    float value;
};

// Keeps the file fixture and its helpers and adds the parameter of the case.
class ImplausibleSystemFileTest : public SystemFileTest, public ::testing::WithParamInterface<ImplausibleCase> {};

// Overwrites four bytes in place, so the length and all other offsets stay valid. The offset must
// lie inside the bytes.
std::string Patched(std::string bytes, std::size_t offset, float value)
{
    SystemFileBytes f;
    f.Float(value);
    bytes.replace(offset, 4, f.Bytes());
    return bytes;
}

TEST_P(ImplausibleSystemFileTest, IsRefusedWithMessage18AndChangesNothing)
{
    const ImplausibleCase& c = GetParam();
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    boxes.boxes.clear();
    const std::string bad = Patched(TwoStations("Ver3.0E ", true), c.offset, c.value);
    EXPECT_FALSE(Load(bad)) << c.label;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.label;
    EXPECT_TRUE(boxes.boxes[0].message.contains(LoadText(1248))) << c.label;
    EXPECT_EQ(SystemData().StationTable.Station[3].Capacity, 7.5f) << c.label;
    ASSERT_EQ(SystemData().StationParams.size(), 2u) << c.label;
    EXPECT_EQ(SystemData().StationParams[0].Values[0].Present, 10.0f) << c.label;
    EXPECT_EQ(SystemData().CurrentSystemFile, folder.Path("in.dsf")) << c.label;

    folder.Write("other.dsf", bad);
    // Listing still finds both stations, since it does not refuse the file for such a value; the
    // check comes when a station is read.
    ASSERT_EQ(ListSystemFileStations(folder.Path("other.dsf")), 2) << c.label;
    // The current station must have the same model as the one read, or the call would end with 19
    // before this test's 18 could show.
    SystemData().CurrentStation = 3;
    SystemData().FileParams.clear();
    EXPECT_EQ(ReadSystemFileStation(folder.Path("other.dsf"), 3), 18) << c.label;
    EXPECT_TRUE(SystemData().FileParams.empty()) << c.label;
}

// NaN compares false with every number, so a range comparison on its own may not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Added numbers step over what precedes the field: 1 for the leading byte of a step or of the
// basic settings, 2 for a parameter number, 6 for number and present value, 10 for a whole value
// and 33 for the basic settings.
INSTANTIATE_TEST_SUITE_P(Values, ImplausibleSystemFileTest,
                         ::testing::Values(ImplausibleCase{"capacity NaN", kStation3Capacity, kNaN},
                                           ImplausibleCase{"capacity infinite", kStation3Capacity, kInfinity},
                                           ImplausibleCase{"capacity negative", kStation3Capacity, -7.5f},
                                           ImplausibleCase{"unconfigured station's capacity NaN", kStation0Capacity,
                                                           kNaN},
                                           ImplausibleCase{"step frequency NaN", kRecord3 + 192 + 1, kNaN},
                                           ImplausibleCase{"present value NaN", kFirstValue3 + 2, kNaN},
                                           ImplausibleCase{"updated value infinite", kFirstValue3 + 10 + 6, -kInfinity},
                                           ImplausibleCase{"motor capacity NaN", kBasic3 + 1, kNaN},
                                           ImplausibleCase{"further value infinite", kBasic3 + 33 + 2, kInfinity}));

// A negative capacity is refused, but a negative parameter value is ordinary data. Here parameter
// 2 holds -400, which must load and be saved unchanged.
TEST_F(SystemFileTest, NegativeStoredValuesAreValues)
{
    const std::string bytes = Patched(TwoStations("Ver3.0E ", true), kFirstValue3 + 10 + 2, -400.0f);
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(SystemData().StationParams[0].Values[1].Present, -400.0f);
    EXPECT_EQ(Save(0), bytes);
}

TEST_F(SystemFileTest, OnlyTheAnnouncedRecordsAreRead)
{
    const std::string original = TwoStations("Ver3.0E ", true);
    folder.Write("in.dsf", original);
    // Adds 64 MiB of zero bytes behind the last record. The file still loads, and saving gives the
    // original bytes, so the tail is neither refused nor kept.
    std::filesystem::resize_file(folder.Path("in.dsf").toStdString(), original.size() + (64u << 20));
    ASSERT_TRUE(ReadSystemFile(folder.Path("in.dsf")));
    BuildConfiguredStationList();
    EXPECT_EQ(Save(0), original);
}

TEST_F(SystemFileTest, LargerThanTheFormatAllowsGivesMessage500AndChangesNothing)
{
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    boxes.boxes.clear();
    folder.Write("huge.dsf", TwoStations("Ver3.0E ", true));
    // One GiB exceeds the permitted size even though the content at the start is valid. Reading
    // the system or one station refuses it, while listing still works.
    std::filesystem::resize_file(folder.Path("huge.dsf").toStdString(), std::uintmax_t{1} << 30);
    EXPECT_FALSE(ReadSystemFile(folder.Path("huge.dsf")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CurrentError().Number, kErrBadFileLength);
    EXPECT_EQ(SystemData().CurrentSystemFile, folder.Path("in.dsf"));
    EXPECT_EQ(SystemData().StationParams[0].Values[0].Present, 10.0f);
    SystemData().CurrentStation = 3;
    EXPECT_EQ(ReadSystemFileStation(folder.Path("huge.dsf"), 3), 500);
    EXPECT_EQ(ListSystemFileStations(folder.Path("huge.dsf")), 2);
}

TEST_F(SystemFileTest, MissingFileGivesMessage310)
{
    EXPECT_FALSE(ReadSystemFile(folder.Path("none.dsf")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(folder.Path("none.dsf")));
}

TEST_F(SystemFileTest, BrokenModelFileKeepsTheStoredValues)
{
    // Replaced after SetUp loaded the model table, so the model is still known but its parameter
    // records can no longer be read. The stored values are then taken as they stand, so saving
    // loses nothing.
    folder.Write("files/us/VQK340.INE", "[Inverter]\r\nName=VQ-K340\r\n");
    const std::string original = TwoStations("Ver3.0E ", true);
    ASSERT_TRUE(Load(original));
    EXPECT_EQ(SystemData().StationParams[0].Values[1].Present, 20.0f);
    EXPECT_EQ(Save(0), original);
}

TEST_F(SystemFileTest, ALoadedFileIsTheSavedState)
{
    // -1 stands for unsaved changes; a successful load resets it to 0.
    SystemData().ListModified = -1;
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    EXPECT_EQ(SystemData().ListModified, 0);
}

TEST_F(SystemFileTest, FailedSaveIsReportedAndLeavesTheOldFile)
{
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    SystemData().ListModified = -1;
    // The folder does not exist, so the write fails. The changes must still count as unsaved and
    // the current file must stay the same, or the user could lose work unnoticed.
    EXPECT_FALSE(WriteSystemFile(folder.Path("missing/folder/out.dsf"), 0));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_EQ(SystemData().CurrentSystemFile, folder.Path("in.dsf"));
}

TEST_F(SystemFileTest, WriterCountsFollowTheValues)
{
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    // Values and ExtraValues run in parallel, so both are shortened. The table's ParamCount still
    // says 4; writing that with three values would shift the reader into station 5's record, which
    // the last check would show.
    SystemData().StationParams[0].Values.pop_back();
    SystemData().StationParams[0].ExtraValues.pop_back();
    ASSERT_TRUE(Load(Save(0)));
    EXPECT_EQ(SystemData().StationParams[0].Values.size(), 4u);
    EXPECT_EQ(SystemData().StationParams[0].Values[3].Present, kNoValue);
    EXPECT_EQ(SystemData().StationParams[1].Values[1].Present, 90.0f);
}

TEST_F(SystemFileTest, OneStationFromAnotherFile)
{
    ASSERT_TRUE(Load(TwoStations("Ver3.0E ", true)));
    folder.Write("other.dsf", TwoStations("Ver2.0E ", false));
    EXPECT_EQ(ListSystemFileStations(folder.Path("other.dsf")), 2);
    EXPECT_EQ(SystemData().FileStationList[0], 3);
    // The list holds 3 and 5 and ends with -1.
    EXPECT_EQ(SystemData().FileStationList[2], -1);
    SystemData().CurrentStation = 5;
    ASSERT_EQ(ReadSystemFileStation(folder.Path("other.dsf"), 5), 0);
    ASSERT_EQ(SystemData().FileParams.size(), 1u);
    EXPECT_EQ(SystemData().FileParams[0].Values[1].Present, 90.0f);
    EXPECT_EQ(SystemData().FileParams[0].ExtraValues[1].Value[0], kNoExtraValue);
    // The current station 5 has model VQ-P340 while station 3 in the file is a VQ-K340, so the
    // call returns 19. Once station 7 is current with the matching name, the same read succeeds,
    // whatever the station numbers.
    EXPECT_EQ(ReadSystemFileStation(folder.Path("other.dsf"), 3), 19);
    SystemData().CurrentStation = 7;
    SystemData().StationTable.Station[7].ModelName.Assign(QStringLiteral("VQ-K340"));
    EXPECT_EQ(ReadSystemFileStation(folder.Path("other.dsf"), 3), 0);
    // In the old format station 3's record runs from 2568 to 3373, so 3000 bytes end inside it.
    // The failed read leaves the four values of the previous successful one in FileParams.
    folder.Write("short.dsf", TwoStations("Ver2.0E ", false).substr(0, 3000));
    EXPECT_EQ(ReadSystemFileStation(folder.Path("short.dsf"), 3), 500);
    EXPECT_EQ(SystemData().FileParams[0].Values.size(), 4u);
    EXPECT_EQ(ListSystemFileStations(folder.Path("none.dsf")), 0);
}

}  // namespace

namespace {

// Uses its own DataFolder because the fixture's is set to English; the Japanese one looks for
// *.INV model files.
TEST(SystemFileJapaneseTest, OldFormatKeepsTheJapaneseStampAndComment)
{
    DataFolder folder(kLanguageJapanese);
    BoxRecorder boxes;
    folder.Write("files/jp/VQK340.INV", ModelFileText("VQ-K340", {"0.4", "7.5"}, {"1.2", "16"}, {1, 2}));
    DataFolder::LoadModels();
    SystemFileBytes f;
    // The comment is encoded before it is padded, as the field's 64 are bytes and not characters.
    f.Header(platform::EncodeCodePage("第1工場", platform::kCodePageJapanese), {{0, "VQ-K340", 0.4f, 2, "Ver2.0J "}});
    f.Record({{1, 1, 2}, {2, 3, 4}}, false, false);
    folder.Write("in.dsf", f.Bytes());
    ASSERT_TRUE(ReadSystemFile(folder.Path("in.dsf")));
    BuildConfiguredStationList();
    EXPECT_EQ(SystemData().StationTable.Comment.Trimmed(), QStringLiteral("第1工場"));
    ASSERT_TRUE(WriteSystemFile(folder.Path("out.dsf"), 1));
    EXPECT_EQ(folder.Read("out.dsf"), f.Bytes());
}

}  // namespace
