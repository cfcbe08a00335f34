// 8-bit file text of the reference tables to a QString through the file's code page.
#pragma once

#include <QString>

#include <string_view>

[[nodiscard]] QString DecodeQString(std::string_view bytes, int codePage);
