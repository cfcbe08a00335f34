// Faults of the line: what each injected fault gives, and a late reply.
#include "server/bridge/engine/tests/LiveFixture.h"

namespace bridge::testing {
namespace {

class LiveFaultTest : public LiveFixture {};

// Numbers in the low half of the code tell the cases apart: a refusal by the drive keeps its own
// number, so "nak 5" ends in 0005, while unusable replies end in 07D3, 07D5 or 07D6. A reply that
// is 800 ms late counts the same as none.
TEST_F(LiveFaultTest, EachFaultGivesItsResultWithOutputsCleared)
{
    struct Case {
        const char* fault;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"noreply", 0x80010101u}, {"late 800", 0x80010101u},     {"nak 5", 0x80010005u},
        {"badsum", 0x800107D3u},  {"wrongstation", 0x800107D6u}, {"garbage", 0x800107D5u},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(sim_->Command(std::string("fault 0 ") + c.fault), "ok");
        // Set anew for each fault, so that a value left uncleared by one case cannot pass as
        // cleared.
        std::int32_t value = 1234;
        std::int16_t decimals = 5, unit = 6;
        EXPECT_EQ(session_->GetParameter(3, 0, &value, &decimals, &unit, &ret_), kS_FALSE) << c.fault;
        EXPECT_EQ(ret_, static_cast<std::int32_t>(c.code)) << c.fault;
        EXPECT_EQ(value, 0) << c.fault;
        EXPECT_EQ(decimals, 0) << c.fault;
        EXPECT_EQ(unit, 0) << c.fault;
    }
}

TEST_F(LiveFaultTest, WritesSeeTheSameFaults)
{
    // A write has no outputs to clear, so only the code is compared.
    ASSERT_EQ(sim_->Command("fault 0 nak 4"), "ok");
    EXPECT_EQ(session_->SetParameter(3, 0, 100, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x80010004u));
    ASSERT_EQ(sim_->Command("fault 0 noreply"), "ok");
    EXPECT_EQ(session_->SetParameter(3, 0, 100, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kTimeout);
}

TEST_F(LiveFaultTest, OtherStationsAnswerWhileOneIsFaulty)
{
    ASSERT_EQ(sim_->Command("fault 0 noreply"), "ok");
    // Only station 0 has the fault; choosing station 3 on the same open line is enough to get
    // answers.
    EXPECT_EQ(session_->SetAccess(3, &ret_), kS_OK);
    std::int16_t model, capacity, voltage;
    EXPECT_EQ(session_->GetModelCode(&model, &capacity, &voltage, &ret_), kS_OK);
    EXPECT_EQ(model, 37);
}

TEST_F(LiveFaultTest, AReplyAfterItsTimeOutIsNotTakenForTheNextOne)
{
    // Pr.3's answer arrives 200 ms after its time-out, while the session waits
    // for the answer to Pr.1, which the drive gives 250 ms after the request.
    ASSERT_EQ(sim_->Command("fault 0 late 700"), "ok");
    std::int32_t value = 0;
    std::int16_t decimals, unit;
    EXPECT_EQ(session_->GetParameter(3, 0, &value, &decimals, &unit, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kTimeout);
    // This delay lies within the time-out, so the second request has to succeed although the old
    // reply comes in first.
    ASSERT_EQ(sim_->Command("fault 0 late 250"), "ok");
    EXPECT_EQ(session_->GetParameter(1, 0, &value, &decimals, &unit, &ret_), kS_OK);
    // The value of Pr.1; taking the stale reply would have given that of Pr.3.
    EXPECT_EQ(value, 12000);
}

TEST_F(LiveFaultTest, ResetTakesTheMissingAnswerAsSuccess)
{
    // The same fault makes a parameter read fail with 0x80010005, yet Reset ends with code 0.
    ASSERT_EQ(sim_->Command("fault 0 nak 5"), "ok");
    EXPECT_EQ(session_->Reset(&ret_), kS_OK);
    EXPECT_EQ(ret_, 0);
}

}  // namespace
}  // namespace bridge::testing
