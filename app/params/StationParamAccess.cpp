/*
 * Finds a parameter in a station's record by a linear search on its number, then reads or writes
 * at the position found. Both public functions search first and touch nothing when the search
 * fails. The further values sit in a second array that shares its positions with the main values.
 */
#include "app/params/StationParamAccess.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"

#include <cmath>
#include <limits>

namespace {

// The station's record and the position of the parameter in it; nullptr when absent.
StationData* Locate(int station, int paramNo, std::size_t& position)
{
    const int index = StationIndex(station);
    // A negative index has to be caught before the cast, which would turn it into a huge position.
    if (index < 0 || static_cast<std::size_t>(index) >= SystemData().StationParams.size()) {
        return nullptr;
    }
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < data.Values.size(); ++i) {
        if (data.Values[i].ParamNo == paramNo) {
            position = i;
            return &data;
        }
    }
    return nullptr;
}

// The value as a Single; nullopt when it is outside the Single range.
std::optional<float> AsSingle(double value)
{
    // NaN needs its own test because a comparison with it is false; infinity fails the range test,
    // as does 1e39.
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

bool GetStationParam(int station, int paramNo, float& present, float* updated)
{
    std::size_t i = 0;
    const StationData* data = Locate(station, paramNo, i);
    if (!data) {
        return false;
    }
    present = data->Values[i].Present;
    if (updated) {
        *updated = data->Values[i].Updated;
    }
    return true;
}

bool SetStationParam(int station, int paramNo, float present, std::optional<double> updated,
                     std::optional<double> further1, std::optional<double> further2)
{
    std::size_t i = 0;
    StationData* data = Locate(station, paramNo, i);
    if (!data) {
        return false;
    }
    data->Values[i].Present = present;
    if (const auto u = updated ? AsSingle(*updated) : std::nullopt) {
        data->Values[i].Updated = *u;
    }
    const bool hasExtra = i < data->ExtraValues.size();
    if (const auto f = further1 ? AsSingle(*further1) : std::nullopt; f && hasExtra) {
        data->ExtraValues[i].Value[0] = *f;
    }
    if (const auto f = further2 ? AsSingle(*further2) : std::nullopt; f && hasExtra) {
        data->ExtraValues[i].Value[1] = *f;
    }
    // Sent after the stores, so that a directly connected slot already reads the new values.
    emit SystemData().Changes->StationValuesChanged(station);
    return true;
}
