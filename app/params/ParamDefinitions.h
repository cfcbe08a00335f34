// The parameter definitions of the current station's model, shared by every
// parameter window: loaded from the model definition file and adjusted to the
// station, with the list identity each list window was built for.
#pragma once

#include "app/params/ParamDef.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The model identity a list window was built for; cleared: texts empty, capacity -1.
struct ListSourceRec {
    QString ModelName;
    std::array<QString, 3> OptionName;
    float Capacity = -1.0f;
};

inline constexpr int kListKinds = 21;

// The definitions in model-file order; ParamDefCount records.
extern std::vector<ParamDef> ParamDefs;
extern int ParamDefCount;
// Per definition: true while its updated value is within its ranges.
extern std::vector<bool> ParamValid;
// Indexed by window kind.
extern std::array<ListSourceRec, kListKinds> ListSource;
// The increment index of the acceleration/deceleration times: 1 when Pr.21 is 1.
extern int Pr21Value;

// Loads the definitions for CurrentStation; with a list kind, first records the
// station's identity for it. Message 15 (no model file) or 16 (no parameter section)
// leaves the table as it was; message 500 on a bad record keeps the records before it.
void LoadModelDefinitions(std::optional<int> listKind = std::nullopt);

// The first definition of `paramNo`, copied; false when there is none.
[[nodiscard]] bool FindParamDef(int paramNo, ParamDef& def);

// The position of the first definition of `paramNo`; -1 when there is none.
[[nodiscard]] int FindParamDefPosition(int paramNo);
