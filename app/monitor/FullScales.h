// The meters' full scales: the defaults of a station by its series and position in
// the meter item list, the table of every meter, station and position, the rule of
// item 50 on series 247, and the needle-table entry a value points at.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the defaults of one station are made of; parameter values are -1 when the
// station's data holds none.
struct FullScaleInputs {
    int Series = 0;
    float Pr1 = -1.0f;
    float Pr55 = -1.0f;
    float Pr56 = -1.0f;
    float Pr866 = -1.0f;
    float RatedCurrent = 0.0f;  // Ir of the model at the station's capacity
    int VoltageClass = 0;       // the model's voltage class times 100
    float Capacity = 0.0f;      // kW
};

inline constexpr int kDefaultPositions = 16;

// The defaults of positions 0 to 15 (every later position is 0).
[[nodiscard]] std::array<float, kDefaultPositions> DefaultFullScales(const FullScaleInputs& in);

// The inputs of a configured station from the station table and its PC-side data.
[[nodiscard]] FullScaleInputs StationFullScaleInputs(int station);

// The full scale of item 50 on series 247 from the unit its read returned: kW the
// capacity, % 100, no unit the capacity times Pr.896 / 100 (65535 when that read
// fails or the result is larger); any other unit keeps `current`.
[[nodiscard]] float Item50FullScale(const QString& unit, float capacity, float current,
                                    const std::function<std::optional<float>()>& readPr896);

// The needle-table entry for `value` on a full scale: entry k for k percent,
// rounded half to even, 101 beyond 100.5 percent, 0 for a full scale of 0 and for
// values below -0.5 percent.
[[nodiscard]] int NeedleIndex(float value, float fullScale);

class FullScaleTable {
public:
    static constexpr int kMeters = 4;

    // Every element 0, then the defaults of every meter for every configured station
    // (station 0 when none is configured); `positions` per station and meter.
    void BuildFullScales(int positions);
    // Rebuilds the defaults of the stations whose model or capacity changed since.
    void FollowStationTable();
    void SetDefaults(int meter, int station);

    [[nodiscard]] float At(int meter, int station, int position) const;
    void Set(int meter, int station, int position, float value);
    [[nodiscard]] bool Ready() const { return ready_; }

private:
    [[nodiscard]] int Index(int meter, int station, int position) const;

    struct Snapshot {
        QString Model;
        float Capacity = -1.0f;
    };
    int positions_ = 0;
    std::vector<float> values_;
    std::array<Snapshot, 32> snapshots_{};
    bool ready_ = false;
};
