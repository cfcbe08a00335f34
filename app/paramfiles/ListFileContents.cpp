#include "app/paramfiles/ListFileContents.h"

#include "app/paramfiles/ListFileFormat.h"
#include "modelfile/CommaItems.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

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
        ++contents.BadValues;
        return;
    }
    ParamValue value{*paramNo, kNoValue, kNoValue};
    ParamExtra extra;
    const float mark = FurtherNoValue(*paramNo);
    for (int f = 5; f <= kNewFieldCount; ++f) {
        bool bad = false;
        const std::optional<float> v = FieldValue(fields.value(f - 1), bad);
        contents.BadValues += bad ? 1 : 0;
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
    contents.Record.Values.push_back(value);
    contents.Record.ExtraValues.push_back(extra);
}

