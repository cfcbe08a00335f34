// Block Read, Write and Check of a list through a short glitch of the line (the
// station silent, or one parameter's requests unanswered, for a while that drivesim
// ends by itself): a request whose attempt got no answer goes again, so the run ends
// with every item done and no failure; a silence longer than the attempts stops Block
// Read, and the rows it did not reach, as after Cancel, show no value.
#include "ListDrive.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/RequestsATurn.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/frmAllrw.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace {

// The frame of a batch that runs `act` once, between two steps, as the walk comes to
// the first parameter numbered `from` or above.
class GlitchFrame : public BatchFrame {
public:
    GlitchFrame(int from, int progressOffset, std::function<void()> act)
        : from_(from), offset_(progressOffset), act_(std::move(act))
    {
    }
    void UpdateProgress(int done) override { next_ = done + 1 - offset_; }
    void DrawFull() override {}
    void LetEventsThrough() override { Between(); }
    void KeepPainted() override { Between(); }

    bool acted = false;

private:
    void Between()
    {
        const auto& defs = Params().ParamDefs;
        if (!acted && next_ >= 0 && next_ < static_cast<int>(defs.size()) &&
            defs[static_cast<std::size_t>(next_)].ParamNo >= from_) {
            acted = true;
            act_();
        }
    }

    int from_;
    int offset_;
    std::function<void()> act_;
    int next_ = 0;
};

class GlitchBatch : public ListDrive {
protected:
    GlitchBatch() { replyTimeOut_ = 800; }
    void SetUp() override
    {
        ListDrive::SetUp();
        // Three attempts 0.8 s apart ride through a silence of up to 1.6 s.
        LinkSession().CommSettings.RetryCount = 3;
        // Individual list 1 of a few parameters on either side of Pr.44, filled: the
        // walk meets every parameter of the model, and asks the drive for these.
        SystemData().StationParams[0].Kobetu1.fill(-1);
        const std::int16_t members[] = {1, 7, 8, 44, 80, 893};
        std::copy(std::begin(members), std::end(members), SystemData().StationParams[0].Kobetu1.begin());
        SetupGridColumns(list.grid);
        FillList(list, true);
        ASSERT_EQ(list.grid.DataRowCount(), 6);
    }
    // The run of `op` over the list, `act` run as the walk comes to Pr.`from`.
    BatchAnswer Run(BatchOperation op, int from, const std::function<void(BatchJob&)>& act)
    {
        BatchJob* running = nullptr;
        GlitchFrame frame(from, op == BatchOperation::Read ? 1 : 0, [&] { act(*running); });
        BatchJob job = JobForWindow(link, results, frame, list, false);
        running = &job;
        RunBatch(job, op);
        EXPECT_TRUE(frame.acted);
        return {BatchEntryCount(job, op), job.UserCancelled};
    }
    // A request to station 0 went unanswered since the counts were reset.
    bool Missed() { return AskedOf(0) > RequestsTo(0); }
    // What the list's row of the parameter shows as its present value.
    QString Shown(int paramNo) const
    {
        for (int r = 1; r <= list.grid.MaxRows(); ++r) {
            if (RowParamNo(list.grid, r) == paramNo) {
                return list.grid.Text(5, r);
            }
        }
        return QStringLiteral("no row");
    }

    FakeListWindow list{ListKind::Individual1, 3};
};

struct Glitch {
    const char* command;
    int from;
};

// The glitches: the station silent for 0.4 s and 1.5 s, and Pr.44 alone unanswered for
// 1.5 s, from just before the walk comes to Pr.44.
constexpr Glitch kGlitches[] = {
    {"fault 0 noreply for 400", 44}, {"fault 0 noreply for 1500", 44}, {"pfault 0 44 noreply for 1500", 44}};

// Block Check after a Block Read, then Block Read again: no entry in either result list,
// and the rows read show their values.
TEST_F(GlitchBatch, BlockReadAndCheckRideThroughAGlitch)
{
    (void)Batch(list, BatchOperation::Read, false);
    ASSERT_TRUE(results.ReadErrors.empty());
    for (const BatchOperation op : {BatchOperation::Check, BatchOperation::Read}) {
        for (const Glitch& g : kGlitches) {
            SCOPED_TRACE(std::string(op == BatchOperation::Read ? "read " : "check ") + g.command);
            Drive("traffic reset");
            const BatchAnswer answer = Run(op, g.from, [&](BatchJob&) { Drive(g.command); });
            EXPECT_TRUE(Missed());
            EXPECT_EQ(answer.Result, 0) << "entries in the result list";
            for (const int n : {44, 893}) {
                EXPECT_FALSE(Shown(n).isEmpty()) << n;
            }
            Drive("fault 0 none");
        }
    }
}

TEST_F(GlitchBatch, BlockWriteRidesThroughAGlitch)
{
    float value = 12.0f;
    for (const Glitch& g : kGlitches) {
        SCOPED_TRACE(g.command);
        value += 1.0f;
        for (const int n : {7, 8, 44}) {
            Value(n).Updated = value;
        }
        Drive("traffic reset");
        const BatchAnswer answer = Run(BatchOperation::Write, g.from, [&](BatchJob&) { Drive(g.command); });
        EXPECT_TRUE(Missed());
        EXPECT_EQ(answer.Result, 0);
        EXPECT_TRUE(results.WriteErrors.empty());
        for (const int n : {7, 8, 44}) {
            EXPECT_FLOAT_EQ(Value(n).Present, value) << n;
            EXPECT_FLOAT_EQ(Value(n).Updated, -1.0f) << n;
        }
        Drive("fault 0 none");
    }
}

// A silence longer than the attempts stops Block Read at its time-out, and Cancel stops
// it likewise: the rows it read show their values, the rows it did not reach none (the
// drive's value changed meanwhile is not shown as the old one), and the PC copy has no
// value of them.
TEST_F(GlitchBatch, AStoppedBlockReadShowsNoValueInTheRowsItDidNotReach)
{
    struct Stop {
        const char* how;
        std::function<void(BatchJob&)> act;
    };
    const Stop stops[] = {{"silence", [this](BatchJob&) { Drive("fault 0 noreply"); }},
                          {"cancel", [](BatchJob& job) { job.Cancelled = job.UserCancelled = true; }}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.how);
        (void)Batch(list, BatchOperation::Read, false);
        ASSERT_TRUE(results.ReadErrors.empty());
        ASSERT_EQ(Shown(893), QStringLiteral("2.20"));
        Drive("set 0 893 150");
        (void)Run(BatchOperation::Read, 44, stop.act);
        Drive("fault 0 none");
        Drive("set 0 893 220");
        EXPECT_FALSE(Shown(7).isEmpty());
        for (const int n : {44, 80, 893}) {
            EXPECT_EQ(Shown(n), QString()) << n;
            EXPECT_FLOAT_EQ(Value(n).Present, -1.0f) << n;
        }
    }
}

// Cancel pressed in the batch window while a request waits on a silent station is
// taken in the gap after that attempt: no further attempt goes after the press, and
// the run ends.
TEST_F(GlitchBatch, CancelIsTakenBetweenTheAttemptsOfARequest)
{
    Drive("fault 0 noreply");
    Drive("traffic reset");
    std::int64_t pressed = -1;
    QTimer presser;
    presser.setInterval(20);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
        // The first tick once the run's first attempt went comes in the gap after it.
        if (batch != nullptr && AskedOf(0) >= 1) {
            pressed = SteadyMicroseconds();
            batch->CancelButton().click();
            presser.stop();
        }
    });
    presser.start();
    const BatchAnswer answer = AllrwSet(link, results, list, BatchOperation::Read, false);
    const std::int64_t ended = SteadyMicroseconds();
    ASSERT_GE(pressed, 0);
    EXPECT_EQ(MostBetweenMarks({pressed, ended}, drive_->FaultedTimes(0)), 0) << "a request after the press";
    Drive("fault 0 none");
    EXPECT_TRUE(answer.Cancelled);
    EXPECT_EQ(AskedOf(0), 1);
}

}  // namespace
