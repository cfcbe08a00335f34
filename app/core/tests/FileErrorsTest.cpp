// Run-time error descriptions in the language of the windows, as message 500 shows them
// for a file that ends early.
#include "app/core/FileErrors.h"
#include "app/core/DataFileIo.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The language is process-wide, so TearDown puts English back for the tests that follow. The
// recorder collects the boxes that a failed load would show.
class FileErrorsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings().LanguageBase = kLanguageEnglish; }
    BoxRecorder boxes;
    TempDir dir;
};

TEST_F(FileErrorsTest, AFileEndingEarlyIsReportedInTheLanguageOfTheWindows)
{
    const struct {
        int language;
        const char* message;
    } rows[] = {
        {kLanguageEnglish, "Error NO.62 : Input past end of file"},
        {kLanguageJapanese, "エラーNo.62 : ファイルにこれ以上データがありません。"},
    };
    dir.Write("short.dat", "TAG");
    const QString path = QString::fromStdString(dir.File("short.dat"));
    for (const auto& row : rows) {
        Settings().LanguageBase = row.language;
        // Emptied for each language, because the check below expects exactly one box.
        boxes.boxes.clear();
        // The callback ignores the bytes and reports the error itself, so the expected text
        // depends only on the error number and the language.
        const bool loaded = LoadDataFile(path, 100, [](std::string_view, int& errNo) {
            errNo = kErrInputPastEnd;
            return DataFileError::Bad;
        });
        EXPECT_FALSE(loaded);
        ASSERT_EQ(boxes.boxes.size(), 1u) << row.language;
        EXPECT_EQ(boxes.boxes[0].message, QString::fromUtf8(row.message));
    }
}

TEST_F(FileErrorsTest, EveryDescriptionHasItsJapaneseText)
{
    // The last entry, 1, has no named constant here. It gets the general application-defined
    // description, checked at the end.
    const int numbers[] = {kErrOverflow,
                           kErrSubscript,
                           kErrDivisionByZero,
                           kErrTypeMismatch,
                           kErrFileNotFound,
                           kErrBadFileLength,
                           kErrInputPastEnd,
                           kErrPathFileAccess,
                           kErrInvalidPropertyValue,
                           kErrInvalidPropertyIndex,
                           1};
    for (int n : numbers) {
        // The language is set before each call because the description is chosen at the time of
        // the call.
        Settings().LanguageBase = kLanguageEnglish;
        const QString english = ErrorDescription(n);
        Settings().LanguageBase = kLanguageJapanese;
        const QString japanese = ErrorDescription(n);
        EXPECT_FALSE(english.isEmpty()) << n;
        EXPECT_FALSE(japanese.isEmpty()) << n;
        // A missing Japanese text that fell back to English would be non-empty, so only this
        // comparison would catch it.
        EXPECT_NE(english, japanese) << n;
    }
    // The loop ends in Japanese, so English has to be set again before the fixed wordings are
    // compared.
    Settings().LanguageBase = kLanguageEnglish;
    EXPECT_EQ(ErrorDescription(1), QStringLiteral("Application-defined or object-defined error"));
    EXPECT_EQ(ErrorDescription(kErrDivisionByZero), QStringLiteral("Division by zero"));
}

}  // namespace
