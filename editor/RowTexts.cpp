/*
 * Converts setting ranges and read conditions between their lists and one line of text. Both
 * parsers walk the text character by character, collecting a pending piece until a separator ends
 * it, and both ask IsSignPosition whether a "-" is a sign or a separator. NumberLength defines the
 * number syntax for ReadRangeNumber and IsNumericText. The parsers are lenient, reading or
 * dropping what does not fit, so IsRangeText and IsCondText exist to tell whether a text is well
 * formed. The printers choose forms that the parsers read back.
 */
#include "editor/RowTexts.h"

#include "modelfile/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The length of the decimal number at the start of `s` (sign, digits, ".", digits,
// exponent with at least one digit); 0 when no digit is read.
qsizetype NumberLength(const QString& s, bool signs)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || (signs && s[i] == QLatin1Char('-')))) {
        ++i;
    }
    qsizetype digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        // The exponent is scanned with a second index and taken only when a digit follows, so "5e"
        // and "5e+" have length 1 and the "e" stays outside the number.
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

double ToDouble(const QString& number)
{
    std::string text = number.toStdString();
    // std::from_chars accepts a leading "-" but not "+"; without this "+5" would fail and leave 0.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A "-" here is a sign: nothing pending but blanks, or right after the "e" of a number.
bool IsSignPosition(const QString& pending)
{
    const QString core = pending.trimmed();
    if (core.isEmpty()) {
        return true;
    }
    const QChar last = core.back();
    if (last != QLatin1Char('e') && last != QLatin1Char('E')) {
        return false;
    }
    // The "e" counts only after a complete number: in "1e-5" the "-" is a sign, in "Type-5" it is
    // not.
    const QString mantissa = core.left(core.size() - 1);
    return !mantissa.isEmpty() && NumberLength(mantissa, true) == mantissa.size();
}

// A single value: Max 0, or for a negative value one that is not above it and not
// -1 (which would print as an open range).
SettingRange SingleValue(float value)
{
    // RangesToText prints a range only when Max is above Min, so 5 kept as Min 5 and Max 0 prints
    // "5". A value of -1 with Max -1 would print "-1-", hence the -2.
    if (value >= 0) {
        return {0.0f, value};
    }
    return {value == -1.0f ? -2.0f : value, value};
}

// The working state of the read-condition parser across the pieces of one text.
class CondParser {
public:
    // Reads one piece; true with the condition when it is kept.
    bool Piece(const QString& piece, EditorCond& kept)
    {
        QString pending;
        State state = State::Kind;
        for (const QChar c : piece) {
            if (c == QLatin1Char('=') || c == QLatin1Char('/')) {
                Operator(c, pending, state);
            } else if (c == QLatin1Char('-') && IsSignPosition(pending)) {
                pending += c;
            } else if (c == QLatin1Char('-')) {
                Dash(pending, state);
            } else {
                pending += c;
            }
        }
        // An item with nothing after its operator, such as "OP=", is dropped here.
        return !pending.isEmpty() && Finish(pending, state, kept);
    }

private:
    enum class State { Kind, Value, RangeEnd };

    void Operator(QChar c, QString& pending, State& state)
    {
        cond_.Flags = c == QLatin1Char('/') ? 1 : 0;
        // The two names must match exactly, blanks included, while a number may have blanks at its
        // ends. " MODE=1" therefore never leaves the Kind state and is dropped.
        if (state == State::Kind &&
            (pending == QLatin1String("MODE") || pending == QLatin1String("OP") || IsNumericText(pending))) {
            cond_.Kind = pending.trimmed();
            pending.clear();
            state = State::Value;
        }
    }

    void Dash(QString& pending, State& state)
    {
        // After a numeric kind the dash ends the low value and starts the high one; in an "OP"
        // value it is ordinary text, so "OP=OPT-RS" keeps it.
        if (IsNumericText(cond_.Kind)) {
            cond_.Flags |= 2;
            cond_.Value = pending.trimmed();
            pending.clear();
            state = State::RangeEnd;
        } else if (state == State::Value && cond_.Kind == QLatin1String("OP")) {
            pending += QLatin1Char('-');
        }
    }

    bool Finish(const QString& pending, State state, EditorCond& kept)
    {
        // An "OP" value may be any text, but the value of "MODE" or of a numbered kind must be a
        // number, so "MODE=x" is dropped.
        if (state == State::Value && (cond_.Kind == QLatin1String("OP") || IsNumericText(pending))) {
            cond_.Value = pending.trimmed();
            cond_.Extra.clear();
            kept = cond_;
            kept.Flags &= 1;
            return true;
        }
        if (state == State::RangeEnd && IsNumericText(pending) && IsNumericText(cond_.Value)) {
            // Set again because an operator after the dash has overwritten Flags: "80=1-/3" is
            // kept with Flags 3 and prints as "80/1-3".
            cond_.Flags |= 2;
            cond_.Extra = pending.trimmed();
            // Puts the lower end first, so "160=3-1" prints as "160=1-3".
            if (ReadRangeNumber(cond_.Extra) < ReadRangeNumber(cond_.Value)) {
                std::swap(cond_.Value, cond_.Extra);
            }
            kept = cond_;
            return true;
        }
        return false;
    }

    // Outlives a single piece, so a range without a kind takes the last one read: "160=1,5-3"
    // gives 160=1 and 160=3-5. One parser must therefore serve the whole text, in order.
    EditorCond cond_;
};

// The items of a condition text; a last empty item after a comma does not count.
QStringList CondPieces(const QString& text)
{
    QStringList pieces = text.split(QLatin1Char(','));
    // "MODE=1," counts as one item, but "," alone still leaves one empty item, which IsCondText
    // refuses.
    if (pieces.size() > 1 && pieces.back().isEmpty()) {
        pieces.pop_back();
    }
    return pieces;
}

// A number of the single range.
bool InSingleRange(const QString& number)
{
    return std::fabs(number.toDouble()) <= FLT_MAX;
}

}  // namespace

float ReadRangeNumber(const QString& text)
{
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text) {
        if (!IsBlank(c)) {
            packed += c;
        }
    }
    const qsizetype length = NumberLength(packed, true);
    if (length == 0) {
        return 0.0f;
    }
    const double value = ToDouble(packed.left(length));
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

bool IsNumericText(const QString& text)
{
    const QString core = text.trimmed();
    return !core.isEmpty() && NumberLength(core, true) == core.size();
}

QString RangesToText(const std::vector<SettingRange>& ranges)
{
    QStringList items;
    for (const SettingRange& r : ranges) {
        const QString low = QString::fromStdString(SingleToText(r.Min));
        const QString high = QString::fromStdString(SingleToText(r.Max));
        // Ends that print alike (they differ past the printed digits) print as one value,
        // which reads back to the same text.
        if (r.Max > r.Min && high != low) {
            // Tested before the open form, so an upper end of -1 that lies above Min stays a
            // range: "-5--1".
            items.push_back(low + QLatin1Char('-') + high);
        } else if (r.Max == -1.0f) {
            // A Max of -1 not above Min marks an open range, printed as "5-".
            items.push_back(low + QLatin1Char('-'));
        } else {
            items.push_back(low);
        }
    }
    return items.join(QLatin1Char(',')).trimmed();
}

std::vector<SettingRange> ParseRangeText(const QString& text)
{
    std::vector<SettingRange> pairs;
    if (text.isEmpty()) {
        return pairs;
    }
    pairs.emplace_back();
    QString pending;
    bool upper = false;
    // Ends the item at a comma or at the end of the text. "0-400" fills Max of the pair begun at
    // the dash, "5-" stores -1 as the open mark, and an item without a dash replaces the whole
    // pair.
    const auto complete = [&] {
        SettingRange& pair = pairs.back();
        if (upper) {
            pair.Max = pending.isEmpty() ? -1.0f : ReadRangeNumber(pending);
        } else {
            pair = SingleValue(ReadRangeNumber(pending));
        }
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('-') && IsSignPosition(pending)) {
            pending += c;
        } else if (c == QLatin1Char('-')) {
            // A second separating dash switches back to the lower end, so "1-2-3" finishes as the
            // single value 3; IsRangeText refuses such a text.
            if (upper) {
                pairs.back().Max = ReadRangeNumber(pending);
            } else {
                pairs.back().Min = ReadRangeNumber(pending);
            }
            upper = !upper;
            pending.clear();
        } else if (c == QLatin1Char(',')) {
            complete();
            pairs.emplace_back();
            upper = false;
            pending.clear();
        } else {
            pending += c;
        }
    }
    complete();
    return pairs;
}

QString CondsToText(const std::vector<EditorCond>& conds)
{
    QStringList items;
    for (const EditorCond& c : conds) {
        // Bit 1 of Flags selects "/" over "=", and bit 2 adds the high end: 160 with Flags 3,
        // Value 1 and Extra 3 prints "160/1-3".
        QString item = c.Kind + ((c.Flags & 1) ? QLatin1Char('/') : QLatin1Char('=')) + c.Value;
        if (c.Flags & 2) {
            item += QLatin1Char('-') + c.Extra;
        }
        items.push_back(item);
    }
    return items.join(QLatin1Char(',')).trimmed();
}

std::vector<EditorCond> ParseCondText(const QString& text)
{
    std::vector<EditorCond> conds;
    if (text.trimmed().isEmpty()) {
        return conds;
    }
    CondParser parser;
    for (const QString& piece : CondPieces(text)) {
        EditorCond kept;
        if (parser.Piece(piece, kept)) {
            conds.push_back(kept);
        }
    }
    return conds;
}

bool IsCondText(const QString& text)
{
    // A piece yields at most one condition, so equal counts mean that none was dropped. Both sides
    // must split with CondPieces.
    return text.trimmed().isEmpty() || ParseCondText(text).size() == static_cast<std::size_t>(CondPieces(text).size());
}

bool IsRangeText(const QString& text)
{
    // A number, then "-" and a second number or nothing.
    static const QString number = QStringLiteral(R"(([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))");
    // arg fills in the number pattern twice, and each copy brings its own capture: group 1 is the
    // low number, group 2 the dash part, group 3 the high number, empty for "5-".
    static const QRegularExpression item(QStringLiteral(R"(^\s*%1\s*(-\s*%1?\s*)?$)").arg(number));
    if (text.isEmpty()) {
        return true;
    }
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(piece);
        if (!m.hasMatch() || !InSingleRange(m.captured(1))) {
            return false;
        }
        const QString high = m.captured(3);
        if (!high.isEmpty() && (!InSingleRange(high) || high.toDouble() < m.captured(1).toDouble())) {
            return false;
        }
    }
    return true;
}
