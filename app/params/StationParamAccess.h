// Keyed access to a station's PC-side parameter values: read and store the present
// and updated value (and the two further values) of one parameter by its number.
// Never reports anything: an unknown station or parameter answers false.
#pragma once

#include <optional>

// Reads the first entry of `paramNo` in the station's values. False (outputs
// untouched) when the station is not configured or has no such parameter.
[[nodiscard]] bool GetStationParam(int station, int paramNo, float& present, float* updated = nullptr);

// Stores the present value and each further value given (updated -1 clears it;
// further values 1 and 2 go to the first further setting's present and updated
// slots). A value that cannot be stored as a Single, or a missing further-value
// entry, is skipped. Announces the change of the station's values. False, nothing
// stored, as for GetStationParam.
bool SetStationParam(int station, int paramNo, float present, std::optional<double> updated = std::nullopt,
                     std::optional<double> further1 = std::nullopt, std::optional<double> further2 = std::nullopt);
