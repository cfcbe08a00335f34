/*
 * Checks the text form of identifiers in both directions: writing gives upper case in braces,
 * reading takes either case.
 */
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

namespace {

constexpr GUID kSample{0x1C19472F, 0xC48B, 0x4659, {0xBA, 0xFA, 0x4B, 0xD9, 0x04, 0xAE, 0x75, 0xFA}};

TEST(Guid, RegistryFormIsUpperCaseInBraces)
{
    EXPECT_EQ(comrt::GuidToString(kSample), "{1C19472F-C48B-4659-BAFA-4BD904AE75FA}");
    EXPECT_EQ(comrt::GuidToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, ParsesEitherCaseAndRefusesOtherText)
{
    EXPECT_EQ(comrt::GuidFromString("{1c19472f-c48b-4659-bafa-4bd904ae75fa}"), kSample);
    // In turn: empty, no braces, a digit that is not hexadecimal, a hyphen one place late with the
    // length unchanged, and trailing text.
    for (const char* bad : {"", "1C19472F-C48B-4659-BAFA-4BD904AE75FA", "{1C19472F-C48B-4659-BAFA-4BD904AE75FG}",
                            "{1C19472F-C48B-4659-BAFA4-BD904AE75FA}", "{1C19472F-C48B-4659-BAFA-4BD904AE75FA}x"}) {
        EXPECT_FALSE(comrt::GuidFromString(bad).has_value()) << bad;
    }
}

}  // namespace
