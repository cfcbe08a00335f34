// The single read and write of the user-clear list (Pr.199) from its list row against a
// simulated drive that answers 0.9 s late or not at all, within a reply time-out of a
// second: the list's requests (the write's entries, the 32 blocks of a read) go one a
// turn of the event loop, which is never held more than one time-out and a half second;
// a silent station is asked one request's attempts, and the row, the PC copy, the drive's list and the box
// are what a drive that answers at once gives.
#include "ListDrive.h"
#include "app/link/ParameterProcedures.h"
#include "app/core/MessageCatalogue.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/frmLoadmsg.h"

#include <array>
#include <string>

namespace {

class ClearListRead : public ListDrive {
protected:
    ClearListRead() { replyTimeOut_ = 1000; }

    // The read (or the write) from the row, probed: the most requests to station 0 one
    // turn of the event loop waited for.
    int ReadRow(bool write = false)
    {
        LoopProbe probe;
        probe.Start();
        if (write) {
            frmLoadmsg::Writing(link, 199, RowOf(199), window, window.grid);
        } else {
            frmLoadmsg::Reading(link, 199, RowOf(199), window, window.grid);
        }
        probe.Stop();
        return probe.MostInATurn(drive_->FaultedTimes(0));
    }
    // The list the drive holds, read in one go.
    GroupList DriveList()
    {
        GroupList list{};
        EXPECT_EQ(ReadClearTargets(0, list), 0u);
        return list;
    }
    // The PC copy's list to write, the drive holding `before`.
    void Pending(const GroupList& list, const std::array<std::int16_t, 1>& before)
    {
        ASSERT_EQ(WriteClearValue(0, before), 0u);
        SystemData().StationParams[0].UserInitUpdated = list;
        SystemData().StationParams[0].UserInitPresent.fill(-1);
        ASSERT_TRUE(SetStationParam(0, 199, 1.0f, 3.0));
        window.grid.SetText(5, RowOf(199), QString());
        boxes.boxes.clear();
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
    EXPECT_EQ(ReadRow(), 1);
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), row);
    EXPECT_EQ(SystemData().StationParams[0].UserInitPresent, stored);
    EXPECT_EQ(Messages(), std::vector<QString>{done});

    boxes.boxes.clear();
    Drive("fault 0 noreply");
    Drive("traffic reset");
    EXPECT_EQ(ReadRow(), 1);
    EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount) << "one request's attempts";
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), QString());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString failed = boxes.boxes[0].message;
    (void)ShowCommError(0, kResultTimeout);
    EXPECT_EQ(failed, boxes.boxes.back().message) << "the time-out, as the read in one go reports it";
}

TEST_F(ClearListRead, ASlowOrSilentStationsListIsWrittenOneRequestATurn)
{
    const GroupList list = {2, 7, 160, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_GT(RowOf(199), 0);
    Pending(list, {5});
    (void)ReadRow(true);
    ASSERT_EQ(DriveList(), list);
    const QString row = window.grid.Text(5, RowOf(199));
    const auto stored = SystemData().StationParams[0];
    const std::vector<QString> done = Messages();

    Pending(list, {5});
    Drive("fault 0 late 900");
    EXPECT_EQ(ReadRow(true), 1);
    Drive("fault 0 none");
    EXPECT_EQ(DriveList(), list);
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), row);
    EXPECT_EQ(SystemData().StationParams[0].UserInitPresent, stored.UserInitPresent);
    EXPECT_EQ(Messages(), done);

    Pending(list, {5});
    Drive("fault 0 noreply");
    Drive("traffic reset");
    EXPECT_EQ(ReadRow(true), 1);
    EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount) << "one request's attempts";
    Drive("fault 0 none");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString failed = boxes.boxes[0].message;
    (void)ShowCommError(0, kResultTimeout);
    EXPECT_EQ(failed, boxes.boxes.back().message) << "the time-out, as the write in one go reports it";
    EXPECT_EQ(DriveList()[0], 5) << "nothing written";
}

}  // namespace
