// What the demo programs share around the windows they show: the language they were
// asked for, the shipped models of a program folder, station 0 with a shipped model
// and its factory values, and the pictures they save.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ParamRecord.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <vector>

// True when argument `index` is given and asks for Japanese: "ja", or "Japanese" in any case.
[[nodiscard]] inline bool DemoAsksJapanese(int argc, char** argv, int index)
{
    if (index >= argc) {
        return false;
    }
    const QString arg = QString::fromLocal8Bit(argv[index]);
    return arg == QStringLiteral("ja") || arg.compare(QStringLiteral("Japanese"), Qt::CaseInsensitive) == 0;
}

// The language's texts and tables; the program folder's model files in the language's
// set (none when `programDir` is empty); station 0 holding the model (when one is
// given), configured, current and with its parameter records. False, after saying
// so, when the model is not among the shipped ones.
[[nodiscard]] inline bool StartDemo(bool japanese, const QString& programDir = {}, const QString& model = {},
                                    float capacity = 0.0f)
{
    Settings().LanguageBase = japanese ? kLanguageJapanese : kLanguageEnglish;
    BuildConstantTables();
    if (!programDir.isEmpty()) {
        Settings().ProgramDir = programDir;
        Settings().ProgramDirOverride = programDir;
        Settings().InvFilePath = japanese ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
    }
    if (model.isEmpty()) {
        return true;
    }
    const int m = FindModel(model);
    if (m == 99) {
        std::fprintf(stderr, "no model %s\n", qPrintable(model));
        return false;
    }
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(model);
    entry.Capacity = capacity;
    entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    return true;
}

// Station 0's values present at their factory settings (none where the factory text is
// no number), none updated.
inline void PutFactoryValues()
{
    std::vector<ParamValue>& values = SystemData().StationParams[0].Values;
    for (std::size_t d = 0; d < values.size() && d < Params().ParamDefs.size(); ++d) {
        bool numeric = false;
        const float factory = Params().ParamDefs[d].FactoryText.toFloat(&numeric);
        values[d].Present = numeric ? factory : kNoValue;
        values[d].Updated = kNoValue;
    }
}

// Shows the window, lets it lay itself out and saves its picture; says which file it
// wrote, or could not write.
[[nodiscard]] inline bool SaveDemoPicture(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}
