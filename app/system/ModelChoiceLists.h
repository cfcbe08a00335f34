// What the model dialog offers for a model: the capacity list in its display form,
// the cards each option slot offers (with their positions in the model's option
// list), which slots the model's series can use, and what is preselected from the
// station's capacity and option positions.
#pragma once

#include <QString>

#include <array>
#include <vector>

struct SlotItem {
    QString Text;
    int Tag = 99;  // position in the model's option list; 99 "None"
};

struct ModelChoiceLists {
    std::vector<QString> Capacities;
    int CapacitySelection = -1;  // -1: nothing to select
    std::array<std::vector<SlotItem>, 3> Slots;
    std::array<bool, 3> SlotUsable{};
    std::array<int, 3> SlotSelection{-1, -1, -1};  // position in the slot's items, -1 none
};

// The slots a model's series can use, by its name.
[[nodiscard]] std::array<bool, 3> UsableSlots(const QString& modelName);

// Whether a card goes into slots 1 and 2 (slot 3 takes every card).
[[nodiscard]] bool FitsFirstSlots(const QString& optionName);

// The lists of model `modelIndex` (-1 "None": no capacities, each slot "None"
// only), preselected from the station's `capacity` and `options` positions.
// `noneText` is the caption of the "None" items.
[[nodiscard]] ModelChoiceLists BuildModelChoiceLists(int modelIndex, int capacity, const std::array<int, 3>& options,
                                                     const QString& noneText);
