// Glyphs a font draws only where shaping substitutes them (Noto Sans CJK's digits of
// Latin height after Latin letters, "X10"): Qt's PDF writer names each glyph in its text
// layer through the font's character map alone, so these come out without text. This
// finds the character such a glyph stands for from the font's substitutions and the
// glyph's outline as the file embeds it.
#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRawFont>

#include <optional>
#include <vector>

// A glyph of an embedded TrueType subset, in the subset's units (y down, as Qt draws).
struct SubsetGlyph {
    int UnitsPerEm = 0;
    int Advance = 0;
    QPainterPath Outline;
};

// Glyph `index` of the TrueType font `ttf`; none for a composite glyph, one without
// outline or a font that does not read.
[[nodiscard]] std::optional<SubsetGlyph> ReadSubsetGlyph(const QByteArray& ttf, int index);

// The number of glyphs of the TrueType font `ttf` (0 for one that does not read).
[[nodiscard]] int SubsetGlyphCount(const QByteArray& ttf);

class SubstitutedGlyphs {
public:
    // The glyphs the font's single and alternate substitutions reach from the glyph of a
    // character (none for a font without substitutions).
    explicit SubstitutedGlyphs(const QRawFont& font);

    [[nodiscard]] bool Empty() const { return reached_.empty(); }

    // The character of the one reached glyph of `glyph`'s advance and outline; none when
    // no such glyph, or glyphs of different characters, have them.
    [[nodiscard]] std::optional<char16_t> TextOf(const SubsetGlyph& glyph) const;

private:
    struct Reached {
        quint32 Glyph = 0;
        char16_t Character = 0;
        double Advance = 0;  // in the font's units
    };
    QRawFont font_;
    std::vector<Reached> reached_;
};
