// Feeds bytes to the list-file text reader, decoded in both code pages, and checks
// what it gives: rows in step with their further values, found sides only bits 1 and 2.
#pragma once

#include "app/paramfiles/ListFileReader.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

inline void FuzzListText(const std::uint8_t* data, std::size_t size, bool withHeader)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int codePage : {platform::kCodePageJapanese, platform::kCodePageWestern}) {
        ListFileContents contents;
        const QString text = QString::fromStdString(platform::DecodeCodePage(bytes, codePage));
        const ListFileError error = ParseListText(text, withHeader, QStringLiteral("VQ-M320"), contents);
        if (contents.Record.Values.size() != contents.Record.ExtraValues.size() || (contents.FoundColumns & ~3) != 0 ||
            (error != ListFileError::None && !contents.Record.Values.empty())) {
            std::abort();
        }
    }
}
