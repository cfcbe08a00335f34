// The single read of the user-clear list (Pr.199) from its list row against a simulated
// drive that answers 0.9 s late or not at all, within a reply time-out of a second: the
// list's 32 requests go one a turn of the event loop, which is never held more than one
// time-out and a half second; a silent station is asked once, and the row, the PC copy
// and the box are what a drive that answers at once gives.
#include "ListDrive.h"
#include "app/link/ParameterProcedures.h"
#include "app/core/MessageCatalogue.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/transfer/frmLoadmsg.h"

#include <array>
#include <string>

namespace {

class ClearListRead : public ListDrive {
protected:
    ClearListRead() { replyTimeOut_ = 1000; }

    // The read from the row, probed: the longest the event loop was held.
    double ReadRow()
    {
        LoopProbe probe;
        probe.Start();
        frmLoadmsg::Reading(link, 199, RowOf(199), window, window.grid);
        probe.Stop();
        return probe.LongestStallMs();
    }
};

TEST_F(ClearListRead, ASlowOrSilentStationsListIsReadOneRequestATurn)
{
    const std::array<std::int16_t, 4> list = {1, 3, 900, -1};
    ASSERT_EQ(WriteClearValue(0, list), 0u);
    ASSERT_GT(RowOf(199), 0);
    (void)ReadRow();
    const QString row = window.grid.Text(5, RowOf(199));
    const auto stored = SystemData().StationParams[0].UserInitPresent;
    ASSERT_EQ(row, QStringLiteral("3"));
    ASSERT_EQ(Messages().size(), 1u);
    const QString done = Messages()[0];

    boxes.boxes.clear();
    window.grid.SetText(5, RowOf(199), QString());
    SystemData().StationParams[0].UserInitPresent.fill(7);
    Drive("fault 0 late 900");
    EXPECT_LE(ReadRow(), 1500.0);
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), row);
    EXPECT_EQ(SystemData().StationParams[0].UserInitPresent, stored);
    EXPECT_EQ(Messages(), std::vector<QString>{done});

    boxes.boxes.clear();
    Drive("fault 0 noreply");
    Drive("traffic reset");
    EXPECT_LE(ReadRow(), 1500.0);
    EXPECT_EQ(AskedOf(0), 1) << "asked once";
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), QString());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString failed = boxes.boxes[0].message;
    (void)ShowCommError(0, kResultTimeout);
    EXPECT_EQ(failed, boxes.boxes.back().message) << "the time-out, as the read in one go reports it";
}

}  // namespace
