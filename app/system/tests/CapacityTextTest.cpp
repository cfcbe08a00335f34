// The capacity display texts by the model's region.
#include "app/system/CapacityText.h"

#include "SystemFixture.h"

namespace {

using CapacityTextTest = SystemFixture;

TEST_F(CapacityTextTest, FollowsTheRegionOfTheModel)
{
    struct Case {
        const char* model;
        int entry;
        const char* text;
    };
    // The entry is a position in the model's capacity list. Entry 1 reads "00023" for the EC model
    // but "S75" for the CH one; entry 9 lies past the five capacities of VQ-K340 and gives an
    // empty text.
    const Case cases[] = {
        {"VQ-M440-EC", 1, "00023"}, {"VQ-M440-EC", 0, "00012"}, {"VQ-M440-CH", 1, "S75"}, {"VQ-M440-CH", 0, "55"},
        {"VQ-K340", 0, "0.4"},      {"VQ-K340", 4, "3.7"},      {"VQ-K340", 9, ""},
    };
    for (const Case& c : cases) {
        const ModelInfo& m = ModelTable().Models[static_cast<std::size_t>(FindModel(QString::fromLatin1(c.model)))];
        EXPECT_EQ(CapacityDisplayText(m, c.entry), QString::fromLatin1(c.text)) << c.model << " " << c.entry;
    }
}

}  // namespace
