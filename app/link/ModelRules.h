// The model-dependent part of a drive's identification: from the model code,
// capacity code and voltage class a drive reported, the model code, capacity and
// regional variant the model table knows it by.
#pragma once

#include "app/link/IdentityQueries.h"
#include "app/link/InverterIdentity.h"

// Stores the report in `identity` and applies the rules of the reported model
// code. `english` is false when the program runs in Japanese (most region rules
// then do not run); `optionsFound` tells whether an option card was named. A
// failed read inside a rule only ends that rule.
void ApplyModelRules(const ModelReport& report, bool english, bool optionsFound, IdentityQueries& drive,
                     InverterIdentity& identity);
