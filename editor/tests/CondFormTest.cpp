/*
 * Checks the conversion between a condition text and the three grids that hold its parts.
 * CondGridSet splits a text into mode, parameter and option rows, and CondTextMake joins the rows
 * again with a count. The composed order is fixed, so a text returns unchanged only if it already
 * follows that order.
 */
#include "editor/CondForm.h"

#include <gtest/gtest.h>

namespace {

TEST(CondForm, ATextFillsTheThreeGrids)
{
    const CondForm form = CondGridSet(QStringLiteral("MODE=1,80=3-9,OP/X1"));
    EXPECT_EQ(form.Count, 3);
    EXPECT_EQ(form.Modes, (std::vector<ModeCondRow>{{false, 1}}));
    EXPECT_EQ(form.Params, (std::vector<PrCondRow>{{"80", false, "3", "9"}}));
    EXPECT_EQ(form.Options, (std::vector<OptionCondRow>{{true, "X1"}}));
    EXPECT_TRUE(form.Kept.empty());
    EXPECT_EQ(CondGridSet(QStringLiteral("  ")).Count, 0);
}

TEST(CondForm, OkComposesOptionsThenParametersThenModes)
{
    struct Case {
        const char* In;
        int Count;
        const char* Out;
    };
    // Each In passes through both functions; Out differs from it only in the order of the items.
    const Case cases[] = {
        {"", 0, ""},
        {"MODE=1,80=3-9,OP/X1", 3, "OP/X1,80=3-9,MODE=1"},
        {"80/3-9", 1, "80/3-9"},
        {"OP=OPT-RS,MODE/7", 2, "OP=OPT-RS,MODE/7"},
        {"1000=1,MODE=1", 2, "1000=1,MODE=1"},
        {"80=40000,MODE=9,OP=A", 3, "OP=A,80=40000,MODE=9"},
        {"80=-1,81=1.5,82=1-2.5", 3, "80=-1,81=1.5,82=1-2.5"},
        {"MODE=2,160=1,1000=2,OP=B", 4, "OP=B,160=1,1000=2,MODE=2"},
    };
    for (const Case& c : cases) {
        const ComposedConds composed = CondTextMake(CondGridSet(QString::fromUtf8(c.In)));
        EXPECT_EQ(composed.Count, c.Count) << c.In;
        EXPECT_EQ(composed.Text, QString::fromUtf8(c.Out)) << c.In;
    }
}

TEST(CondForm, RowsWithoutTheirCellsGiveNoConditionAndAModeRowAlwaysDoes)
{
    CondForm form;
    form.Params = {{"80", false, "", "9"}, {" ", false, "3", ""}, {"81", true, "3", "x"}};
    form.Options = {{false, "  "}, {false, " A "}};
    form.Modes = {{true, 0}};
    // The row without a low value and the one with a blank number give nothing. The high end "x"
    // is no number, so only "81/3" remains, while the option keeps its blanks.
    EXPECT_EQ(CondTextMake(form), (ComposedConds{3, QStringLiteral("OP= A ,81/3,MODE/0")}));
    EXPECT_EQ(CondTextMake(CondForm{}), (ComposedConds{0, QString()}));
}

TEST(CondForm, ParameterRowsSortByNumber)
{
    // Sorted as text, "120" would come first and "7" last.
    std::vector<PrCondRow> rows = {{"120", false, "1", ""}, {"7", false, "2", ""}, {"55", false, "3", ""}};
    PrCondSort(rows);
    EXPECT_EQ(rows[0].Pr, QStringLiteral("7"));
    EXPECT_EQ(rows[1].Pr, QStringLiteral("55"));
    EXPECT_EQ(rows[2].Pr, QStringLiteral("120"));
}

}  // namespace
