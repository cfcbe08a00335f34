/*
 * Builds the choices offered for one entry of the model list. BuildModelChoiceLists looks the
 * model up in ModelTable, sorts its options into the three slots with FitsFirstSlots, and takes
 * slot usability from UsableSlots, which walks an ordered rule table over the model name. Each
 * slot item carries its index in the model's option list as its tag, so a preselection is found by
 * tag and not by place in the slot.
 */
#include "app/system/ModelChoiceLists.h"

#include "app/core/ModelFiles.h"
#include "app/system/CapacityText.h"
#include "app/system/SysEditRow.h"

namespace {

struct SlotRule {
    bool (*Fits)(const QString& name);
    std::array<bool, 3> Usable;
};

bool SingleSlotL3(const QString& name)
{
    const QString head = name.left(11);
    return name.startsWith(QLatin1String("VQ-L34")) || head == QLatin1String("VQ-L320S-EC") ||
           head == QLatin1String("VQ-L320S-CH");
}

bool NoSlotSeries(const QString& name)
{
    const int series = GetSeriesCode(name);
    return series == kSeriesL3 || series == kSeriesR3 || series == kSeriesM3J || series == kSeriesN3;
}

bool SeriesM4(const QString& name)
{
    return name.startsWith(QLatin1String("VQ-M4"));
}

bool AnyModel(const QString&)
{
    return true;
}

// Tested in this order; the first that fits decides.
constexpr std::array<SlotRule, 4> kSlotRules{{
    {SingleSlotL3, {true, false, false}},
    {NoSlotSeries, {false, false, false}},
    {SeriesM4, {true, false, false}},
    {AnyModel, {true, true, true}},
}};

}  // namespace

// The order of kSlotRules matters: a name that both SingleSlotL3 and NoSlotSeries accept keeps
// slot 1 only because the first rule is tested first. AnyModel must stay last, since nothing after
// it is reached.
std::array<bool, 3> UsableSlots(const QString& modelName)
{
    for (const SlotRule& rule : kSlotRules) {
        if (rule.Fits(modelName)) {
            return rule.Usable;
        }
    }
    return {};
}

bool FitsFirstSlots(const QString& optionName)
{
    const bool restricted = optionName.startsWith(QLatin1String("K3N")) || optionName.startsWith(QLatin1String("P3N"));
    return !restricted || optionName.trimmed() == QLatin1String("K3NR");
}

ModelChoiceLists BuildModelChoiceLists(int modelIndex, int capacity, const std::array<int, 3>& options,
                                       const QString& noneText)
{
    ModelChoiceLists lists;
    for (auto& slot : lists.Slots) {
        slot.push_back({noneText, kNoIndex});
    }
    const std::vector<ModelInfo>& models = ModelTable().Models;
    if (modelIndex < 0 || static_cast<std::size_t>(modelIndex) >= models.size()) {
        return lists;
    }
    const ModelInfo& model = models[static_cast<std::size_t>(modelIndex)];
    for (std::size_t j = 0; j < model.Capacity.size(); ++j) {
        lists.Capacities.push_back(CapacityDisplayText(model, static_cast<int>(j)));
    }
    for (qsizetype k = 0; k < model.Option.size(); ++k) {
        // The tag counts skipped cards too. With two restricted cards ahead of one that fits, slot
        // 1 holds "None" and that card (tag 2) at position 1, while slot 3 has it at position 3.
        const SlotItem item{model.Option[k], static_cast<int>(k)};
        if (FitsFirstSlots(item.Text)) {
            lists.Slots[0].push_back(item);
            lists.Slots[1].push_back(item);
        }
        lists.Slots[2].push_back(item);
    }
    const int count = static_cast<int>(lists.Capacities.size());
    if (count > 0) {
        lists.CapacitySelection = capacity == kNoIndex || capacity > count - 1 || capacity < 0 ? 0 : capacity;
    }
    lists.SlotUsable = UsableSlots(model.Name);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!lists.SlotUsable[i]) {
            continue;
        }
        // Position 0 is the "None" item. It stays selected when no tag equals the station's
        // option, for instance a card this slot does not offer.
        lists.SlotSelection[i] = 0;
        const auto& items = lists.Slots[i];
        for (std::size_t p = 0; p < items.size(); ++p) {
            if (items[p].Tag == options[i]) {
                lists.SlotSelection[i] = static_cast<int>(p);
                break;
            }
        }
    }
    return lists;
}
