// A single read or write of a list row in the Reading/Writing window on a station that
// stays silent: the request goes once, so the window is held one reply time-out at most,
// and the time-out is reported as before.
#include "ListDrive.h"
#include "app/core/MessageCatalogue.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/transfer/frmLoadmsg.h"

namespace {

class SingleTransfer : public ListDrive {
protected:
    SingleTransfer() { replyTimeOut_ = 1000; }
};

TEST_F(SingleTransfer, ASilentStationIsAskedOnceByARowsReadOrWrite)
{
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
        EXPECT_LE(probe.LongestStallMs(), replyTimeOut_ + 500);
        EXPECT_EQ(AskedOf(0), 1);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const QString failed = boxes.boxes[0].message;
        (void)ShowCommError(0, kResultTimeout);
        EXPECT_EQ(failed, boxes.boxes.back().message);
        Drive("fault 0 none");
    }
}

}  // namespace
