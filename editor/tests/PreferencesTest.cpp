// The editor's preferences in Vellum.ini of the user's settings folder.
#include "editor/Preferences.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points QSettings at a temporary folder of the test's own, so that the user's real preferences
// are neither read nor changed and no test sees what another stored. The path has to be set before
// a QSettings object is made, which is why SetUp does it.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }

    QString IniFile() const { return dir.filePath("Vellum.ini"); }

    // Writes raw text, for values the save functions would not produce. The file is closed on
    // return, so a following load sees all of it.
    void WriteIni(const QByteArray& text)
    {
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
};

TEST_F(PreferencesTest, AnEmptyStoreGivesTheDefaults)
{
    EXPECT_EQ(LoadFontSetting(), EditorFont{});
    // Starts with all flags false, so the hidden columns found below must come from the load.
    ColumnFlags hidden{};
    EXPECT_EQ(LoadWindowSetting(hidden), 2);
    EXPECT_EQ(hidden, DefaultColumnHidden());
    EXPECT_TRUE(hidden[6] && hidden[7] && hidden[10] && hidden[12]);
    EXPECT_TRUE(RecentFiles().isEmpty());
}

TEST_F(PreferencesTest, JunkValuesGiveTheDefaults)
{
    // A bad value falls back alone, without spoiling its neighbours: the name Sans survives the
    // bad size, which becomes 12. State 7 becomes 2. Column 6, hidden by default, is shown because
    // False is valid, and column 7 has no entry and stays hidden.
    WriteIni("[FontInf]\nFontName=Sans\nFontSize=big\nFontItalic=maybe\nFontBold=1\n"
             "[WindowInf]\nWindowState=7\nListVisualState0=perhaps\nListVisualState6=False\nListVisualState1=true\n");
    const EditorFont font = LoadFontSetting();
    EXPECT_EQ(font.Name, QStringLiteral("Sans"));
    EXPECT_EQ(font.Size, 12.0);
    EXPECT_FALSE(font.Italic);
    EXPECT_TRUE(font.Bold);
    ColumnFlags hidden{};
    EXPECT_EQ(LoadWindowSetting(hidden), 2);
    EXPECT_FALSE(hidden[0]);
    EXPECT_TRUE(hidden[1]);
    EXPECT_FALSE(hidden[6]);
    EXPECT_TRUE(hidden[7]);
}

TEST_F(PreferencesTest, SavedValuesReadBackFromTheIniFile)
{
    SaveFontSetting({QStringLiteral("Serif"), 9.5, true, false});
    ColumnFlags hidden{};
    hidden[1] = true;
    SaveWindowSetting(0, hidden);
    EXPECT_EQ(LoadFontSetting(), (EditorFont{QStringLiteral("Serif"), 9.5, true, false}));
    ColumnFlags back{};
    EXPECT_EQ(LoadWindowSetting(back), 0);
    EXPECT_EQ(back, hidden);
    AddRecentFile(QStringLiteral("/a/B.INV"));
    QFile file(IniFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // QSettings writes the space in the group name as %20.
    EXPECT_TRUE(text.contains("[Recent%20Files]\nRecentFile1=/a/B.INV")) << text.constData();
    EXPECT_TRUE(text.contains("FontItalic=True"));
    EXPECT_TRUE(text.contains("ListVisualState1=True"));
    EXPECT_TRUE(text.contains("WindowState=0"));
}

TEST_F(PreferencesTest, RecentFilesNewestFirstFourAtMost)
{
    for (const char* path : {"/A.INV", "/B.INV", "/C.INV", "/D.INV", "/E.INV"}) {
        AddRecentFile(QString::fromLatin1(path));
    }
    EXPECT_EQ(RecentFiles(), (QStringList{"/E.INV", "/D.INV", "/C.INV", "/B.INV"}));
    // A path already in the list keeps its place and is not moved to the front.
    AddRecentFile(QStringLiteral("/C.INV"));
    EXPECT_EQ(RecentFiles(), (QStringList{"/E.INV", "/D.INV", "/C.INV", "/B.INV"}));
    // Paths are compared with their case, so this is a new entry, and it pushes the oldest,
    // /B.INV, out of the four.
    AddRecentFile(QStringLiteral("/c.inv"));
    EXPECT_EQ(RecentFiles().front(), QStringLiteral("/c.inv"));
    EXPECT_TRUE(IsRecentFile(QStringLiteral("/E.INV")));
    EXPECT_FALSE(IsRecentFile(QStringLiteral("/B.INV")));
}

}  // namespace
