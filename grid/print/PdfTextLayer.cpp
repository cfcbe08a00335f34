/*
 * Edits a PDF file held in memory without parsing it as a whole. ReadXref gives the objects'
 * offsets, MapEdits follows each font to its ToUnicode map and its embedded glyphs and collects
 * replacements of byte ranges, and MendPdfTextLayer splices them in, then rewrites the offsets
 * that moved. All positions in these types count bytes of the unedited file. A failed lookup gives
 * an empty optional: in the table it returns the file as it came, in one font it skips that map or
 * its glyphs.
 */
#include "grid/print/PdfTextLayer.h"

#include "grid/print/ToUnicodeMap.h"
#include "platform/font/PostScriptFace.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

// An object in use, as the cross-reference table lists it.
struct XrefEntry {
    qint64 Object = 0;
    qint64 Generation = 0;
    qsizetype Offset = 0;
    qsizetype At = 0;  // where the entry's ten digits of offset stand
};

// The places that must be rewritten when bytes move: the entries' offsets, and the number after
// startxref, whose digits are [StartxrefNumber, StartxrefEnd).
struct Xref {
    qsizetype Start = 0;  // the keyword "xref"
    qsizetype StartxrefNumber = 0;
    qsizetype StartxrefEnd = 0;
    std::vector<XrefEntry> Entries;
};

// A replacement of the bytes [Begin, End).
struct Edit {
    qsizetype Begin = 0;
    qsizetype End = 0;
    QByteArray Text;
};

// Ten digits of offset, a blank, five of generation, a blank, the letter n or f, and a line end of
// two bytes.
constexpr qsizetype kXrefEntrySize = 20;

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void SkipBlanks(const QByteArray& pdf, qsizetype& pos)
{
    while (pos < pdf.size() && IsBlank(pdf[pos])) {
        ++pos;
    }
}

// The unsigned number at `pos` (blanks first skipped); `pos` moves past it.
std::optional<qint64> Number(const QByteArray& pdf, qsizetype& pos)
{
    SkipBlanks(pdf, pos);
    const qsizetype begin = pos;
    // At most 15 digits are taken, which a qint64 holds without overflow; the digits of a longer
    // run stay for the next read.
    while (pos < pdf.size() && IsDigit(pdf[pos]) && pos - begin < 15) {
        ++pos;
    }
    if (pos == begin) {
        return std::nullopt;
    }
    return pdf.mid(begin, pos - begin).toLongLong();
}

// True when the entry's offset leads to its own header: object 12 of generation 0 needs "12 0 obj"
// there. A number that cannot be read is an empty optional, which equals no value.
bool StartsObject(const QByteArray& pdf, const XrefEntry& entry)
{
    if (entry.Offset < 0 || entry.Offset >= pdf.size()) {
        return false;
    }
    qsizetype pos = entry.Offset;
    const std::optional<qint64> object = Number(pdf, pos);
    const std::optional<qint64> generation = Number(pdf, pos);
    SkipBlanks(pdf, pos);
    return object == entry.Object && generation == entry.Generation && pdf.mid(pos, 3) == "obj";
}

// The classic cross-reference table that the last startxref names, each entry in use
// checked against the object it points at.
std::optional<Xref> ReadXref(const QByteArray& pdf)
{
    Xref xref;
    // The last one counts, as a PDF file is read from its end.
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    if (keyword < 0) {
        return std::nullopt;
    }
    // sizeof counts the closing zero of the literal too, hence the 1 taken off.
    qsizetype pos = keyword + qsizetype(sizeof("startxref")) - 1;
    SkipBlanks(pdf, pos);
    xref.StartxrefNumber = pos;
    const std::optional<qint64> start = Number(pdf, pos);
    xref.StartxrefEnd = pos;
    if (!start || *start >= pdf.size() || pdf.mid(*start, 4) != "xref") {
        return std::nullopt;
    }
    xref.Start = *start;
    pos = xref.Start + 4;
    // Each round reads one section: a line such as "5 3", then three entries for the objects 5, 6
    // and 7. The keyword "trailer" ends the table; anything else that is no pair of numbers fails
    // the whole read.
    for (;;) {
        SkipBlanks(pdf, pos);
        if (pdf.mid(pos, 7) == "trailer") {
            break;
        }
        const std::optional<qint64> first = Number(pdf, pos);
        const std::optional<qint64> count = Number(pdf, pos);
        if (!first || !count || pos >= pdf.size() || (pdf[pos] != '\r' && pdf[pos] != '\n' && pdf[pos] != ' ')) {
            return std::nullopt;
        }
        SkipBlanks(pdf, pos);
        // Dividing the bytes left avoids the overflow that multiplying a huge count could bring.
        // It also proves that every entry has its full 20 bytes, so the fixed indexes below stay
        // inside.
        if (*count > (pdf.size() - pos) / kXrefEntrySize) {
            return std::nullopt;
        }
        for (qint64 i = 0; i < *count; ++i, pos += kXrefEntrySize) {
            const QByteArray entry = pdf.mid(pos, kXrefEntrySize);
            if (entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f')) {
                return std::nullopt;
            }
            if (entry[17] == 'n') {
                // In a section starting at object 5, the second entry "0000000123 00000 n" becomes
                // object 6, generation 0, offset 123. Free entries (f) point at no object and are
                // left out.
                xref.Entries.push_back({*first + i, entry.mid(11, 5).toLongLong(), entry.left(10).toLongLong(), pos});
            }
        }
    }
    if (!std::all_of(xref.Entries.begin(), xref.Entries.end(),
                     [&pdf](const XrefEntry& entry) { return StartsObject(pdf, entry); })) {
        return std::nullopt;
    }
    return xref;
}

// The object whose bytes hold `pos`: [offset, its "endobj").
std::optional<std::pair<qsizetype, qsizetype>> ObjectHolding(const QByteArray& pdf, const Xref& xref, qsizetype pos)
{
    // The table is in order of object number, not of place in the file, so all entries are
    // searched for the greatest offset not beyond pos. With offsets 100, 900 and 400, position 500
    // belongs to the object at 400.
    qsizetype begin = -1;
    for (const XrefEntry& entry : xref.Entries) {
        if (entry.Offset <= pos && entry.Offset > begin) {
            begin = entry.Offset;
        }
    }
    const qsizetype end = begin < 0 ? -1 : pdf.indexOf("endobj", begin);
    // An endobj before pos means that pos lies between two objects, in none of them.
    if (end < 0 || end < pos) {
        return std::nullopt;
    }
    return std::pair{begin, end};
}

// The name after `key` ("/BaseFont /Name") within [begin, end), without a subset tag.
QByteArray NameAfter(const QByteArray& pdf, const QByteArray& key, qsizetype begin, qsizetype end)
{
    qsizetype pos = pdf.indexOf(key, begin);
    if (pos < 0 || pos >= end) {
        return {};
    }
    pos += key.size();
    SkipBlanks(pdf, pos);
    if (pos >= end || pdf[pos] != '/') {
        return {};
    }
    const qsizetype name = ++pos;
    while (pos < end && !IsBlank(pdf[pos]) && std::string_view("/<>[]()").find(pdf[pos]) == std::string_view::npos) {
        ++pos;
    }
    const QByteArray base = pdf.mid(name, pos - name);
    const qsizetype plus = base.indexOf('+');
    // A subset tag is six characters and a plus: "ABCDEF+Sans" gives "Sans". A plus at another
    // place belongs to the name and stays.
    return plus == 6 ? base.mid(plus + 1) : base;
}

// The object number of "key N G R" within [begin, end).
std::optional<qint64> ReferenceAfter(const QByteArray& pdf, qsizetype key, qsizetype end)
{
    // The parameter is the position behind the key's name, where the first number is expected.
    qsizetype pos = key;
    const std::optional<qint64> object = Number(pdf, pos);
    const std::optional<qint64> generation = Number(pdf, pos);
    SkipBlanks(pdf, pos);
    if (!object || !generation || pos >= end || pdf[pos] != 'R') {
        return std::nullopt;
    }
    return object;
}

// A plain stream with a direct Length: the Length's digits and the data.
struct PlainStream {
    qsizetype LengthBegin = 0;
    qsizetype LengthEnd = 0;
    qsizetype DataBegin = 0;
    qsizetype DataEnd = 0;
};

// Gives the places to overwrite when the data is replaced, so it accepts only a stream whose
// Length can be changed on the spot and whose data is not packed.
std::optional<PlainStream> StreamOf(const QByteArray& pdf, const XrefEntry& entry)
{
    const qsizetype keyword = pdf.indexOf("stream", entry.Offset);
    const qsizetype end = pdf.indexOf("endobj", entry.Offset);
    // Either the object has no stream and the keyword found belongs to a later one, or no endobj
    // follows and end is -1.
    if (keyword < 0 || end < keyword) {
        return std::nullopt;
    }
    const QByteArray dictionary = pdf.mid(entry.Offset, keyword - entry.Offset);
    const qsizetype length = dictionary.indexOf("/Length");
    if (length < 0 || dictionary.contains("/Filter")) {
        return std::nullopt;
    }
    PlainStream stream;
    qsizetype pos = entry.Offset + length + qsizetype(sizeof("/Length")) - 1;
    SkipBlanks(pdf, pos);
    stream.LengthBegin = pos;
    const std::optional<qint64> bytes = Number(pdf, pos);
    stream.LengthEnd = pos;
    qsizetype after = pos;
    if (!bytes || Number(pdf, after)) {  // "N G R": the length stands in another object
        return std::nullopt;
    }
    pos = keyword + qsizetype(sizeof("stream")) - 1;
    // The data starts right after one line end. More blanks than that would be data, so SkipBlanks
    // must not be used here.
    if (pdf.mid(pos, 2) == "\r\n") {
        pos += 2;
    } else if (pdf.mid(pos, 1) == "\n") {
        pos += 1;
    } else {
        return std::nullopt;
    }
    stream.DataBegin = pos;
    stream.DataEnd = pos + *bytes;
    qsizetype tail = stream.DataEnd;
    SkipBlanks(pdf, tail);
    // The stated Length is believed only if the data ends within the object and nothing but blanks
    // stands before endstream.
    if (stream.DataEnd > end || pdf.mid(tail, 9) != "endstream") {
        return std::nullopt;
    }
    return stream;
}

using Objects = std::map<qint64, const XrefEntry*>;

// The object of number `n` as [offset, its "endobj").
std::optional<std::pair<qsizetype, qsizetype>> ObjectNumbered(const QByteArray& pdf, const Objects& objects, qint64 n)
{
    const auto object = objects.find(n);
    const qsizetype end = object == objects.end() ? -1 : pdf.indexOf("endobj", object->second->Offset);
    if (end < 0) {
        return std::nullopt;
    }
    return std::pair{object->second->Offset, end};
}

// The object that "key N G R" within `object` names ("key [N G R]" too).
std::optional<std::pair<qsizetype, qsizetype>> Named(const QByteArray& pdf, const Objects& objects,
                                                     std::pair<qsizetype, qsizetype> object, const QByteArray& key)
{
    qsizetype pos = pdf.indexOf(key, object.first);
    if (pos < 0 || pos >= object.second) {
        return std::nullopt;
    }
    pos += key.size();
    SkipBlanks(pdf, pos);
    // An array is entered at its first reference; further ones are not looked at.
    if (pos < object.second && pdf[pos] == '[') {
        ++pos;
    }
    const std::optional<qint64> n = ReferenceAfter(pdf, pos, object.second);
    return n ? ObjectNumbered(pdf, objects, *n) : std::nullopt;
}

// The data of a stream object, unpacked where it is packed with Flate (no other filter).
std::optional<QByteArray> StreamData(const QByteArray& pdf, const Objects& objects,
                                     std::pair<qsizetype, qsizetype> object)
{
    const qsizetype keyword = pdf.indexOf("stream", object.first);
    if (keyword < 0 || keyword > object.second) {
        return std::nullopt;
    }
    const QByteArray dictionary = pdf.mid(object.first, keyword - object.first);
    qsizetype key = dictionary.indexOf("/Length");
    while (key >= 0 && key + 7 < dictionary.size() && IsDigit(dictionary[key + 7])) {  // "/Length1"
        key = dictionary.indexOf("/Length", key + 7);
    }
    if (key < 0) {
        return std::nullopt;
    }
    qsizetype pos = object.first + key + 7;
    std::optional<qint64> length = Number(pdf, pos);
    qsizetype after = pos;
    if (length && Number(pdf, after)) {  // "N G R": the length stands in object N
        const auto holder = ObjectNumbered(pdf, objects, *length);
        // The 3 steps over "obj" to the number behind it. A failed search gives -1 + 3 = 2, and a
        // missing holder gives -1, so the next line takes only positions above 2.
        qsizetype inside = holder ? pdf.indexOf("obj", holder->first) + 3 : -1;
        length = holder && inside > 2 ? Number(pdf, inside) : std::nullopt;
    }
    pos = keyword + qsizetype(sizeof("stream")) - 1;
    pos += pdf.mid(pos, 2) == "\r\n" ? 2 : 1;
    if (!length || pos + *length > object.second) {
        return std::nullopt;
    }
    const QByteArray data = pdf.mid(pos, *length);
    const qsizetype filter = dictionary.indexOf("/Filter");
    if (filter < 0) {
        return data;
    }
    // The name must follow "/Filter" and a single blank, 8 characters on; an array of filters
    // fails the test. Decode parameters are refused too, as they would call for a further step
    // after unpacking.
    if (dictionary.indexOf("/FlateDecode", filter) != filter + 8 || dictionary.indexOf("/DecodeParms") >= 0) {
        return std::nullopt;
    }
    qsizetype sized = dictionary.indexOf("/Length1");
    std::optional<qint64> size;
    if (sized >= 0) {
        // From a position in the dictionary to the one in the file behind "/Length1", which gives
        // the unpacked size of a TrueType font.
        sized += object.first + 8;
        size = Number(pdf, sized);
    }
    // qUncompress wants the expected unpacked size ahead of the packed data, in four bytes,
    // highest first: 70000 is 0x00011170 and becomes 00 01 11 70. Without a Length1 four times the
    // packed size is the estimate, and the clamp keeps the value between 1 and 2^28.
    const quint32 expected = static_cast<quint32>(std::clamp<qint64>(size.value_or(data.size() * 4), 1, 1 << 28));
    QByteArray packed(4, '\0');
    for (int i = 0; i < 4; ++i) {
        packed[i] = static_cast<char>((expected >> (24 - 8 * i)) & 0xFF);
    }
    const QByteArray unpacked = qUncompress(packed + data);
    // qUncompress reports damaged data by an empty result.
    return unpacked.isEmpty() ? std::nullopt : std::optional<QByteArray>(unpacked);
}

// The embedded TrueType subset of a Type0 font object.
std::optional<QByteArray> EmbeddedFont(const QByteArray& pdf, const Objects& objects,
                                       std::pair<qsizetype, qsizetype> font)
{
    // The font leads to its descendant, that to its descriptor, and that to the font file; a
    // missing link makes all later steps empty.
    const auto descendant = Named(pdf, objects, font, "/DescendantFonts");
    const auto descriptor = descendant ? Named(pdf, objects, *descendant, "/FontDescriptor") : std::nullopt;
    const auto file = descriptor ? Named(pdf, objects, *descriptor, "/FontFile2") : std::nullopt;
    return file ? StreamData(pdf, objects, *file) : std::nullopt;
}

// The glyphs of `ttf` that `map` gives no text, by their codes.
std::map<char16_t, SubsetGlyph> UnnamedGlyphs(const QByteArray& map, const QByteArray& ttf)
{
    std::map<char16_t, SubsetGlyph> unnamed;
    const std::set<char16_t> named = NamedCodes(map);
    // Codes have 16 bits, so glyph numbers from 0x10000 on could not be written as one.
    const int count = std::min(SubsetGlyphCount(ttf), 0x10000);
    // The code is used as the glyph's number in the subset. Glyph 0 is left out, as it stands for
    // a missing character.
    for (int code = 1; code < count; ++code) {
        if (named.count(static_cast<char16_t>(code)) == 0) {
            if (std::optional<SubsetGlyph> glyph = ReadSubsetGlyph(ttf, code)) {
                unnamed.emplace(static_cast<char16_t>(code), std::move(*glyph));
            }
        }
    }
    return unnamed;
}

// The edits of every font's ToUnicode map that the mend changes or whose glyphs it names not.
std::vector<Edit> MapEdits(const QByteArray& pdf, const Xref& xref, const TwinsOfFont& twinsOf,
                           const GlyphTextOfFont& glyphsOf)
{
    Objects objects;
    for (const XrefEntry& entry : xref.Entries) {
        // The map points into xref.Entries, which must not change while it is in use.
        objects.emplace(entry.Object, &entry);
    }
    // Answers are kept by font name, so several subsets of one font ask twinsOf and glyphsOf only
    // once.
    std::map<QByteArray, RadicalTwins> fonts;
    std::map<QByteArray, GlyphText> texts;
    std::vector<Edit> edits;
    const QByteArray key = "/ToUnicode";
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + key.size())) {
        const auto font = ObjectHolding(pdf, xref, at);
        // The search also finds keys outside any listed object or without a reference; these are
        // passed over below.
        const std::optional<qint64> map = font ? ReferenceAfter(pdf, at + key.size(), font->second) : std::nullopt;
        const auto object = map ? objects.find(*map) : objects.end();
        if (object == objects.end()) {
            continue;
        }
        const QByteArray name = NameAfter(pdf, "/BaseFont", font->first, font->second);
        auto twins = fonts.find(name);
        if (twins == fonts.end()) {
            // A font without a readable name still has its map mended, only without twins.
            twins = fonts.emplace(name, name.isEmpty() ? RadicalTwins() : twinsOf(name)).first;
        }
        const std::optional<PlainStream> stream = StreamOf(pdf, *object->second);
        if (!stream) {
            continue;
        }
        const QByteArray old = pdf.mid(stream->DataBegin, stream->DataEnd - stream->DataBegin);
        QByteArray mended = MendToUnicodeMap(old, twins->second);
        const std::optional<QByteArray> ttf =
            glyphsOf && !name.isEmpty() ? EmbeddedFont(pdf, objects, *font) : std::nullopt;
        // Looked up in the mended map, not the old one, so that codes the mend has named are not
        // named again.
        const std::map<char16_t, SubsetGlyph> unnamed =
            ttf ? UnnamedGlyphs(mended, *ttf) : std::map<char16_t, SubsetGlyph>();
        if (!unnamed.empty()) {
            auto glyphs = texts.find(name);
            if (glyphs == texts.end()) {
                glyphs = texts.emplace(name, glyphsOf(name)).first;
            }
            std::map<char16_t, char16_t> named;
            for (const auto& [code, glyph] : unnamed) {
                // glyphsOf may return an empty function, which must not be called. A glyph it
                // cannot tell stays without text.
                const std::optional<char16_t> character = glyphs->second ? glyphs->second(glyph) : std::nullopt;
                if (character) {
                    named.emplace(code, *character);
                }
            }
            mended = WithNamedCodes(mended, named);
        }
        if (mended != old) {
            // Two edits for one stream, as a new size may also need more digits: going from 345 to
            // 1210 bytes adds 1 byte in the Length and 865 in the data.
            edits.push_back({stream->LengthBegin, stream->LengthEnd, QByteArray::number(mended.size())});
            edits.push_back({stream->DataBegin, stream->DataEnd, mended});
        }
    }
    // The fonts' order in the file need not be that of their maps, while the splicing needs
    // ascending ranges.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.Begin < b.Begin; });
    return edits;
}

}  // namespace

QByteArray MendPdfTextLayer(const QByteArray& pdf, const TwinsOfFont& twinsOf, const GlyphTextOfFont& glyphsOf)
{
    const std::optional<Xref> xref = ReadXref(pdf);
    if (!xref) {
        return pdf;
    }
    const std::vector<Edit> edits = MapEdits(pdf, *xref, twinsOf, glyphsOf);
    // Ranges that overlap cannot be spliced one after another. Two fonts sharing one map bring
    // this about when it changes, as its edits are then listed twice; the file comes back
    // unchanged.
    for (std::size_t i = 1; i < edits.size(); ++i) {
        if (edits[i].Begin < edits[i - 1].End) {
            return pdf;
        }
    }
    if (edits.empty()) {
        return pdf;
    }
    // Where a byte before the edits stands after them.
    const auto moved = [&edits](qsizetype pos) {
        // Adds up the growth of the edits that end at or before pos. After a Length grown by 1
        // byte and data grown by 865, position 5000 becomes 5866. A position inside an edit has no
        // meaningful answer.
        qsizetype shift = 0;
        for (const Edit& edit : edits) {
            if (edit.End <= pos) {
                shift += edit.Text.size() - (edit.End - edit.Begin);
            }
        }
        return pos + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        out += pdf.mid(copied, edit.Begin - copied) + edit.Text;
        copied = edit.End;
    }
    out += pdf.mid(copied);
    for (const XrefEntry& entry : xref->Entries) {
        // Padded to ten digits, the new offset takes exactly the place of the old, so this loop
        // moves no bytes and moved() stays true throughout.
        out.replace(moved(entry.At), 10, QByteArray::number(moved(entry.Offset)).rightJustified(10, '0'));
    }
    // Comes last because the number may gain a digit, as from 99800 to 100666, and moved() knows
    // nothing of that shift.
    out.replace(moved(xref->StartxrefNumber), xref->StartxrefEnd - xref->StartxrefNumber,
                QByteArray::number(moved(xref->Start)));
    // The result is read back as a check: each entry must again lead to its object, or the
    // unedited file is returned.
    return ReadXref(out) ? out : pdf;
}

RadicalTwins InstalledTwins(const QByteArray& baseFont)
{
    return RadicalTwinsOf(FaceOfPostScriptName(QString::fromLatin1(baseFont)));
}

GlyphText InstalledGlyphText(const QByteArray& baseFont)
{
    // Shared, so that each copy of the returned function uses the same glyphs and keeps them
    // alive.
    auto glyphs = std::make_shared<const SubstitutedGlyphs>(FaceOfPostScriptName(QString::fromLatin1(baseFont)));
    if (glyphs->Empty()) {
        return {};
    }
    return [glyphs](const SubsetGlyph& glyph) { return glyphs->TextOf(glyph); };
}
