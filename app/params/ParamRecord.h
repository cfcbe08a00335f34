// The parameter data of the program run: the parameter definitions of the current
// station's model shared by every parameter window, the list identity each list
// window was built for, the basic-settings calculation and the list-busy flag.
// One record, reached through Params(); tests start from ResetParams().
#pragma once

#include "app/core/ReferenceRows.h"
#include "app/params/ParamDef.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The model identity a list window was built for; cleared: texts empty, capacity -1.
struct ListSourceRec {
    QString ModelName;
    std::array<QString, 3> OptionName;
    float Capacity = -1.0f;

    friend bool operator==(const ListSourceRec&, const ListSourceRec&) = default;
};

// What the shared definitions were read for: the station's model identity and its
// parameter count.
struct ParamDefSourceRec {
    ListSourceRec Identity;
    int ParamCount = -1;

    friend bool operator==(const ParamDefSourceRec&, const ParamDefSourceRec&) = default;
};

// One list source per window kind.
inline constexpr int kListKinds = kWindowKindCount;

// One value of the basic-settings calculation.
struct AutoCalcParam {
    std::int16_t ParamNo = 0;
    float Value = -1.0f;  // -1: no value
};

inline constexpr int kAutoCalcRecords = 21;

struct ParamState {
    // The definitions in model-file order; ParamDefCount records. Read them through
    // the accessors of ParamDefinitions.h, which first bring them back to the current
    // station's model when another station's was loaded since.
    std::vector<ParamDef> ParamDefs;
    int ParamDefCount = 0;
    // The station the definitions were read for; none for a table set up by hand.
    std::optional<ParamDefSourceRec> ParamDefSource;
    // Per definition: true while its updated value is within its ranges.
    std::vector<bool> ParamValid;
    // Indexed by window kind.
    std::array<ListSourceRec, kListKinds> ListSource;
    // The increment index of the acceleration/deceleration times: 1 when Pr.21 is 1.
    int Pr21Value = 0;

    // One record per parameter a calculation rule ran for, in model-file order.
    std::vector<AutoCalcParam> AutoCalcParams;
    // The calculation context: the station's position in StationParams, its series
    // and whether it drives an IPM motor.
    int CalcStationIndex = -1;
    int CalcSeries = 0;
    bool IpmMotor = false;

    // -1 while a list command (block transfer, single read or write, parameter
    // clear, parameter help, copy from a file, individual-list editing) runs, else 0.
    // Every such command sets it back to 0 on every way out.
    int ListBusy = 0;

    // The basic-settings windows: the station window 1 last showed (-1 after its
    // load), and -1 while the Basic Settings 2 list is loaded (0 before and after).
    int BasicSettingsStation = -1;
    int BasicListLoaded = 0;
};

// The program's parameter data.
[[nodiscard]] ParamState& Params();

// Every value back to its state before start-up.
void ResetParams();
