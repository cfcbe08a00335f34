/*
 * Checks the way from a machine record to the form's boxes and back. MachineFormOf fills the form
 * with capacity and current paired and sorted; StoreMachineForm checks the boxes and either writes
 * them all into the record or names the refused one and leaves the record alone. What the form
 * does not show survives, because the store works on the existing record.
 */
#include "editor/MachineInfoForm.h"

#include <gtest/gtest.h>

namespace {

// Capacities and currents are parallel lists matched by position, 7.5 with 33, and are out of
// order here so that sorting shows. The single option "xx" stands for no options.
MachineInfo Record()
{
    return MachineInfo{.Name = "VXH",
                       .TypeCode = "A",
                       .VCapacity = "2",
                       .Code = "1F",
                       .Capacity = {"7.5", "0.4", "3.7"},
                       .ICapacity = {"33", "3", "17"},
                       .Option = {"xx"},
                       .Paramater = 191,
                       .SoftWareVersion = "1.0",
                       .CapacityKw = {},
                       .RatedCurrent = {}};
}

TEST(MachineInfoForm, TheBoxesShowTheRecordWithRowsSorted)
{
    MachineInfo info = Record();
    const MachineForm form = MachineFormOf(info);
    EXPECT_EQ(form.Name, QStringLiteral("VXH"));
    EXPECT_EQ(form.Rows, (std::vector<CapacityRow>{{"0.4", "3"}, {"3.7", "17"}, {"7.5", "33"}}));
    EXPECT_TRUE(form.Options.isEmpty());
    info.Option = {"A", "B"};
    EXPECT_EQ(MachineFormOf(info).Options, QStringLiteral("A,B"));
    // With one current missing, the capacity at that position, 3.7, still gets its row, with an
    // empty current. Sorting puts that row at index 1.
    info.ICapacity.pop_back();
    EXPECT_TRUE(MachineFormOf(info).Rows[1].Current.isEmpty());
}

TEST(MachineInfoForm, OkChecksTheBoxesInOrderAndStoresOnlyWhenAllPass)
{
    struct Case {
        const char* Name;
        const char* Code;
        const char* Voltage;
        const char* Options;
        MachineField Refused;
    };
    // A name of blanks is refused, and a code needs one to four hexadecimal digits. The voltage
    // limit lies between 32767.4, which passes, and 32768, which does not. A line break in the
    // options is refused even at the end.
    const Case cases[] = {
        {"VXH", "1F", "2", "", MachineField::None},         {"   ", "1F", "2", "", MachineField::Name},
        {"VXH", "1G", "2", "", MachineField::Code},         {"VXH", "", "2", "", MachineField::Code},
        {"VXH", "12345", "2", "", MachineField::Code},      {"VXH", "FFFF", "2", "", MachineField::None},
        {"VXH", "1F", "2A", "", MachineField::Voltage},     {"VXH", "1F", "9e99", "", MachineField::Voltage},
        {"VXH", "1F", "32767.4", "", MachineField::None},   {"VXH", "1F", "32768", "", MachineField::Voltage},
        {"VXH", "1F", " 2 ", "", MachineField::None},       {"VXH", "1F", "2", "A\nB", MachineField::Options},
        {"VXH", "1F", "2", "A\r\n", MachineField::Options},
    };
    for (const Case& c : cases) {
        MachineInfo info = Record();
        const MachineInfo before = info;
        MachineForm form = MachineFormOf(info);
        form.Name = QString::fromUtf8(c.Name);
        form.Code = QString::fromUtf8(c.Code);
        form.VCapacity = QString::fromUtf8(c.Voltage);
        form.Options = QString::fromUtf8(c.Options);
        EXPECT_EQ(StoreMachineForm(form, info), c.Refused) << c.Name << c.Code << c.Voltage << c.Options;
        if (c.Refused != MachineField::None) {
            EXPECT_EQ(info.Code, before.Code);
            EXPECT_EQ(info.Capacity, before.Capacity);
        } else {
            EXPECT_EQ(info.Code, c.Code);
            // The voltage is stored as typed, so " 2 " keeps its blanks.
            EXPECT_EQ(info.VCapacity, c.Voltage);
        }
    }
}

TEST(MachineInfoForm, OptionsAreCutAtCommasAndNothingStoresXx)
{
    struct Case {
        const char* Typed;
        std::vector<std::string> Stored;
    };
    // Empty pieces between commas are dropped but blanks around a piece stay. If nothing but
    // blanks or commas was typed, "xx" is stored.
    const Case cases[] = {
        {"", {"xx"}}, {"  ", {"xx"}}, {",,,", {"xx"}}, {"A,,B,", {"A", "B"}}, {" A , B", {" A ", " B"}}, {"A", {"A"}},
    };
    for (const Case& c : cases) {
        MachineInfo info = Record();
        MachineForm form = MachineFormOf(info);
        form.Options = QString::fromUtf8(c.Typed);
        ASSERT_EQ(StoreMachineForm(form, info), MachineField::None);
        EXPECT_EQ(info.Option, c.Stored) << c.Typed;
    }
}

TEST(MachineInfoForm, CapacitiesAreStoredSortedNormalisedAndOnlyWhole)
{
    MachineInfo info = Record();
    info.Capacity[0] = "0.40";
    MachineForm form = MachineFormOf(info);
    // Has no current, so it is not a whole row and is left out of the record without being
    // refused.
    form.Rows.push_back({" 5.5 ", ""});
    ASSERT_EQ(StoreMachineForm(form, info), MachineField::None);
    // "0.40" is stored as "0.4" and ties with the existing 0.4. The tied rows keep their order, so
    // 33 stays before 3.
    EXPECT_EQ(info.Capacity, (std::vector<std::string>{"0.4", "0.4", "3.7"}));
    EXPECT_EQ(info.ICapacity, (std::vector<std::string>{"33", "3", "17"}));
    EXPECT_EQ(info.Paramater, 191);
    EXPECT_EQ(info.SoftWareVersion, "1.0");

    // Neither row holds two numbers. With no whole row left, the store is refused and the old
    // capacities remain.
    form.Rows = {{"", "3"}, {"x", "4"}};
    const MachineInfo before = info;
    EXPECT_EQ(StoreMachineForm(form, info), MachineField::Capacities);
    EXPECT_EQ(info.Capacity, before.Capacity);
}

TEST(MachineInfoForm, RowsSortByCapacityAndANewRowNeedsTwoNumbers)
{
    std::vector<CapacityRow> rows = {{"7.5", "33"}, {"0.4", "3"}, {"17", "60"}};
    rows.push_back({"3.7", "17"});
    SortCapacities(rows);
    // The order is numeric: as text, "17" would come before "3.7".
    EXPECT_EQ(rows, (std::vector<CapacityRow>{{"0.4", "3"}, {"3.7", "17"}, {"7.5", "33"}, {"17", "60"}}));
    // The result is the index of the first box refused, or -1 if both hold numbers. A decimal
    // comma is not accepted here.
    EXPECT_EQ(RefusedCapacityBox("7.5", "17"), -1);
    EXPECT_EQ(RefusedCapacityBox("7,5", "17"), 0);
    EXPECT_EQ(RefusedCapacityBox("7.5", ""), 1);
}

}  // namespace
