// A drive model for the basic-settings tests: the parameters the answer rows are
// checked against (Pr.7, 8, 9, 80, 98) and the encoder pulses (Pr.851), configured
// at station 0 under any model name and model code.
#pragma once

#include "app/core/Language.h"
#include "app/core/ReferenceRows.h"
#include "app/core/Settings.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/StationFixture.h"

#include <memory>
#include <string>
#include <vector>

inline const std::vector<std::string> kBasicRecords = {
    "0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,8,1008,Deceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,9,1009,Electronic thermal O/L relay,A,0.01,-1,-1,0,1,0,1,0,500",
    "0,13,1013,Starting frequency,Hz,0.01,-1,-1,0.5,1,0,1,0,60",
    "0,78,1078,Reverse rotation prevention selection,,1,-1,-1,0,1,0,1,0,2",
    "0,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,2,0.4,55,9999,9999",
    "0,98,1098,Automatic torque boost selection,kW,0.01,-1,-1,9999,1,0,2,0.1,3.7,9999,9999",
    "0,851,1851,Number of encoder pulses,,1,-1,-1,1024,1,0,1,0,4096",
};

class BasicModel {
public:
    // `model` names the model (its series by GetSeriesCode), `code` is the model code as
    // four hexadecimal digits; `records` replace the model's.
    void Configure(const QString& model, const std::string& code, float capacity,
                   const std::vector<std::string>& records = kBasicRecords)
    {
        station.reset();
        station = std::make_unique<StationFixture>();
        Settings().LanguageBase = kLanguageEnglish;
        station->Configure("BASIC.INE", ModelText(model.toStdString(), code, "0.4", "2.5", records), model, capacity);
        LoadModelDefinitions(WkBasicSettings1);
    }

    std::unique_ptr<StationFixture> station;
};
