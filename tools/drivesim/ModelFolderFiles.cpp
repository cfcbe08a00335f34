// Station models from the model definition files of a folder, read with the
// application core's model-file reader.
#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/core/ModelFile.h"
#include "tools/drivesim/ModelFolder.h"

namespace drivesim {

namespace {

struct UnitName {
    const char* text;
    int code;
};

constexpr UnitName kUnits[] = {{"Hz", 1},  {"A", 2},  {"V", 3},    {"s", 4},   {"%", 5},   {"kW", 6}, {"r/min", 7},
                               {"ohm", 8}, {"mH", 9}, {"min", 10}, {"hr", 11}, {"mA", 12}, {"K", 18}, {"ms", 19}};

int UnitCode(const QString& unit)
{
    for (const UnitName& u : kUnits) {
        if (unit.trimmed() == QString::fromLatin1(u.text))
            return u.code;
    }
    return 0;
}

// Decimal places of a minimum increment such as "0.01".
int DecimalsOf(const QString& increment)
{
    const QString text = increment.trimmed();
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : std::min(3, static_cast<int>(text.size()) - point - 1);
}

std::uint32_t Raw(double value, int decimals)
{
    if (value == 9999.0)
        return kRaw9999;
    if (value == 8888.0)
        return kRaw8888;
    const double scaled = std::round(value * std::pow(10.0, decimals));
    return scaled < 0 ? 0 : static_cast<std::uint32_t>(scaled);
}

ParamSpec SpecOf(const ParamRecord& record)
{
    ParamSpec spec;
    spec.number = record.Pr.trimmed().toInt();
    spec.decimals = DecimalsOf(record.Min[0]);
    spec.unit = UnitCode(record.Unit);
    spec.factory = Raw(record.Factory.trimmed().toDouble(), spec.decimals);
    spec.min = 0xFFFFFFFFu;
    for (const SettingRange& range : record.Ranges) {
        const double low = range.Min;
        const double high = range.Min < range.Max ? range.Max : range.Min;
        for (double end : {low, high}) {
            if (end == 9999.0)
                spec.allow9999 = true;
            if (end == 8888.0)
                spec.allow8888 = true;
        }
        if (low != 9999.0 && low != 8888.0)
            spec.min = std::min(spec.min, Raw(low, spec.decimals));
        if (high != 9999.0 && high != 8888.0)
            spec.max = std::max(spec.max, Raw(high, spec.decimals));
    }
    if (spec.min > spec.max)
        spec.min = spec.max = spec.factory;
    if (spec.factory == kRaw9999)
        spec.allow9999 = true;
    if (spec.factory == kRaw8888)
        spec.allow8888 = true;
    return spec;
}

}  // namespace

std::vector<StationModel> LoadModelFolder(const std::string& folder, std::string& note)
{
    note.clear();
    std::vector<StationModel> models;
    const QDir dir(QString::fromStdString(folder));
    const QStringList files = dir.entryList({"*.INE", "*.INV", "*.ine", "*.inv"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        std::ifstream in(dir.filePath(file).toStdString(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ModelFileContents contents;
        QString error;
        if (!ParseModelFile(bytes, ModelFileCodePage(file), contents, error)) {
            note += file.toStdString() + ": " + error.toStdString() + "; ";
            continue;
        }
        StationModel model;
        model.name = contents.Info.Name.trimmed().toStdString();
        model.modelCode = contents.Info.Code.trimmed().toInt(nullptr, 16);
        model.voltageClass = contents.Info.VCapacity.trimmed().toInt();
        const auto& capacities = contents.Info.Capacity;
        const auto& currents = contents.Info.ICapacity;
        for (qsizetype i = 0; i < capacities.size(); ++i) {
            StationModel::Rating rating;
            rating.capacityCode = static_cast<int>(std::lround(capacities[i].toDouble() * 100.0));
            if (i < currents.size())
                rating.ratedCurrent = static_cast<std::uint32_t>(std::lround(currents[i].toDouble() * 100.0));
            model.ratings.push_back(rating);
        }
        if (!model.ratings.empty()) {
            model.capacityCode = model.ratings.front().capacityCode;
            model.ratedCurrent = model.ratings.front().ratedCurrent;
        }
        for (const ParamRecord& record : contents.Records)
            model.params.push_back(SpecOf(record));
        models.push_back(std::move(model));
    }
    if (files.isEmpty())
        note = "no model definition files in " + folder + "; using the built-in models";
    return models;
}

}  // namespace drivesim
