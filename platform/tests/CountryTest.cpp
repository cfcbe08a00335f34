/*
 * Checks that the country code follows the first non-empty variable of LC_ALL, LC_MESSAGES and
 * LANG, with 81 for the Japanese locales and 1 for the others tried.
 */
#include "platform/Country.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A null pointer means the variable is unset, which is a different case from "", set but empty.
struct CountryCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int expected;
};

class CountryTest : public ::testing::TestWithParam<CountryCase> {};

void SetOrClear(const char* name, const char* value)
{
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

TEST_P(CountryTest, FollowsTheLocale)
{
    const CountryCase& c = GetParam();
    // All three are set or cleared in every case, so neither the caller's environment nor the case
    // before can decide the result.
    SetOrClear("LC_ALL", c.lcAll);
    SetOrClear("LC_MESSAGES", c.lcMessages);
    SetOrClear("LANG", c.lang);
    EXPECT_EQ(platform::CountryCode(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountryTest,
                         ::testing::Values(CountryCase{nullptr, nullptr, "ja_JP.UTF-8", 81},
                                           CountryCase{nullptr, nullptr, "en_US.UTF-8", 1},
                                           CountryCase{nullptr, nullptr, "C", 1},
                                           CountryCase{nullptr, nullptr, "POSIX", 1},
                                           CountryCase{nullptr, nullptr, nullptr, 1},
                                           CountryCase{"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", 1},  // LC_ALL comes first
                                           CountryCase{"", "ja_JP.eucJP", "en_US", 81},  // an empty variable is skipped
                                           CountryCase{nullptr, nullptr, "ja", 81}));

}  // namespace
