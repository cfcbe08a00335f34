/*
 * Turns a machine record into the plain text lines of a printable page. PageColumn fixes the width
 * of a cell by padding or cutting, and Row puts the indent and a label cell before a value.
 * MachinePageLines stacks the blocks in a fixed order: caption, record texts, one row per
 * capacity, one line per option and the parameter count.
 */
#include "editor/MachinePage.h"

#include "editor/EditorTexts.h"

namespace {

constexpr int kColumn = 20;
constexpr int kIndent = 10;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A line of the indent and the cells, each but the last padded to a column.
QString Row(const QString& label, const QString& value)
{
    return QString(kIndent, QLatin1Char(' ')) + PageColumn(label) + value;
}

}  // namespace

QString PageColumn(const QString& text)
{
    // Characters, not UTF-16 units: a character outside the basic plane counts once.
    std::u32string chars = text.toStdU32String();
    // resize does both jobs: a text of 4 characters gains 16 spaces, one of 25 loses its last 5.
    chars.resize(kColumn, U' ');
    return QString::fromStdU32String(chars);
}

QStringList MachinePageLines(const MachineInfo& info, const QString& caption, int parameterCount)
{
    // The caption is passed without PageColumn, so a long one is not cut at 20 characters as the
    // record's texts are.
    QStringList lines{QString(),
                      QString(),
                      Row(EditorText(202), caption),
                      QString(),
                      Row(EditorText(208), QString()),
                      QString(),
                      Row(EditorText(203), PageColumn(Text(info.Name))),
                      Row(EditorText(204), PageColumn(Text(info.TypeCode))),
                      Row(EditorText(206), PageColumn(Text(info.VCapacity))),
                      Row(EditorText(205), PageColumn(Text(info.Code))),
                      QString(),
                      Row(EditorText(128), PageColumn(EditorText(129)))};
    for (std::size_t i = 0; i < info.Capacity.size(); ++i) {
        // ICapacity may be the shorter list; the check keeps the index inside it and leaves the
        // cell blank.
        const QString current = i < info.ICapacity.size() ? Text(info.ICapacity[i]) : QString();
        lines << Row(Text(info.Capacity[i]), PageColumn(current));
    }
    lines << QString() << Row(EditorText(207), QString());
    for (const std::string& option : info.Option) {
        lines << QString(kIndent, QLatin1Char(' ')) + Text(option);
    }
    lines << QString() << Row(EditorText(71), QString::number(parameterCount));
    return lines;
}
