// The full fitting of System Block Read's answers: a drive's identity turned into a
// model of the model list (code, voltage class and variant fitting, the drive's
// region preferred), a capacity as that model lists it (the large-capacity "CH" group
// and the "VQ-M44...CH" models by their own rules) and the option cards the model knows.
#pragma once

#include "app/link/InverterIdentity.h"
#include "app/system/DriveIdentityRec.h"
#include "app/system/IdentityRead.h"

#include <QString>

#include <array>

// The fitting model's trimmed name, "" when none fits.
[[nodiscard]] QString BuildModelName(const InverterIdentity& identity);
// Whether the model lists the capacity; `capacity` becomes the listed one.
// `tenths` is 0.1 when the drive reported tenths of a kW.
[[nodiscard]] bool MatchCapacity(const QString& modelName, float& capacity, float tenths);
// The options as the model spells them ("" for one it does not list); true when
// at least one is known.
[[nodiscard]] bool MatchOptions(const QString& modelName, std::array<QString, 3>& options);

// Fills model, capacity and options of `rec` from a drive's identity by the rules above.
void FitFullIdentity(const InverterIdentity& identity, DriveIdentityRec& rec);
