// The column visibility dialog and the about box.
#include "WindowFixture.h"

#include "editor/EditorTexts.h"
#include "editor/windows/AboutBox.h"
#include "editor/windows/ColumnDialog.h"
#include "editor/windows/DocumentWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using DialogsTest = WindowFixture;

TEST_F(DialogsTest, TheColumnChoiceReachesEveryWindowAndTheNextRun)
{
    MainWindow& w = Start(Shipped("files/us/VXH200.INE"));
    ColumnDialog first(w.ActiveDocument()->Grid());
    EXPECT_EQ(first.Hidden(), DefaultColumnHidden());
    EXPECT_EQ(first.Ticks().Format(1, 2).ButtonText, QStringLiteral("Name"));
    EXPECT_EQ(first.Ticks().Text(1, 0), QStringLiteral("Display row:"));

    GridModel& ticks = first.Ticks();
    ticks.setData(ticks.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    w.Session().ColumnHidden = first.Hidden();
    for (DocumentWindow* doc : w.Documents()) {
        doc->ApplyColumnHidden();
        EXPECT_TRUE(doc->Grid().ColumnHidden(2));
    }
    ASSERT_TRUE(w.OpenParamFile(Shipped("files/us/VQL320.INE")));
    EXPECT_TRUE(w.ActiveDocument()->Grid().ColumnHidden(2));
    ASSERT_TRUE(CloseMain());

    MainWindow& again = Start();
    EXPECT_TRUE(again.ActiveDocument()->Grid().ColumnHidden(2));
    EXPECT_FALSE(again.ActiveDocument()->Grid().ColumnHidden(1));
    ColumnDialog second(again.ActiveDocument()->Grid());
    EXPECT_EQ(second.Ticks().Text(1, 2), QStringLiteral("0"));
}

TEST_F(DialogsTest, JapaneseColumnLabels)
{
    SetEditorLanguageBase(kEditorJapanese);
    MainWindow& w = Start();
    ColumnDialog dialog(w.ActiveDocument()->Grid());
    EXPECT_EQ(dialog.Ticks().Format(1, 2).ButtonText, QStringLiteral("名称"));
    EXPECT_EQ(w.ActiveDocument()->windowTitle(), QStringLiteral("無題"));
}

TEST_F(DialogsTest, TheAboutBoxReadsTheUserFromTheSettingsFileOfItsLanguage)
{
    QTemporaryDir program;
    QDir(program.path()).mkpath("files/us");
    QDir(program.path()).mkpath("files/jp");
    {
        QFile us(program.filePath("files/us/keldarin_e.ini"));
        ASSERT_TRUE(us.open(QIODevice::WriteOnly));
        us.write("[UserInfomation]\r\nUserName=  Ada Lovelace  \r\nUserCorp=\r\n");
    }
    AboutBox english(program.path());
    EXPECT_EQ(english.UserName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(english.Company(), QStringLiteral(" "));
    SetEditorLanguageBase(kEditorJapanese);
    AboutBox japanese(program.path());
    EXPECT_EQ(japanese.UserName(), QStringLiteral(" "));
    SetEditorLanguageBase(kEditorEnglish);
    EXPECT_TRUE(english.Memory().endsWith(QStringLiteral("KB")));
    EXPECT_EQ(MemoryText(std::uint64_t{6} << 30), QStringLiteral("6291456KB"));
    EXPECT_EQ(MemoryText(std::uint64_t{64} << 20), QStringLiteral("65536KB"));
    EXPECT_GT(TotalPhysicalMemory(), 0u);
}

}  // namespace
