/*
 * Checks the reading and writing of INI files through the private profile functions. Two tables
 * drive the bulk of it: ReadCase looks names up in one fixed text, and WriteCase compares the
 * whole file after a single write. The separate tests add Shift-JIS text, paths that cannot be
 * written, and the agreement between CanWritePrivateProfile and a real write. Files are planted
 * and read back as raw bytes, so a changed line break or a lost comment makes a test fail.
 */
#include "platform/PrivateProfile.h"
#include "platform/CodePage.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using platform::CanWritePrivateProfile;
using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
constexpr int kWest = platform::kCodePageWestern;
constexpr int kJapan = platform::kCodePageJapanese;

namespace {

// The irregular lines each serve a read case: blanks around "=", an empty value, quotes, a key
// repeated in capitals and a section repeated in small letters.
const char* const kIni = "; settings\r\n"
                         "[Setup]\r\n"
                         "Language=English\r\n"
                         "Font = MS Sans Serif \r\n"
                         "Empty=\r\n"
                         "Quoted=\"a, b\"\r\n"
                         "Dup=first\r\n"
                         "DUP=second\r\n"
                         "\r\n"
                         "[setup]\r\n"
                         "Later=ignored\r\n"
                         "[UserSet]\r\n"
                         "InitialForm=1\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    // Counted in encoded bytes, with one kept for the terminator. A size of 1 therefore gives an
    // empty text, and 4 leaves three bytes, room for just one two-byte Japanese character.
    std::size_t buffer;
    const char* expected;
};

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, LooksUpLikeThePrivateProfile)
{
    TempDir dir;
    dir.Write("a.ini", kIni);
    const ReadCase& c = GetParam();
    // "DEF" is no value in kIni, so getting it back means the key was not found; a key that is
    // present but empty gives "" instead.
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "DEF", c.buffer, dir.File("a.ini"), kWest), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTest,
    ::testing::Values(ReadCase{"Setup", "Language", 128, "English"},
                      ReadCase{"SETUP", "language", 128, "English"},    // names without regard to case
                      ReadCase{"Setup", "Font", 128, "MS Sans Serif"},  // blanks around the value go
                      ReadCase{"Setup", "Empty", 128, ""},              // present but empty
                      ReadCase{"Setup", "Quoted", 128, "a, b"},         // one pair of quotes goes
                      ReadCase{"Setup", "Dup", 128, "first"},           // first match wins
                      ReadCase{"Setup", "Later", 128, "DEF"},           // only the first section of a name
                      ReadCase{"Setup", "Missing", 128, "DEF"}, ReadCase{"Nowhere", "Language", 128, "DEF"},
                      ReadCase{"Setup", "Language", 4, "Eng"},  // cut to the buffer less one
                      ReadCase{"Setup", "Missing", 3, "DE"},    // the default is cut too
                      ReadCase{"Setup", "Language", 1, ""}, ReadCase{"UserSet", "InitialForm", 128, "1"}));

TEST(PrivateProfile, MissingFileGivesTheDefault)
{
    TempDir dir;
    EXPECT_EQ(GetPrivateProfileString("A", "B", "GetPrivateProfieReadError", 128, dir.File("none.ini"), kWest),
              "GetPrivateProfieReadError");
}

struct WriteCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Null means the file does not exist before the write.
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, KeepsEveryOtherByte)
{
    TempDir dir;
    const WriteCase& c = GetParam();
    if (c.before != nullptr) {
        dir.Write("w.ini", c.before);
    }
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, dir.File("w.ini"), kWest));
    EXPECT_EQ(dir.Read("w.ini"), c.after);
}

// A replacement keeps the file's own spelling of the key and the blanks before "=", and swaps
// everything after it: "InitialForm = 0 " becomes "InitialForm =1". A new key goes after the last
// entry of its section, ahead of the blank line that follows. Added lines end in CR LF even in a
// file of LF lines, and a last line without a break gets one first.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTest,
    ::testing::Values(WriteCase{"NewFile", nullptr, "UserSet", "InitialForm", "1", "[UserSet]\r\nInitialForm=1\r\n"},
                      WriteCase{"ReplaceValue", "; c\r\n[UserSet]\r\nInitialForm = 0 \r\nPrAutoCheck=0\r\n", "userset",
                                "INITIALFORM", "1", "; c\r\n[UserSet]\r\nInitialForm =1\r\nPrAutoCheck=0\r\n"},
                      WriteCase{"AddKeyAfterLastLineOfSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
                                "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
                      WriteCase{"AddSection", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
                      WriteCase{"AddSectionToFileWithoutFinalBreak", "[A]\nx=1", "B", "y", "2",
                                "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
                      WriteCase{"AddKeyToLastLineWithoutBreak", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\r\ny=2\r\n"},
                      WriteCase{"LfOnlyLinesKept", "[A]\nx=1\ny=2\n", "A", "x", "9", "[A]\nx=9\ny=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivateProfile, JapaneseTextRoundTripsInShiftJis)
{
    TempDir dir;
    const std::string name = "\xE5\xB1\xB1\xE7\x94\xB0";  // two kanji in UTF-8
    ASSERT_TRUE(WritePrivateProfileString("UserInfomation", "UserName", name, dir.File("j.ini"), kJapan));
    // Looking at the raw bytes matters here: a round trip alone would also succeed if the text had
    // been stored as UTF-8.
    EXPECT_EQ(dir.Read("j.ini"), "[UserInfomation]\r\nUserName=\x8E\x52\x93\x63\r\n");
    EXPECT_EQ(GetPrivateProfileString("UserInfomation", "UserName", "", 128, dir.File("j.ini"), kJapan), name);
    // A buffer that would split the second character keeps only the first.
    EXPECT_EQ(GetPrivateProfileString("UserInfomation", "UserName", "", 4, dir.File("j.ini"), kJapan), "\xE5\xB1\xB1");
}

TEST(PrivateProfile, WriteIntoMissingFolderFailsAndReportsIt)
{
    TempDir dir;
    // A write creates a missing file, but not the folders above it.
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "C", dir.File("no/such/file.ini"), kWest));
}

TEST(PrivateProfile, AFolderInPlaceOfTheFileGivesTheDefaultAndTakesNoWrite)
{
    TempDir dir;
    EXPECT_EQ(GetPrivateProfileString("A", "B", "DEF", 128, dir.Path().string(), kWest), "DEF");
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "C", dir.Path().string(), kWest));
}

TEST(PrivateProfile, AFileMarkedReadOnlyIsLeftAsItIs)
{
    TempDir dir;
    dir.Write("r.ini", "[A]\r\nB=old\r\n");
    ASSERT_EQ(chmod(dir.File("r.ini").c_str(), 0444), 0);
    // Replacing a file by a rename needs rights on its folder only, and the superuser passes mode
    // checks, so this holds only if the write respects the file's mode itself.
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "new", dir.File("r.ini"), kWest));
    EXPECT_EQ(dir.Read("r.ini"), "[A]\r\nB=old\r\n");
    chmod(dir.File("r.ini").c_str(), 0644);
    // The same call succeeds once the mode allows it, which ties the refusal above to the mode and
    // not to the path or the content.
    EXPECT_TRUE(WritePrivateProfileString("A", "B", "new", dir.File("r.ini"), kWest));
}

TEST(PrivateProfile, CanWriteSaysWhatAWriteWouldDoAndLeavesNothingBehind)
{
    TempDir dir;
    dir.Write("w.ini", "[A]\r\nB=old\r\n");
    dir.Write("r.ini", "[A]\r\nB=old\r\n");
    ASSERT_EQ(chmod(dir.File("r.ini").c_str(), 0444), 0);
    const struct {
        std::string path;
        bool writable;
    } rows[] = {
        {dir.File("w.ini"), true},
        {dir.File("new.ini"), true},
        {dir.File("r.ini"), false},
        {dir.File("no/such/file.ini"), false},
        {dir.Path().string(), false},
    };
    for (const auto& row : rows) {
        // This question comes before the write below, so for "new.ini" it is asked while the file
        // does not exist yet.
        EXPECT_EQ(CanWritePrivateProfile(row.path), row.writable) << row.path;
        EXPECT_EQ(CanWritePrivateProfile(row.path), WritePrivateProfileString("A", "B", "x", row.path, kWest)) << row.path;
    }
    chmod(dir.File("r.ini").c_str(), 0644);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // "new.ini" is here because of the write in the loop; a probe file left by
    // CanWritePrivateProfile would appear as an extra name.
    EXPECT_EQ(names, (std::vector<std::string>{"new.ini", "r.ini", "w.ini"}));
}

}  // namespace
