/*
 * Keeps two fixed tables, each built on the first call and then handed out by const reference, and
 * joins a symptom's title from its parts. The tables hold text numbers instead of texts, so they
 * do not change with the language; the title loads its prefix again at each call.
 */
#include "app/diagnosis/SymptomTable.h"

#include "app/core/StringTable.h"

const std::array<Symptom, kSymptomCount>& Symptoms()
{
    // The chart number is not the row's position: texts 3002 and 3003 both lead to chart 2. The
    // array's size is fixed, so a row left out would still compile and leave a zeroed entry at the
    // end.
    static const std::array<Symptom, kSymptomCount> table = {{
        {3001, true, 1},
        {3002, true, 2},
        {3003, true, 2},
        {3004, true, 4},
        {3005, true, 4},
        {3006, false, 6},
        {3007, false, 7},
        {3008, false, 8},
        {3009, true, 9},
        {3010, true, 9},
        {3011, true, 11},
        {3012, false, 12},
        {3013, false, 13},
        {3014, false, 13},
        {3015, false, 15},
    }};
    return table;
}

QString SymptomTitle(int row, const QString& text)
{
    return LoadText(1024) + QString::number(row) + text;
}

const std::vector<HintRow>& CurrentSheetRows()
{
    static const QString k1 = QStringLiteral("(1) ");
    static const QString k2 = QStringLiteral("(2) ");
    static const QString k3 = QStringLiteral("(3) ");
    static const QString k4 = QStringLiteral("(4) ");
    // Rows run in ascending order, and the last, 38, must stay below kCurrentSheetRows. For
    // example, the entry for row 5 puts marker k1 with text 3228 and lets the row fit its text.
    static const std::vector<HintRow> rows = {
        {2, 3226, {}, 0, 0, false},
        {4, 0, {}, 3227, 0, false},
        {5, 0, k1, 0, 3228, true},
        {6, 0, k2, 0, 3229, true},
        {7, 0, {}, 0, 3230, false},
        {9, 0, {}, kMeasuresText, 0, false},
        {10, 0, {}, 0, 3231, true},
        {13, 3232, {}, 0, 0, false},
        {15, 0, k1, 0, 3233, true},
        {16, 0, k2, 0, 3234, true},
        {19, 3235, {}, 0, 0, false},
        {21, 0, {}, 3227, 0, false},
        {22, 0, k1, 0, 3228, true},
        {23, 0, k2, 0, 3229, true},
        {24, 0, {}, 0, 3230, true},
        {25, 0, k3, 0, 3236, true},
        {26, 0, k4, 0, 3237, true},
        {28, 0, {}, kMeasuresText, 0, false},
        {29, 0, {}, 0, 3238, true},
        {30, 0, {}, 0, 3239, true},
        {32, 0, {}, 3240, 0, false},
        {33, 0, k1, 0, 3241, true},
        {34, 0, k2, 0, 3242, true},
        {36, 0, {}, kMeasuresText, 0, false},
        {37, 0, {}, 0, 3243, true},
        {38, 0, {}, 0, 3244, true},
    };
    return rows;
}
