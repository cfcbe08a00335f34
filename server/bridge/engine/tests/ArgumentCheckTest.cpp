// Argument checks: the first failing check decides, and nothing is sent.
#include <functional>

#include "server/bridge/engine/tests/EngineFixture.h"

namespace bridge::testing {
namespace {

using Op = std::function<HResult(InvSession&, std::int32_t*)>;

// One refused call: `op` fixes the arguments and leaves the session and the result pointer to the
// test, so the same row can run on an open and on a closed line.
struct CheckCase {
    const char* name;
    Op op;
    std::int32_t code;
};

// Output targets shared by the rows below. Being at namespace scope, they can be used by the
// lambdas without a capture. The rows never look at their values; they only have to be present,
// because a missing output would end the call with kE_POINTER before the check under test.
std::int32_t l;
std::int16_t s1, s2, s3, s4, s5, s6;
std::string t1, t2;
const std::string kVersion = "a1b2";
// One character shorter than kVersion, which is what the kTextLength row relies on.
const std::string kShortVersion = "a1b";
const std::string kSubNum = "c";
const std::string kSend = "6401";

// Some rows carry two bad arguments to fix the order of the checks. GetParameter with -1 and type
// 2 expects kOutOfRange, so the number is tested before the type. SetProgram1 with direction 3
// alone expects kBadSelector, but with time -1 added it expects kOutOfRange, so the time is tested
// before the direction. Where a value has a limit, the rows often sit just past it: 16777216 is
// 0x1000000, the first value that needs a seventh hexadecimal digit. A new row must be refused on
// its arguments alone, since both table tests run it.
const CheckCase kCases[] = {
    {"GetInitValue 1000", [](InvSession& x, std::int32_t* r) { return x.GetInitValue(1000, &l, &s1, &s2, r); },
     comm::kOutOfRange},
    {"GetParameter 201", [](InvSession& x, std::int32_t* r) { return x.GetParameter(201, 0, &l, &s1, &s2, r); },
     comm::kOutOfRange},
    {"GetParameter 231", [](InvSession& x, std::int32_t* r) { return x.GetParameter(231, 0, &l, &s1, &s2, r); },
     comm::kOutOfRange},
    {"GetParameter 900", [](InvSession& x, std::int32_t* r) { return x.GetParameter(900, 0, &l, &s1, &s2, r); },
     comm::kOutOfRange},
    {"GetParameter 5 type 2", [](InvSession& x, std::int32_t* r) { return x.GetParameter(5, 2, &l, &s1, &s2, r); },
     comm::kBadSelector},
    {"GetParameter -1 type 2", [](InvSession& x, std::int32_t* r) { return x.GetParameter(-1, 2, &l, &s1, &s2, r); },
     comm::kOutOfRange},
    {"GetProgram1 231",
     [](InvSession& x, std::int32_t* r) { return x.GetProgram1(231, 0, &s1, &l, &s2, &s3, &s4, &s5, &s6, r); },
     comm::kOutOfRange},
    {"GetProgram2 type 1", [](InvSession& x, std::int32_t* r) { return x.GetProgram2(231, 1, &s1, &s2, &s3, r); },
     comm::kBadSelector},
    {"GetFmAm 902", [](InvSession& x, std::int32_t* r) { return x.GetFmAm(902, 0, &l, &s1, r); }, comm::kOutOfRange},
    {"AnalogMonitor 940", [](InvSession& x, std::int32_t* r) { return x.AnalogMonitor(940, &s1, &s2, &s3, r); },
     comm::kOutOfRange},
    {"GetAdjust 901",
     [](InvSession& x, std::int32_t* r) { return x.GetAdjust(901, 0, &s1, &s2, &s3, &l, &s4, &s5, r); },
     comm::kOutOfRange},
    {"SetParameter 3 -1", [](InvSession& x, std::int32_t* r) { return x.SetParameter(3, 0, -1, r); },
     comm::kOutOfRange},
    {"SetParameter 3 too big", [](InvSession& x, std::int32_t* r) { return x.SetParameter(3, 0, 16777216, r); },
     comm::kOutOfRange},
    {"SetParameter 201", [](InvSession& x, std::int32_t* r) { return x.SetParameter(201, 0, 1, r); },
     comm::kOutOfRange},
    {"SetProgram1 direction 3", [](InvSession& x, std::int32_t* r) { return x.SetProgram1(201, 0, 3, 0, 0, 0, r); },
     comm::kBadSelector},
    {"SetProgram1 time -1 first", [](InvSession& x, std::int32_t* r) { return x.SetProgram1(201, 0, 3, 0, 0, -1, r); },
     comm::kOutOfRange},
    {"SetProgram1 type 2", [](InvSession& x, std::int32_t* r) { return x.SetProgram1(201, 2, 0, 0, 0, 0, r); },
     comm::kBadSelector},
    {"SetProgram2 time 256", [](InvSession& x, std::int32_t* r) { return x.SetProgram2(231, 0, 256, 0, r); },
     comm::kOutOfRange},
    {"SetFmAm value -1", [](InvSession& x, std::int32_t* r) { return x.SetFmAm(900, 0, -1, r); }, comm::kOutOfRange},
    {"SetAdjust data code 3", [](InvSession& x, std::int32_t* r) { return x.SetAdjust(902, 0, 0, 0, 3, r); },
     comm::kBadSelector},
    {"SetAdjust type 1", [](InvSession& x, std::int32_t* r) { return x.SetAdjust(902, 1, 0, 0, 0, r); },
     comm::kBadSelector},
    {"ParameterClear 3", [](InvSession& x, std::int32_t* r) { return x.ParameterClear(3, r); }, comm::kBadSelector},
    {"SetClearValue -2", [](InvSession& x, std::int32_t* r) { return x.SetClearValue(-2, r); }, comm::kOutOfRange},
    {"SetClearValue 1000", [](InvSession& x, std::int32_t* r) { return x.SetClearValue(1000, r); }, comm::kOutOfRange},
    {"GetFrequency type 2", [](InvSession& x, std::int32_t* r) { return x.GetFrequency(2, &l, &s1, &s2, r); },
     comm::kBadSelector},
    {"SetFrequency too big", [](InvSession& x, std::int32_t* r) { return x.SetFrequency(0, 0x1000000, r); },
     comm::kOutOfRange},
    {"SetMode 2", [](InvSession& x, std::int32_t* r) { return x.SetMode(2, r); }, comm::kBadSelector},
    {"SetMode -1", [](InvSession& x, std::int32_t* r) { return x.SetMode(-1, r); }, comm::kBadSelector},
    {"GetErrorHistory 0 9",
     [](InvSession& x, std::int32_t* r) { return x.GetErrorHistory(0, 9, &s1, &l, &s2, &s3, r); }, comm::kOutOfRange},
    {"GetErrorHistory 1 5",
     [](InvSession& x, std::int32_t* r) { return x.GetErrorHistory(1, 5, &s1, &l, &s2, &s3, r); }, comm::kBadSelector},
    {"SetControlRun 3", [](InvSession& x, std::int32_t* r) { return x.SetControlRun(3, r); }, comm::kBadSelector},
    {"GetTroubleA3 3", [](InvSession& x, std::int32_t* r) { return x.GetTroubleA3(3, &l, &s1, &s2, r); },
     comm::kBadSelector},
    {"Read 256", [](InvSession& x, std::int32_t* r) { return x.Read(256, &l, &s1, &s2, r); }, comm::kOutOfRange},
    {"Read2 -1", [](InvSession& x, std::int32_t* r) { return x.Read2(-1, &l, &s1, &s2, r); }, comm::kOutOfRange},
    {"GetInputLocation 0",
     [](InvSession& x, std::int32_t* r) { return x.GetInputLocation(0, &s1, &s2, &s3, &s4, &s5, r); },
     comm::kOutOfRange},
    {"GetOutputLocation 0",
     [](InvSession& x, std::int32_t* r) { return x.GetOutputLocation(0, &s1, &s2, &s3, &s4, &s5, r); },
     comm::kOutOfRange},
    {"GetOutputLocation 7",
     [](InvSession& x, std::int32_t* r) { return x.GetOutputLocation(7, &s1, &s2, &s3, &s4, &s5, r); },
     comm::kOutOfRange},
    {"GetOption 4", [](InvSession& x, std::int32_t* r) { return x.GetOption(4, &t1, r); }, comm::kOutOfRange},
    {"SetPuCode 256", [](InvSession& x, std::int32_t* r) { return x.SetPuCode(256, &kVersion, &kSubNum, r); },
     comm::kBadSelector},
    {"SetPuCode short version",
     [](InvSession& x, std::int32_t* r) { return x.SetPuCode(1, &kShortVersion, &kSubNum, r); }, comm::kTextLength},
    {"GetVersion 2", [](InvSession& x, std::int32_t* r) { return x.GetVersion(2, &t1, &t2, r); }, comm::kBadSelector},
    {"Start 1 cycle 3", [](InvSession& x, std::int32_t* r) { return x.Start(1, 3, r); }, comm::kBadSelector},
    {"Start 2", [](InvSession& x, std::int32_t* r) { return x.Start(2, 0, r); }, comm::kBadSelector},
    {"SetAxisDirection 2", [](InvSession& x, std::int32_t* r) { return x.SetAxisDirection(2, r); }, comm::kBadSelector},
    {"GetData 256", [](InvSession& x, std::int32_t* r) { return x.GetData(256, &s1, &s2, r); }, comm::kOutOfRange},
    {"CommandData control 5", [](InvSession& x, std::int32_t* r) { return x.CommandData(&kSend, 5, 0, &t1, r); },
     comm::kBadSelector},
    {"CommandData sum 2", [](InvSession& x, std::int32_t* r) { return x.CommandData(&kSend, 0, 2, &t1, r); },
     comm::kBadSelector},
};

class ArgumentCheckTest : public EngineFixture {};

TEST_F(ArgumentCheckTest, FirstFailingCheckDecidesWithoutARequest)
{
    // Without an open line each row would end in kNotOpen, as the next test shows, and its own
    // check would not be reached.
    OpenAtStation(0);
    for (const CheckCase& c : kCases) {
        // Emptied for each row, so that a request sent by one row is not also counted against the
        // rows after it.
        link_->calls.clear();
        std::int32_t ret = 0;
        // A refused argument is an ordinary result: the return value is kS_FALSE and the reason is
        // in `ret`. The row's name is added to the message because all rows share these lines.
        EXPECT_EQ(c.op(*session_, &ret), kS_FALSE) << c.name;
        EXPECT_EQ(ret, c.code) << c.name;
        EXPECT_TRUE(link_->calls.empty()) << c.name;
    }
}

// Runs the same bad arguments on a session that was never opened. Each row now gives kNotOpen
// instead of its own code, which shows that the state of the line is tested before the arguments.
TEST_F(ArgumentCheckTest, ClosedLineRefusesEveryOperationWithoutARequest)
{
    for (const CheckCase& c : kCases) {
        std::int32_t ret = 0;
        EXPECT_EQ(c.op(*session_, &ret), kS_FALSE) << c.name;
        EXPECT_EQ(ret, comm::kNotOpen) << c.name;
    }
    // One look after the loop covers all rows, because the list is not emptied in between.
    EXPECT_TRUE(link_->calls.empty());
}

// The exception to the rule that a bad argument sends nothing, which is why this call is not a row
// of the table. The number 902 passes, one exchange takes place, and only then is type 1 refused.
TEST_F(ArgumentCheckTest, GetAdjustTestsTheTypeAfterTheMonitorExchange)
{
    OpenAtStation(0);
    std::int16_t a, b, c, d, e;
    std::int32_t gain, ret;
    EXPECT_EQ(session_->GetAdjust(902, 1, &a, &b, &c, &gain, &d, &e, &ret), kS_FALSE);
    EXPECT_EQ(ret, comm::kBadSelector);
    // Exactly one call: none would mean that the type is tested too early, two that the operation
    // went on after the refusal.
    EXPECT_EQ(link_->calls.size(), 1u);
}

// The line stays closed here on purpose. Getting kE_POINTER and not kNotOpen shows that missing
// outputs are found before the state of the line is looked at.
TEST_F(ArgumentCheckTest, MissingOutputGivesPointerErrorEvenWhenClosed)
{
    std::int32_t ret = 0;
    // Starts at a value other than zero so that the check below can tell that the outputs which
    // are present get cleared even though another one is missing. It stands in for both 16-bit
    // outputs, as only the clearing matters.
    std::int16_t decimals = 9;
    EXPECT_EQ(session_->GetParameter(3, 0, nullptr, &decimals, &decimals, &ret), kE_POINTER);
    EXPECT_EQ(ret, comm::kMissingArgument);
    EXPECT_EQ(decimals, 0);
    // With the result pointer itself missing there is nowhere to put a code, so the return value
    // alone carries the error.
    EXPECT_EQ(session_->Reset(nullptr), kE_POINTER);
    std::string version;
    // The same rule for a text output, with the last of the two missing.
    EXPECT_EQ(session_->GetVersion(0, &version, nullptr, &ret), kE_POINTER);
    EXPECT_EQ(ret, comm::kMissingArgument);
}

// Input texts are passed by pointer too, and a null one is treated like a missing output:
// kE_POINTER with kMissingArgument, again ahead of the test for an open line.
TEST_F(ArgumentCheckTest, MissingInputTextGivesPointerErrorEvenWhenClosed)
{
    const std::string version = "a1b2";
    std::int32_t ret = 0;
    // The version is valid, so only the absent second text can cause the refusal.
    EXPECT_EQ(session_->SetPuCode(1, &version, nullptr, &ret), kE_POINTER);
    EXPECT_EQ(ret, comm::kMissingArgument);
    std::string received;
    EXPECT_EQ(session_->CommandData(nullptr, 0, 0, &received, &ret), kE_POINTER);
    EXPECT_EQ(ret, comm::kMissingArgument);
    EXPECT_TRUE(link_->calls.empty());
}

}  // namespace
}  // namespace bridge::testing
