// Single, special and block transfers of a list against a simulated drive of the
// shipped model: what reaches the PC copy and the rows, and every failure shown.
#include "ListDrive.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListCommands.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/ParamReadable.h"
#include "app/transfer/SingleTransfer.h"
#include "app/transfer/SpecialTransfer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using ListTransfer = ListDrive;

// Three entries stand before the closing -1, and 3 is what the row and the present value show; the
// entries themselves go to the list arrays.
TEST_F(ListTransfer, ReadsTheUserInitialValueList)
{
    const std::array<std::int16_t, 4> list = {1, 3, 900, -1};
    ASSERT_EQ(WriteClearValue(0, list), 0u);
    // Filled with 7 beforehand, so that the entries checked below can only come from the read.
    SystemData().StationParams[0].UserInitUpdated.fill(7);
    ParamTexts texts;
    EXPECT_EQ(ReadSpecialParam(link, 199, texts), 0);
    EXPECT_EQ(texts.value, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(Value(199).Present, 3.0f);
    // The read has to replace the list to write as well as the present list, the -1 that ends it
    // included.
    for (const auto& stored :
         {SystemData().StationParams[0].UserInitPresent, SystemData().StationParams[0].UserInitUpdated}) {
        EXPECT_EQ(stored[0], 1);
        EXPECT_EQ(stored[1], 3);
        EXPECT_EQ(stored[2], 900);
        EXPECT_EQ(stored[3], -1);
    }
}

// The station is silenced first: a request sent by mistake would end in a time-out, not in the
// expected codes with no box shown.
TEST_F(ListTransfer, NothingPendingSendsNothing)
{
    Drive("fault 0 noreply");
    ParamTexts texts;
    EXPECT_EQ(WriteSpecialParam(link, 205, 0, texts), kNothingPending);
    EXPECT_EQ(WriteSpecialParam(link, 199, -1, texts), kNothingPending);
    EXPECT_EQ(WriteSpecialParam(link, 902, -1, texts), kNothingPending);
    EXPECT_EQ(ReadSpecialParam(link, 900, texts), kNothingTransferred);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A failed read must not leave the old figure standing as if the drive had just given it.
TEST_F(ListTransfer, AFailedCalibrationReadLeavesNoValue)
{
    // The 12 is planted so that the -1 found later proves the failed read removed it.
    Value(902).Present = 12;
    Drive("fault 0 noreply");
    ParamTexts texts;
    EXPECT_EQ(ReadSpecialParam(link, 902, texts), static_cast<std::int64_t>(kResultTimeout));
    // Starting from 0 shows that the -1 was filled in by GetStationParam and was not there before.
    float present = 0;
    float updated = 0;
    ASSERT_TRUE(GetStationParam(0, 902, present, &updated));
    EXPECT_FLOAT_EQ(present, -1.0f);
    const int d = FindParamDefPosition(902);
    // The calibration's extra value is emptied along with the present one: -32768 is what it holds
    // after the failure.
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].ExtraValues.at(static_cast<std::size_t>(d)).Value[0], -32768.0f);
}

// The value goes out through the special write and comes back through the special read, so both
// directions have to agree on 25.
TEST_F(ListTransfer, Pr906IsWrittenAsAnAdjustmentValue)
{
    const int d = FindParamDefPosition(906);
    SystemData().StationParams[0].ExtraValues.at(static_cast<std::size_t>(d)).Value[1] = -32768.0f;
    Value(906).Updated = 25;
    ParamTexts texts;
    ASSERT_EQ(WriteSpecialParam(link, 906, 25, texts), 0);
    EXPECT_FLOAT_EQ(Value(906).Present, 25.0f);
    EXPECT_FLOAT_EQ(Value(906).Updated, -1.0f);
    // Present is already 25 after the write; setting it to 0 makes the next check depend on what
    // the drive returns.
    Value(906).Present = 0;
    EXPECT_EQ(ReadSpecialParam(link, 906, texts), 0);
    EXPECT_FLOAT_EQ(Value(906).Present, 25.0f);
}

// A time-out stops Block Read after its entry.
TEST_F(ListTransfer, BlockReadListsTheRefusedAndTheUnansweredParameter)
{
    // Pr.7 moves in steps of 0.1, so raw 321 is 32.1. It lies between the two faulty parameters
    // and shows that the refusal of Pr.2 did not end the run.
    Drive("set 0 7 321");
    Drive("pfault 0 2 nak 4");
    Drive("pfault 0 9 noreply");
    boxes.answers = {1};
    BlockReadList(window);
    EXPECT_EQ(Params().ListBusy, 0);
    EXPECT_TRUE(PollingTimerEnabled());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, BatchOperation::Read);
    // The two entries are the refused Pr.2 and the silent Pr.9. The order of the list is the order
    // of the walk.
    EXPECT_EQ(shown[0].second, 2);
    std::vector<int> failed;
    for (const ReadError& e : results.ReadErrors) {
        failed.push_back(e.ParamNo);
    }
    EXPECT_EQ(failed, (std::vector<int>{2, 9}));
    // The refusal code 4 set by the fault comes back in the low digits of the error number.
    EXPECT_EQ(results.ReadErrors[0].ErrorNo, 0x80010004u);
    EXPECT_EQ(results.ReadErrors[1].ErrorNo, kResultTimeout);
    // Only the question at the start appears as a box; the failures go to the ShowFailures hook,
    // and no finishing message follows.
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228)}));
    EXPECT_FLOAT_EQ(Value(7).Present, 32.1f);
    EXPECT_EQ(window.grid.Text(5, RowOf(7)), QStringLiteral("32.1"));
    EXPECT_EQ(window.grid.Text(5, RowOf(2)), QString());
    EXPECT_FLOAT_EQ(Value(9).Present, -1.0f);
    // Pr.10 comes after the time-out at Pr.9, so the walk never reached it and its row stays
    // empty.
    EXPECT_EQ(window.grid.Text(5, RowOf(10)), QString());
}

// The list is read first so that there are present values to offer; then every pending value is
// taken away.
TEST_F(ListTransfer, BlockWriteWithNothingToWriteOffersThePresentValues)
{
    boxes.answers = {1};
    BlockReadList(window);
    ASSERT_TRUE(shown.empty());
    ASSERT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1260)}));
    boxes.boxes.clear();
    // -1 in Updated means nothing to write. With it in each value, the write has to fall back on
    // its second question.
    for (ParamValue& v : SystemData().StationParams[0].Values) {
        v.Updated = -1;
    }
    // The refusal of Pr.9 serves as evidence: its entry can only appear if the present values
    // really were sent.
    Drive("pfault 0 9 nak 4");
    // The 1 answers the opening question and the 6 accepts the offer to send the present values.
    boxes.answers = {1, 6};
    BlockWriteList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251), LoadText(1283)}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, BatchOperation::Write);
    EXPECT_EQ(static_cast<std::size_t>(shown[0].second), results.WriteErrors.size());
    // Other parameters may be refused in the same run, so the test looks for the Pr.9 entry and
    // does not fix the whole list.
    EXPECT_TRUE(std::any_of(results.WriteErrors.begin(), results.WriteErrors.end(),
                            [](const WriteError& e) { return e.ParamNo == 9 && e.ErrorNo == 0x80010004u; }));
    EXPECT_EQ(Params().ListBusy, 0);
    EXPECT_TRUE(PollingTimerEnabled());
}

// Write, read and check run in sequence on one PC copy: the check can only agree because the two
// runs before it brought that copy in line with the drive.
TEST_F(ListTransfer, BlockWriteThenCheckAgreesAndFindsADifference)
{
    // This enters 12.5 as a typed value would be, leaving it pending for the block write.
    ASSERT_TRUE(ValidateUpdatedValue(window.grid, 7, "12.5"));
    boxes.answers = {1};
    BlockWriteList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251), LoadText(1262)}));
    EXPECT_FLOAT_EQ(Value(7).Present, 12.5f);
    // Once the drive has taken the value, Updated returns to -1, so a further block write does not
    // send it again.
    EXPECT_FLOAT_EQ(Value(7).Updated, -1.0f);
    EXPECT_EQ(window.grid.Text(5, RowOf(7)), QStringLiteral("12.5"));

    // The write touched only what was pending; this read gives the other rows the drive's values,
    // so that the check has something equal to compare.
    boxes.answers = {1};
    BlockReadList(window);
    boxes.boxes.clear();
    BlockCheckList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1226)}));

    // Raw 99 is 9.9 in steps of 0.1. The drive is changed behind the program's back while the PC
    // copy keeps 12.5, and the check has to name both figures.
    Drive("set 0 7 99");
    boxes.boxes.clear();
    BlockCheckList(window);
    // A difference is reported through the result list, so the message for agreement must not
    // appear.
    EXPECT_TRUE(boxes.boxes.empty());
    ASSERT_EQ(results.CheckErrors.size(), 1u);
    EXPECT_EQ(results.CheckErrors[0].ParamNo, 7);
    EXPECT_EQ(results.CheckErrors[0].PcText, QStringLiteral("12.5"));
    EXPECT_EQ(results.CheckErrors[0].DriveText, QStringLiteral("9.9"));
    EXPECT_EQ(Params().ListBusy, 0);
}

// Pr.7 is moved to 40.0 first; finding 5.0 afterwards shows both that the drive was cleared and
// that the list was read again after it.
TEST_F(ListTransfer, InitialClearsTheDriveAndReadsItsValues)
{
    ASSERT_EQ(WriteParameter(0, 7, 40.0f), 0u);
    window.hooks.AskInitChoice = [] { return 0; };
    // The -1 differs from any kind checked here, so the 0 below proves that the wait hook was
    // called.
    int waited = -1;
    window.hooks.WaitShow = [&](int kind) { waited = kind; };
    boxes.answers = {1};
    InitializeParams(window);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1260)}));
    EXPECT_FLOAT_EQ(Value(7).Present, 5.0f);
    EXPECT_EQ(window.grid.Text(5, RowOf(7)), QStringLiteral("5.0"));
    EXPECT_EQ(Params().ListBusy, 0);
}

// The clear on a station that does not answer: its attempts go with the program painted
// between them, one a turn of the event loop, and the time-out is shown.
TEST_F(ListTransfer, AClearOnASilentStationHoldsTheProgramOneAttemptAtATime)
{
    window.hooks.AskInitChoice = [] { return 0; };
    Drive("fault 0 noreply");
    // The counts start afresh here, leaving out the requests SetUp made.
    Drive("traffic reset");
    LoopProbe probe;
    probe.Start();
    InitializeParams(window);
    probe.Stop();
    EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount);
    // The times at which the faulted station was asked are laid against the turns of the event
    // loop. Two attempts within one turn would give 2 and mean the window stood still between
    // them.
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The text is copied because the reference call that follows adds a box of its own to the same
    // list.
    const QString failed = boxes.boxes[0].message;
    (void)ShowCommError(0, kResultTimeout);
    EXPECT_EQ(failed, boxes.boxes.back().message);
    EXPECT_EQ(Params().ListBusy, 0);
    Drive("fault 0 none");
}

// One row goes through a read, a repeated read, a write and a refused write in turn; each step
// starts from the values the one before it left.
TEST_F(ListTransfer, TheSelectedRowIsReadAndWritten)
{
    window.hooks.ReadOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleRead(link, n, r, w, g); };
    window.hooks.WriteOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleWrite(link, n, r, w, g); };
    const int row = RowOf(1);
    // The single commands work on the selected row and are given no parameter number, so the cell
    // has to be selected first.
    SelectUpdatedCell(window.grid, row);
    // Pr.1 moves in steps of 0.01, so raw 5000 has to appear as 50.00.
    Drive("set 0 1 5000");
    boxes.answers = {1};
    ReadSelectedParam(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1261)}));
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("50.00"));
    EXPECT_FLOAT_EQ(Value(1).Present, 50.0f);

    // The value already shown: "Finished reading." all the same.
    boxes.boxes.clear();
    ReadSelectedParam(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1261)}));

    // Pr.1 written: its row and the Pr.18 row show what the drive took.
    Drive("set 0 18 15000");
    // Column 6 holds the typed value and column 5 the present one. A write that succeeds fills the
    // latter and empties the former.
    window.grid.SetText(6, row, QStringLiteral("55.5"));
    boxes.boxes.clear();
    WriteSelectedParam(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1263)}));
    EXPECT_FLOAT_EQ(Value(1).Present, 55.5f);
    EXPECT_FLOAT_EQ(Value(1).Updated, -1.0f);
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("55.50"));
    EXPECT_EQ(window.grid.Text(6, row), QString());
    // Pr.18 stood at raw 15000 just before, so 55.50 in its row can only have been fetched after
    // Pr.1 was written.
    EXPECT_EQ(window.grid.Text(5, RowOf(18)), QStringLiteral("55.50"));
    EXPECT_FLOAT_EQ(Value(18).Present, 55.5f);
    EXPECT_EQ(drive_->Command("get 0 18").rfind("ok raw 5550 ", 0), 0u);

    // A refusal by the drive is the communication-error box; nothing changes.
    Drive("pfault 0 1 nak 4");
    window.grid.SetText(6, row, QStringLiteral("56"));
    boxes.boxes.clear();
    WriteSelectedParam(window);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(1201));
    EXPECT_FLOAT_EQ(Value(1).Present, 55.5f);
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("55.50"));
    // The typed 56 stays in its cell after the refusal, so the user can try again without typing
    // it anew.
    EXPECT_EQ(window.grid.Text(6, row), QStringLiteral("56"));
    EXPECT_EQ(Params().ListBusy, 0);
}

// A value reaches the drive as the list shows it, at increments 0.01, 0.1 and 1,
// for values whose single-precision form lies just below the decimal; a typed value
// finer than the increment is cut to it.
struct SentValue {
    int paramNo;
    const char* typed;
    // The whole number of increments the drive must hold: 655.35 at an increment of 0.1 is 6553,
    // and the row then shows 655.3.
    std::uint32_t raw;
    const char* shown;
};
// 4.35 in single precision is about 4.3499999. At 0.01 that is 434.99999 increments, and plain
// cutting would send 434 where 435 is due. At 0.1 it is 43.5 increments, where rounding would give
// 44 but the list shows 4.3, so 43 has to go. A change to the conversion must satisfy both cases.
constexpr std::array<SentValue, 10> kSentValues = {{{9, "9.9", 990, "9.90"},
                                                    {9, "0.29", 29, "0.29"},
                                                    {9, "1.15", 115, "1.15"},
                                                    {9, "4.35", 435, "4.35"},
                                                    {7, "9.9", 99, "9.9"},
                                                    {7, "655.35", 6553, "655.3"},
                                                    {7, "4.35", 43, "4.3"},
                                                    {37, "655.35", 655, "655"},
                                                    {37, "9.9", 9, "9"},
                                                    {37, "4", 4, "4"}}};

TEST_F(ListTransfer, AValueIsWrittenAsShown)
{
    window.hooks.WriteOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleWrite(link, n, r, w, g); };
    for (const SentValue& c : kSentValues) {
        const int row = RowOf(c.paramNo);
        ASSERT_GT(row, 0) << c.paramNo;
        // Raw 1 is set before each case, so the result of an earlier case cannot pass for this
        // one.
        Drive("set 0 " + std::to_string(c.paramNo) + " 1");
        SelectUpdatedCell(window.grid, row);
        window.grid.SetText(6, row, QString::fromLatin1(c.typed));
        boxes.boxes.clear();
        WriteSelectedParam(window);
        // The space after the number matters: without it an expected 9 would also match a reply of
        // 990.
        EXPECT_EQ(drive_->Command("get 0 " + std::to_string(c.paramNo)).rfind("ok raw " + std::to_string(c.raw) + " ", 0),
                  0u)
            << c.paramNo << " " << c.typed;
        EXPECT_EQ(window.grid.Text(5, row), QString::fromLatin1(c.shown)) << c.paramNo << " " << c.typed;
    }
}

// The cases are those of the single write, sent along the block path, so the two ways of writing
// cannot drift apart in how they round or cut.
TEST_F(ListTransfer, ABlockWriteSendsTheValuesAsShown)
{
    for (const SentValue& c : kSentValues) {
        Drive("set 0 " + std::to_string(c.paramNo) + " 1");
        ASSERT_TRUE(ValidateUpdatedValue(window.grid, c.paramNo, QString::fromLatin1(c.typed))) << c.typed;
        // Each block write asks before it starts, so the answer is supplied again on every pass.
        boxes.answers = {1};
        BlockWriteList(window);
        EXPECT_EQ(drive_->Command("get 0 " + std::to_string(c.paramNo)).rfind("ok raw " + std::to_string(c.raw) + " ", 0),
                  0u)
            << c.paramNo << " " << c.typed;
        EXPECT_EQ(window.grid.Text(5, RowOf(c.paramNo)), QString::fromLatin1(c.shown)) << c.paramNo << " " << c.typed;
    }
    // A value set by a calculation (Basic Settings) rather than typed.
    Value(9).Updated = 9.9f;
    boxes.answers = {1};
    BlockWriteList(window);
    // 9.9f is about 9.8999996, or 989.99996 steps of 0.01; it has to arrive as 990 although it
    // never passed through typed text.
    EXPECT_EQ(drive_->Command("get 0 9").rfind("ok raw 990 ", 0), 0u);
}

// Write on a row with no value to send (an ordinary parameter with an empty Updated
// Val cell, the user list and a program step with nothing pending) says so and
// sends nothing.
TEST_F(ListTransfer, AWriteWithNothingToSendSaysSo)
{
    window.hooks.WriteOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleWrite(link, n, r, w, g); };
    for (const int paramNo : {8, 199, 201}) {
        const int row = RowOf(paramNo);
        ASSERT_GT(row, 0) << paramNo;
        SelectUpdatedCell(window.grid, row);
        // Resetting the counts for each row lets the check below prove that this one command sent
        // nothing.
        Drive("traffic reset");
        boxes.boxes.clear();
        WriteSelectedParam(window);
        EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1283)})) << paramNo;
        EXPECT_EQ(drive_->Command("traffic 0").rfind("ok in 0 ", 0), 0u) << paramNo;
    }
}

// Pr.21 sets the time increments: after its write the list asks whether to read the
// drive's values again (No here), under the list window's caption.
TEST_F(ListTransfer, WritingPr21OffersABlockRead)
{
    window.hooks.WriteOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleWrite(link, n, r, w, g); };
    const int row = RowOf(21);
    ASSERT_GT(row, 0);
    SelectUpdatedCell(window.grid, row);
    window.grid.SetText(6, row, QStringLiteral("1"));
    boxes.answers = {7};
    WriteSelectedParam(window);
    // Messages() keeps the first line of a box only, so the expected text is cut in the same way.
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1281).section(QStringLiteral("\r\n"), 0, 0)}));
    EXPECT_EQ(boxes.boxes[0].title, window.Caption());
    EXPECT_FLOAT_EQ(Value(21).Present, 1.0f);
    // The program's own record of Pr.21 has to follow the write, along with the present value and
    // the row.
    EXPECT_EQ(Params().Pr21Value, 1);
    EXPECT_EQ(window.grid.Text(5, row), QStringLiteral("1"));
    // With the offer declined no block read runs, so no failures can be shown.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Params().ListBusy, 0);
}

// A parameter the read conditions exclude is read all the same; only its failure
// is not listed.
TEST_F(ListTransfer, ABatchListsAModeConditionedParameterOnlyInItsMode)
{
    // Pr.79 is refused in both passes, so only the mode decides whether the failure is listed.
    Drive("pfault 0 79 nak 4");
    const int d79 = FindParamDefPosition(79);
    ASSERT_GE(d79, 0);
    for (const int mode : {0, 2}) {
        // A fresh polling host brings the mode, and the status poll after it makes the mode known
        // to CurrentReadableState. Without that poll the condition would be judged on the earlier
        // state.
        InstallPolling(std::make_unique<FakePollingHost>(mode));
        Polling()->PollStationStatus(0, false);
        EXPECT_EQ(ParamReadable(Params().ParamDefs[static_cast<std::size_t>(d79)], CurrentReadableState()), mode != 2)
            << mode;
        (void)Batch(window, BatchOperation::Read, false);
        // In mode 0 the refusal has to be in the list; in mode 2 the same refusal has to be left
        // out.
        const bool listed = std::any_of(results.ReadErrors.begin(), results.ReadErrors.end(),
                                        [](const ReadError& e) { return e.ParamNo == 79; });
        EXPECT_EQ(listed, mode != 2) << mode;
        // Listed or not, the refused parameter keeps no present value.
        EXPECT_FLOAT_EQ(Value(79).Present, -1.0f);
    }
}

}  // namespace
