// The identity of a connected drive as the identification fills it: model code,
// capacity, voltage class, option cards and the regional variant.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

struct InverterIdentity {
    QString Text;                  // not touched by the identification
    std::int16_t VariantCode = 0;  // model code 85 at voltage class 2: 2, 1 or 0
    std::int16_t Flag50Hz = 0;     // 1 for a 50 Hz factory setting of model codes 14 and 245
    QString RegionSuffix;          // "EC", "NA", "CH" or empty
    std::int16_t Voltage = 0;
    std::int16_t ModelCode = 0;
    std::array<float, 2> Capacity{};    // kW; element 1 is 0.1 for model 247 drives with a 0.1 Pr.9 increment
    std::array<QString, 4> OptionName;  // option cards of slots 1 to 3; element 3 unused
};

// What the drive reported for its model.
struct ModelReport {
    std::int16_t model = 0;
    std::int16_t capacity = 0;
    std::int16_t voltage = 0;
};
