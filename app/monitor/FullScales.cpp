/*
 * Works out what a full dial is worth and which needle entry a value lands on.
 * StationFullScaleInputs gathers a station's series, parameters and ratings, DefaultFullScales
 * turns them into sixteen values by item position, and FullScaleTable keeps them per meter so that
 * one meter can be changed alone. BuildFullScales has to run first: until then the table has no
 * positions, At answers 0 and Set does nothing.
 */
#include "app/monitor/FullScales.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MonitorLookups.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/monitor/MonitorStations.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kSeries37 = 37;
constexpr int kSeries247 = 247;
constexpr float kNoValue = -1.0f;
constexpr float kLargestScale = 65535.0f;
constexpr int kLastNeedle = 101;

// Only exactly -1 counts as missing, so a parameter that holds 0 is kept and gives a full scale of
// 0.
float Or(float value, float fallback)
{
    return value == kNoValue ? fallback : value;
}

// 2 x V and 2 x V + 100 as 16-bit integers.
float Volts(int voltageClass, int add)
{
    return static_cast<float>(static_cast<std::int16_t>(2 * voltageClass + add));
}

}  // namespace

std::array<float, kDefaultPositions> DefaultFullScales(const FullScaleInputs& in)
{
    std::array<float, kDefaultPositions> f{};
    const float c = in.Capacity;
    const float c25 = static_cast<float>(2.5 * static_cast<double>(c));
    const float v2 = Volts(in.VoltageClass, 0);
    const float v2p = Volts(in.VoltageClass, 100);
    if (in.Series == kSeries37) {
        f = {0.0f, Or(in.Pr55, 3600.0f), Or(in.Pr56, in.RatedCurrent), v2, 0.0f, 120.0f, Or(in.Pr866, 100.0f), v2p,
             100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, c};
        // Positions 4 and 10 to 14 repeat earlier entries, so they are copied once the parameter
        // fallbacks are settled.
        f[4] = f[1];
        f[10] = f[6];
        f[11] = f[2];
        f[12] = f[6];
        f[13] = f[6];
        f[14] = f[6];
        return f;
    }
    const float pr1 = Or(in.Pr1, 400.0f);
    const float pr56 = Or(in.Pr56, 2.0f * in.RatedCurrent);
    if (in.Series == kSeries247) {
        // Up to and including 55 kW the list has one 100 fewer, so everything from position 8 on
        // moves down by one and position 15 is 0: 2.5 times the capacity stands at 8 and 9 instead
        // of 9 and 10.
        if (c > 55.0f) {
            f = {0.0f, pr1, pr56, v2, pr1, 3600.0f, v2p, 100.0f, 100.0f, c25, c25, 200.0f, 200.0f, c, 100.0f, 100.0f};
        } else {
            f = {0.0f, pr1, pr56, v2, pr1, 3600.0f, v2p, 100.0f, c25, c25, 200.0f, 200.0f, c, 100.0f, 100.0f, 0.0f};
        }
        return f;
    }
    f = {0.0f, pr1, pr56, v2, pr1, 3600.0f, 300.0f, v2p, 100.0f, 100.0f, c25, c25, 200.0f, pr56, 0.0f, 0.0f};
    return f;
}

FullScaleInputs StationFullScaleInputs(int station)
{
    FullScaleInputs in;
    in.Series = StationSeries(station);
    in.Pr1 = GetStationParamValue(station, 1);
    in.Pr55 = GetStationParamValue(station, 55);
    in.Pr56 = GetStationParamValue(station, 56);
    in.Pr866 = GetStationParamValue(station, 866);
    in.RatedCurrent = GetStationICapacity(station);
    in.VoltageClass = GetStationVCapacity(station);
    in.Capacity = GetStationCapacity(station);
    return in;
}

float Item50FullScale(const QString& unit, float capacity, float current,
                      const std::function<std::optional<float>()>& readPr896)
{
    if (unit == QLatin1String("kW")) {
        return capacity;
    }
    if (unit == QLatin1String("%")) {
        return 100.0f;
    }
    if (!unit.isEmpty()) {
        return current;
    }
    // Only an empty unit gets this far, so the other units cost no parameter read. A capacity of
    // 7.5 with Pr.896 at 200 gives 15.
    const std::optional<float> x = readPr896();
    if (!x) {
        return kLargestScale;
    }
    const double scale = static_cast<double>(capacity) * static_cast<double>(*x) / 100.0;
    return scale > static_cast<double>(kLargestScale) ? kLargestScale : static_cast<float>(scale);
}

int NeedleIndex(float value, float fullScale)
{
    float r = 0.0f;
    if (fullScale != 0.0f) {
        r = static_cast<float>(static_cast<double>(value) / static_cast<double>(fullScale) * 100.0);
    }
    // The negated test also catches NaN, which a plain greater-than would let through. Anything
    // above 101 is cut here, before the conversion to int could overflow.
    if (!(r <= static_cast<float>(kLastNeedle))) {
        r = std::isnan(r) ? 0.0f : static_cast<float>(kLastNeedle);
    }
    // nearbyint follows the current rounding mode, so half to even is set for this one call and
    // the caller's mode is put back: 2.5 gives 2, 3.5 gives 4.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float k = std::nearbyint(r);
    std::fesetround(saved);
    return k < 0.0f ? 0 : static_cast<int>(k);
}

int FullScaleTable::Index(int meter, int station, int position) const
{
    if (meter < 0 || meter >= kMeters || station < 0 || station >= kStationCount || position < 0 ||
        position >= positions_) {
        return -1;
    }
    // With 16 positions, meter 0, station 2, position 3 is element 35.
    return (meter * kStationCount + station) * positions_ + position;
}

void FullScaleTable::BuildFullScales(int positions)
{
    // Set first because the size below and the Index calls depend on it; a shorter item list still
    // gets room for all sixteen defaults.
    positions_ = std::max(positions, kDefaultPositions);
    values_.assign(static_cast<std::size_t>(kMeters * kStationCount * positions_), 0.0f);
    for (int m = 0; m < kMeters; ++m) {
        if (SystemData().ConfiguredCount == 0) {
            SetDefaults(m, 0);
        }
        for (const int station : ConfiguredStationNumbers()) {
            SetDefaults(m, station);
        }
    }
    // Every station is recorded, configured or not, so that FollowStationTable has a state to
    // compare with.
    for (int s = 0; s < kStationCount; ++s) {
        const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        snapshots_[static_cast<std::size_t>(s)] = {info.ModelName.Trimmed(), info.Capacity};
    }
    ready_ = true;
}

void FullScaleTable::FollowStationTable()
{
    if (!ready_) {
        return;
    }
    for (int s = 0; s < kStationCount; ++s) {
        const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        Snapshot& before = snapshots_[static_cast<std::size_t>(s)];
        // A changed station loses the scales that Set gave it, on all four meters; unchanged
        // stations keep theirs.
        if (before.Model != info.ModelName.Trimmed() || before.Capacity != info.Capacity) {
            before = {info.ModelName.Trimmed(), info.Capacity};
            for (int m = 0; m < kMeters; ++m) {
                SetDefaults(m, s);
            }
        }
    }
}

void FullScaleTable::SetDefaults(int meter, int station)
{
    if (Index(meter, station, 0) < 0) {
        return;
    }
    const std::array<float, kDefaultPositions> defaults = DefaultFullScales(StationFullScaleInputs(station));
    for (int p = 0; p < positions_; ++p) {
        values_[static_cast<std::size_t>(Index(meter, station, p))] = p < kDefaultPositions ? defaults[p] : 0.0f;
    }
}

float FullScaleTable::At(int meter, int station, int position) const
{
    const int i = Index(meter, station, position);
    return i < 0 ? 0.0f : values_[static_cast<std::size_t>(i)];
}

void FullScaleTable::Set(int meter, int station, int position, float value)
{
    const int i = Index(meter, station, position);
    if (i >= 0) {
        values_[static_cast<std::size_t>(i)] = value;
    }
}
