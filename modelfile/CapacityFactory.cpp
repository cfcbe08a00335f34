/*
 * Derives the texts of parameters that depend on a unit's capacity, rated current, series, model
 * name and voltage class. The current and capacity texts are set by direct rules on the series,
 * while the remaining ones come from a table searched from the top, where the first matching row
 * decides. A series with rows of its own uses only those; any other falls back to the general
 * rows. Results are stored by field position, and a separate lookup turns a field into its
 * parameter number, so both depend on the order of the field enumeration.
 */
#include "modelfile/CapacityFactory.h"

#include "modelfile/NumberText.h"
#include "modelfile/SeriesCodes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// One row of the Pr.0/7/8/12/44 table; the first row whose conditions hold applies.
struct Band {
    int Series;             // kAnySeries: every series without rows of its own
    const char* NameStart;  // nullptr: any name
    int VoltageClass;       // 0: any
    float MinCapacity;      // the row holds from this capacity up (single precision)
    const char* Pr0;
    const char* Pr7;
    const char* Pr8;
    const char* Pr12;
    const char* Pr44;  // nullptr: not set
};

constexpr int kAnySeries = -1;
// Lies close to the lowest float, so a row with this limit takes any ordinary capacity, zero and
// negative ones included.
constexpr float kAll = -3.4e38f;

// The order carries meaning: within a series, rows for a name or voltage class stand before the
// general ones, and limits fall from row to row. A kSeriesP3 unit of 15 fails the 60 row and takes
// the 11 row, "2", "15", "15", "2", "5". Each series ends in a row without conditions, so a new
// row belongs above that one.
constexpr Band kBands[] = {
    {kSeriesP3, nullptr, 0, 60.0f, "1", "15", "15", "1", "5"},
    {kSeriesP3, nullptr, 0, 11.0f, "2", "15", "15", "2", "5"},
    {kSeriesP3, nullptr, 0, 7.5f, "3", "15", "15", "4", "5"},
    {kSeriesP3, nullptr, 0, 5.5f, "3", "5", "5", "4", "5"},
    {kSeriesP3, nullptr, 0, kAll, "4", "5", "5", "4", "5"},
    {kSeriesR3, nullptr, 0, kAll, "6", "5", "5", "6", nullptr},
    {kSeriesN3, "VQ-N34", 0, 3.7f, "4", "5", "5", "6", "5"},
    {kSeriesN3, "VQ-N34", 0, 1.5f, "5", "5", "5", "6", "5"},
    {kSeriesN3, "VQ-N34", 0, kAll, "6", "5", "5", "6", "5"},
    {kSeriesN3, nullptr, 0, kAll, "6", "5", "5", "6", "5"},
    {kSeriesM3J, "VQ-M32", 0, 11.0f, "3", "15", "30", "2", "5"},
    {kSeriesM3J, "VQ-M32", 0, 5.5f, "4", "5", "10", "4", "5"},
    {kSeriesM3J, "VQ-M32", 0, kAll, "6", "5", "10", "4", "5"},
    {kSeriesM3J, nullptr, 0, 11.0f, "2", "15", "30", "2", "5"},
    {kSeriesM3J, nullptr, 0, 5.5f, "3", "5", "10", "4", "5"},
    {kSeriesM3J, nullptr, 0, 3.7f, "4", "5", "10", "4", "5"},
    {kSeriesM3J, nullptr, 0, 1.5f, "5", "5", "10", "4", "5"},
    {kSeriesM3J, nullptr, 0, kAll, "6", "5", "10", "4", "5"},
    {kSeriesL3, nullptr, 400, 5.5f, "4", "10", "10", "6", "10"},
    {kSeriesL3, nullptr, 0, 5.5f, "6", "10", "10", "6", "10"},
    {kSeriesL3, nullptr, 0, kAll, "6", "5", "5", "6", "5"},
    {kSeriesM3, nullptr, 0, 60.0f, "1", "15", "30", "1", "5"},
    {kSeriesM3, nullptr, 0, 11.0f, "2", "15", "30", "2", "5"},
    {kSeriesM3, nullptr, 0, 5.5f, "3", "5", "10", "4", "5"},
    {kSeriesM3, nullptr, 0, 1.5f, "4", "5", "10", "4", "5"},
    {kSeriesM3, nullptr, 0, kAll, "6", "5", "10", "4", "5"},
    {kSeriesM4, nullptr, 0, 60.0f, "1", "15", "30", "1", "5"},
    {kSeriesM4, nullptr, 0, 45.0f, "1.5", "15", "30", "2", "5"},
    {kSeriesM4, nullptr, 0, 11.0f, "2", "15", "30", "2", "5"},
    {kSeriesM4, nullptr, 0, 5.5f, "3", "5", "10", "4", "5"},
    {kSeriesM4, nullptr, 0, 1.5f, "4", "5", "10", "4", "5"},
    {kSeriesM4, nullptr, 0, kAll, "6", "5", "10", "4", "5"},
    {kAnySeries, "VQ-K36", 0, 15.0f, "1", "15", "15", "1", "5"},
    {kAnySeries, "VQ-K36", 0, 3.7f, "2", "5", "5", "1", "5"},
    {kAnySeries, "VQ-K36", 0, 1.5f, "3", "5", "5", "1", "5"},
    {kAnySeries, "VQ-K36", 0, kAll, "5", "5", "5", "1", "5"},
    {kAnySeries, nullptr, 0, 60.0f, "1", "15", "15", "1", "5"},
    {kAnySeries, nullptr, 0, 11.0f, "2", "15", "15", "2", "5"},
    {kAnySeries, nullptr, 0, 5.5f, "3", "5", "5", "4", "5"},
    {kAnySeries, nullptr, 0, 1.5f, "4", "5", "5", "4", "5"},
    {kAnySeries, nullptr, 0, kAll, "6", "5", "5", "4", "5"},
};

bool HasOwnRows(int series)
{
    for (const Band& b : kBands) {
        if (b.Series == series) {
            return true;
        }
    }
    return false;
}

// Exactly six characters of the model name are compared, so a NameStart of another length would
// not match a full name. A shorter model name is compared whole and simply fails. The series is
// passed in because it may be kAnySeries instead of the unit's own.
bool Applies(const Band& b, const CapacityFacts& facts, int series)
{
    return b.Series == series && (b.NameStart == nullptr || facts.ModelName.substr(0, 6) == b.NameStart) &&
           (b.VoltageClass == 0 || b.VoltageClass == facts.VoltageClass) && facts.Capacity >= b.MinCapacity;
}

std::string Text(float value)
{
    return SingleToText(value);
}

// 85 % of the rated current, computed in single precision.
std::string EightyFivePercent(const CapacityFacts& facts)
{
    // The order of the operations and the float type decide the last digits of the text, so
    // rewriting this as a factor of 0.85 could change the result.
    const float part = facts.RatedCurrent * 85.0f / 100.0f;
    std::string text = Text(part);
    // For these series the text is cut and not rounded: 2.3 A gives 1.955, which becomes 19 tenths
    // and is written as 1.9.
    if (facts.Series == kSeriesR3 || facts.Series == kSeriesN3 || facts.Series == kSeriesM3J) {
        // Cut down to 0.1 A, through the text as the value shown.
        const double tenths = std::floor(std::strtod(text.c_str(), nullptr) * 10.0);
        std::array<char, 32> cut{};
        (void)std::snprintf(cut.data(), cut.size(), "%.15g", tenths / 10.0);
        text = cut.data();
    }
    return text;
}

constexpr std::size_t Field(CapacityField f)
{
    return static_cast<std::size_t>(f);
}

}  // namespace

CapacityTexts CapacityFactoryTexts(const CapacityFacts& facts)
{
    CapacityTexts out;
    const int series = facts.Series;
    const std::string current = Text(facts.RatedCurrent);
    const std::string capacity = Text(facts.Capacity);

    if (series == kSeriesP3) {
        // This series takes the current only for two type codes and "0" otherwise; the 85 % rule
        // below does not reach it, however small the unit.
        const bool rated = facts.TypeCode == "NA" || facts.TypeCode == "EC";
        out[Field(CapacityField::Pr9)] = rated ? current : "0";
    } else if (series != kSeriesM3 && series != kSeriesM4 && facts.Capacity <= 0.75f) {
        // The limit is inclusive, so a unit of exactly 0.75 gets the reduced current.
        out[Field(CapacityField::Pr9)] = EightyFivePercent(facts);
    } else {
        out[Field(CapacityField::Pr9)] = current;
    }
    if (series == kSeriesP3) {
        out[Field(CapacityField::Pr80)] = capacity;
        out[Field(CapacityField::Pr453)] = capacity;
    }
    out[Field(CapacityField::Pr56)] = current;
    if (series == kSeriesM4) {
        out[Field(CapacityField::Pr557)] = current;
        out[Field(CapacityField::Pr893)] = capacity;
    }

    // The choice is made once for the whole search, so rows of a listed series and general rows
    // are not mixed.
    const int rowSeries = HasOwnRows(series) ? series : kAnySeries;
    for (const Band& b : kBands) {
        if (!Applies(b, facts, rowSeries)) {
            continue;
        }
        out[Field(CapacityField::Pr0)] = b.Pr0;
        out[Field(CapacityField::Pr7)] = b.Pr7;
        out[Field(CapacityField::Pr8)] = b.Pr8;
        out[Field(CapacityField::Pr12)] = b.Pr12;
        // The kSeriesR3 row has no text here, and the field then keeps its initial state.
        if (b.Pr44 != nullptr) {
            out[Field(CapacityField::Pr44)] = b.Pr44;
        }
        // Without this stop the lower rows, whose limits the unit also meets, would overwrite the
        // result: the kSeriesP3 unit of 15 would end with "4" from the last row.
        break;
    }
    return out;
}

int CapacityFieldParam(CapacityField field)
{
    // The position in this list is the numeric value of the field, so a field added to the
    // enumeration needs its number at the same place here.
    static constexpr int kParams[] = {0, 7, 8, 9, 12, 44, 56, 80, 453, 557, 893};
    return kParams[static_cast<int>(field)];
}
