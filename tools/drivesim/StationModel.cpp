/*
 * Builds the table of built-in drive models, each with its codes and its parameter specs, and
 * answers lookups and range questions about them. Values are kept as raw integers counted in the
 * last decimal place, and RawValue converts to that form. 9999 and 8888 are special values that
 * bypass both the scaling and, where a spec permits them, the range. The lookups return pointers
 * into the lists they search, so those lists must outlive the result.
 */
#include "tools/drivesim/StationModel.h"
#include "tools/drivesim/UnitCodes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace drivesim {

namespace {

using namespace unit;

// factory, min and max are raw values: 12000 with two decimals stands for 120.00.
ParamSpec Spec(int number, std::uint32_t factory, std::uint32_t min, std::uint32_t max, int decimals, int unit)
{
    ParamSpec spec;
    spec.number = number;
    spec.factory = factory;
    spec.min = min;
    spec.max = max;
    spec.decimals = decimals;
    spec.unit = unit;
    return spec;
}

// Takes and returns a copy, so the two special-value helpers can be nested, as parameter 19 does.
ParamSpec With9999(ParamSpec spec)
{
    spec.allow9999 = true;
    return spec;
}

ParamSpec With8888(ParamSpec spec)
{
    spec.allow8888 = true;
    return spec;
}

// The parameters every built-in model has; a model adds its rated current.
std::vector<ParamSpec> CommonParams(std::uint32_t ratedCurrent)
{
    // Each number appears once, and Find would return only the first of two. The list is not
    // sorted, as 570 comes before 520, so a binary search would not work on it.
    std::vector<ParamSpec> params = {
        Spec(0, 60, 0, 300, 1, kPercent),
        Spec(1, 12000, 0, 12000, 2, kHz),
        Spec(2, 0, 0, 12000, 2, kHz),
        Spec(3, 6000, 0, 40000, 2, kHz),
        Spec(4, 6000, 0, 40000, 2, kHz),
        Spec(5, 3000, 0, 40000, 2, kHz),
        Spec(6, 1000, 0, 40000, 2, kHz),
        Spec(7, 50, 0, 36000, 1, kSecond),
        Spec(8, 50, 0, 36000, 1, kSecond),
        Spec(9, ratedCurrent, 0, 50000, 2, kAmp),
        Spec(13, 50, 0, 6000, 2, kHz),
        Spec(18, 12000, 12000, 40000, 2, kHz),
        With8888(With9999(Spec(19, kRaw9999, 0, 10000, 1, kVolt))),
        Spec(20, 6000, 100, 40000, 2, kHz),
        Spec(22, 1500, 0, 2000, 1, kPercent),
        Spec(72, 1, 0, 15, 0, kNone),
        Spec(77, 0, 0, 2, 0, kNone),
        Spec(78, 0, 0, 2, 0, kNone),
        Spec(79, 0, 0, 7, 0, kNone),
        With9999(Spec(80, kRaw9999, 4, 5500, 2, kKw)),
        Spec(96, 0, 0, 101, 0, kNone),
        Spec(145, 0, 0, 7, 0, kNone),
        With9999(Spec(160, 0, 0, 1, 0, kNone)),
        Spec(570, 0, 0, 1, 0, kNone),
    };
    for (int channel = 520; channel <= 529; ++channel)
        params.push_back(With9999(Spec(channel, kRaw9999, 0, 255, 0, kNone)));
    params.push_back(Spec(530, 1, 1, 9998, 0, kNone));
    params.push_back(Spec(531, 3, 1, 4, 0, kNone));
    params.push_back(With9999(Spec(532, kRaw9999, 0, 255, 0, kNone)));
    params.push_back(With9999(Spec(533, kRaw9999, 0, 255, 0, kNone)));
    params.push_back(Spec(534, 1000, 600, 1400, 0, kNone));
    params.push_back(Spec(535, 0, 0, 1, 0, kNone));
    params.push_back(Spec(536, 80, 0, 100, 0, kPercent));
    params.push_back(Spec(538, 0, 0, 1, 0, kNone));
    return params;
}

StationModel Model(std::string name, int modelCode, int capacityCode, int voltageClass, std::uint32_t ratedCurrent)
{
    StationModel model;
    model.name = std::move(name);
    model.modelCode = modelCode;
    model.capacityCode = capacityCode;
    model.voltageClass = voltageClass;
    model.ratedCurrent = ratedCurrent;
    // The rated current also becomes the factory value of parameter 9: 1100 there reads as 11.00
    // A.
    model.params = CommonParams(ratedCurrent);
    model.ratings = {{capacityCode, ratedCurrent}};
    return model;
}

std::string Lower(std::string text)
{
    // The unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

bool ParamSpec::Accepts(std::uint32_t raw) const
{
    // The special values are tested before the range because they need not lie in it. Without its
    // flag, such a value is judged by min and max like any other.
    if (raw == kRaw9999 && allow9999)
        return true;
    if (raw == kRaw8888 && allow8888)
        return true;
    return raw >= min && raw <= max;
}

const ParamSpec* StationModel::Find(int number) const
{
    for (const ParamSpec& spec : params) {
        if (spec.number == number)
            return &spec;
    }
    // Null tells the caller that this model lacks the parameter. A pointer found above is valid
    // only until params changes.
    return nullptr;
}

const std::vector<StationModel>& BuiltinModels()
{
    // Built on the first call and kept until the program ends, so references and pointers into the
    // list stay valid.
    static const std::vector<StationModel> models = [] {
        std::vector<StationModel> list;
        list.push_back(Model("VQ-M4-2.2K", 247, 220, 2, 1100));
        // back() is the model pushed just before, so additions to a model must come before the
        // next push_back.
        list.back().params.push_back(With9999(Spec(896, kRaw9999, 0, 50000, 2, kNone)));
        list.push_back(Model("VQ-L3-0.75K", 191, 75, 1, 420));
        list.back().region = '1';
        list.push_back(Model("VQ-N3-3.7K", 85, 370, 4, 880));
        list.back().options[0] = "OPDI";
        list.push_back(Model("VQ-P3-1.5K", 37, 150, 2, 800));
        return list;
    }();
    return models;
}

std::uint32_t RawValue(double value, int decimals)
{
    // Compared before scaling, since 9999 with two decimals would otherwise become 999900.
    if (value == 9999.0)
        return kRaw9999;
    if (value == 8888.0)
        return kRaw8888;
    // Rounding is needed because products can fall just short: 0.29 times 100 is slightly under 29
    // in binary and would be cut to 28.
    const double scaled = std::round(value * std::pow(10.0, decimals));
    // Negative values become 0, because converting a negative double to an unsigned type is
    // undefined.
    return scaled < 0 ? 0 : static_cast<std::uint32_t>(scaled);
}

const StationModel* FindModel(const std::vector<StationModel>& models, const std::string& name)
{
    for (const StationModel& model : models) {
        // Case is ignored on both sides, and if two names differ only in case the first in the
        // list wins.
        if (Lower(model.name) == Lower(name))
            return &model;
    }
    return nullptr;
}

}  // namespace drivesim
