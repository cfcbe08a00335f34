// 8-bit file text to a QString and back through the file's code page.
#pragma once

#include <QString>

#include <string>
#include <string_view>

class CommaFieldReader;

[[nodiscard]] QString DecodeQString(std::string_view bytes, int codePage);

// The next field of `reader` as a text in the code page; false, as the reader's own
// reads, past the end or after a failed read.
bool ReadQText(CommaFieldReader& reader, int codePage, QString& text);

// Characters the code page lacks become '?'.
[[nodiscard]] std::string EncodeQString(const QString& text, int codePage);
