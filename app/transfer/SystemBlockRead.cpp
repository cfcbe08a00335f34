/*
 * Turns the identity a drive reports into a model name, capacity and option cards taken from the
 * model table. FitFullIdentity drives the rest: BuildModelName picks the model, MatchCapacity
 * checks and may change the capacity, and MatchOptions fits the cards last. The record is left as
 * it was unless both the name and the capacity fit, and the options are replaced only if at least
 * one is known.
 */
#include "app/transfer/SystemBlockRead.h"

#include "app/core/ModelFiles.h"

#include <algorithm>

namespace {

constexpr std::array<float, 12> kStandardCapacities = {75, 90, 110, 132, 160, 185, 220, 250, 315, 400, 0, 0};

struct Band {
    float low;
    float high;
    float value;
};

// Limits are inclusive and gaps between whole numbers match nothing: 120 gives 132, 109 gives 110,
// but 89.5 has no band.
constexpr std::array<Band, 11> kBands = {{{75, 89, 75},
                                          {90, 108, 90},
                                          {109, 109, 110},
                                          {110, 131, 132},
                                          {132, 159, 160},
                                          {160, 184, 185},
                                          {185, 219, 220},
                                          {220, 279, 250},
                                          {280, 374, 315},
                                          {375, 449, 400},
                                          {450, 530, 400}}};

const ModelInfo* ModelNamed(const QString& name)
{
    const QString wanted = name.trimmed();
    for (const ModelInfo& model : ModelTable().Models) {
        if (model.Name.trimmed() == wanted) {
            return &model;
        }
    }
    return nullptr;
}

QChar At(const QString& text, int position)
{
    // A name that is too short yields a null character, so the letter tests fail instead of
    // reading past the end.
    return position < text.size() ? text.at(position) : QChar();
}

// "M" fourth, "L" eighth, "S" tenth and "CH" twelfth and thirteenth.
bool LargeChGroup(const QString& name)
{
    return At(name, 3) == u'M' && At(name, 7) == u'L' && At(name, 9) == u'S' && name.mid(11, 2) == u"CH";
}

bool Passes(const ModelInfo& model, const InverterIdentity& id)
{
    if (model.Code != id.ModelCode || model.VCapacity != id.Voltage) {
        return false;
    }
    if (id.ModelCode == 85 && id.Voltage == 2 && GetModelVariant(model.Name) != id.VariantCode) {
        return false;
    }
    if (id.ModelCode == 14 && id.RegionSuffix == u"CH") {
        // Flag 1 narrows the choice to names with S as tenth character, flag 0 accepts the model
        // as it is, and other values reject it.
        if (id.Flag50Hz == 1) {
            return At(model.Name, 9) == u'S';
        }
        return id.Flag50Hz == 0;
    }
    return true;
}

}  // namespace

QString BuildModelName(const InverterIdentity& identity)
{
    QString first;
    for (const ModelInfo& model : ModelTable().Models) {
        if (!Passes(model, identity)) {
            continue;
        }
        const QString name = model.Name.trimmed();
        if (first.isEmpty()) {
            first = name;
        }
        // A drive without a region suffix takes the first model that passes; one with a suffix
        // looks on for its own type code, and the first passing model serves only if none has it.
        if (identity.RegionSuffix.isEmpty() || identity.RegionSuffix == model.TypeCode) {
            return name;
        }
    }
    return first;
}

bool MatchCapacity(const QString& modelName, float& capacity, float tenths)
{
    const ModelInfo* model = ModelNamed(modelName);
    if (model == nullptr) {
        return false;
    }
    const QString name = modelName.trimmed();
    if (LargeChGroup(name)) {
        const auto band = std::find_if(kBands.begin(), kBands.end(),
                                       [capacity](const Band& b) { return capacity >= b.low && capacity <= b.high; });
        if (band == kBands.end()) {
            return false;
        }
        // Each band value is in the capacity table as both stand, so this rejects only a band
        // added later without its capacity.
        if (std::find(kStandardCapacities.begin(), kStandardCapacities.end(), band->value) ==
            kStandardCapacities.end()) {
            return false;
        }
        capacity = band->value;
        return true;
    }
    const std::vector<float>& list = model->Capacity;
    const auto found = std::find(list.begin(), list.end(), capacity);
    if (found == list.end()) {
        return false;
    }
    if (name.left(6) != u"VQ-M44" || !name.endsWith(u"CH")) {
        return true;
    }
    // Above 55 the listed capacity moves one place up, and 55 itself does so only with tenths of
    // 0.1. In a list of 45, 55, 75, 90, a reported 75 becomes 90; at 90 there is no next entry and
    // the match fails.
    const bool next = capacity > 55.0f || (capacity == 55.0f && tenths == 0.1f);
    if (!next) {
        return true;
    }
    if (found + 1 == list.end()) {
        return false;
    }
    capacity = *(found + 1);
    return true;
}

bool MatchOptions(const QString& modelName, std::array<QString, 3>& options)
{
    const ModelInfo* model = ModelNamed(modelName);
    if (model == nullptr) {
        return false;
    }
    bool known = false;
    for (QString& option : options) {
        if (option.isEmpty()) {
            continue;
        }
        const auto listed = std::find_if(model->Option.begin(), model->Option.end(),
                                         [&option](const QString& o) { return o.trimmed() == option.trimmed(); });
        if (listed == model->Option.end()) {
            option.clear();
            continue;
        }
        option = *listed;
        known = true;
    }
    return known;
}

void FitFullIdentity(const InverterIdentity& identity, DriveIdentityRec& rec)
{
    const QString name = BuildModelName(identity);
    float capacity = identity.Capacity[0];
    if (name.isEmpty() || !MatchCapacity(name, capacity, identity.Capacity[1])) {
        return;
    }
    rec.ModelName = name;
    rec.Capacity = capacity;
    // Works on a copy, since MatchOptions blanks unlisted names even when it returns false.
    std::array<QString, 3> options = {identity.OptionName[0], identity.OptionName[1], identity.OptionName[2]};
    if (MatchOptions(name, options)) {
        rec.OptionName = options;
    }
}
