// One station's row of the system settings window's edit buffer: the model,
// capacity and option cards chosen for it, with their positions in the model
// list, held until Confirmed writes them into the station table.
#pragma once

#include <QString>

#include <array>

inline constexpr int kNoIndex = 99;

struct SysEditRow {
    QString ModelName;
    int ModelIndex = kNoIndex;  // position in the model dialog's list: model index + 1
    float Capacity = -1.0f;
    int CapacityIndex = kNoIndex;
    std::array<QString, 3> OptionName;
    std::array<int, 3> OptionIndex{kNoIndex, kNoIndex, kNoIndex};
    int ParamCount = -1;
    QString SwVersion;
};
