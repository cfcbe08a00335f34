// The function-group code of a parameter as the decisions of its dialog, without
// widgets: which check boxes a document gets, their captions, the boxes a code
// checks and the code the checked boxes give.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kFuncBoxes = 15;
using FuncChecks = std::array<bool, kFuncBoxes>;

// The boxes of one document: documents whose file name starts with "VQP3" get boxes
// 12 to 14 and lose box 8; all others have boxes 0 to 11.
struct FuncLayout {
    bool Extended = false;
    FuncChecks Enabled{};
    FuncChecks Visible{};
};

// The document's file name from its caption (after the last folder separator, before
// its first ".", upper case) decides the layout.
[[nodiscard]] FuncLayout FuncLayoutFor(const QString& caption);
// The string-table text of box i's caption; 0 for a box without one.
[[nodiscard]] int FuncCaptionText(const FuncLayout& layout, int box);
// The enabled boxes whose bit is set in `code`.
[[nodiscard]] FuncChecks FuncCodeSet(const FuncLayout& layout, std::uint16_t code);
// The bits of the enabled, checked boxes.
[[nodiscard]] std::uint16_t FuncCodeGet(const FuncLayout& layout, const FuncChecks& checks);
// The code as exactly four upper-case hexadecimal digits.
[[nodiscard]] QString FuncCodeText(std::uint16_t code);
// The code a grid cell shows: the hexadecimal digits at its start (at most four), 0
// when there are none.
[[nodiscard]] std::uint16_t FuncCodeOfCell(const QString& text);
