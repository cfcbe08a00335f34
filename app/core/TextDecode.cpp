/*
 * Converts between code page bytes and QString with UTF-8 as the step in between, so the code page
 * work stays in the shared decoder and encoder and Qt sees only UTF-8.
 */
#include "app/core/TextDecode.h"

#include "modelfile/CommaFields.h"
#include "modelfile/TextDecode.h"
#include "platform/CodePage.h"

QString DecodeQString(std::string_view bytes, int codePage)
{
    const std::string utf8 = DecodeText(bytes, codePage);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool ReadQText(CommaFieldReader& reader, int codePage, QString& text)
{
    std::string_view bytes;
    // On failure `text` keeps its earlier value.
    if (!reader.Text(bytes)) {
        return false;
    }
    text = DecodeQString(bytes, codePage);
    return true;
}

std::string EncodeQString(const QString& text, int codePage)
{
    return platform::EncodeCodePage(text.toStdString(), codePage);
}
