// The parameter definitions of the current station's model, shared by every
// parameter window: loaded from the model definition file and adjusted to the
// station, with the list identity each list window was built for.
#pragma once

#include "app/params/ParamDef.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

// Loads the definitions for CurrentStation; with a list kind, first records the
// station's identity for it. Message 15 (no model file) or 16 (no parameter section)
// leaves the table as it was (also for a file the reader refuses whole, such as one cut
// short of its parameter count); message 500 on a bad record keeps the records before it.
void LoadModelDefinitions(std::optional<int> listKind = std::nullopt);

// The first definition of `paramNo`, copied; false when there is none.
[[nodiscard]] bool FindParamDef(int paramNo, ParamDef& def);

// The position of the first definition of `paramNo`; -1 when there is none.
[[nodiscard]] int FindParamDefPosition(int paramNo);

// The loaded definitions: ParamDefCount records, fewer when the table holds fewer.
[[nodiscard]] std::span<const ParamDef> LoadedParamDefs();
