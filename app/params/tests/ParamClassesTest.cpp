// A parameter as the run of consecutive definition records with the same number.
#include "app/params/ParamClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds records that carry only a parameter number, in the given order; the other members stay as
// ParamDef initialises them.
std::vector<ParamDef> Defs(const std::vector<int>& numbers)
{
    std::vector<ParamDef> defs;
    for (const int n : numbers) {
        ParamDef def;
        // The cast is explicit because the number is stored in 16 bits; values in these lists must
        // stay within 32767.
        def.ParamNo = static_cast<std::int16_t>(n);
        defs.push_back(def);
    }
    return defs;
}

// Counting goes forward from the given index only. Index 1 starts the three records of 201 and
// gives 3; index 2 lies inside that run and gives the remaining 2. Index 11, one past the end, and
// -1 give 0.
TEST(ParamRuns, RecordsOfTheRunStartingAtARecord)
{
    const std::vector<ParamDef> defs = Defs({1, 201, 201, 201, 240, 902, 902, 906, 915, 7, 7});
    const struct {
        int first;
        int records;
    } cases[] = {{0, 1}, {1, 3}, {2, 2}, {4, 1}, {5, 2}, {7, 1}, {8, 1}, {9, 2}, {10, 1}, {11, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RecordsOfParam(defs, c.first), c.records) << c.first;
    }
}

// A new parameter starts wherever the number differs from the record before, so numbers need not
// ascend: 915, 201, 201 gives indexes 0 and 1. An empty list gives no indexes.
TEST(ParamRuns, FirstRecordOfEachParameter)
{
    const struct {
        std::vector<int> numbers;
        std::vector<int> firsts;
    } cases[] = {
        {{}, {}},
        {{5}, {0}},
        {{1, 201, 201, 201, 240, 902, 902, 906}, {0, 1, 4, 5, 7}},
        {{902, 902, 903, 903}, {0, 2}},
        {{1, 2, 3, 3}, {0, 1, 2}},
        {{915, 201, 201}, {0, 1}},
    };
    for (const auto& c : cases) {
        const std::vector<ParamDef> defs = Defs(c.numbers);
        EXPECT_EQ(ParamFirstRecords(defs), c.firsts) << c.numbers.size();
    }
}

// Every walk and the single transfer take the drive operation from one rule.
TEST(ParamClasses, TheTransferClassOfEachNumber)
{
    // Rows sit on both sides of each change, such as 200/201 and 230/231. Single exceptions count
    // too: 925 is not transferred, though 924 and 926 are adjustments.
    const struct {
        int paramNo;
        TransferClass kind;
        // Independent of the class: 173 and 176 are Ordinary like 172 and 177, yet are not written
        // in a block.
        bool blockWritten;
    } cases[] = {
        {0, TransferClass::Ordinary, true},          {172, TransferClass::Ordinary, true},
        {173, TransferClass::Ordinary, false},       {176, TransferClass::Ordinary, false},
        {177, TransferClass::Ordinary, true},        {199, TransferClass::UserGroup, true},
        {200, TransferClass::Ordinary, true},        {201, TransferClass::ProgramStep, true},
        {230, TransferClass::ProgramStep, true},     {231, TransferClass::Ordinary, true},
        {900, TransferClass::NotTransferred, false}, {901, TransferClass::NotTransferred, false},
        {902, TransferClass::Adjustment, true},      {909, TransferClass::Adjustment, true},
        {916, TransferClass::Adjustment, true},      {924, TransferClass::Adjustment, true},
        {925, TransferClass::NotTransferred, false}, {926, TransferClass::Adjustment, true},
        {939, TransferClass::Adjustment, true},      {940, TransferClass::Ordinary, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransferClassOf(c.paramNo), c.kind) << c.paramNo;
        // The function answers the opposite question, hence the negation of the table column.
        EXPECT_EQ(NeverBlockWritten(c.paramNo), !c.blockWritten) << c.paramNo;
    }
}

}  // namespace
