// The fifteen symptoms of the fault diagnosis by symptom: their texts, which of
// them need the drive (ONLINE), and the chart form that serves each; and the fixed
// rows of the hint sheet for too much current.
#pragma once

#include <QString>

#include <array>
#include <vector>

inline constexpr int kSymptomCount = 15;

struct Symptom {
    int TextNo = 0;
    bool NeedsOnline = false;
    int Chart = 0;  // the number of the chart form (frmErrKalteN) that serves it
};

[[nodiscard]] const std::array<Symptom, kSymptomCount>& Symptoms();

// The title every chart takes: "NO.", the row number and the row's text.
[[nodiscard]] QString SymptomTitle(int row, const QString& text);

// A filled row of the current hint sheet's grid: texts of columns 2 to 4 (a number
// is a text number), whether column 3 is a "Measures" heading and whether the row
// fits its text.
struct HintRow {
    int Row = 0;
    int Cause = 0;
    QString Marker;
    int Heading = 0;
    int Explanation = 0;
    bool Fit = false;
};
inline constexpr int kCurrentSheetRows = 39;
inline constexpr int kMeasuresText = 3251;
[[nodiscard]] const std::vector<HintRow>& CurrentSheetRows();
