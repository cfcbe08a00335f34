// A parameter record as the 13 data cells of its document-grid row and back:
// column 1 Pr, 2 Name, 3 setting-range text, 4 range check ("1"/"0"), 5 to 7 the
// increments ("-1" shown as "No", any other text kept as it is), 8 Unit, 9 factory
// setting, 10 help ID, 11 the function code as four hexadecimal digits, 12 the
// condition count, 13 the read-condition text.
#pragma once

#include "editor/EditorRecord.h"

#include <QString>

#include <array>
#include <optional>

inline constexpr int kColPr = 1;
inline constexpr int kColName = 2;
inline constexpr int kColRange = 3;
inline constexpr int kColRangeCheck = 4;
inline constexpr int kColMin1 = 5;
inline constexpr int kColUnit = 8;
inline constexpr int kColFactory = 9;
inline constexpr int kColHelpId = 10;
inline constexpr int kColFuncCode = 11;
inline constexpr int kColCondCount = 12;
inline constexpr int kColConds = 13;
inline constexpr int kGridColumns = 13;

// Index c - 1 holds column c.
using RowCells = std::array<QString, kGridColumns>;

[[nodiscard]] RowCells RecordToCells(const EditorRecord& record);
[[nodiscard]] EditorRecord CellsToRecord(const RowCells& cells);

// A decimal function code as four upper-case hexadecimal digits (two's complement,
// last four digits kept); a text that is no whole decimal number shows as it is.
[[nodiscard]] QString FuncCodeToHex(const QString& decimal);
// An increment cell the save takes: "No" (or "-1"), or a spelling of 1, 0.1, 0.01
// or 0.001 ("0.10", ".1" and "1.0" included), kept as it is written.
[[nodiscard]] bool IsIncrementCell(const QString& cell);
// One to four hexadecimal digits (empty reads 0) as a signed 16-bit decimal text;
// nullopt for anything else.
[[nodiscard]] std::optional<QString> HexToFuncCode(const QString& hex);
