/*
 * Checks how GetLanguageBase settles on 5000 or 10000 from LANG and the /LANG switch, and that it
 * stores the result in Settings. A stored value other than zero is kept, so each case starts by
 * setting it to zero.
 */
#include "app/core/Language.h"
#include "app/core/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct LanguageCase {
    const char* lang;  // LANG of the process
    const char* args;  // command line after the program name
    int expected;
};

class LanguageBaseTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageBaseTest, CountryAndSwitch)
{
    const LanguageCase& c = GetParam();
    // Both of these take precedence over LANG, so a value from the machine running the test could
    // hide the one set here.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.lang, 1);
    Settings().LanguageBase = 0;
    // Skipping empty parts makes an empty command line an empty list, not a list with one empty
    // argument.
    Settings().CommandLineArgs = QString::fromLatin1(c.args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(GetLanguageBase(), c.expected);
    EXPECT_EQ(Settings().LanguageBase, c.expected);
    Settings().CommandLineArgs.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageBaseTest,
    ::testing::Values(LanguageCase{"ja_JP.UTF-8", "", 5000}, LanguageCase{"en_US.UTF-8", "", 10000},
                      LanguageCase{"C", "", 10000}, LanguageCase{"ja_JP.UTF-8", "/LANG=english", 10000},
                      LanguageCase{"ja_JP.UTF-8", "/lang=EnglishUK", 10000},  // only the first 7 characters count
                      LanguageCase{"en_US", "/LANG=Japanese a.dsf", 5000},
                      LanguageCase{"ja_JP.UTF-8", "/LANG=German", 5000},  // other names leave the detection
                      LanguageCase{"en_US", "x.dsf /LANG=JAPANESE", 5000}));

TEST(LanguageBase, DeterminedOnce)
{
    Settings().LanguageBase = kLanguageEnglish;
    // By itself this would give 5000, so the English result shows that detection did not run
    // again.
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(GetLanguageBase(), kLanguageEnglish);
}

}  // namespace
