// The capacity of a station's model: the rating chosen and the factory values that
// the model rules shared with the program give for it.
#include "modelfile/CapacityFactory.h"
#include "modelfile/NumberText.h"
#include "modelfile/SeriesCodes.h"
#include "tools/drivesim/ModelFolder.h"

#include <algorithm>
#include <cstdlib>

namespace drivesim {

bool SelectCapacity(StationModel& model, double kw)
{
    // Ratings are compared in whole hundredths of a kW. Adding 0.5 before the cut rounds to the
    // nearest: 0.29 * 100 falls just below 29 in binary and would be cut to 28 without it.
    const int code = static_cast<int>(kw * 100.0 + 0.5);
    for (const StationModel::Rating& rating : model.ratings) {
        if (rating.capacityCode != code)
            continue;
        // Capacity and rated current must be in the model before ApplyCapacityFactory runs, since
        // it reads both from there.
        model.capacityCode = rating.capacityCode;
        model.ratedCurrent = rating.ratedCurrent;
        ApplyCapacityFactory(model);
        return true;
    }
    return false;
}

void ApplyCapacityFactory(StationModel& model)
{
    CapacityFacts facts;
    facts.Series = SeriesOfModelName(model.name);
    facts.Capacity = static_cast<float>(model.capacityCode) / 100.0f;
    facts.RatedCurrent = static_cast<float>(model.ratedCurrent) / 100.0f;
    facts.TypeCode = model.typeCode;
    // Class 2 becomes 200, class 4 becomes 400.
    facts.VoltageClass = model.voltageClass * 100;
    facts.ModelName = model.name;
    CapacityTexts texts = CapacityFactoryTexts(facts);
    std::string& motorCapacity = texts[static_cast<std::size_t>(CapacityField::Pr893)];
    if (motorCapacity.empty())
        motorCapacity = SingleToText(facts.Capacity);
    for (std::size_t f = 0; f < texts.size(); ++f) {
        const int number = CapacityFieldParam(static_cast<CapacityField>(f));
        auto spec = std::find_if(model.params.begin(), model.params.end(),
                                 [number](const ParamSpec& p) { return p.number == number; });
        // An empty text means no rule for this field, and the model may lack the parameter; in
        // both cases the factory value in place stays.
        if (texts[f].empty() || spec == model.params.end())
            continue;
        // The text is scaled by the parameter's own decimals, so it can be compared with its
        // range.
        const std::uint32_t raw = RawValue(std::strtod(texts[f].c_str(), nullptr), spec->decimals);
        if (spec->Accepts(raw))
            spec->factory = raw;
    }
}

}  // namespace drivesim
