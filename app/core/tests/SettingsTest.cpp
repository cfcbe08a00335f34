/*
 * Runs the start-up reading of the settings, and the writing of single keys, against real INI
 * files in a temporary program folder. ReadSettings picks a file by the language base, fills the
 * shared Settings() and reports trouble in message boxes, which BoxRecorder collects; without a
 * usable file it ends the program by throwing ProgramEnd. WriteSetting goes to the file that
 * ReadSettings chose, so a read has to come first. A second fixture repeats this with a program
 * folder that cannot be written, where a copy under the user's configuration folder takes over.
 */
#include "app/core/Settings.h"
#include "app/core/Language.h"
#include "app/core/Profile.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ProgramFolders.h"
#include "app/core/SettingsReader.h"
#include "app/core/SettingsWrite.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/QtPrinters.h"
#include "platform/testsupport/ScopedEnv.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

// A program folder with the two language folders and whatever settings files a test writes.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.Path() / "files/jp");
        std::filesystem::create_directories(dir.Path() / "files/us");
        std::filesystem::create_directories(dir.Path() / "data");
        Settings().ProgramDirOverride = QString::fromStdString(dir.Path().string());
        // InitialForm and PrAutoCheck are emptied because reading may write the values held in
        // memory back to the file; leftovers of an earlier test would end up there.
        Settings().ProgramDir.clear();
        Settings().InitialForm.clear();
        Settings().PrAutoCheck.clear();
        Settings().LanguageBase = kLanguageEnglish;
    }
    void TearDown() override { ResetSettings(); }

    void WriteEnglish(const std::string& text) const { dir.Write("files/us/keldarin_e.ini", text); }
    void WriteJapanese(const std::string& text) const { dir.Write("files/jp/KELDARIN.INI", text); }
    // Names a folder that exists, since any other adds a message box and would upset the tests
    // that count boxes.
    std::string DataLine() const { return "DataDir=" + (dir.Path() / "data").string() + "\r\n"; }

    TempDir dir;
    BoxRecorder rec;
};

TEST_F(SettingsTest, NoSettingsFileShowsMessage200AndEnds)
{
    EXPECT_THROW(ReadSettings(), ProgramEnd);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].message.startsWith(QStringLiteral("An environment setting")));
}

// The search runs one way: a Japanese start without its own file takes the English one, yet keeps
// Japanese defaults such as ALARMJ.TBL. An English start with only the Japanese file ends the
// program.
TEST_F(SettingsTest, JapaneseFallsBackToTheEnglishFileButNotTheOtherWay)
{
    WriteEnglish("[Setup]\r\n" + DataLine());
    Settings().LanguageBase = kLanguageJapanese;
    ReadSettings();
    EXPECT_TRUE(Settings().SettingsFile.endsWith(QStringLiteral("files/us/keldarin_e.ini")));
    EXPECT_EQ(Settings().LanguageBase, kLanguageJapanese);  // the file sets no language
    EXPECT_EQ(Settings().AlarmFileName, QStringLiteral("ALARMJ.TBL"));

    // The English file has to go first, or the second read would simply find it.
    std::filesystem::remove(dir.Path() / "files/us/keldarin_e.ini");
    WriteJapanese("[Setup]\r\n" + DataLine());
    Settings().LanguageBase = kLanguageEnglish;
    EXPECT_THROW(ReadSettings(), ProgramEnd);
}

TEST_F(SettingsTest, LanguageKeyResetsTheBaseExactly)
{
    WriteEnglish("[Setup]\r\nLanguage=Japanese\r\n" + DataLine());
    ReadSettings();
    EXPECT_EQ(Settings().LanguageBase, kLanguageJapanese);
    EXPECT_EQ(Settings().InvFilePath, QStringLiteral("*.INV"));  // defaults follow the new base

    WriteEnglish("[Setup]\r\nLanguage=japanese\r\n" + DataLine());
    // The first read left the base at Japanese; without this reset, an ignored key could not be
    // told from an accepted one.
    Settings().LanguageBase = kLanguageEnglish;
    ReadSettings();
    EXPECT_EQ(Settings().LanguageBase, kLanguageEnglish);  // lower case is not recognised
}

TEST_F(SettingsTest, DefaultsAndWrittenBackFlags)
{
    WriteEnglish("[Setup]\r\n" + DataLine() + "AlarmFileName= MYALARM.TBL \r\n[UserSet]\r\nInitialForm=\r\n");
    ReadSettings();
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(Settings().AlarmFileName, QStringLiteral("MYALARM.TBL"));
    EXPECT_EQ(Settings().InvFilePath, QStringLiteral("*.INE"));
    EXPECT_EQ(Settings().TraceDoFileName, QStringLiteral("TrcOutpt.TBL"));
    EXPECT_EQ(Settings().UserName, QStringLiteral(" "));
    EXPECT_EQ(Settings().SWVersion, QStringLiteral(" "));
    EXPECT_EQ(Settings().DefaultSysFile, QString());
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("0"));  // empty counts as missing
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    // Both were written back with the (empty) value held in memory.
    const std::string text = dir.Read("files/us/keldarin_e.ini");
    // This line was in the file from the start, so it is PrAutoCheck below, absent before, that
    // proves the write.
    EXPECT_NE(text.find("InitialForm=\r\n"), std::string::npos);
    EXPECT_NE(text.find("PrAutoCheck=\r\n"), std::string::npos);
}

// Blanks around a value are dropped, and a value of 200 characters comes back as its first 127.
TEST_F(SettingsTest, TrimmedValuesAndLongValuesCut)
{
    const std::string longName(200, 'x');
    WriteEnglish("[Setup]\r\n" + DataLine() +
                 "[UserSet]\r\nInitialForm= 1 \r\n[UserInfomation]\r\nUserName=" + longName + "\r\n");
    ReadSettings();
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("1"));
    EXPECT_EQ(Settings().UserName, QString(127, QLatin1Char('x')));
}

// Unlike a missing settings file, a bad data folder does not end the program: one message is shown
// and the value is kept as written.
TEST_F(SettingsTest, BadDataDirShowsMessage201AndGoesOn)
{
    WriteEnglish("[Setup]\r\nDataDir=/no/such/folder\r\n");
    ReadSettings();
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].message.startsWith(QStringLiteral("The data directory is illegal.")));
    EXPECT_EQ(Settings().DataDir, QStringLiteral("/no/such/folder"));
}

// An installed copy whose program folder the user cannot write: the folder without
// write access and its settings file marked read-only (which holds for root too).
class ReadOnlyProgramFolderTest : public SettingsTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture makes the folders, the file is written and its text
        // kept for comparison, and write access goes last because nothing could be written
        // afterwards.
        SettingsTest::SetUp();
        env.Set("XDG_CONFIG_HOME", (dir.Path() / "config").string());
        WriteEnglish("[Setup]\r\n" + DataLine() + "[UserSet]\r\nInitialForm=0\r\n[UserInfomation]\r\nUserName=Ann\r\n");
        programFile = dir.Read("files/us/keldarin_e.ini");
        SetReadOnly(true);
    }
    void TearDown() override
    {
        // Write access has to return before the temporary folder is removed, since deleting a file
        // needs a writable parent folder.
        SetReadOnly(false);
        SettingsTest::TearDown();
    }
    void SetReadOnly(bool readOnly) const
    {
        chmod(dir.File("files/us/keldarin_e.ini").c_str(), readOnly ? 0444 : 0644);
        // The folder keeps its read and search bits, so the settings file can still be found and
        // read; only creating, renaming and deleting in it are barred.
        chmod(dir.File("files/us").c_str(), readOnly ? 0555 : 0755);
    }
    // A new start of the program.
    void Restart() const
    {
        // Empties what the last run left in memory, so the values checked afterwards must come
        // from a file.
        Settings().SettingsFile.clear();
        Settings().InitialForm.clear();
        Settings().LanguageBase = kLanguageEnglish;
        ReadSettings();
    }
    QString UserFile() const { return QString::fromStdString(dir.File("config/keldare/keldarin_e.ini")); }

    ScopedEnv env;
    std::string programFile;
};

// The first start gives the user a copy of the program's file, and the write changes that copy
// alone. The second start then has two files to choose from, and InitialForm tells them apart: 1
// in the copy, still 0 in the program folder.
TEST_F(ReadOnlyProgramFolderTest, TheUsersSettingsGoToAFileOfTheirOwnThatIsReadFirst)
{
    Restart();
    EXPECT_EQ(Settings().SettingsFile, UserFile());
    EXPECT_EQ(Settings().UserName, QStringLiteral("Ann"));  // the copy starts as the program folder's file
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("0"));

    // "Next time no disp." on the first-start screen.
    EXPECT_TRUE(WriteSetting(kSectionUserSet, "InitialForm", QStringLiteral("1")));
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(dir.Read("files/us/keldarin_e.ini"), programFile);

    Restart();
    EXPECT_EQ(Settings().SettingsFile, UserFile());
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("1"));
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ReadOnlyProgramFolderTest, AWritableProgramFolderKeepsItsOwnFile)
{
    SetReadOnly(false);
    Restart();
    EXPECT_TRUE(Settings().SettingsFile.endsWith(QStringLiteral("files/us/keldarin_e.ini")));
    EXPECT_TRUE(WriteSetting(kSectionUserSet, "InitialForm", QStringLiteral("1")));
    // The configuration folder is not even created while the program folder can be written.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config"));
    EXPECT_NE(dir.Read("files/us/keldarin_e.ini").find("InitialForm=1"), std::string::npos);
}

TEST_F(ReadOnlyProgramFolderTest, WithoutAConfigurationFolderTheFailedWriteIsReported)
{
    // With both variables gone there is no place for a copy, so the read-only file is used:
    // reading still works, while writing fails with one message.
    env.Unset("XDG_CONFIG_HOME");
    env.Unset("HOME");
    Restart();
    EXPECT_TRUE(Settings().SettingsFile.endsWith(QStringLiteral("files/us/keldarin_e.ini")));
    EXPECT_FALSE(WriteSetting(kSectionUserSet, "InitialForm", QStringLiteral("1")));
    EXPECT_EQ(rec.boxes.size(), 1u);
}

// The settings reader returns 127 bytes at most: every writer of a key refuses a
// longer value with a message naming it, and writes nothing.
TEST_F(SettingsTest, AValueLongerThanTheReaderReturnsIsRefusedUnwritten)
{
    WriteEnglish("[Setup]\r\n" + DataLine());
    ReadSettings();
    const std::string before = dir.Read("files/us/keldarin_e.ini");
    // The slash and 126 letters make 127 bytes, the longest value that can be read back; one more
    // letter makes 128 and is refused.
    const QString fits = QStringLiteral("/") + QString(126, QLatin1Char('d'));
    const QString tooLong = fits + QLatin1Char('x');
    EXPECT_FALSE(WriteSetting(kSectionUserSet, "DefaultSysFile", tooLong));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].message.contains(tooLong));
    EXPECT_EQ(dir.Read("files/us/keldarin_e.ini"), before);
    EXPECT_TRUE(WriteSetting(kSectionUserSet, "DefaultSysFile", fits));
    EXPECT_EQ(rec.boxes.size(), 1u);
    QString back;
    // Reading back through IniRead shows that the longest allowed value returns uncut.
    EXPECT_TRUE(IniRead(Settings().SettingsFile, kSectionUserSet, "DefaultSysFile", back));
    EXPECT_EQ(back, fits);
}

TEST(JoinPath, SameWithAndWithoutTrailingSeparator)
{
    EXPECT_EQ(JoinPath(QStringLiteral("/a/b"), QStringLiteral("c")), QStringLiteral("/a/b/c"));
    EXPECT_EQ(JoinPath(QStringLiteral("/a/b/"), QStringLiteral("c")), QStringLiteral("/a/b/c"));
}

// An empty value and an absent key both read as false and leave the marker text in value, so
// callers must look at the result first. Writing adds a new key to an existing file but fails if
// the folder does not exist.
TEST(IniAccess, EmptyValueCountsAsMissing)
{
    TempDir dir;
    dir.Write("s.ini", "[A]\r\nEmpty=\r\nFull=v\r\n");
    Settings().LanguageBase = kLanguageEnglish;
    QString value;
    EXPECT_FALSE(IniRead(QString::fromStdString(dir.File("s.ini")), "A", "Empty", value));
    EXPECT_FALSE(IniRead(QString::fromStdString(dir.File("s.ini")), "A", "None", value));
    EXPECT_EQ(value, QStringLiteral("GetPrivateProfieReadError"));
    EXPECT_TRUE(IniRead(QString::fromStdString(dir.File("s.ini")), "A", "Full", value));
    EXPECT_TRUE(IniWrite(QString::fromStdString(dir.File("s.ini")), "A", "New", "1"));
    EXPECT_FALSE(IniWrite(QString::fromStdString(dir.File("none/s.ini")), "A", "New", "1"));
}

}  // namespace
