// The editor's texts in both languages and its choice of language at start.
#include "editor/CommandLine.h"
#include "editor/EditorLanguage.h"
#include "editor/EditorTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The language base is shared by the whole program, so a test sets it before it reads a text.
TEST(EditorTextsTest, BothLanguagesWithEnglishForAMissingJapaneseText)
{
    SetEditorLanguageBase(kEditorJapanese);
    EXPECT_EQ(EditorText(7), QStringLiteral("無題"));
    EXPECT_EQ(EditorText(9), QStringLiteral("Vellum"));
    SetEditorLanguageBase(kEditorEnglish);
    EXPECT_EQ(EditorText(7), QStringLiteral("No Name"));
    EXPECT_EQ(EditorText(9999), QString());
    // Arguments come as marker and replacement in turn. The |1 inside the inserted path must stay
    // as it is, not be expanded again.
    EXPECT_EQ(ExpandMessage(210, {QStringLiteral("|1"), QStringLiteral("C:/A|1.INV")}),
              QStringLiteral("C:/A|1.INV is update.\nSave?"));
    EXPECT_EQ(ExpandMessage(301, {"|1", "3", "|2", "Name", "|3", "x"}), QStringLiteral("Row 3, column \"Name\": x"));
    // Positions count from 1 and 0 means not found. From position 4 a lower-case c is found at 6
    // when case is ignored, but not when the last argument asks for exact case.
    EXPECT_EQ(InStrNoCase(1, QStringLiteral("abcABC"), QStringLiteral("C")), 3);
    EXPECT_EQ(InStrNoCase(4, QStringLiteral("abcABC"), QStringLiteral("c"), true), 0);
    EXPECT_EQ(InStrNoCase(4, QStringLiteral("abcABC"), QStringLiteral("c")), 6);
}

TEST(EditorTextsTest, EveryJapaneseTextHasItsEnglishOne)
{
    // Switches the language twice per number, because EditorText reads from whichever base was set
    // last.
    for (int n = 0; n < 400; ++n) {
        SetEditorLanguageBase(kEditorJapanese);
        const QString japanese = EditorText(n);
        SetEditorLanguageBase(kEditorEnglish);
        if (!japanese.isEmpty()) {
            EXPECT_FALSE(EditorText(n).isEmpty()) << n;
        }
    }
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("files/jp");
        QDir(dir.path()).mkpath("files/us");
    }

    // Opening for writing replaces the earlier content, and the file is closed on return, so the
    // next ChooseLanguage call reads the complete text.
    void Settings(const char* file, const char* language)
    {
        QFile out(dir.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("[Setup]\r\nLanguage=") + language + "\r\n");
    }

    QTemporaryDir dir;
};

// The country code picks the default language and also whose settings file is read; a Language
// value there overrides the default. The value is case-sensitive: "japanese" is not recognised, so
// country 1 falls back to English.
TEST_F(LanguageTest, CountryCodeThenTheSettingsFileOfThatLanguage)
{
    EXPECT_EQ(ChooseLanguage(dir.path(), 1), kEditorEnglish);
    EXPECT_EQ(ChooseLanguage(dir.path(), 81), kEditorJapanese);
    Settings("files/us/keldarin_e.ini", "Japanese");
    EXPECT_EQ(ChooseLanguage(dir.path(), 81), kEditorJapanese);
    EXPECT_EQ(ChooseLanguage(dir.path(), 1), kEditorJapanese);
    Settings("files/us/keldarin_e.ini", "japanese");
    EXPECT_EQ(ChooseLanguage(dir.path(), 1), kEditorEnglish);
    EXPECT_EQ(ChooseLanguage(dir.path(), 81), kEditorJapanese);
    QFile::remove(dir.filePath("files/us/keldarin_e.ini"));
    Settings("files/jp/KELDARIN.INI", "English");
    EXPECT_EQ(ChooseLanguage(dir.path(), 1), kEditorEnglish);
    EXPECT_EQ(ChooseLanguage(dir.path(), 81), kEditorEnglish);
}

TEST_F(LanguageTest, TheShippedSettingsFilesChooseTheirLanguage)
{
    const QString program = QString::fromLocal8Bit(qgetenv("KELDARE_PROGRAM_DIR"));
    // The expected value is read from the shipped file, so the check follows that file's content
    // instead of a fixed language.
    EXPECT_EQ(ChooseLanguage(program, 81), ReadLanguageSetting(MainSettingsFile(program, kEditorJapanese), 932, 0));
    EXPECT_NE(ChooseLanguage(program, 1), 0);
    EXPECT_EQ(HelpFolder(QStringLiteral("/opt/p/"), kEditorJapanese), QStringLiteral("/opt/p/VELLUM"));
    EXPECT_EQ(HelpFolder(QStringLiteral("/opt/p"), kEditorEnglish), QStringLiteral("/opt/p/VELLUME"));
}

// A path split at its blank is joined again with one blank. Quotes go only as an enclosing pair,
// so a single quote mark stays.
TEST(CommandLineTest, ArgumentsJoinedAndEnclosingQuotesDropped)
{
    EXPECT_EQ(CommandLinePath({}), QString());
    EXPECT_EQ(CommandLinePath({"/data/My", "Files/VQP340.INE"}), QStringLiteral("/data/My Files/VQP340.INE"));
    EXPECT_EQ(CommandLinePath({"\"/data/My", "Files/A.INV\""}), QStringLiteral("/data/My Files/A.INV"));
    EXPECT_EQ(CommandLinePath({"\""}), QStringLiteral("\""));
}

}  // namespace
