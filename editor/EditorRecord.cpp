/*
 * Converts parameter records between the editor's owned QString texts and the string views of the
 * file records. Reading copies each text, so an EditorRecord does not depend on the buffer behind
 * its source. Writing goes the other way: each text is encoded as UTF-8 into the caller's deque,
 * and the file record only points at it.
 */
#include "editor/EditorRecord.h"

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The container must be a deque: adding at its end leaves earlier strings in place, so views
// already handed out stay valid. A growing vector could move them.
std::string_view Keep(const QString& text, std::deque<std::string>& texts)
{
    return texts.emplace_back(text.toStdString());
}

}  // namespace

EditorRecord FromFileRecord(const ParamRecord& r)
{
    EditorRecord e;
    e.Pr = Q(r.Pr);
    e.HelpId = Q(r.HelpId);
    e.Name = Q(r.Name);
    e.Unit = Q(r.Unit);
    for (std::size_t k = 0; k < 3; ++k) {
        e.Min[k] = Q(r.Min[k]);
    }
    e.Factory = Q(r.Factory);
    e.FuncCode = Q(r.FuncCode);
    e.RangeCheck = Q(r.RangeCheck);
    // The count is capped by the entries held: a count of 2 with 5 entries copies 2, a count of 9
    // copies 5.
    e.Ranges.assign(r.Ranges.begin(), r.Ranges.begin() + std::min<std::ptrdiff_t>(r.RangeCount, r.Ranges.size()));
    for (const PrCond& c : r.Conds) {
        e.Conds.push_back({Q(c.Kind), c.Flags, Q(c.Value), Q(c.Extra)});
    }
    return e;
}

std::vector<ParamRecord> ToFileRecords(const std::vector<EditorRecord>& records, std::deque<std::string>& texts)
{
    std::vector<ParamRecord> out;
    out.reserve(records.size());
    for (const EditorRecord& e : records) {
        ParamRecord& r = out.emplace_back();
        r.CondCount = static_cast<std::int16_t>(e.Conds.size());
        r.Pr = Keep(e.Pr, texts);
        r.HelpId = Keep(e.HelpId, texts);
        r.Name = Keep(e.Name, texts);
        r.Unit = Keep(e.Unit, texts);
        for (std::size_t k = 0; k < 3; ++k) {
            r.Min[k] = Keep(e.Min[k], texts);
        }
        r.Factory = Keep(e.Factory, texts);
        r.FuncCode = Keep(e.FuncCode, texts);
        r.RangeCheck = Keep(e.RangeCheck, texts);
        r.RangeCount = static_cast<std::int16_t>(e.Ranges.size());
        r.Ranges = e.Ranges;
        for (const EditorCond& c : e.Conds) {
            r.Conds.push_back({Keep(c.Kind, texts), c.Flags, Keep(c.Value, texts), Keep(c.Extra, texts)});
        }
    }
    return out;
}
