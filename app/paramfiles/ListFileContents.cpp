#include "app/paramfiles/ListFileContents.h"

#include "app/core/Language.h"
#include "app/core/StringTable.h"
#include "app/paramfiles/ListFileFormat.h"
#include "modelfile/CommaItems.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

constexpr int kChangedText = 1306;

// The list's "There is a changed value" in either language: the present cell of a row
// whose values wait in its further settings (Pr.199, the programmed-operation steps),
// which the old layout and the new spreadsheet keep as the list shows it.
bool IsChangedMark(const QString& field)
{
    const QString text = field.trimmed();
    return text == LoadResString(kLanguageEnglish + kChangedText) ||
           text == LoadResString(kLanguageJapanese + kChangedText);
}

// A value field: blank, a number, or no number.
std::optional<float> FieldValue(const QString& field, bool& bad)
{
    bad = false;
    if (field.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<double> v = WholeNumber(field.toStdString());
    if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX) {
        bad = true;
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

}  // namespace

void StoreListRow(const QStringList& fields, ListFileContents& contents)
{
    const QString number = fields.value(0).trimmed();
    if (number.isEmpty()) {
        return;
    }
    const std::optional<double> n = WholeNumber(number.toStdString());
    const std::optional<std::int16_t> paramNo = n && std::isfinite(*n) ? ToInteger(*n) : std::nullopt;
    if (!paramNo) {
        NameBadRow(number, contents);
        return;
    }
    ParamValue value{*paramNo, kNoValue, kNoValue};
    ParamExtra extra;
    const float mark = FurtherNoValue(*paramNo);
    bool badRow = false;
    for (int f = 5; f <= kNewFieldCount; ++f) {
        bool bad = false;
        const QString field = fields.value(f - 1);
        const std::optional<float> v = f == 5 && IsChangedMark(field) ? std::nullopt : FieldValue(field, bad);
        badRow = badRow || bad;
        if (v) {
            contents.FoundColumns |= f % 2 == 1 ? 1 : 2;
        }
        if (f == 5) {
            value.Present = v.value_or(kNoValue);
        } else if (f == 6) {
            value.Updated = v.value_or(kNoValue);
        } else {
            extra.Value[static_cast<std::size_t>(f - 7)] = v.value_or(mark);
        }
    }
    if (badRow) {
        NameBadRow(number, contents);
    }
    contents.Record.Values.push_back(value);
    contents.Record.ExtraValues.push_back(extra);
}

void NameBadRow(const QString& number, ListFileContents& contents)
{
    if (!number.trimmed().isEmpty()) {
        contents.BadRows << number.trimmed();
    }
}

