// The system file taken from the command line's words or the default setting.
#include "app/shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SkipsSwitchesTakesTheFirstOtherWordWholeAndIgnoresTheRest)
{
    const struct {
        QStringList words;
        const char* path;
    } rows[] = {
        {{}, ""},
        {{"/LANG=English"}, ""},
        {{"/LANG=English", "plant.dsf"}, "plant.dsf"},
        {{"/LANG=Japanese", "/X", "plant.dsf", "more", "words"}, "plant.dsf"},
        {{"/lang=", "/Debug_2", "plant.dsf"}, "plant.dsf"},
        {{"\"quoted.dsf\""}, "\"quoted.dsf\""},
        {{"", "  ", "plant.dsf"}, "plant.dsf"},
        // An absolute path is the file whether it exists or not, before or after a switch.
        {{"/LANG=English", "/data/plant/line2.dsf"}, "/data/plant/line2.dsf"},
        {{"/data/plant/line2.dsf", "/LANG=English"}, "/data/plant/line2.dsf"},
        {{"/plant.dsf"}, "/plant.dsf"},
        {{"/data/plant/"}, "/data/plant/"},
        {{"/LANG=Eng/lish"}, "/LANG=Eng/lish"},
        {{"../plant/line2.dsf"}, "../plant/line2.dsf"},
        // A word with a blank, as the shell passes a quoted path, stays whole.
        {{"/LANG=English", "/data/my plant/line 2.dsf"}, "/data/my plant/line 2.dsf"},
        {{"my plant.dsf", "other.dsf"}, "my plant.dsf"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SystemFileFromCommandLine(row.words), QString::fromUtf8(row.path)) << row.words.join(u'|').toStdString();
    }
}

TEST(CommandLine, TheDefaultFileOnlyWhenTheLineNamesNone)
{
    const QString fallback = QStringLiteral("default.dsf");
    EXPECT_EQ(StartSystemFile({QStringLiteral("/LANG=English")}, fallback), fallback);
    EXPECT_EQ(StartSystemFile({QStringLiteral("a.dsf")}, fallback), QStringLiteral("a.dsf"));
    EXPECT_EQ(StartSystemFile({QStringLiteral("/data/missing.dsf")}, fallback), QStringLiteral("/data/missing.dsf"));
    EXPECT_EQ(StartSystemFile({}, QString()), QString());
}

}  // namespace
