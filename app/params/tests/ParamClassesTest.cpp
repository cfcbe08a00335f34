// A parameter as the run of consecutive definition records with the same number.
#include "app/params/ParamClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ParamDef> Defs(const std::vector<int>& numbers)
{
    std::vector<ParamDef> defs;
    for (const int n : numbers) {
        ParamDef def;
        def.ParamNo = static_cast<std::int16_t>(n);
        defs.push_back(def);
    }
    return defs;
}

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

}  // namespace
