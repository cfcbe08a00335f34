// The environment settings: what the dialog shows, and OK writing only what changed,
// trimmed, with a failed write reported and kept out of memory.
#include "app/shell/EnvironmentSettings.h"

#include "app/core/Language.h"
#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "platform/testsupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Reads the raw bytes, so a changed line ending or key order counts as a difference. A file that
// cannot be opened gives the same empty array as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EnvironmentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset must come before the assignments, or it would wipe the language and the file
        // path. File and memory are then given the same four values, so a form taken from the
        // settings holds no change.
        ResetSettings();
        Settings().LanguageBase = kLanguageEnglish;
        Settings().SettingsFile = QString::fromStdString(dir.File("keldare.ini"));
        dir.Write("keldare.ini",
                  "[Setup]\r\nDataDir=/data\r\n[UserSet]\r\nInitialForm=1\r\nPrAutoCheck=1\r\nDefaultSysFile=/data/"
                  "a.dsf\r\n");
        Settings().DataDir = QStringLiteral("/data");
        Settings().InitialForm = QStringLiteral("1");
        Settings().PrAutoCheck = QStringLiteral("1");
        Settings().DefaultSysFile = QStringLiteral("/data/a.dsf");
    }
    void TearDown() override { ResetSettings(); }

    // Reads the file and not the settings in memory, so a test can check both sides of a store.
    // The result of the read is ignored; the value starts out empty.
    QString Key(const char* section, const char* key)
    {
        QString value;
        (void)IniRead(Settings().SettingsFile, QString::fromLatin1(section), QString::fromLatin1(key), value);
        return value;
    }

    TempDir dir;
    // Records the message boxes for the whole life of a test, so a count of zero means that
    // nothing was reported.
    BoxRecorder boxes;
};

TEST_F(EnvironmentSettingsTest, TheFormShowsTheHeldSettings)
{
    // The two boxes use opposite values: "0" ticks the initial screens, "1" ticks the automatic
    // check. The match is on the exact text, so "00" and "2" leave their boxes unticked, as does
    // an empty value.
    const struct {
        const char* initial;
        const char* prCheck;
        bool initialChecked;
        bool prChecked;
    } rows[] = {{"0", "1", true, true}, {"1", "0", false, false}, {"00", "2", false, false}, {"", "", false, false}};
    for (const auto& row : rows) {
        Settings().InitialForm = QString::fromLatin1(row.initial);
        Settings().PrAutoCheck = QString::fromLatin1(row.prCheck);
        const EnvironmentForm form = EnvironmentFormFromSettings();
        EXPECT_EQ(form.ShowInitialScreens, row.initialChecked) << row.initial;
        EXPECT_EQ(form.PrAutoCheck, row.prChecked) << row.prCheck;
        EXPECT_EQ(form.DataDir, QStringLiteral("/data"));
        EXPECT_EQ(form.DefaultSysFile, QStringLiteral("/data/a.dsf"));
    }
}

TEST_F(EnvironmentSettingsTest, OkWithoutChangesLeavesTheFileByteForByte)
{
    const QByteArray before = Bytes(Settings().SettingsFile);
    // The form goes straight from the settings into the store, which finds no difference and
    // writes nothing.
    EXPECT_TRUE(StoreEnvironment(EnvironmentFormFromSettings()));
    EXPECT_EQ(Bytes(Settings().SettingsFile), before);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnvironmentSettingsTest, ChangedValuesAreStoredTrimmedInMemoryAndFile)
{
    EnvironmentForm form = EnvironmentFormFromSettings();
    // The outer blanks go and the inner one stays, as it is part of the folder name.
    form.DataDir = QStringLiteral("  /other data  ");
    // Ticked is stored as "0" for this setting, while the unticked automatic check on the next
    // line is stored as "0" too.
    form.ShowInitialScreens = true;
    form.PrAutoCheck = false;
    form.DefaultSysFile = QString();
    EXPECT_TRUE(StoreEnvironment(form));
    EXPECT_EQ(Settings().DataDir, QStringLiteral("/other data"));
    EXPECT_EQ(Key("Setup", "DataDir"), QStringLiteral("/other data"));
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("0"));
    EXPECT_EQ(Key("UserSet", "InitialForm"), QStringLiteral("0"));
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    EXPECT_EQ(Key("UserSet", "PrAutoCheck"), QStringLiteral("0"));
    EXPECT_TRUE(Settings().DefaultSysFile.isEmpty());
    // Looks at the raw bytes because Key alone could not tell an empty value from a missing key.
    // The key has to remain, with nothing after the equals sign.
    EXPECT_TRUE(Bytes(Settings().SettingsFile).contains("DefaultSysFile=\r\n"));
}

TEST_F(EnvironmentSettingsTest, AnInvalidCheckValueIsWrittenOnlyWhenTheBoxIsTicked)
{
    // "7" shows as unticked, so leaving the box alone is no change and the odd value survives in
    // memory. The comparison is thus between box states; comparing texts would replace "7" by "0".
    Settings().PrAutoCheck = QStringLiteral("7");
    const QByteArray before = Bytes(Settings().SettingsFile);
    EnvironmentForm form = EnvironmentFormFromSettings();
    EXPECT_FALSE(form.PrAutoCheck);
    EXPECT_TRUE(StoreEnvironment(form));
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("7"));
    EXPECT_EQ(Bytes(Settings().SettingsFile), before);
    // Now the box differs from what "7" stands for, and "1" is expected in the file.
    form.PrAutoCheck = true;
    EXPECT_TRUE(StoreEnvironment(form));
    EXPECT_EQ(Key("UserSet", "PrAutoCheck"), QStringLiteral("1"));
}

// The settings reader returns 127 bytes at most: a longer data folder or default
// system file is refused, with a message naming it, and nothing is written.
TEST_F(EnvironmentSettingsTest, APathLongerThanTheSettingsFileKeepsIsRefused)
{
    // The slash and 126 letters make 127 bytes, the longest path accepted; the extra letter makes
    // 128.
    const QString fits = QStringLiteral("/") + QString(126, QLatin1Char('d'));
    const QString tooLong = fits + QLatin1Char('x');
    const QByteArray before = Bytes(Settings().SettingsFile);
    // One pass for each path, with the other left at its held value, so each limit is tested
    // alone.
    for (const bool dataDir : {true, false}) {
        EnvironmentForm form = EnvironmentFormFromSettings();
        // A second, valid change in the same form. It must not be stored either, which shows that
        // the lengths are checked before anything is written.
        form.ShowInitialScreens = true;
        (dataDir ? form.DataDir : form.DefaultSysFile) = tooLong;
        boxes.boxes.clear();
        EXPECT_FALSE(StoreEnvironment(form));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].message.contains(tooLong));
        EXPECT_EQ(Bytes(Settings().SettingsFile), before);
        EXPECT_EQ(Settings().DataDir, QStringLiteral("/data"));
        EXPECT_EQ(Settings().DefaultSysFile, QStringLiteral("/data/a.dsf"));
        EXPECT_EQ(Settings().InitialForm, QStringLiteral("1"));
    }
    // Both paths at exactly 127 bytes are accepted and come back from the file uncut.
    EnvironmentForm form = EnvironmentFormFromSettings();
    form.DataDir = fits;
    form.DefaultSysFile = fits;
    boxes.boxes.clear();
    EXPECT_TRUE(StoreEnvironment(form));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Key("Setup", "DataDir"), fits);
    EXPECT_EQ(Key("UserSet", "DefaultSysFile"), fits);
}

TEST_F(EnvironmentSettingsTest, AReadOnlySettingsFileIsReportedAndMemoryKeepsTheOldValue)
{
    // Removes write permission while leaving the file readable, so its content can still be
    // compared afterwards.
    ASSERT_EQ(chmod(Settings().SettingsFile.toLocal8Bit().constData(), 0444), 0);
    const QByteArray before = Bytes(Settings().SettingsFile);
    EnvironmentForm form = EnvironmentFormFromSettings();
    form.DataDir = QStringLiteral("/elsewhere");
    EXPECT_FALSE(StoreEnvironment(form));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(Settings().SettingsFile));
    // Memory takes a new value only after its write succeeded; otherwise the program would run
    // with a folder that the next start does not know.
    EXPECT_EQ(Settings().DataDir, QStringLiteral("/data"));
    EXPECT_EQ(Bytes(Settings().SettingsFile), before);
    // Makes the file writable again for its owner before the second case.
    chmod(Settings().SettingsFile.toLocal8Bit().constData(), 0644);

    // A settings file in a folder that is not there.
    Settings().SettingsFile = QString::fromStdString(dir.File("missing/keldare.ini"));
    boxes.boxes.clear();
    // The same form can be used again: since the first store failed, memory still holds "/data"
    // and the folder still counts as changed.
    EXPECT_FALSE(StoreEnvironment(form));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
