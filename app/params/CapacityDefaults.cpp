#include "app/params/CapacityDefaults.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "modelfile/NumberText.h"

#include <cmath>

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
constexpr float kAll = -3.4e38f;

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

bool Applies(const Band& b, const CapacityFacts& facts, int series)
{
    return b.Series == series && (b.NameStart == nullptr || facts.ModelName.left(6) == QLatin1String(b.NameStart)) &&
           (b.VoltageClass == 0 || b.VoltageClass == facts.VoltageClass) && facts.Capacity >= b.MinCapacity;
}

QString Text(float value)
{
    return QString::fromStdString(SingleToText(value));
}

// 85 % of the rated current, computed in single precision.
QString EightyFivePercent(const CapacityFacts& facts)
{
    const float part = facts.RatedCurrent * 85.0f / 100.0f;
    QString text = Text(part);
    if (facts.Series == kSeriesR3 || facts.Series == kSeriesN3 || facts.Series == kSeriesM3J) {
        // Cut down to 0.1 A, through the text as the value shown.
        const double tenths = std::floor(text.toDouble() * 10.0);
        text = QString::number(tenths / 10.0, 'g', 15);
    }
    return text;
}

}  // namespace

CapacityDefaults ComputeCapacityDefaults(const CapacityFacts& facts)
{
    CapacityDefaults out;
    const int series = facts.Series;
    const QString current = Text(facts.RatedCurrent);
    const QString capacity = Text(facts.Capacity);

    if (series == kSeriesP3) {
        const bool rated = facts.TypeCode == QLatin1String("NA") || facts.TypeCode == QLatin1String("EC");
        out[CapacityField::Pr9] = rated ? current : QStringLiteral("0");
    } else if (series != kSeriesM3 && series != kSeriesM4 && facts.Capacity <= 0.75f) {
        out[CapacityField::Pr9] = EightyFivePercent(facts);
    } else {
        out[CapacityField::Pr9] = current;
    }
    if (series == kSeriesP3) {
        out[CapacityField::Pr80] = capacity;
        out[CapacityField::Pr453] = capacity;
    }
    out[CapacityField::Pr56] = current;
    if (series == kSeriesM4) {
        out[CapacityField::Pr557] = current;
        out[CapacityField::Pr893] = capacity;
    }

    const int rowSeries = HasOwnRows(series) ? series : kAnySeries;
    for (const Band& b : kBands) {
        if (!Applies(b, facts, rowSeries)) {
            continue;
        }
        out[CapacityField::Pr0] = QLatin1String(b.Pr0);
        out[CapacityField::Pr7] = QLatin1String(b.Pr7);
        out[CapacityField::Pr8] = QLatin1String(b.Pr8);
        out[CapacityField::Pr12] = QLatin1String(b.Pr12);
        if (b.Pr44 != nullptr) {
            out[CapacityField::Pr44] = QLatin1String(b.Pr44);
        }
        break;
    }
    return out;
}

int CapacityFieldParam(CapacityField field)
{
    static constexpr int kParams[] = {0, 7, 8, 9, 12, 44, 56, 80, 453, 557, 893};
    return kParams[static_cast<int>(field)];
}

void FactoryDefaultsByCapacity(int station, CapacityDefaults& out)
{
    if (station < 0 || station >= kStationCount) {
        return;
    }
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    const QString name = entry.ModelName.Trimmed();
    entry.ModelName.Assign(name);
    CapacityFacts facts;
    facts.Series = GetSeriesCode(name);
    facts.Capacity = entry.Capacity;
    facts.RatedCurrent = GetStationICapacity(station);
    facts.TypeCode = GetStationTypeCode(station);
    facts.VoltageClass = GetStationVCapacity(station);
    facts.ModelName = name;
    out = ComputeCapacityDefaults(facts);
}
