/*
 * Finds the ideograph a font draws with the same glyph as a radical. The radicals are first filed
 * by glyph number, then the ideographs are looked up block by block until every filed glyph has
 * found one or the blocks end.
 */
#include "grid/print/RadicalTwins.h"

#include <QList>
#include <QRawFont>
#include <QString>

#include <unordered_map>
#include <vector>

namespace {

// The unified ideographs of the basic multilingual plane, lowest first.
constexpr struct {
    char16_t First;
    char16_t Last;
} kUnified[] = {{0x3400, 0x4DBF}, {0x4E00, 0x9FFF}};

QString Run(char16_t first, char16_t last)
{
    QString text;
    text.reserve(last - first + 1);
    // The wider counter lets the loop end even for a last of 0xFFFF.
    for (char32_t c = first; c <= last; ++c) {
        text.append(QChar(static_cast<char16_t>(c)));
    }
    return text;
}

}  // namespace

RadicalTwins RadicalTwinsOf(const QRawFont& font)
{
    RadicalTwins twins;
    if (!font.isValid()) {
        return twins;
    }
    const QList<quint32> radicals = font.glyphIndexesForString(Run(kFirstRadical, kLastRadical));
    // A glyph the font draws more than one radical with.
    std::unordered_map<quint32, std::vector<char16_t>> wanted;
    for (qsizetype i = 0; i < radicals.size(); ++i) {
        // Glyph 0 means that the font lacks the character.
        if (radicals[i] != 0) {
            wanted[radicals[i]].push_back(static_cast<char16_t>(kFirstRadical + i));
        }
    }
    for (const auto& block : kUnified) {
        const QList<quint32> glyphs = font.glyphIndexesForString(Run(block.First, block.Last));
        for (qsizetype i = 0; i < glyphs.size() && !wanted.empty(); ++i) {
            const auto found = wanted.find(glyphs[i]);
            if (found != wanted.end()) {
                for (const char16_t radical : found->second) {
                    twins.emplace(radical, static_cast<char16_t>(block.First + i));
                }
                // Dropped once matched, so the lowest ideograph wins when several share the glyph.
                wanted.erase(found);
            }
        }
    }
    return twins;
}
