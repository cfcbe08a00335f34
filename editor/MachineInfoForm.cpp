/*
 * Moves a machine's data into an editable form and back, checking it on the way back.
 * MachineFormOf pairs the record's two parallel lists, capacities and currents, into rows, and
 * StoreMachineForm splits them again. A store either succeeds completely or names the first field
 * it refuses and leaves the record untouched. RefusedCapacityBox applies to a single row the same
 * number test that the store uses.
 */
#include "editor/MachineInfoForm.h"

#include "editor/RowTexts.h"
#include "modelfile/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString kNoOption = QStringLiteral("xx");
constexpr int kMaxCodeDigits = 4;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

bool IsHexCode(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxCodeDigits) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c); });
}

bool IsVoltageCode(const QString& text)
{
    if (!IsNumericText(text)) {
        return false;
    }
    // Rounding comes before the range check, so 32767.4 is accepted as 32767 while 32767.6 becomes
    // 32768 and is refused.
    const double rounded = std::nearbyint(ReadRangeNumber(text));
    return rounded >= -32768.0 && rounded <= 32767.0;
}

}  // namespace

void SortCapacities(std::vector<CapacityRow>& rows)
{
    // Comparing as numbers puts 5.5 before 11, which a text comparison would reverse. The stable
    // sort keeps rows of equal capacity in their order.
    std::stable_sort(rows.begin(), rows.end(), [](const CapacityRow& a, const CapacityRow& b) {
        return ReadRangeNumber(a.Capacity) < ReadRangeNumber(b.Capacity);
    });
}

MachineForm MachineFormOf(const MachineInfo& info)
{
    MachineForm form{Q(info.Name), Q(info.TypeCode), Q(info.VCapacity), Q(info.Code), {}, {}};
    for (std::size_t k = 0; k < info.Capacity.size(); ++k) {
        // A capacity without a matching current gets an empty one; currents beyond the last
        // capacity are not shown.
        form.Rows.push_back({Q(info.Capacity[k]), k < info.ICapacity.size() ? Q(info.ICapacity[k]) : QString()});
    }
    SortCapacities(form.Rows);
    // A lone "xx" means no options and leaves the form's field empty; next to other options it is
    // shown like them.
    if (!(info.Option.size() == 1 && Q(info.Option[0]) == kNoOption)) {
        QStringList options;
        for (const std::string& option : info.Option) {
            options.push_back(Q(option));
        }
        form.Options = options.join(QLatin1Char(','));
    }
    return form;
}

MachineField StoreMachineForm(const MachineForm& form, MachineInfo& info)
{
    // The order of the checks decides which field is reported when several are wrong. All of them
    // come before the first write to `info`.
    if (form.Name.trimmed().isEmpty()) {
        return MachineField::Name;
    }
    if (!IsHexCode(form.Code)) {
        return MachineField::Code;
    }
    if (!IsVoltageCode(form.VCapacity)) {
        return MachineField::Voltage;
    }
    std::vector<std::string> capacities;
    std::vector<std::string> currents;
    for (const CapacityRow& row : form.Rows) {
        // A row counts only when both of its texts are numbers. Skipping it as a whole keeps the
        // two lists in step, so entry k of each belongs to the same row.
        if (IsNumericText(row.Capacity) && IsNumericText(row.Current)) {
            capacities.push_back(NormalizeNumberText(row.Capacity.trimmed().toStdString()));
            currents.push_back(NormalizeNumberText(row.Current.trimmed().toStdString()));
        }
    }
    if (capacities.empty()) {
        return MachineField::Capacities;
    }
    if (form.Options.contains(QLatin1Char('\n')) || form.Options.contains(QLatin1Char('\r'))) {
        return MachineField::Options;
    }
    std::vector<std::string> options;
    for (const QString& piece : form.Options.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        options.push_back(piece.toStdString());
    }
    // Both tests are needed: "," yields no pieces, while a text of spaces yields one blank piece.
    // Either way "xx" is stored.
    if (form.Options.trimmed().isEmpty() || options.empty()) {
        options = {kNoOption.toStdString()};
    }
    info.Name = form.Name.toStdString();
    info.TypeCode = form.TypeCode.toStdString();
    info.VCapacity = form.VCapacity.toStdString();
    info.Code = form.Code.toStdString();
    info.Capacity = std::move(capacities);
    info.ICapacity = std::move(currents);
    info.Option = std::move(options);
    return MachineField::None;
}

int RefusedCapacityBox(const QString& capacity, const QString& current)
{
    // The result is the box to correct: 0 for the capacity, which is tested first, 1 for the
    // current, -1 when both are numbers.
    if (!IsNumericText(capacity)) {
        return 0;
    }
    return IsNumericText(current) ? -1 : 1;
}
