// The parameter definitions of the current station's model, shared by every
// parameter window: loaded from the model definition file and adjusted to the
// station, with the list identity each list window was built for. Whichever window
// loaded another station's model last, a reader gets the current station's: each
// accessor below first reads its model again when the table was read for another.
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

// Brings the table back to the current station's model (identity and parameter
// count) when it was read for another, without a box; a model that cannot be read
// leaves it empty. A table set up by hand, never loaded, is left alone.
void UseCurrentStationDefinitions();

// The first definition of `paramNo`, copied; false when there is none.
[[nodiscard]] bool FindParamDef(int paramNo, ParamDef& def);

// The position of the first definition of `paramNo`; -1 when there is none.
[[nodiscard]] int FindParamDefPosition(int paramNo);

// The loaded definitions: ParamDefCount records, fewer when the table holds fewer.
[[nodiscard]] std::span<const ParamDef> LoadedParamDefs();
// The same records, for a reader that keeps what the drive reports in them.
[[nodiscard]] std::span<ParamDef> EditableParamDefs();
// How many records LoadedParamDefs gives.
[[nodiscard]] int LoadedParamDefCount();
