// Block Read, Write and Check in the batch window on a station that stays silent and
// on one that answers 0.9 s late: each attempt holds the window one reply time-out at
// most, the silent station is asked one request's attempts in a run (one once the link
// knows it silent), and the result list is what the run gathered before.
#include "ListDrive.h"
#include "app/core/PendingEvents.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/transfer/frmAllrw.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class SilentBatch : public ListDrive {
protected:
    SilentBatch()
    {
        model_ = QStringLiteral("VQ-P340");
        capacity_ = 3.7f;
        // Above the 0.9 s a late station takes.
        replyTimeOut_ = 1200;
    }
    // The run in the batch window, the event loop probed.
    BatchAnswer Run(ListWindow& list, BatchOperation op)
    {
        probe.Start();
        const BatchAnswer answer = AllrwSet(link, results, list, op, false);
        probe.Stop();
        return answer;
    }
    // The run, its Cancel pressed in the first gap after its first request to the
    // faulted station 0 (cancelPressed then true).
    BatchAnswer RunPressingCancel(ListWindow& list, BatchOperation op)
    {
        cancelPressed = false;
        QTimer press;
        press.setInterval(20);
        QObject::connect(&press, &QTimer::timeout, [&] {
            auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
            if (batch == nullptr || drive_->FaultedTimes(0).empty()) {
                return;
            }
            QTest::mouseClick(batch->findChild<QPushButton*>(), Qt::LeftButton);
            cancelPressed = true;
            press.stop();
        });
        press.start();
        return Run(list, op);
    }
    // The most requests to station 0 one turn of the event loop waited for in the run.
    [[nodiscard]] int RequestsATurn() { return probe.MostInATurn(drive_->FaultedTimes(0)); }
    // Individual list 1 of the members given, filled.
    static std::unique_ptr<FakeListWindow> Individual(const std::vector<std::int16_t>& members)
    {
        SystemData().StationParams[0].Kobetu1.fill(-1);
        std::copy(members.begin(), members.end(), SystemData().StationParams[0].Kobetu1.begin());
        auto list = std::make_unique<FakeListWindow>(ListKind::Individual1, 3);
        SetupGridColumns(list->grid);
        FillList(*list, true);
        return list;
    }

    LoopProbe probe;
    bool cancelPressed = false;
};

TEST_F(SilentBatch, ASilentStationIsAskedOneRequestsAttemptsAndEachItemAfterTakesItsTimeOut)
{
    // The first run finds the station silent after the configured attempts; the link then
    // knows it so, and the later runs ask it once.
    int attempts = GetCommSettings().RetryCount;
    struct Case {
        const char* how;
        BatchOperation op;
    };
    for (const Case& c : {Case{"read", BatchOperation::Read}, Case{"write", BatchOperation::Write},
                          Case{"check", BatchOperation::Check}}) {
        SCOPED_TRACE(c.how);
        for (int n : {1, 7}) {
            Value(n).Updated = 30;
        }
        Drive("fault 0 noreply");
        Drive("traffic reset");
        (void)Run(window, c.op);
        EXPECT_EQ(AskedOf(0), attempts);
        attempts = 1;
        EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
        switch (c.op) {
        case BatchOperation::Read:
            // Pr.160 is not listed; the first parameter's time-out ends the read.
            ASSERT_EQ(results.ReadErrors.size(), 1u);
            EXPECT_EQ(results.ReadErrors[0].ErrorNo, kResultTimeout);
            break;
        case BatchOperation::Write:
            ASSERT_EQ(results.WriteErrors.size(), 2u);
            EXPECT_EQ(results.WriteErrors[0].ParamNo, 1);
            EXPECT_EQ(results.WriteErrors[1].ParamNo, 7);
            EXPECT_EQ(results.WriteErrors[1].ErrorNo, kResultTimeout);
            break;
        case BatchOperation::Check:
            ASSERT_GT(results.CheckErrors.size(), 10u);
            EXPECT_TRUE(std::all_of(results.CheckErrors.begin(), results.CheckErrors.end(), [](const CheckError& e) {
                return e.DriveText.endsWith(QStringLiteral("2001"));
            }));
            break;
        }
        Drive("fault 0 none");
    }
}

// An individual list on a station 0.9 s late: Pr.160's read and each member's read,
// each with the window's events after it, and every value shown.
TEST_F(SilentBatch, ALateStationHoldsTheWindowOneReadAtATime)
{
    const auto individual = Individual({1, 7, 9});
    ASSERT_EQ(individual->grid.DataRowCount(), 3);
    Drive("fault 0 late 900");
    (void)Run(*individual, BatchOperation::Read);
    EXPECT_TRUE(results.ReadErrors.empty());
    EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(individual->grid.Text(5, row).isEmpty()) << row;
    }
}

// A window asked to repaint just before the run began (the list the run fills, the
// main window after the question box closed) paints while the run reads a late
// station, not only when it ends.
TEST_F(SilentBatch, AWindowAskedToRepaintBeforeTheRunPaintsWhileItRuns)
{
    class Window : public QWidget {
    public:
        int paintsInRun = 0;

    protected:
        void paintEvent(QPaintEvent*) override { paintsInRun += QApplication::activeModalWidget() != nullptr ? 1 : 0; }
    };
    const auto individual = Individual({1, 7, 9});
    Window window;
    window.resize(160, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Drive("fault 0 late 900");
    window.update();
    (void)Run(*individual, BatchOperation::Read);
    EXPECT_TRUE(results.ReadErrors.empty());
    EXPECT_GE(window.paintsInRun, 1);
}

// A run that follows a late request of the same piece of work (Pr Init's clear and its
// Block Read): the batch window lets the event loop turn before its first read, so the
// two never hold the program in one turn.
TEST_F(SilentBatch, ARunRightAfterALateRequestLetsTheLoopTurnBeforeItsFirstRead)
{
    const auto individual = Individual({7, 8});
    Drive("fault 0 late 300");
    Drive("traffic reset");
    bool done = false;
    probe.Start();
    QTimer::singleShot(0, [&] {
        float value = 0.0f;
        EXPECT_EQ(ReadParameter(0, 1, value), kResultOk);
        (void)AllrwSet(link, results, *individual, BatchOperation::Read, false);
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 60000));
    probe.Stop();
    Drive("fault 0 none");
    EXPECT_GT(AskedOf(0), 1);
    EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
}

// Basic Settings 2's Block Check takes no Cancel between parameters: the program is
// kept painted between them all the same, and takes the user's presses there, refusing
// them: a press of Cancel does not end the run.
TEST_F(SilentBatch, ARunWithoutCancelKeepsTheProgramPaintedBesideALateStation)
{
    Params().AutoCalcParams = {{1, -1.0f}, {7, -1.0f}, {9, -1.0f}};
    FakeListWindow basic(ListKind::BasicSettings2, 6);
    SetupGridColumns(basic.grid);
    Drive("fault 0 late 900");
    Drive("traffic reset");
    int inputTurns = 0;
    WatchInputTurns([&inputTurns] { ++inputTurns; });
    const BatchAnswer answer = RunPressingCancel(basic, BatchOperation::Check);
    WatchInputTurns({});
    EXPECT_TRUE(cancelPressed);
    EXPECT_FALSE(answer.Cancelled);
    EXPECT_GE(inputTurns, 2) << "a turn that takes input between the parameters";
    EXPECT_EQ(AskedOf(0), 3);
    EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    Params().AutoCalcParams.clear();
}

// Block Write of an individual list, which takes Cancel between items, on a station
// 0.3 s late: a Cancel pressed between the read and the write of the first item waits
// for the item's end and stops the run there, the second item not written.
TEST_F(SilentBatch, ACancelPressedWithinAnItemStopsTheRunAfterIt)
{
    const auto individual = Individual({7, 8});
    Value(7).Updated = 12;
    Value(8).Updated = 14;
    Drive("fault 0 late 300");
    Drive("traffic reset");
    const BatchAnswer answer = RunPressingCancel(*individual, BatchOperation::Write);
    Drive("fault 0 none");
    EXPECT_TRUE(cancelPressed);
    EXPECT_TRUE(answer.Cancelled);
    EXPECT_EQ(Value(8).Updated, 14.0f) << "the second item not written";
}

// Block Write of an individual list on a station 0.9 s late: each item's read of its
// present value and its write go with the program painted between them, and the rows
// show what they show beside a station that answers at once.
TEST_F(SilentBatch, ABlockWriteItemHoldsTheProgramOneRequestAtATime)
{
    const auto individual = Individual({7, 8});
    ASSERT_EQ(individual->grid.DataRowCount(), 2);
    std::vector<QString> shown;
    for (const char* fault : {"fault 0 none", "fault 0 late 900"}) {
        SCOPED_TRACE(fault);
        Value(7).Updated = 12;
        Value(8).Updated = 14;
        Drive(fault);
        (void)Run(*individual, BatchOperation::Write);
        EXPECT_TRUE(results.WriteErrors.empty());
        std::vector<QString> rows = {individual->grid.Text(5, 1), individual->grid.Text(5, 2)};
        if (shown.empty()) {
            shown = rows;
        } else {
            EXPECT_EQ(rows, shown);
            EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
        }
        EXPECT_EQ(Value(7).Present, 12.0f);
    }
    Drive("fault 0 none");
}

// The user-clear list (Pr.199) in a Block Read: its 32 requests go with the program
// painted between them (a station 0.3 s late would hold it 10 s at once).
TEST_F(SilentBatch, TheUserClearListIsReadABlockAtATime)
{
    const auto individual = Individual({1, 199});
    ASSERT_EQ(individual->grid.DataRowCount(), 2);
    Drive("fault 0 late 300");
    Drive("traffic reset");
    (void)Run(*individual, BatchOperation::Read);
    EXPECT_TRUE(results.ReadErrors.empty());
    EXPECT_GE(AskedOf(0), 32);
    EXPECT_EQ(RequestsATurn(), 1) << "longest stall " << probe.LongestStallMs() << " ms";
}

}  // namespace
