// The read conditions of a parameter as a truth table: the polled mode, the fitted
// options (a required option counts only through the conditions that require it),
// other parameters' present values with ranges, and PrAutoCheck switching them off.
#include "app/transfer/ParamReadable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Flags hold two bits, as the rows below show: bit 0 set means the condition must hold, clear
// means it must not; bit 1 turns value and extra into the two ends of a range.
struct Condition {
    const char* kind;
    int flags;
    const char* value;
    const char* extra;
};

ParamDef DefWith(std::initializer_list<Condition> conditions)
{
    ParamDef def;
    for (const Condition& c : conditions) {
        def.Conditions.push_back({QString::fromLatin1(c.kind), static_cast<std::uint8_t>(c.flags),
                                  QString::fromLatin1(c.value), QString::fromLatin1(c.extra)});
    }
    // The count is stored apart from the vector, so it has to be set again whenever conditions are
    // added.
    def.CondCount = static_cast<std::int16_t>(def.Conditions.size());
    return def;
}

TEST(ParamReadable, TruthTable)
{
    const std::map<int, float> present = {{30, 2.0f}, {31, -1.0f}};
    ReadableState state;
    state.PolledMode = 1;
    // The fitted option is padded with blanks, yet the rows expect it to match the unpadded
    // "FR-A7AX".
    state.Options = {QStringLiteral("FR-A7AX        "), QString(), QString()};
    // Holds the map by reference, so the map must outlive the state; an absent number gives
    // nullopt, which is not the same as a value of -1.
    state.Present = [&present](int paramNo) -> std::optional<float> {
        const auto found = present.find(paramNo);
        return found != present.end() ? std::optional<float>(found->second) : std::nullopt;
    };
    struct Case {
        ParamDef def;
        bool readable;
    };
    // With 30 at 2.0, {"30", 2, "1", "3"} is in range and bars reading, while {"30", 3, "3", "5"}
    // needs a range that 2 misses. "2.4" still matches 2.0. Two required options need only one
    // fitted, and 31 at -1 matches "0" where the absent 32 does not.
    const Case cases[] = {
        {DefWith({}), true},
        {DefWith({{"MODE", 0, "1", ""}}), false},
        {DefWith({{"MODE", 0, "2", ""}}), true},
        {DefWith({{"MODE", 1, "1", ""}}), true},
        {DefWith({{"MODE", 1, "0", ""}}), false},
        {DefWith({{"OP", 0, "FR-A7AX", ""}}), false},
        {DefWith({{"OP", 0, "FR-A7NC", ""}}), true},
        {DefWith({{"OP", 1, "FR-A7AX", ""}}), true},
        {DefWith({{"OP", 1, "FR-A7NC", ""}}), false},
        {DefWith({{"OP", 1, "FR-A7NC", ""}, {"OP", 1, "FR-A7AX", ""}}), true},
        {DefWith({{"30", 0, "2", ""}}), false},
        {DefWith({{"30", 0, "2.4", ""}}), false},
        {DefWith({{"30", 1, "2", ""}}), true},
        {DefWith({{"30", 2, "1", "3"}}), false},
        {DefWith({{"30", 2, "3", "5"}}), true},
        {DefWith({{"30", 3, "3", "5"}}), false},
        {DefWith({{"31", 0, "0", ""}}), false},
        {DefWith({{"32", 0, "0", ""}}), true},
        {DefWith({{"MODE", 0, "2", ""}, {"30", 0, "2", ""}}), false},
    };
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(ParamReadable(c.def, state), c.readable) << "row " << row;
        ++row;
    }
    // The same rows run again, so those that were unreadable above must now turn readable.
    state.ConditionsOff = true;
    for (const Case& c : cases) {
        EXPECT_TRUE(ParamReadable(c.def, state));
    }
}

}  // namespace
