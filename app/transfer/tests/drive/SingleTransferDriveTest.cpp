// A single read or write of a list row in the Reading/Writing window on a station that
// stays silent: the request goes with its attempts (one once the link knows the station
// silent), the window held one reply time-out at most at a time, and the time-out is
// reported as before.
#include "ListDrive.h"
#include "app/core/MessageCatalogue.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/transfer/frmLoadmsg.h"

#include <optional>
#include <utility>

namespace {

class SingleTransfer : public ListDrive {
protected:
    SingleTransfer() { replyTimeOut_ = 1000; }
};

TEST_F(SingleTransfer, ASilentStationIsAskedOneRequestsAttemptsByARowsReadOrWrite)
{
    // The read finds the station silent after the configured attempts; the link then
    // knows it so, and the write asks it once.
    int attempts = GetCommSettings().RetryCount;
    struct Case {
        const char* how;
        void (*run)(TransferLink&, int, int, ListWindow&, GridModel&);
    };
    const int row = RowOf(7);
    ASSERT_GT(row, 0);
    for (const Case& c : {Case{"read", &frmLoadmsg::Reading}, Case{"write", &frmLoadmsg::Writing}}) {
        SCOPED_TRACE(c.how);
        Value(7).Updated = 30;
        window.grid.SetText(6, row, QStringLiteral("30"));
        boxes.boxes.clear();
        Drive("fault 0 noreply");
        Drive("traffic reset");
        LoopProbe probe;
        probe.Start();
        c.run(link, 7, row, window, window.grid);
        probe.Stop();
        EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
        EXPECT_EQ(AskedOf(0), attempts);
        attempts = 1;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const QString failed = boxes.boxes[0].message;
        (void)ShowCommError(0, kResultTimeout);
        EXPECT_EQ(failed, boxes.boxes.back().message);
        Drive("fault 0 none");
    }
}

// A row's write on a station 0.9 s late: the read of the present value, the write and
// the follow-up reads go with the Writing window painted between them, and the row, the
// PC copy and the box are those beside a station that answers at once.
TEST_F(SingleTransfer, ALateStationHoldsARowsWriteOneRequestAtATime)
{
    const int row = RowOf(7);
    ASSERT_GT(row, 0);
    std::optional<std::pair<QString, QString>> shown;
    for (const char* fault : {"fault 0 none", "fault 0 late 900"}) {
        SCOPED_TRACE(fault);
        Value(7).Updated = 12;
        window.grid.SetText(6, row, QStringLiteral("12"));
        boxes.boxes.clear();
        Drive(fault);
        LoopProbe probe;
        probe.Start();
        frmLoadmsg::Writing(link, 7, row, window, window.grid);
        probe.Stop();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(Value(7).Present, 12.0f);
        const std::pair<QString, QString> now{window.grid.Text(5, row), boxes.boxes[0].message};
        if (!shown) {
            shown = now;
            continue;
        }
        EXPECT_EQ(now, *shown);
        EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    }
    Drive("fault 0 none");
}

}  // namespace
