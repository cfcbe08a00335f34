/*
 * Converts text by way of UTF-8 between UTF-16 and one of two 8-bit code pages; the country is
 * asked for on each call, and both directions use the same choice.
 */
#include "server/bridge/SystemText.h"

#include "platform/CodePage.h"
#include "platform/Country.h"
#include "platform/com/Bstr.h"

namespace bridge {
namespace {

int SystemCodePage()
{
    return platform::CountryCode() == platform::kCountryJapan ? platform::kCodePageJapanese
                                                              : platform::kCodePageWestern;
}

}  // namespace

std::string ToSystemCodePage(LPCWSTR text)
{
    return platform::EncodeCodePage(comrt::ToUtf8(text), SystemCodePage());
}

LPWSTR TaskStringFromSystemCodePage(const std::string& bytes)
{
    return comrt::TaskStringCopy(comrt::ToUtf16(platform::DecodeCodePage(bytes, SystemCodePage())));
}

}  // namespace bridge
