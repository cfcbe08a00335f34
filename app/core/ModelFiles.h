// The drive models the program knows: the model definition files of the language
// folder, the model table read from their [Inverter] sections (one record, reached
// through ModelTable()), the look-up of a
// model's file (by capacity for the models split over two files) and the series and
// region codes derived from a model name.
#pragma once

#include "modelfile/MachineInfo.h"
#include "modelfile/SeriesCodes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One model.
struct ModelInfo {
    QString Name;
    QString TypeCode;
    std::int16_t VCapacity = 0;
    std::int16_t Code = 0;
    std::vector<float> Capacity;   // kW; may hold one entry more than ICapacity
    std::vector<float> ICapacity;  // rated current of the capacity of the same index
    QStringList Option;
    std::int16_t Paramater = 0;
    QString SoftWareVersion;
};

// The models of the program run, read at start-up and again when the language changes.
struct ModelTableRecord {
    // The model definition files found, each with a leading "/" so that the language
    // folder and the entry join to a path, sorted by ordinal comparison.
    QStringList ModelFiles;
    // One entry per model, in the order of ModelFiles (a model of two files at the
    // position of the file that kept it).
    std::vector<ModelInfo> Models;
    // The [Inverter] section of each listed file by its full path, read once per listing.
    QHash<QString, MachineInfo> FileInfoCache;
};

// The program's model table.
[[nodiscard]] ModelTableRecord& ModelTable();

// No files, no models, nothing cached.
void ResetModelTable();

// Fills ModelFiles from the files of the language folder matching InvFilePath
// (the pattern's case ignored).
void ListModelFiles();

// Fills Models from the files of ModelFiles, merging the two files of one model.
// Throws std::runtime_error (Models unchanged) when a VCapacity, Code or Paramater
// value is not a number.
void LoadModelTable();

// 191, 245, 170, 247, 85, 69, 37, 165 by the first five characters, else 0.
[[nodiscard]] int GetSeriesCode(const QString& modelName);
// 2 when the eighth character is "E", 1 for "S", else 0.
[[nodiscard]] int GetModelVariant(const QString& modelName);

// The full path of the model's file, "" when no file holds it. For "VQ-M440" the
// file is chosen by SelectedCapacity (above 55 kW the "L" file). Refreshes the
// model's Paramater from the chosen file.
[[nodiscard]] QString FindModelFile(const QString& modelName);

// The full path of the model's file; for "VQ-M4" models the first file of the model
// whose capacity list holds `capacity`, else the model's first file. `paramCount`
// receives the chosen file's Paramater (0 when none was read), which also becomes
// the model's Paramater.
[[nodiscard]] QString FindModelFileByCapacity(const QString& modelName, int ignored, int& paramCount, float capacity);

// The position of the first model named exactly so; 99 when none.
[[nodiscard]] int FindModel(const QString& modelName);
// The position of `capacity` (exact comparison) in the model's capacity list; 99 when none.
[[nodiscard]] int FindCapacity(int modelIndex, float capacity);
