// Texts by number with their placeholders filled in, and the search they use.
#include "app/core/StringTable.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override { Settings().LanguageBase = kLanguageEnglish; }
    // The language base is global; without this, a test that switches to Japanese would pass it on
    // to later tests.
    void TearDown() override { Settings().LanguageBase = kLanguageEnglish; }
};

TEST_F(StringTableTest, ExpandMessageFillsEveryPlaceholderOnce)
{
    const QString text = LoadText(279);
    // Without a placeholder in the text, the comparisons below would hold even if nothing were
    // filled in.
    ASSERT_TRUE(text.contains(QStringLiteral("|1")));
    // replace() changes the string it is called on, so the expected text is built from a copy and
    // text stays usable for the next checks.
    EXPECT_EQ(ExpandMessage(279, {QStringLiteral("|1"), QStringLiteral("05")}),
              QString(text).replace(QStringLiteral("|1"), QStringLiteral("05")));
    // A placeholder that the text does not contain changes nothing.
    EXPECT_EQ(ExpandMessage(279, {QStringLiteral("|2"), QStringLiteral("x")}), text);
    EXPECT_EQ(ExpandMessage(279), text);
    // A value holding its own placeholder goes in once.
    EXPECT_EQ(ExpandMessage(279, {QStringLiteral("|1"), QStringLiteral("a|1b")}),
              QString(text).replace(QStringLiteral("|1"), QStringLiteral("a|1b")));
    // A placeholder without its value is an incomplete pair; all that is required is that some
    // text still comes back.
    EXPECT_FALSE(ExpandMessage(279, {QStringLiteral("|1")}).isEmpty());
}

TEST_F(StringTableTest, ExpandMessageFillsTheJapaneseTextAlike)
{
    Settings().LanguageBase = kLanguageJapanese;
    const QString text = LoadText(279);
    EXPECT_EQ(ExpandMessage(279, {QStringLiteral("|1"), QStringLiteral("plant.dsf")}),
              QString(text).replace(QStringLiteral("|1"), QStringLiteral("plant.dsf")));
}

TEST_F(StringTableTest, InStrNoCaseFindsFromTheStartPosition)
{
    const struct {
        // Positions count from 1, both here and in the result, and a result of 0 means not found.
        // In "Node |1 and |1" the marks stand at 6 and 13, so a search from 7 passes over the
        // first. A start of 0 finds nothing, even where the text would match.
        int start;
        const char* text;
        const char* searched;
        // True makes upper and lower case differ: "ABC" in "abcABC" is then found at 4 instead of
        // 1.
        bool exact;
        int at;
    } rows[] = {
        {1, "Node |1 and |1", "|1", false, 6},
        {7, "Node |1 and |1", "|1", false, 13},
        {1, "abcABC", "ABC", false, 1},
        {1, "abcABC", "ABC", true, 4},
        {2, "abcABC", "abc", false, 4},
        {1, "abc", "x", false, 0},
        {0, "abc", "a", false, 0},
        {1, "", "a", false, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(InStrNoCase(row.start, QString::fromUtf8(row.text), QString::fromUtf8(row.searched), row.exact),
                  row.at)
            << row.text << " " << row.searched;
    }
    // The form without a start position searches from the first character.
    EXPECT_EQ(InStrNoCase(QStringLiteral("Hello"), QStringLiteral("LL")), 3);
}

TEST_F(StringTableTest, EveryShellTextIsInBothLanguages)
{
    const int numbers[] = {5,   6,    9,    10,   11,   12,   13,   15,   16,   17,   18,   19,   20,   21,
                           22,  23,   24,   25,   26,   27,   28,   29,   30,   31,   32,   33,   34,   35,
                           36,  37,   38,   39,   40,   41,   42,   59,   60,   61,   62,   69,   180,  181,
                           182, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1015, 1018, 1029, 1030, 1033};
    for (int n : numbers) {
        EXPECT_FALSE(LoadResString(kLanguageEnglish + n).isEmpty()) << n;
        EXPECT_FALSE(LoadResString(kLanguageJapanese + n).isEmpty()) << n;
        // Equal texts would mean that one language's wording had been copied into the other.
        EXPECT_NE(LoadResString(kLanguageEnglish + n), LoadResString(kLanguageJapanese + n)) << n;
    }
}

// The numbers of every table file of one language; a number given twice fails the test.
QSet<int> TextNumbers(const QString& prefix)
{
    // Shared by all files of the language, so a number repeated in a second file is noticed as
    // well as one repeated within a file.
    QSet<int> numbers;
    const QDir folder(QStringLiteral(":/strings"));
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.txt")})) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            // A fatal assertion can't be used in a function that returns a value, so the failure
            // is noted and the remaining files are still read.
            ADD_FAILURE() << name.toStdString();
            continue;
        }
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            bool ok = false;
            // The number is what stands before the first tab. A line without one, such as the
            // empty piece after the last line break, fails the conversion and is skipped.
            const int n = line.section(QLatin1Char('\t'), 0, 0).toInt(&ok);
            if (ok) {
                EXPECT_FALSE(numbers.contains(n)) << "text " << n << " given again in " << name.toStdString();
                numbers.insert(n);
            }
        }
    }
    return numbers;
}

TEST_F(StringTableTest, EveryEnglishTextHasAJapaneseLineAndEachNumberOneLine)
{
    (void)LoadText(1);  // the first look-up registers the tables
    const QSet<int> english = TextNumbers(QStringLiteral("en"));
    const QSet<int> japanese = TextNumbers(QStringLiteral("ja"));
    // An empty set would leave the loop with nothing to compare and the test would pass.
    ASSERT_FALSE(english.isEmpty());
    QList<int> missing;
    // Checked in one direction only: a Japanese line without an English one is not reported.
    for (int n : english) {
        if (!japanese.contains(n)) {
            missing.append(n);
        }
    }
    // A QSet has no fixed order, so sorting keeps the failure message the same from run to run.
    std::sort(missing.begin(), missing.end());
    QStringList names;
    for (int n : missing) {
        names.append(QString::number(n));
    }
    EXPECT_TRUE(missing.isEmpty()) << names.join(QStringLiteral(", ")).toStdString();
}

// A text number is added to the language's base, so one of 5000 or more would be read
// as an English number of the Japanese table and come out empty in Japanese.
TEST_F(StringTableTest, EveryTextNumberIsBelowTheLanguageStep)
{
    (void)LoadText(1);
    QStringList above;
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
        for (int n : TextNumbers(language)) {
            // The difference between the two bases is the step, so 4999 is the highest number that
            // passes.
            if (n >= kLanguageEnglish - kLanguageJapanese) {
                above.append(language + QLatin1Char(' ') + QString::number(n));
            }
        }
    }
    EXPECT_TRUE(above.isEmpty()) << above.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
