/*
 * Checks the string helpers for stored lengths, null and empty input, conversion between encodings
 * and task-memory copies.
 */
#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

namespace {

TEST(Bstr, HoldsLengthAndTerminator)
{
    BSTR s = SysAllocString(u"abc");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 3u);
    EXPECT_EQ(s[3], 0);
    SysFreeString(s);

    // The length is passed because a search for the terminator would stop after the first letter.
    BSTR embedded = SysAllocStringLen(u"a\0b", 3);
    EXPECT_EQ(SysStringLen(embedded), 3u);
    EXPECT_EQ(embedded[2], u'b');
    SysFreeString(embedded);
}

TEST(Bstr, NullIsEmpty)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    // Empty text gives an allocated string of length 0, unlike a null pointer, which gives null.
    BSTR empty = comrt::BstrFromUtf8("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(Bstr, ConvertsBetweenUtf8AndUtf16)
{
    const std::string text = "ｱ\xF0\x9F\x98\x80z";
    const std::u16string wide = comrt::ToUtf16(text);
    EXPECT_EQ(wide, std::u16string(u"ｱ\U0001F600z"));
    EXPECT_EQ(comrt::ToUtf8(wide), text);
    // Malformed input turns into U+FFFD instead of failing; EF BF BD below is that character in
    // UTF-8.
    EXPECT_EQ(comrt::ToUtf16("\xFF"), std::u16string(u"\uFFFD"));
    EXPECT_EQ(comrt::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Bstr, TaskStringsAreTerminatedCopies)
{
    LPWSTR copy = comrt::TaskStringCopy(u"xyz");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string(copy), u"xyz");
    CoTaskMemFree(copy);
}

}  // namespace
