/*
 * Maps an EditorRecord to the texts of one grid row and back. Most texts pass unchanged;
 * increments, ranges, conditions and the function code have a form of their own in the grid.
 * Unusable increment and function-code texts are kept as typed by CellsToRecord, so checking them
 * is a separate step, for which IsIncrementCell and HexToFuncCode give the verdict.
 */
#include "editor/GridRows.h"

#include "modelfile/NumberText.h"

#include <algorithm>

namespace {

const QString kNoIncrement = QStringLiteral("No");

QString IncrementShown(const QString& field)
{
    return field == QLatin1String("-1") ? kNoIncrement : field;
}

// "No" is the field's own "none" (the first increment has 1 for it); any other text
// stays as it is, so an increment spelt "0.10" keeps its spelling and a text that
// is no increment reaches the save's check.
QString IncrementKept(const QString& cell, const char* none)
{
    return cell == kNoIncrement ? QString::fromLatin1(none) : cell;
}

}  // namespace

QString FuncCodeToHex(const QString& decimal)
{
    bool ok = false;
    const qlonglong value = decimal.toLongLong(&ok);
    if (!ok) {
        return decimal;
    }
    // Masking gives negative codes their two's complement form: -1 becomes FFFF, and 65537 keeps
    // only 0001.
    const auto low = static_cast<unsigned>(static_cast<unsigned long long>(value) & 0xFFFFu);
    return QStringLiteral("%1").arg(low, 4, 16, QLatin1Char('0')).toUpper();
}

bool IsIncrementCell(const QString& cell)
{
    if (cell == kNoIncrement || cell == QLatin1String("-1")) {
        return true;
    }
    bool ok = false;
    const double value = cell.toDouble(&ok);
    return ok && cell == cell.trimmed() && (value == 1.0 || value == 0.1 || value == 0.01 || value == 0.001);
}

std::optional<QString> HexToFuncCode(const QString& hex)
{
    if (hex.isEmpty()) {
        return QStringLiteral("0");
    }
    bool ok = false;
    const uint value = hex.size() <= 4 ? hex.toUInt(&ok, 16) : 0;
    // toUInt alone would accept surrounding spaces, so each character is checked as well.
    const bool digits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
    });
    if (!ok || !digits) {
        return std::nullopt;
    }
    // The cast through 16 signed bits undoes FuncCodeToHex: "7FFF" gives 32767, "8000" gives
    // -32768 and "FFFF" gives -1.
    return QString::number(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
}

RowCells RecordToCells(const EditorRecord& r)
{
    RowCells cells;
    cells[kColPr - 1] = r.Pr;
    cells[kColName - 1] = r.Name;
    cells[kColRange - 1] = RangesToText(r.Ranges);
    cells[kColRangeCheck - 1] = r.RangeCheck;
    for (int k = 0; k < 3; ++k) {
        cells[static_cast<std::size_t>(kColMin1 - 1 + k)] = IncrementShown(r.Min[static_cast<std::size_t>(k)]);
    }
    cells[kColUnit - 1] = r.Unit;
    cells[kColFactory - 1] = r.Factory;
    cells[kColHelpId - 1] = r.HelpId;
    cells[kColFuncCode - 1] = FuncCodeToHex(r.FuncCode);
    // This cell is for display only: CellsToRecord does not read it and takes the conditions from
    // their own text.
    cells[kColCondCount - 1] = QString::number(r.Conds.size());
    cells[kColConds - 1] = CondsToText(r.Conds);
    return cells;
}

EditorRecord CellsToRecord(const RowCells& cells)
{
    EditorRecord r;
    r.Pr = cells[kColPr - 1];
    r.Name = cells[kColName - 1];
    r.Ranges = ParseRangeText(cells[kColRange - 1]);
    // Any text but exactly "1" is stored as "0".
    r.RangeCheck = cells[kColRangeCheck - 1] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    // A first increment of "-1" is shown as "No" and therefore comes back as "1".
    r.Min[0] = IncrementKept(cells[kColMin1 - 1], "1");
    // Index kColMin1 is column 6, the second increment, because indexes run one below the columns.
    r.Min[1] = IncrementKept(cells[kColMin1], "-1");
    r.Min[2] = IncrementKept(cells[kColMin1 + 1], "-1");
    r.Unit = cells[kColUnit - 1];
    r.Factory = QString::fromStdString(NormalizeNumberText(cells[kColFactory - 1].toStdString()));
    r.HelpId = cells[kColHelpId - 1];
    // A cell that is no valid code keeps its text, so "XYZ" does not silently turn into 0.
    r.FuncCode = HexToFuncCode(cells[kColFuncCode - 1]).value_or(cells[kColFuncCode - 1]);
    r.Conds = ParseCondText(cells[kColConds - 1]);
    return r;
}
