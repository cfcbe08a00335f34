/*
 * Traces a glyph that the character map does not reach back to its character, by inverting the
 * font's GSUB substitutions and then comparing shapes. The constructor does the work that depends
 * on the font alone: it keeps the unmapped glyphs whose substitutions lead back to a mapped one,
 * with their advances. TextOf then looks in that list for a glyph that ReadSubsetGlyph decoded
 * from an embedded TrueType subset. Table bytes go through one bounds-checked reader, and a value
 * out of bounds travels as an empty optional, so a damaged table shortens a result or yields none.
 */
#include "grid/print/SubstitutedGlyphs.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <unordered_map>

namespace {

// Big-endian numbers of a font table; reads outside it give none.
class Bytes {
public:
    // Keeps a reference, not a copy: the byte array must outlive the reader.
    explicit Bytes(const QByteArray& data) : data_(data) {}

    [[nodiscard]] std::optional<quint32> U16(qsizetype at) const { return Read(at, 2); }
    [[nodiscard]] std::optional<quint32> U32(qsizetype at) const { return Read(at, 4); }
    [[nodiscard]] std::optional<int> S16(qsizetype at) const
    {
        const std::optional<quint32> v = U16(at);
        return v ? std::optional<int>(static_cast<qint16>(*v)) : std::nullopt;
    }
    [[nodiscard]] std::optional<quint32> U8(qsizetype at) const { return Read(at, 1); }

private:
    [[nodiscard]] std::optional<quint32> Read(qsizetype at, int size) const
    {
        if (at < 0 || at + size > data_.size()) {
            return std::nullopt;
        }
        quint32 v = 0;
        for (int i = 0; i < size; ++i) {
            // The unsigned cast keeps a byte above 0x7F from being sign-extended over the bytes
            // already gathered; 0x12 then 0x34 gives 0x1234.
            v = (v << 8) | static_cast<quint8>(data_[at + i]);
        }
        return v;
    }

    const QByteArray& data_;
};

// The offset and length of table `tag` of a TrueType font.
std::optional<std::pair<qsizetype, qsizetype>> Table(const QByteArray& ttf, const char* tag)
{
    const Bytes bytes(ttf);
    const std::optional<quint32> count = bytes.U16(4);
    for (quint32 i = 0; count && i < *count; ++i) {
        // The table directory follows a 12-byte header in records of 16 bytes: tag, checksum,
        // offset from the start of the font, length.
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (ttf.mid(record, 4) == tag) {
            const std::optional<quint32> offset = bytes.U32(record + 8);
            const std::optional<quint32> length = bytes.U32(record + 12);
            // A table that runs past the end counts as absent, so callers may take the returned
            // extent as lying inside the font.
            if (!offset || !length || qsizetype(*offset) + qsizetype(*length) > ttf.size()) {
                return std::nullopt;
            }
            return std::pair<qsizetype, qsizetype>{*offset, *length};
        }
    }
    return std::nullopt;
}

// The glyphs of a coverage table, in coverage order.
std::vector<quint32> Coverage(const Bytes& gsub, qsizetype at)
{
    // A glyph's position in the result is its coverage index, by which Substitutions finds the
    // replacement. Reading stops at the first bad entry instead of skipping it, because the
    // indices after it would shift.
    std::vector<quint32> glyphs;
    const std::optional<quint32> format = gsub.U16(at);
    const std::optional<quint32> count = gsub.U16(at + 2);
    if (!format || !count) {
        return glyphs;
    }
    for (quint32 i = 0; i < *count; ++i) {
        if (*format == 1) {
            const std::optional<quint32> glyph = gsub.U16(at + 4 + 2 * qsizetype(i));
            if (!glyph) {
                return glyphs;
            }
            glyphs.push_back(*glyph);
        } else if (*format == 2) {
            // Format 2 holds ranges of six bytes: first glyph, last glyph and a start index, which
            // is not read because the ranges follow in index order. A range 10 to 12 adds 10, 11,
            // 12.
            const qsizetype range = at + 4 + 6 * qsizetype(i);
            const std::optional<quint32> first = gsub.U16(range);
            const std::optional<quint32> last = gsub.U16(range + 2);
            if (!first || !last || *last < *first) {
                return glyphs;
            }
            for (quint32 g = *first; g <= *last; ++g) {
                glyphs.push_back(g);
            }
        } else {
            return glyphs;
        }
    }
    return glyphs;
}

// Each glyph a single (type 1) or alternate (type 3) substitution subtable at `at` gives,
// with the glyph it replaces.
void Substitutions(const Bytes& gsub, qsizetype at, quint32 type, std::unordered_map<quint32, quint32>& from)
{
    const std::optional<quint32> format = gsub.U16(at);
    const std::optional<quint32> coverage = gsub.U16(at + 2);
    if (!format || !coverage) {
        return;
    }
    const std::vector<quint32> covered = Coverage(gsub, at + *coverage);
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const qsizetype n = qsizetype(i);
        if (type == 1 && *format == 1) {
            const std::optional<int> delta = gsub.S16(at + 4);
            if (!delta) {
                return;
            }
            // Format 1 adds one signed delta modulo 65536: glyph 5 with delta -10 gives 65531.
            // emplace keeps the first source found, so the order of lookups decides where several
            // give the same glyph.
            from.emplace((covered[i] + static_cast<quint32>(*delta)) & 0xFFFF, covered[i]);
        } else if (type == 1 && *format == 2) {
            if (const std::optional<quint32> glyph = gsub.U16(at + 6 + 2 * n)) {
                from.emplace(*glyph, covered[i]);
            }
        } else if (type == 3 && *format == 1) {
            // An alternate set is a count followed by that many glyphs, all leading back to the
            // one covered glyph.
            const std::optional<quint32> set = gsub.U16(at + 6 + 2 * n);
            const std::optional<quint32> count = set ? gsub.U16(at + *set) : std::nullopt;
            for (quint32 k = 0; count && k < *count; ++k) {
                if (const std::optional<quint32> glyph = gsub.U16(at + *set + 2 + 2 * qsizetype(k))) {
                    from.emplace(*glyph, covered[i]);
                }
            }
        }
    }
}

// Each glyph the font's single and alternate substitutions give, with the glyph it replaces.
std::unordered_map<quint32, quint32> SubstitutedFrom(const QByteArray& table)
{
    std::unordered_map<quint32, quint32> from;
    const Bytes gsub(table);
    // Byte 8 of the GSUB header holds the offset of the lookup list. The list is read whatever
    // script or feature uses a lookup, which also takes in single substitutions that contextual
    // lookups apply, since those refer to lookups of this same list.
    const std::optional<quint32> list = gsub.U16(8);
    const std::optional<quint32> lookups = list ? gsub.U16(*list) : std::nullopt;
    for (quint32 l = 0; lookups && l < *lookups; ++l) {
        const std::optional<quint32> offset = gsub.U16(*list + 2 + 2 * qsizetype(l));
        if (!offset) {
            break;
        }
        const qsizetype lookup = *list + *offset;
        const std::optional<quint32> type = gsub.U16(lookup);
        const std::optional<quint32> subtables = gsub.U16(lookup + 4);
        for (quint32 s = 0; type && subtables && s < *subtables; ++s) {
            const std::optional<quint32> sub = gsub.U16(lookup + 6 + 2 * qsizetype(s));
            if (!sub) {
                break;
            }
            qsizetype at = lookup + *sub;
            quint32 kind = *type;
            if (kind == 7) {  // an extension: the subtable of its type at a 32-bit offset
                const std::optional<quint32> extended = gsub.U16(at + 2);
                const std::optional<quint32> far = gsub.U32(at + 4);
                if (!extended || !far) {
                    continue;
                }
                // The far offset counts from the extension subtable itself, so it is added to the
                // current position, and the type it carries replaces 7 for the test below.
                kind = *extended;
                at += *far;
            }
            if (kind == 1 || kind == 3) {
                Substitutions(gsub, at, kind, from);
            }
        }
    }
    return from;
}

// The lowest character of the basic multilingual plane the font maps to each glyph.
std::unordered_map<quint32, char16_t> CharacterOfGlyph(const QRawFont& font)
{
    QString all;
    all.reserve(0xFFFF);
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // Character c stands at position c - 1. Surrogates become spaces because U+DBFF followed
        // by U+DC00 would read as one pair and give one glyph for two positions, shifting what
        // follows.
        all.append(QChar::isSurrogate(c) ? QChar(u' ') : QChar(static_cast<char16_t>(c)));
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(all);
    std::unordered_map<quint32, char16_t> characters;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Glyph 0 is the font's missing glyph and names no character. The walk goes upwards and
        // emplace keeps the first entry, which makes the character kept the lowest.
        if (glyphs[i] != 0 && !QChar::isSurrogate(static_cast<char32_t>(i + 1))) {
            characters.emplace(glyphs[i], static_cast<char16_t>(i + 1));
        }
    }
    return characters;
}

// The distance from `point` to the nearest edge of `shape`.
double Distance(const QPointF& point, const QList<QPolygonF>& shape)
{
    double best = std::numeric_limits<double>::max();
    for (const QPolygonF& polygon : shape) {
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QPointF a = polygon[i - 1];
            const QPointF d = polygon[i] - a;
            const double length = QPointF::dotProduct(d, d);
            // The nearest point of the line, held to the edge: for the edge (0,0) to (10,0) and
            // the point (13,4), 130 / 100 is clamped to 1, the gap is (3,4) and the distance 5. An
            // edge of no length counts as a point, which avoids dividing by zero.
            const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - a, d) / length, 0.0, 1.0) : 0.0;
            const QPointF gap = point - (a + t * d);
            best = std::min(best, std::hypot(gap.x(), gap.y()));
        }
    }
    return best;
}

// How far the outline `a` strays from `b`: the largest distance of a point on it (its
// corners and the middles of its edges) from `b`.
double Strays(const QList<QPolygonF>& a, const QList<QPolygonF>& b)
{
    // Measures one way: an outline that follows just a part of b strays by 0, so TextOf asks in
    // both directions. Edge middles catch an edge whose ends lie on b while it cuts across a bend.
    double worst = 0;
    for (const QPolygonF& polygon : a) {
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            worst = std::max(worst, Distance(polygon[i], b));
            if (i > 0) {
                worst = std::max(worst, Distance((polygon[i - 1] + polygon[i]) / 2, b));
            }
        }
    }
    return worst;
}

}  // namespace

int SubsetGlyphCount(const QByteArray& ttf)
{
    const auto maxp = Table(ttf, "maxp");
    const std::optional<quint32> count = maxp ? Bytes(ttf).U16(maxp->first + 4) : std::nullopt;
    return count ? static_cast<int>(*count) : 0;
}

// Finds the glyph's data through loca and walks it in file order: contour ends, instructions,
// flags, x deltas, y deltas. Where the flags and the deltas start is known only once what precedes
// them is read, so these steps can't change places.
std::optional<SubsetGlyph> ReadSubsetGlyph(const QByteArray& ttf, int index)
{
    const Bytes bytes(ttf);
    const auto head = Table(ttf, "head");
    const auto hhea = Table(ttf, "hhea");
    const auto hmtx = Table(ttf, "hmtx");
    const auto loca = Table(ttf, "loca");
    const auto glyf = Table(ttf, "glyf");
    if (!head || !hhea || !hmtx || !loca || !glyf || index < 0 || index >= SubsetGlyphCount(ttf)) {
        return std::nullopt;
    }
    SubsetGlyph glyph;
    const std::optional<quint32> unitsPerEm = bytes.U16(head->first + 18);
    const std::optional<int> longOffsets = bytes.S16(head->first + 50);
    const std::optional<quint32> metrics = bytes.U16(hhea->first + 34);
    // Zero metrics must stop here: the index into hmtx below uses metrics - 1, which would wrap
    // around.
    if (!unitsPerEm || !longOffsets || !metrics || *metrics == 0) {
        return std::nullopt;
    }
    glyph.UnitsPerEm = static_cast<int>(*unitsPerEm);
    // An hmtx entry is an advance and a side bearing, two bytes each. Glyphs past the last entry
    // share its advance: with 3 entries, glyph 7 uses entry 2, at byte 8.
    const std::optional<quint32> advance =
        bytes.U16(hmtx->first + 4 * qsizetype(std::min<quint32>(quint32(index), *metrics - 1)));
    const auto offset = [&](int i) -> std::optional<quint32> {
        if (*longOffsets != 0) {
            return bytes.U32(loca->first + 4 * qsizetype(i));
        }
        // Short offsets are stored halved: 50 stands for byte 100.
        const std::optional<quint32> half = bytes.U16(loca->first + 2 * qsizetype(i));
        return half ? std::optional<quint32>(*half * 2) : std::nullopt;
    };
    const std::optional<quint32> begin = offset(index);
    // loca has one entry more than there are glyphs, so this reads for the last glyph too. Equal
    // offsets mark a glyph without outline, such as a space.
    const std::optional<quint32> end = offset(index + 1);
    if (!advance || !begin || !end || *end <= *begin || qsizetype(*end) > glyf->second) {
        return std::nullopt;
    }
    glyph.Advance = static_cast<int>(*advance);
    const qsizetype at = glyf->first + *begin;
    const std::optional<int> contours = bytes.S16(at);
    // A negative count marks a composite glyph, built from other glyphs.
    if (!contours || *contours <= 0) {
        return std::nullopt;
    }
    const std::optional<quint32> lastPoint = bytes.U16(at + 10 + 2 * qsizetype(*contours - 1));
    const std::optional<quint32> instructions = bytes.U16(at + 10 + 2 * qsizetype(*contours));
    if (!lastPoint || !instructions) {
        return std::nullopt;
    }
    const int points = static_cast<int>(*lastPoint) + 1;
    // Skips the glyph header, the contour ends, the instruction length and the instructions: with
    // 2 contours and 5 instruction bytes the flags start 21 bytes into the glyph.
    qsizetype pos = at + 12 + 2 * qsizetype(*contours) + *instructions;
    std::vector<quint8> flags;
    while (static_cast<int>(flags.size()) < points) {
        const std::optional<quint32> flag = bytes.U8(pos++);
        if (!flag) {
            return std::nullopt;
        }
        flags.push_back(static_cast<quint8>(*flag));
        // Bit 0x08 says that the next byte counts further copies of this flag. They are held to
        // the number of points, so flags and points stay equal in number.
        if (*flag & 0x08) {
            const std::optional<quint32> repeat = bytes.U8(pos++);
            for (quint32 r = 0; repeat && r < *repeat && static_cast<int>(flags.size()) < points; ++r) {
                flags.push_back(static_cast<quint8>(*flag));
            }
        }
    }
    // One coordinate axis: a short (one byte, bit `shortBit`, sign by `sameBit`) or a
    // 16-bit delta, or the same as before.
    const auto axis = [&](quint8 shortBit, quint8 sameBit) -> std::optional<std::vector<int>> {
        std::vector<int> values;
        int value = 0;
        for (const quint8 flag : flags) {
            // For x the bits are 0x02 and 0x10: with the byte 50, flag 0x12 moves by +50 and 0x02
            // by -50; 0x10 alone repeats the last value, and neither bit takes a signed 16-bit
            // delta.
            if (flag & shortBit) {
                const std::optional<quint32> delta = bytes.U8(pos++);
                if (!delta) {
                    return std::nullopt;
                }
                value += (flag & sameBit) ? int(*delta) : -int(*delta);
            } else if (!(flag & sameBit)) {
                const std::optional<int> delta = bytes.S16(pos);
                pos += 2;
                if (!delta) {
                    return std::nullopt;
                }
                value += *delta;
            }
            values.push_back(value);
        }
        return values;
    };
    // Both calls advance the shared pos, and the file stores the x deltas before the y deltas, so
    // x must be read first.
    const std::optional<std::vector<int>> xs = axis(0x02, 0x10);
    const std::optional<std::vector<int>> ys = xs ? axis(0x04, 0x20) : std::nullopt;
    if (!ys) {
        return std::nullopt;
    }
    // The outline: quadratic curves through the points marked on it, a point implied
    // midway between two control points in a row.
    int first = 0;
    for (int c = 0; c < *contours; ++c) {
        const std::optional<quint32> last = bytes.U16(at + 10 + 2 * qsizetype(c));
        if (!last || int(*last) < first || int(*last) >= points) {
            return std::nullopt;
        }
        const int size = int(*last) - first + 1;
        // The index wraps, so a walk can start at any point of the contour. The y is negated
        // because font units run upwards and Qt's downwards.
        const auto point = [&](int i) {
            const auto p = static_cast<std::size_t>(first + (i % size));
            return QPointF((*xs)[p], -(*ys)[p]);
        };
        const auto on = [&](int i) { return (flags[static_cast<std::size_t>(first + (i % size))] & 0x01) != 0; };
        int start = 0;
        while (start < size && !on(start)) {
            ++start;
        }
        const QPointF origin = start < size ? point(start) : (point(0) + point(1)) / 2;
        glyph.Outline.moveTo(origin);
        std::optional<QPointF> control;
        for (int i = start + 1; i <= start + size; ++i) {
            const QPointF here = i == start + size && start < size ? origin : point(i);
            if (i < start + size && !on(i)) {
                // Two control points in a row, say (0,0) and (10,0), end the first curve at their
                // middle (5,0); the second becomes the pending control.
                if (control) {
                    glyph.Outline.quadTo(*control, (*control + here) / 2);
                }
                control = here;
            } else if (control) {
                glyph.Outline.quadTo(*control, here);
                control.reset();
            } else {
                glyph.Outline.lineTo(here);
            }
        }
        if (control) {
            glyph.Outline.quadTo(*control, origin);
        }
        glyph.Outline.closeSubpath();
        first = int(*last) + 1;
    }
    return glyph;
}

SubstitutedGlyphs::SubstitutedGlyphs(const QRawFont& font) : font_(font)
{
    // An invalid font, or one without substitutions to follow, leaves the list empty, and TextOf
    // then gives none at once.
    if (!font.isValid()) {
        return;
    }
    const std::unordered_map<quint32, quint32> from = SubstitutedFrom(font.fontTable("GSUB"));
    if (from.empty()) {
        return;
    }
    const std::unordered_map<quint32, char16_t> characters = CharacterOfGlyph(font);
    for (const auto& [glyph, source] : from) {
        if (characters.count(glyph) != 0) {
            continue;  // the writer names it through the character map
        }
        // A glyph reached from a reached glyph: a few steps back to a character's.
        quint32 step = source;
        // If glyph 900 replaces 800 and 800 replaces a character's glyph 40, step goes from 800 to
        // 40 and stops. The limit of four hops also ends a circle of glyphs that replace one
        // another.
        for (int hops = 0; hops < 4 && characters.count(step) == 0; ++hops) {
            const auto back = from.find(step);
            if (back == from.end()) {
                break;
            }
            step = back->second;
        }
        const auto character = characters.find(step);
        if (character != characters.end()) {
            reached_.push_back({glyph, character->second, 0});
        }
    }
    // The advances in the font's units.
    font_.setPixelSize(font_.unitsPerEm());
    QList<quint32> glyphs;
    for (const Reached& r : reached_) {
        glyphs.push_back(r.Glyph);
    }
    const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < advances.size() && i < qsizetype(reached_.size()); ++i) {
        reached_[static_cast<std::size_t>(i)].Advance = advances[i].x();
    }
}

std::optional<char16_t> SubstitutedGlyphs::TextOf(const SubsetGlyph& glyph) const
{
    if (reached_.empty() || glyph.UnitsPerEm <= 0 || glyph.Outline.isEmpty()) {
        return std::nullopt;
    }
    // A copy takes the subset's size, so that font_ stays as the constructor left it.
    QRawFont scaled = font_;
    scaled.setPixelSize(glyph.UnitsPerEm);
    const double scale = glyph.UnitsPerEm / font_.unitsPerEm();
    // The writer redraws curves as quadratic ones at whole units: a glyph of the font is
    // that glyph where the outlines lie within a hundredth of the em of each other.
    const double tolerance = glyph.UnitsPerEm / 100.0;
    const QList<QPolygonF> embedded = glyph.Outline.toSubpathPolygons();
    std::optional<char16_t> found;
    // The tests run from cheap to costly: advance, bounds, then the full outline. The loop goes on
    // after a match, because a later match of another character must cancel it.
    for (const Reached& reached : reached_) {
        // An advance of 500 in a font of 1000 units per em is 1024 in a subset of 2048; one unit
        // of slack takes up rounding.
        if (std::abs(reached.Advance * scale - glyph.Advance) > 1.0) {
            continue;
        }
        const QRectF bounds = scaled.boundingRect(reached.Glyph);
        const QRectF embeddedBounds = glyph.Outline.boundingRect();
        if (std::abs(bounds.left() - embeddedBounds.left()) > tolerance ||
            std::abs(bounds.top() - embeddedBounds.top()) > tolerance ||
            std::abs(bounds.right() - embeddedBounds.right()) > tolerance ||
            std::abs(bounds.bottom() - embeddedBounds.bottom()) > tolerance) {
            continue;
        }
        const QPainterPath path = scaled.pathForGlyph(reached.Glyph);
        const QList<QPolygonF> drawn = path.toSubpathPolygons();
        if (drawn.size() != embedded.size() || Strays(drawn, embedded) > tolerance ||
            Strays(embedded, drawn) > tolerance) {
            continue;
        }
        const char16_t character = reached.Character;
        if (found && *found != character) {
            return std::nullopt;  // two characters' glyphs alike: neither is sure
        }
        found = character;
    }
    return found;
}
