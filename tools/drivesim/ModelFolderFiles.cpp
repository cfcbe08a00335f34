// Station models from the model definition files of a folder, read with the
// model-file library's reader.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "modelfile/CommaItems.h"
#include "modelfile/ModelFile.h"
#include "tools/drivesim/ModelFolder.h"

namespace drivesim {

namespace {

struct UnitName {
    const char* text;
    int code;
};

constexpr UnitName kUnits[] = {{"Hz", 1},  {"A", 2},  {"V", 3},    {"s", 4},   {"%", 5},   {"kW", 6}, {"r/min", 7},
                               {"ohm", 8}, {"mH", 9}, {"min", 10}, {"hr", 11}, {"mA", 12}, {"K", 18}, {"ms", 19}};

std::string_view Trimmed(std::string_view text)
{
    const std::size_t b = text.find_first_not_of(" \t");
    // A text of blanks alone has no first character to keep; without this case substr would be
    // called with npos and throw.
    return b == std::string_view::npos ? std::string_view() : text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

int UnitCode(std::string_view unit)
{
    for (const UnitName& u : kUnits) {
        if (Trimmed(unit) == u.text)
            return u.code;
    }
    // 0 stands for a unit that the table does not list.
    return 0;
}

// Decimal places of a minimum increment such as "0.01".
int DecimalsOf(std::string_view increment)
{
    const std::string_view text = Trimmed(increment);
    const std::size_t point = text.find('.');
    // For "0.01" the size is 4 and the point is at 1, which gives 4 - 1 - 1 = 2 places. More than
    // three places count as three, and no point means none.
    return point == std::string_view::npos ? 0 : std::min(3, static_cast<int>(text.size() - point - 1));
}

ParamSpec SpecOf(const ParamRecord& record)
{
    ParamSpec spec;
    spec.number = record.ParamNo;
    spec.decimals = DecimalsOf(record.Min[0]);
    spec.unit = UnitCode(record.Unit);
    spec.factory = RawValue(WholeNumber(record.Factory).value_or(0.0), spec.decimals);
    // Starts at the highest value so that the first real lower limit replaces it.
    spec.min = 0xFFFFFFFFu;
    for (const SettingRange& range : record.Ranges) {
        const double low = range.Min;
        // A record whose Max is not above its Min stands for the single value Min, so both ends
        // become the same.
        const double high = range.Min < range.Max ? range.Max : range.Min;
        for (double end : {low, high}) {
            // 9999 and 8888 are special settings rather than limits. A range from 0 to 9999 sets
            // the minimum to 0 and allow9999 to true, but leaves the maximum to the other ranges.
            if (end == 9999.0)
                spec.allow9999 = true;
            if (end == 8888.0)
                spec.allow8888 = true;
        }
        if (low != 9999.0 && low != 8888.0)
            spec.min = std::min(spec.min, RawValue(low, spec.decimals));
        if (high != 9999.0 && high != 8888.0)
            spec.max = std::max(spec.max, RawValue(high, spec.decimals));
    }
    // A minimum still above the maximum means that the ranges gave no usable span; the parameter
    // then accepts its factory value as the whole range.
    if (spec.min > spec.max)
        spec.min = spec.max = spec.factory;
    // A factory value that is itself a special setting has to be allowed even when no range names
    // it.
    if (spec.factory == kRaw9999)
        spec.allow9999 = true;
    if (spec.factory == kRaw8888)
        spec.allow8888 = true;
    return spec;
}

// The model definition files of the folder, sorted by name.
std::vector<std::filesystem::path> ModelFilesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and LoadModelFolder then reports that it found no files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() &&
            (extension == ".INE" || extension == ".INV" || extension == ".ine" || extension == ".inv"))
            files.push_back(entry.path());
    }
    // The order of directory entries is unspecified; sorting keeps the order of the models the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::uint32_t Hundredths(double value)
{
    // Rounds instead of cutting, as SelectCapacity does, so that a rating and a requested capacity
    // meet at the same code: 0.75 becomes 75.
    return static_cast<std::uint32_t>(std::lround(value * 100.0));
}

}  // namespace

std::vector<StationModel> LoadModelFolder(const std::string& folder, std::string& note)
{
    note.clear();
    std::vector<StationModel> models;
    const std::vector<std::filesystem::path> files = ModelFilesIn(folder);
    for (const std::filesystem::path& file : files) {
        std::error_code sizeError;
        // The size is checked before the content is read, so an oversized file never gets into
        // memory. A file refused here or by the parser adds to the note, and the loop goes on with
        // the next one.
        if (std::filesystem::file_size(file, sizeError) > kMaxModelFileSize || sizeError) {
            note += file.filename().string() + ": larger than a model file can be; ";
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ModelFileContents contents;
        std::string error;
        if (!ParseModelFile(bytes, ModelFileCodePage(file.string()), contents, error)) {
            note += file.filename().string() + ": " + error + "; ";
            continue;
        }
        const MachineInfo& info = contents.Info;
        StationModel model;
        model.name = Trimmed(info.Name);
        model.modelCode = info.ModelCode.value_or(0);
        model.voltageClass = info.VoltageClass.value_or(0);
        model.typeCode = Trimmed(info.TypeCode);
        for (std::size_t i = 0; i < info.CapacityKw.size(); ++i) {
            StationModel::Rating rating;
            rating.capacityCode = static_cast<int>(Hundredths(info.CapacityKw[i]));
            // The list of currents may be shorter than that of capacities; a rating without a
            // current keeps the default of its type.
            if (i < info.RatedCurrent.size())
                rating.ratedCurrent = Hundredths(info.RatedCurrent[i]);
            model.ratings.push_back(rating);
        }
        if (!model.ratings.empty()) {
            // The first rating is in force until SelectCapacity picks another.
            model.capacityCode = model.ratings.front().capacityCode;
            model.ratedCurrent = model.ratings.front().ratedCurrent;
        }
        for (const ParamRecord& record : contents.Records)
            model.params.push_back(SpecOf(record));
        // Has to come after the name, type code, capacity and parameters are filled in: it looks
        // up the rules by the former and overwrites factory values in the latter.
        ApplyCapacityFactory(model);
        models.push_back(std::move(model));
    }
    // Nothing is lost by assigning here, because without files the loop added no notes. When files
    // exist but none could be used, the note holds the reasons and the result is empty.
    if (files.empty())
        note = "no model definition files in " + folder + "; using the built-in models";
    return models;
}

}  // namespace drivesim
