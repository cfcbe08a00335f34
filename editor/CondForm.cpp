/*
 * Turns a condition text into rows for three grids and composes such rows back into a text.
 * CondGridSet parses the text and sorts each condition into options, modes or parameters, or into
 * Kept when Showable refuses it. CondTextMake walks the same lists and appends the kept conditions
 * of a kind right after that kind's rows, so a mixed text can come back in another order.
 */
#include "editor/CondForm.h"

#include <algorithm>

namespace {

const QString kMode = QStringLiteral("MODE");
const QString kOption = QStringLiteral("OP");
constexpr int kMaxPr = 999;
constexpr int kMaxValue = 32767;
constexpr std::uint8_t kNotEqual = 1;
constexpr std::uint8_t kRange = 2;

// A text of digits only whose value lies from 0 to `max`.
bool WholeUpTo(const QString& text, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // The digit test refuses signed texts such as "+5", which toInt alone would accept.
    return ok && !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) &&
           value <= max;
}

bool IsOption(const EditorCond& c)
{
    return c.Kind == kOption;
}

bool IsMode(const EditorCond& c)
{
    return c.Kind == kMode;
}

// Only a parameter condition has a cell for a second value, so an option or mode with the range
// flag is held aside, as is a mode above 7.
bool Showable(const EditorCond& c)
{
    if (IsOption(c)) {
        return (c.Flags & kRange) == 0;
    }
    if (IsMode(c)) {
        return (c.Flags & kRange) == 0 && WholeUpTo(c.Value, kModeCount - 1);
    }
    return WholeUpTo(c.Kind, kMaxPr) && WholeUpTo(c.Value, kMaxValue) &&
           ((c.Flags & kRange) == 0 || WholeUpTo(c.Extra, kMaxValue));
}

std::uint8_t FlagsOf(bool notEqual)
{
    return notEqual ? kNotEqual : 0;
}

void AppendKept(std::vector<EditorCond>& out, const std::vector<EditorCond>& kept, bool (*kind)(const EditorCond&))
{
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(out), kind);
}

bool IsParam(const EditorCond& c)
{
    return !IsOption(c) && !IsMode(c);
}

}  // namespace

CondForm CondGridSet(const QString& text)
{
    CondForm form;
    const std::vector<EditorCond> conds = ParseCondText(text);
    form.Count = static_cast<int>(conds.size());
    for (const EditorCond& c : conds) {
        const bool notEqual = (c.Flags & kNotEqual) != 0;
        if (!Showable(c)) {
            form.Kept.push_back(c);
        } else if (IsOption(c)) {
            form.Options.push_back({notEqual, c.Value});
        } else if (IsMode(c)) {
            form.Modes.push_back({notEqual, c.Value.toInt()});
        } else {
            form.Params.push_back({c.Kind, notEqual, c.Value, (c.Flags & kRange) ? c.Extra : QString()});
        }
    }
    return form;
}

ComposedConds CondTextMake(const CondForm& form)
{
    std::vector<EditorCond> out;
    for (const OptionCondRow& row : form.Options) {
        if (!row.Option.trimmed().isEmpty()) {
            out.push_back({kOption, FlagsOf(row.NotEqual), row.Option, {}});
        }
    }
    AppendKept(out, form.Kept, IsOption);
    for (const PrCondRow& row : form.Params) {
        // A half-filled row is left out without a message.
        if (row.Pr.trimmed().isEmpty() || !IsNumericText(row.Cond1)) {
            continue;
        }
        // The second cell alone decides the range flag: with NotEqual set and cells "1" and "5"
        // the flags are 1 | 2 = 3, and a second cell that is not numeric is dropped.
        const bool range = IsNumericText(row.Cond2);
        out.push_back({row.Pr.trimmed(), static_cast<std::uint8_t>(FlagsOf(row.NotEqual) | (range ? kRange : 0)),
                       row.Cond1, range ? row.Cond2 : QString()});
    }
    AppendKept(out, form.Kept, IsParam);
    for (const ModeCondRow& row : form.Modes) {
        // The mode is forced into 0 to 7, so 9 is written as 7.
        out.push_back({kMode, FlagsOf(row.NotEqual), QString::number(std::clamp(row.Mode, 0, kModeCount - 1)), {}});
    }
    AppendKept(out, form.Kept, IsMode);
    return {static_cast<int>(out.size()), CondsToText(out)};
}

void PrCondSort(std::vector<PrCondRow>& rows)
{
    // Rows with equal numbers keep their order, and a Pr that is no number sorts as 0.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PrCondRow& a, const PrCondRow& b) { return a.Pr.toInt() < b.Pr.toInt(); });
}
