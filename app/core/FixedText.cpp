/*
 * Converts between text and blank-padded byte fields, using the code page of the current language
 * in both directions.
 */
#include "app/core/FixedText.h"

#include "app/core/Language.h"
#include "app/core/TextDecode.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <string>

QString DecodeFixed(std::string_view bytes)
{
    return DecodeQString(bytes, LanguageCodePage());
}

void EncodeFixed(const QString& text, char* out, std::size_t width)
{
    const int codePage = LanguageCodePage();
    std::string bytes = platform::EncodeCodePage(text.toStdString(), codePage);
    bytes.resize(platform::SafePrefixLength(bytes, width, codePage));
    // Blanks go in first, then the text over them: 3 bytes in a width of 8 leave 5 blanks.
    std::fill(out, out + width, ' ');
    std::copy(bytes.begin(), bytes.end(), out);
}
