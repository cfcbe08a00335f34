// The decisions of the read-condition dialog without widgets: a condition text as
// the rows of its three grids (parameter, operation-mode and option conditions),
// and the text and count that the grids compose. A condition the grids cannot show
// unchanged is held aside and composed back as it was.
#pragma once

#include "editor/RowTexts.h"

#include <QString>

#include <vector>

inline constexpr int kModeCount = 8;

struct PrCondRow {
    QString Pr;
    bool NotEqual = false;
    QString Cond1;
    QString Cond2;

    bool operator==(const PrCondRow&) const = default;
};

struct ModeCondRow {
    bool NotEqual = false;
    int Mode = 0;  // 0 to 7

    bool operator==(const ModeCondRow&) const = default;
};

struct OptionCondRow {
    bool NotEqual = false;
    QString Option;

    bool operator==(const OptionCondRow&) const = default;
};

struct CondForm {
    std::vector<PrCondRow> Params;
    std::vector<ModeCondRow> Modes;
    std::vector<OptionCondRow> Options;
    // Conditions no grid can show unchanged, in text order.
    std::vector<EditorCond> Kept;
    // The number of conditions the text held.
    int Count = 0;
};

struct ComposedConds {
    int Count = 0;
    QString Text;

    bool operator==(const ComposedConds&) const = default;
};

// The grids' rows for a condition text.
[[nodiscard]] CondForm CondGridSet(const QString& text);
// Option conditions first, then parameter conditions, then mode conditions, each
// kind followed by its conditions held aside. Rows without the cells a condition
// needs give none.
[[nodiscard]] ComposedConds CondTextMake(const CondForm& form);
// Parameter rows in ascending parameter-number order.
void PrCondSort(std::vector<PrCondRow>& rows);
