// What the model dialog offers: slots by series, the option filter, preselection.
#include "app/system/ModelChoiceLists.h"

#include "SystemFixture.h"

namespace {

using ModelChoiceListsTest = SystemFixture;

// The ending of the name matters as well as the series: VQ-M320 has three usable slots but
// VQ-M320J none, and VQ-L320 has none while both VQ-L320S models have the first.
TEST_F(ModelChoiceListsTest, SlotsBySeries)
{
    struct Case {
        const char* model;
        std::array<bool, 3> usable;
    };
    const Case cases[] = {
        {"VQ-L340", {true, false, false}},     {"VQ-L320S-EC", {true, false, false}},
        {"VQ-L320S-CH", {true, false, false}}, {"VQ-L320", {false, false, false}},
        {"VQ-R320", {false, false, false}},    {"VQ-M320J", {false, false, false}},
        {"VQ-N320", {false, false, false}},    {"VQ-M440-EC", {true, false, false}},
        {"VQ-M320", {true, true, true}},       {"VQ-K340", {true, true, true}},
        {"VQ-P340", {true, true, true}},       {"VX-H200", {true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UsableSlots(QString::fromLatin1(c.model)), c.usable) << c.model;
    }
}

// The first two slots leave out K3NX and P3NA, which only the third offers. A tag is the position
// in the model's own option list, not in the slot: OPT-AX1 is the third item of slot one but keeps
// tag 3.
TEST_F(ModelChoiceListsTest, K3NRAloneOfItsKindGoesIntoTheFirstSlots)
{
    const ModelChoiceLists lists =
        BuildModelChoiceLists(ModelIndex(QStringLiteral("VQ-P340")), 99, {99, 99, 99}, QStringLiteral("None"));
    auto texts = [](const std::vector<SlotItem>& items) {
        QStringList t;
        for (const SlotItem& i : items) {
            t << i.Text + QLatin1Char('/') + QString::number(i.Tag);
        }
        return t;
    };
    const QStringList first{"None/99", "K3NR/0", "OPT-AX1/3"};
    EXPECT_EQ(texts(lists.Slots[0]), first);
    EXPECT_EQ(texts(lists.Slots[1]), first);
    EXPECT_EQ(texts(lists.Slots[2]), (QStringList{"None/99", "K3NR/0", "K3NX/1", "P3NA/2", "OPT-AX1/3"}));
}

TEST_F(ModelChoiceListsTest, PreselectionByPosition)
{
    struct Case {
        const char* model;
        int capacity;
        std::array<int, 3> options;
        int capacitySel;
        std::array<int, 3> slotSel;
    };
    // A selection is a position in the offered list, where "None" comes first. For VQ-K340,
    // options 1 and 0 therefore select 2 and 1, while capacity 7 is beyond its five and falls back
    // to 0. For VQ-P340, option 3 selects 2 in the first slot because two options are left out
    // before it. An option that is not offered selects "None", and an unusable slot gives -1.
    const Case cases[] = {
        {"VQ-K340", 7, {1, 0, 5}, 0, {2, 1, 0}},  // five capacities; option 5 missing
        {"VQ-P340", 7, {3, 1, 2}, 7, {2, 0, 3}},  // ten capacities; K3NX not in slot 2
        {"VQ-K340", 99, {99, 99, 99}, 0, {0, 0, 0}},  {"VQ-L320", 2, {0, 0, 0}, 2, {-1, -1, -1}},  // no usable slot
        {"VQ-M440-EC", 1, {0, 0, 0}, 1, {1, -1, -1}},
    };
    for (const Case& c : cases) {
        const ModelChoiceLists lists = BuildModelChoiceLists(ModelIndex(QString::fromLatin1(c.model)), c.capacity,
                                                             c.options, QStringLiteral("None"));
        EXPECT_EQ(lists.CapacitySelection, c.capacitySel) << c.model;
        EXPECT_EQ(lists.SlotSelection, c.slotSel) << c.model;
    }
}

TEST_F(ModelChoiceListsTest, NoneAndAModelWithoutCapacitiesOfferNothingButNone)
{
    // Model -1 is the choice of "None"; VX-EMPTY is in the model list but has no capacities. The
    // capacity position 3 passed in is ignored for both.
    for (int model : {-1, ModelIndex(QStringLiteral("VX-EMPTY"))}) {
        const ModelChoiceLists lists = BuildModelChoiceLists(model, 3, {0, 0, 0}, QStringLiteral("None"));
        EXPECT_TRUE(lists.Capacities.empty());
        EXPECT_EQ(lists.CapacitySelection, -1);
        for (const auto& slot : lists.Slots) {
            // Stops the test here if the slot is empty, since the next line reads its first item.
            ASSERT_EQ(slot.size(), 1u);
            EXPECT_EQ(slot[0].Tag, 99);
        }
    }
}

// The list holds display texts, not plain numbers, in the order of the model's capacities, so
// position 0 is "00012".
TEST_F(ModelChoiceListsTest, CapacitiesInTheirDisplayForm)
{
    const ModelChoiceLists lists =
        BuildModelChoiceLists(ModelIndex(QStringLiteral("VQ-M440-EC")), 99, {99, 99, 99}, QStringLiteral("None"));
    EXPECT_EQ(lists.Capacities, (std::vector<QString>{"00012", "00023"}));
}

}  // namespace
