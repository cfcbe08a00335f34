/*
 * Edits a ToUnicode CMap as text, without parsing the whole of it. ForEachSection finds the bfchar
 * and bfrange sections, and Tokens splits their bodies into hex strings and brackets. Mending has
 * two steps: Mender notes replacements by their position in the untouched map, then Result splices
 * them in, so bytes outside a replaced destination come through unchanged. NamedCodes lists the
 * codes that have text, and WithNamedCodes writes entries for further ones.
 */
#include "grid/print/ToUnicodeMap.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct Edit {
    qsizetype Begin = 0;
    qsizetype End = 0;
    QByteArray Text;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

QByteArray Hex4(char16_t code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

// The tokens of one section's body: hex strings "<...>", "[" and "]"; anything else
// ends the reading (the section is left as it is).
class Tokens {
public:
    Tokens(const QByteArray& text, qsizetype begin, qsizetype end) : text_(text), pos_(begin), end_(end) {}

    // The next token's extent, or none at the end of the body.
    std::optional<std::pair<qsizetype, qsizetype>> Next()
    {
        while (pos_ < end_ && IsBlank(text_[pos_])) {
            ++pos_;
        }
        if (pos_ >= end_) {
            return std::nullopt;
        }
        const qsizetype begin = pos_;
        // An unexpected byte, or a hex string that does not close within the section, gives none,
        // just as the end of the body does: callers stop there, and entries already handled stand.
        if (text_[pos_] == '<') {
            const qsizetype close = text_.indexOf('>', pos_);
            if (close < 0 || close >= end_) {
                return std::nullopt;
            }
            pos_ = close + 1;
        } else if (text_[pos_] == '[' || text_[pos_] == ']') {
            ++pos_;
        } else {
            return std::nullopt;
        }
        return std::pair{begin, pos_};
    }

    [[nodiscard]] char At(qsizetype pos) const { return text_[pos]; }

private:
    const QByteArray& text_;
    qsizetype pos_;
    qsizetype end_;
};

// The code of a hex string token of exactly four digits.
std::optional<char16_t> Code(const QByteArray& text, std::pair<qsizetype, qsizetype> token)
{
    // Six bytes are the two brackets and four digits. A longer string, such as <00660069> for two
    // letters, gives none, so a destination of several units stays as written.
    if (token.second - token.first != 6 || text[token.first] != '<') {
        return std::nullopt;
    }
    bool ok = false;
    const uint code = text.mid(token.first + 1, 4).toUInt(&ok, 16);
    return ok ? std::optional<char16_t>(static_cast<char16_t>(code)) : std::nullopt;
}

// The Alphabetic Presentation Forms block: the ligatures ff, fi, fl, ffi, ffl, long s t
// and st, the Armenian ones and the Hebrew letters with their points or of other widths.
constexpr char16_t kFirstPresentationForm = 0xFB00;
constexpr char16_t kLastPresentationForm = 0xFB4F;

// The text a mended map gives a destination, as hex digits of its UTF-16 code units:
// a radical's twin, the letters a presentation form stands for (its compatibility
// decomposition); none for any other code, which stands.
std::optional<QByteArray> MendedText(const RadicalTwins& twins, char16_t code)
{
    if (const auto twin = twins.find(code); twin != twins.end()) {
        return Hex4(twin->second);
    }
    if (code < kFirstPresentationForm || code > kLastPresentationForm) {
        return std::nullopt;
    }
    // Compatibility decomposition turns U+FB01 into f and i, hence 00660069. A code that
    // decomposes to itself, as an unassigned one does, gets no edit.
    const QString letters = QString(QChar(code)).normalized(QString::NormalizationForm_KD);
    if (letters == QChar(code)) {
        return std::nullopt;
    }
    QByteArray hex;
    for (const QChar letter : letters) {
        hex += Hex4(letter.unicode());
    }
    return hex;
}

// Gathers edits on one map. It keeps references to the map and the twins, which must both outlive
// it. Sections have to be given in file order, because Result relies on edits that rise and do not
// overlap.
class Mender {
public:
    Mender(const QByteArray& cmap, const RadicalTwins& twins) : cmap_(cmap), twins_(twins) {}

    void Destination(std::pair<qsizetype, qsizetype> token)
    {
        const std::optional<char16_t> code = Code(cmap_, token);
        if (const std::optional<QByteArray> text = code ? MendedText(twins_, *code) : std::nullopt) {
            edits_.push_back({token.first, token.second, '<' + *text + '>'});
        }
    }

    // "<lo> <hi> <first>": the codes lo..hi stand for first, first + 1 ...
    void Consecutive(char16_t lo, char16_t hi, std::pair<qsizetype, qsizetype> first)
    {
        const std::optional<char16_t> start = Code(cmap_, first);
        // The sum is taken as int, so a range running past U+FFFF is noticed and left alone
        // instead of wrapping to low codes.
        if (!start || hi < lo || *start + (hi - lo) > 0xFFFF) {
            return;
        }
        QByteArray array = "[";
        bool mended = false;
        // For lo 0010, hi 0012 and first FB00 the array becomes [<00660066> <00660069>
        // <0066006C>]. Codes that need no mending are written out too, since an array takes one
        // text for each code of the range.
        for (int i = 0; i <= hi - lo; ++i) {
            const char16_t code = static_cast<char16_t>(*start + i);
            const std::optional<QByteArray> text = MendedText(twins_, code);
            mended = mended || text.has_value();
            array += (i > 0 ? " <" : "<") + text.value_or(Hex4(code)) + '>';
        }
        if (mended) {
            edits_.push_back({first.first, first.second, array + ']'});
        }
    }

    void Section(qsizetype begin, qsizetype end, bool ranges)
    {
        Tokens tokens(cmap_, begin, end);
        while (const auto source = tokens.Next()) {
            if (!ranges) {
                const auto destination = tokens.Next();
                if (!destination) {
                    return;
                }
                Destination(*destination);
                continue;
            }
            const auto last = tokens.Next();
            const auto destination = last ? tokens.Next() : std::nullopt;
            const std::optional<char16_t> lo = Code(cmap_, *source);
            const std::optional<char16_t> hi = last ? Code(cmap_, *last) : std::nullopt;
            if (!destination || !lo || !hi) {
                return;
            }
            if (tokens.At(destination->first) != '[') {
                // A range of one code needs no array: its destination is replaced in place, as in
                // bfchar.
                if (*lo == *hi) {
                    Destination(*destination);
                } else {
                    Consecutive(*lo, *hi, *destination);
                }
                continue;
            }
            // The loop also takes the closing bracket, so the next token read is the first code of
            // the next entry.
            for (auto element = tokens.Next(); element && tokens.At(element->first) != ']'; element = tokens.Next()) {
                Destination(*element);
            }
        }
    }

    QByteArray Result() const
    {
        if (edits_.empty()) {
            return cmap_;
        }
        QByteArray out;
        qsizetype copied = 0;
        for (const Edit& edit : edits_) {
            // Copies the stretch between the previous edit and this one, then the new text.
            // Positions refer to the original map, so a replacement longer than what it replaces
            // does not shift the later ones.
            out += cmap_.mid(copied, edit.Begin - copied) + edit.Text;
            copied = edit.End;
        }
        return out + cmap_.mid(copied);
    }

private:
    const QByteArray& cmap_;
    const RadicalTwins& twins_;
    std::vector<Edit> edits_;
};

// Calls `section(body, end, range)` for each bfchar and bfrange section of `cmap`, in
// order: its entries lie in [body, end).
template <typename Section>
void ForEachSection(const QByteArray& cmap, Section&& section)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype chars = cmap.indexOf("beginbfchar", pos);
        const qsizetype ranges = cmap.indexOf("beginbfrange", pos);
        if (chars < 0 && ranges < 0) {
            break;
        }
        // Takes whichever keyword comes first; indexOf gives -1 for an absent one, hence the tests
        // against 0.
        const bool range = chars < 0 || (ranges >= 0 && ranges < chars);
        const qsizetype body =
            range ? ranges + qsizetype(sizeof("beginbfrange")) - 1 : chars + qsizetype(sizeof("beginbfchar")) - 1;
        const qsizetype end = cmap.indexOf(range ? "endbfrange" : "endbfchar", body);
        if (end < 0) {
            break;
        }
        section(body, end, range);
        // Going on from the end keyword moves past this section, since endbfchar does not itself
        // contain beginbfchar.
        pos = end;
    }
}

}  // namespace

QByteArray MendToUnicodeMap(const QByteArray& cmap, const RadicalTwins& twins)
{
    Mender mender(cmap, twins);
    ForEachSection(cmap, [&mender](qsizetype body, qsizetype end, bool range) { mender.Section(body, end, range); });
    return mender.Result();
}

std::set<char16_t> NamedCodes(const QByteArray& cmap)
{
    std::set<char16_t> named;
    ForEachSection(cmap, [&cmap, &named](qsizetype body, qsizetype end, bool range) {
        Tokens tokens(cmap, body, end);
        while (const auto source = tokens.Next()) {
            const std::optional<char16_t> lo = Code(cmap, *source);
            // A bfchar entry has one code, which serves as both ends of its range.
            const auto last = range ? tokens.Next() : source;
            const std::optional<char16_t> hi = last ? Code(cmap, *last) : std::nullopt;
            const auto destination = last ? tokens.Next() : std::nullopt;
            if (!lo || !hi || !destination) {
                break;
            }
            // The counter is wider than 16 bits: with hi at FFFF a char16_t would wrap to 0 and
            // the loop would not end.
            for (char32_t code = *lo; code <= *hi; ++code) {
                named.insert(static_cast<char16_t>(code));
            }
            if (range && tokens.At(destination->first) == '[') {
                // Steps over the array, so that its texts are not taken for the codes of the next
                // entry.
                for (auto element = tokens.Next(); element && tokens.At(element->first) != ']';
                     element = tokens.Next()) {
                }
            }
        }
    });
    return named;
}

QByteArray WithNamedCodes(const QByteArray& cmap, const std::map<char16_t, char16_t>& texts)
{
    const qsizetype end = cmap.lastIndexOf("endcmap");
    if (texts.empty() || end < 0) {
        return cmap;
    }
    constexpr std::size_t kSection = 100;  // the most entries a section may hold
    QByteArray entries;
    std::size_t left = texts.size();
    // 250 texts make sections of 100, 100 and 50: left gives the count written at the head of a
    // section and then drops by it, while the inner loop moves text on.
    for (auto text = texts.begin(); text != texts.end(); left -= std::min(left, kSection)) {
        entries += QByteArray::number(qulonglong(std::min(left, kSection))) + " beginbfchar\n";
        for (std::size_t i = 0; i < kSection && text != texts.end(); ++i, ++text) {
            entries += '<' + Hex4(text->first) + "> <" + Hex4(text->second) + ">\n";
        }
        entries += "endbfchar\n";
    }
    return cmap.left(end) + entries + cmap.mid(end);
}
