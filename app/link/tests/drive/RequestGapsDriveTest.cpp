// A piece of work that paints between its drive requests (a RequestGaps scope) against
// a simulated drive: the timers' reads in the gap after a request, and those before the
// event loop turns after the work, count what the requests held the program, so a slow
// station costs no second reply in one turn of the loop; the stretch closes as the loop
// turns.
#include "app/link/testsupport/LinkDrive.h"

#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"

#include <QCoreApplication>

namespace {

class RequestGapsDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0});
        Open();
    }

    int argc_ = 1;
    char name_[16] = "request_gaps";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

TEST_F(RequestGapsDrive, TheTimersInAGapCountWhatTheRequestBeforeHeldTheProgram)
{
    constexpr std::uint32_t kLate = 150;
    ASSERT_EQ(drive_->Command("fault 0 late " + std::to_string(kLate)).rfind("ok", 0), 0u);
    std::vector<std::uint32_t> heldInGaps;
    {
        const RequestGaps gaps([&heldInGaps] { heldInGaps.push_back(LinkSession().PeriodicReads.Budget.Held()); });
        for (int param = 1; param <= 3; ++param) {
            float value = 0.0f;
            ASSERT_EQ(ReadParameter(0, param, value), kResultOk);
        }
    }
    ASSERT_EQ(heldInGaps.size(), 2U);
    EXPECT_GE(heldInGaps[0], kLate);
    EXPECT_GE(heldInGaps[1], 2 * kLate) << "the stretch goes on while the work holds the program";
    EXPECT_GE(LinkSession().PeriodicReads.Budget.Held(), 3 * kLate) << "up to the loop, the last request too";
    QCoreApplication::processEvents();
    EXPECT_EQ(LinkSession().PeriodicReads.Budget.Held(), 0U) << "closed as the work gave the loop back";
    ASSERT_EQ(drive_->Command("fault 0 none").rfind("ok", 0), 0u);
}

}  // namespace
