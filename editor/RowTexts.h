// The two list fields of a parameter row as one line of text each: the setting
// ranges ("0-400,9999", "5-") and the read conditions ("MODE=1,OP/ABC,160=1-3").
// "." is always the decimal point and "," always separates items. A "-" with
// nothing pending (blanks aside) or right after the "e" of a number is a sign, so
// negative values and exponents read back; an "OP" value keeps its "-".
#pragma once

#include "modelfile/ParamRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

// Two setting ranges are equal when both of their ends are.
[[nodiscard]] inline bool operator==(const SettingRange& a, const SettingRange& b)
{
    return a.Min == b.Min && a.Max == b.Max;
}

// A read condition as the editor holds it (owned texts).
struct EditorCond {
    QString Kind;
    std::uint8_t Flags = 0;
    QString Value;
    QString Extra;

    bool operator==(const EditorCond&) const = default;
};

[[nodiscard]] QString RangesToText(const std::vector<SettingRange>& ranges);
// The pairs of a setting-range text; none for an empty text. A single value v is
// stored with Max 0, or when negative with Max v (-2 for -1), so it stays single.
[[nodiscard]] std::vector<SettingRange> ParseRangeText(const QString& text);

// Every item of the text is a number, "low-high" with low not above high, or
// "low-" (open), each number within the single range; true for an empty text.
[[nodiscard]] bool IsRangeText(const QString& text);

[[nodiscard]] QString CondsToText(const std::vector<EditorCond>& conds);
// The conditions that the text's grammar keeps, in text order.
[[nodiscard]] std::vector<EditorCond> ParseCondText(const QString& text);
// The grammar keeps every item of the text (true for a blank text).
[[nodiscard]] bool IsCondText(const QString& text);

// The number that a text starts with, blanks anywhere skipped: sign, digits, "."
// and digits, exponent; 0 without digits; beyond the single range saturated.
[[nodiscard]] float ReadRangeNumber(const QString& text);
// The whole text (blanks at the ends allowed) is a decimal number.
[[nodiscard]] bool IsNumericText(const QString& text);
