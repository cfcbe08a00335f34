// A small model for the list engine's tests: ordinary, time, special, step and
// calibration parameters with ranges of every kind, configured at station 0.
#pragma once

#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceRows.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListGridLook.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/StationFixture.h"

#include <string>
#include <vector>

inline const std::vector<std::string> kListRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,5,1005,Fixed value,,1,-1,-1,5,1,0,1,5,5",
    "0,6,1006,Open range,,1,-1,-1,0,1,0,1,0,-1",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,8,1008,Deceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,9,1009,No range,,1,-1,-1,0,1,0,0,0,500",
    "0,21,1021,Acceleration/deceleration time increments,,1,-1,-1,0,1,0,1,0,1",
    "0,79,1079,Operation mode selection,,1,-1,-1,0,1,0,1,0,8",
    "0,199,1199,User's initial value setting,,1,-1,-1,0,1,0,1,0,16",
    "0,201,1201,Program set 1,,1,-1,-1,0,1,0,1,0,2",
    "0,201,1201,Program set 1 frequency,Hz,0.01,-1,-1,0,1,0,1,0,400",
    "0,201,1201,Program set 1 time,,0.01,-1,-1,0,1,0,1,0,99.59",
    "0,202,1202,Program set 2,,1,-1,-1,0,1,0,1,0,2",
    "0,202,1202,Program set 2 frequency,Hz,0.01,-1,-1,0,1,0,1,0,400",
    "0,202,1202,Program set 2 time,,0.01,-1,-1,0,1,0,1,0,99.59",
    "0,240,1240,Soft-PWM setting,,1,-1,-1,1,1,0,2,0,400,9999,9999",
    "0,900,1900,FM terminal calibration,,1,-1,-1,-,1,0,1,0,0",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,1,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,1,0,1,0,300",
    "0,906,1906,Adjustment 906,,1,-1,-1,0,1,0,1,0,100",
};

// Rows of the all list of kListRecords: one per parameter.
inline constexpr int kListRows = 15;

// A three-record and a two-record parameter between ordinary ones: a row that takes
// the wrong records shows another parameter's number or value.
inline const std::vector<std::string> kGroupedRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,201,1201,Program set 1,,1,-1,-1,0,1,0,1,0,2",
    "0,201,1201,Program set 1 frequency,Hz,0.01,-1,-1,0,1,0,1,0,400",
    "0,201,1201,Program set 1 time,,0.01,-1,-1,0,1,0,1,0,99.59",
    "0,240,1240,Soft-PWM setting,,1,-1,-1,1,1,0,1,0,400",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,1,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,1,0,1,0,300",
    "0,906,1906,Adjustment 906,,1,-1,-1,0,1,0,1,0,100",
};

class ListModelFixture {
public:
    // The records as a model of the name (its series follows from the name).
    void Configure(const std::vector<std::string>& records = kListRecords, const std::string& model = "VQ-M320")
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        station.Configure("VQM320.INE", ModelText(model, "00F5", "3.7", "16", records), QString::fromStdString(model),
                          3.7f);
        LoadModelDefinitions(WkAllList);
        Params().Pr21Value = 0;
    }
    StationData& Data() { return SystemData().StationParams.at(0); }
    ParamValue& Value(int paramNo) { return Data().Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo))); }

    StationFixture station;
};
