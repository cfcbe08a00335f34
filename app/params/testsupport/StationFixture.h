// A temporary program folder with one small model definition file and station 0
// configured with that model, for the tests of the station-bound routines.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"

#include <string>
#include <vector>

// A model file whose records are given as lines.
inline std::string ModelText(const std::string& name, const std::string& code, const std::string& capacity,
                             const std::string& current, const std::vector<std::string>& records,
                             const std::string& vcapacity = "2")
{
    std::string text = "[Inverter]\r\nName=" + name + "\r\nTypeCode=NA\r\nVCapacity=" + vcapacity + "\r\nCode=" + code +
                       "\r\nCapacity0=" + capacity + "\r\nICapacity0=" + current +
                       "\r\nOption0=xx\r\nSoftWareVersion=1\r\nParamater=" + std::to_string(records.size()) +
                       "\r\n[Paramater]\r\n";
    for (const std::string& r : records) {
        text += r + "\r\n";
    }
    return text;
}

class StationFixture {
public:
    // Writes the model file, loads the model table and configures station 0.
    void Configure(const std::string& file, const std::string& text, const QString& model, float capacity,
                   std::vector<QString> options = {})
    {
        folder.Write("files/us/" + file, text);
        DataFolder::LoadModels();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(model);
        entry.Capacity = capacity;
        const int m = FindModel(model);
        entry.ParamCount = m == 99 ? 0 : ModelTable().Models[static_cast<std::size_t>(m)].Paramater;
        for (std::size_t j = 0; j < 3; ++j) {
            entry.OptionName[j].Assign(j < options.size() ? options[j] : QString());
        }
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
    }

    DataFolder folder;
};
