// A temporary program folder for the core data tests: files/us and files/jp below it,
// the program folder pointed there, English chosen and the table file names set to
// their defaults. Tables, models and the system data start empty. A system file of
// the loaded models may be written there.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "platform/testsupport/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

class DataFolder {
public:
    explicit DataFolder(int languageBase = kLanguageEnglish)
    {
        std::filesystem::create_directories(dir.Path() / "files/us");
        std::filesystem::create_directories(dir.Path() / "files/jp");
        Settings().ProgramDirOverride = QString::fromStdString(dir.Path().string());
        Settings().ProgramDir = QString::fromStdString(dir.Path().string());
        Settings().LanguageBase = languageBase;
        const bool ja = languageBase == kLanguageJapanese;
        Settings().InvFilePath = ja ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
        Settings().AlarmFileName = ja ? QStringLiteral("ALARMJ.TBL") : QStringLiteral("ALARME.TBL");
        Settings().MoniDatFileName = ja ? QStringLiteral("MONIDATJ.TBL") : QStringLiteral("MONIDATE.TBL");
        Settings().NakErrFileName = ja ? QStringLiteral("NAKERRJ.TBL") : QStringLiteral("NAKERRE.TBL");
        Settings().TrblFileName = ja ? QStringLiteral("TRBLJ.TBL") : QStringLiteral("TRBLE.TBL");
        Settings().InputFileName = QStringLiteral("INPUT.TBL");
        Settings().OutputFileName = QStringLiteral("OUTPUT.TBL");
        Settings().TraceStatFileName = ja ? QStringLiteral("TrcStatJ.TBL") : QStringLiteral("TrcStatE.TBL");
        Settings().TraceTrig1FileName = ja ? QStringLiteral("TrcTrg1J.TBL") : QStringLiteral("TrcTrg1E.TBL");
        Settings().TraceTrig2FileName = ja ? QStringLiteral("TrcTrg2J.TBL") : QStringLiteral("TrcTrg2E.TBL");
        Settings().TraceDiFileName = QStringLiteral("TrcInput.TBL");
        Settings().TraceDoFileName = QStringLiteral("TrcOutpt.TBL");
        Settings().AnalyzAlarmFileName = ja ? QStringLiteral("AnaAlrmJ.TBL") : QStringLiteral("AnaAlrmE.TBL");
        ResetReferences();
        ResetModelTable();
        ResetSystemData();
    }
    ~DataFolder() { ResetSettings(); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Writes a file below the program folder ("files/us/X.INE", "INPUT.TBL").
    void Write(const std::string& relative, const std::string& bytes) const { dir.Write(relative, bytes); }
    [[nodiscard]] std::string Read(const std::string& relative) const { return dir.Read(relative); }
    [[nodiscard]] QString Path(const std::string& relative) const { return QString::fromStdString(dir.File(relative)); }

    // Lays the shipped data of the source tree out here as an installation has it;
    // false when the source folder is not known.
    [[nodiscard]] bool CopyShippedData() const
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        if (source == nullptr) {
            return false;
        }
        const std::filesystem::path data = std::filesystem::path(source) / "data";
        const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(data / "files", dir.Path() / "files", options);
        std::filesystem::copy(data / "program", dir.Path(), options);
        return true;
    }

    // Lists and loads the model files written so far.
    static void LoadModels()
    {
        ListModelFiles();
        LoadModelTable();
    }

    struct Station {
        int Number;
        const char* Model;
        float Capacity;
    };
    // The system of `stations` of the loaded models (no values) made the system data and
    // written here as plant.dsf; its path, empty when it was not written.
    [[nodiscard]] QString WriteSystem(std::initializer_list<Station> stations) const
    {
        SystemData().StationTable = SystemHeader();
        for (const Station& s : stations) {
            StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s.Number)];
            entry.ModelName.Assign(QString::fromLatin1(s.Model));
            entry.Capacity = s.Capacity;
            entry.ParamCount = static_cast<std::int16_t>(
                ModelTable().Models[static_cast<std::size_t>(FindModel(QString::fromLatin1(s.Model)))].Paramater);
        }
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        const QString path = Path("plant.dsf");
        return WriteSystemFile(path, 0) ? path : QString();
    }

    TempDir dir;
};

// The text of a small model definition file: the machine information and one
// plain record per parameter number.
inline std::string ModelFileText(const std::string& name, const std::vector<std::string>& capacities,
                                 const std::vector<std::string>& currents, const std::vector<int>& params,
                                 const std::string& code = "00F7")
{
    std::string text = "[Inverter]\r\nName=" + name + "\r\nTypeCode=T\r\nVCapacity=4\r\nCode=" + code + "\r\n";
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        text += "Capacity" + std::to_string(i) + "=" + capacities[i] + "\r\n";
    }
    for (std::size_t i = 0; i < currents.size(); ++i) {
        text += "ICapacity" + std::to_string(i) + "=" + currents[i] + "\r\n";
    }
    text += "Option0=xx\r\nSoftWareVersion=1.0\r\nParamater=" + std::to_string(params.size()) + "\r\n[Paramater]\r\n";
    for (int pr : params) {
        text += "0," + std::to_string(pr) + ",1" + std::to_string(pr) + ",Name " + std::to_string(pr) +
                ",,1,-1,-1,0,0,0,1,0,9999\r\n";
    }
    return text;
}
