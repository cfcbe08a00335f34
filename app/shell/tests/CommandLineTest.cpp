// The system file taken from the command line or the default setting.
#include "app/shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

bool Exists(const QString& path)
{
    return path == QStringLiteral("/data/plant.dsf");
}

TEST(CommandLine, SkipsSwitchesTakesTheFirstWordAndIgnoresTheRest)
{
    const struct {
        const char* line;
        const char* path;
    } rows[] = {
        {"", ""},
        {"/LANG=English", ""},
        {"/LANG=English plant.dsf", "plant.dsf"},
        {"  /LANG=Japanese   /X   plant.dsf more words", "plant.dsf"},
        {"my plant.dsf", "my"},
        {"\"quoted.dsf\"", "\"quoted.dsf\""},
        {"/LANG=English /data/plant.dsf", "/data/plant.dsf"},
        {"/data/plant.dsf /LANG=English", "/data/plant.dsf"},
        {"/data/missing.dsf", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SystemFileFromCommandLine(QString::fromUtf8(row.line), Exists), QString::fromUtf8(row.path))
            << row.line;
    }
}

TEST(CommandLine, TheDefaultFileOnlyWhenTheLineNamesNone)
{
    const QString fallback = QStringLiteral("default.dsf");
    EXPECT_EQ(StartSystemFile(QStringLiteral("/LANG=English"), fallback, Exists), fallback);
    EXPECT_EQ(StartSystemFile(QStringLiteral("a.dsf"), fallback, Exists), QStringLiteral("a.dsf"));
    EXPECT_EQ(StartSystemFile(QString(), QString(), Exists), QString());
}

}  // namespace
