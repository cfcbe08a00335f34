// Reads the [Paramater] section of a model definition file into parameter
// definitions for one station: one record per line, numbers checked against their
// fields, factory settings normalised and replaced by the station's capacity-
// dependent ones, and parameters of absent option cards taken off the functional list.
#pragma once

#include "app/params/CapacityDefaults.h"
#include "app/params/ParamDef.h"
#include "modelfile/ModelFile.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

// What a station changes in its model's definitions.
struct StationAdjustments {
    int Series = 0;
    CapacityDefaults Defaults;
    std::array<QString, 3> OptionNames;  // the station's fixed 16-character option names
};

// A read failure as a run-time error number and description (message 500).
struct DefReadError {
    int Number = 0;
    QString Description;
};

// Reads the records of `model` into `defs`, whose size is the room the table has,
// from position 0; a record the model's reading stopped at (Stop) counts as a bad
// record after them. False with `error` on the first bad record (one whose number
// fields are not numbers, one beyond the room, or the one the reading stopped at);
// the records before it stay.
[[nodiscard]] bool ReadParamDefRecords(const ModelFileContents& model, const StationAdjustments& station,
                                       std::vector<ParamDef>& defs, DefReadError& error);

// The factory text of a record normalised: its leading number in general form
// (0.50 gives 0.5, a text with no leading number 0).
[[nodiscard]] QString NormaliseFactoryText(std::string_view text);
