#include "app/core/TextDecode.h"

#include "modelfile/TextDecode.h"

QString DecodeQString(std::string_view bytes, int codePage)
{
    const std::string utf8 = DecodeText(bytes, codePage);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
