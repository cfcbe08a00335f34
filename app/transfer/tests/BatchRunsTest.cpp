// The runs of Block Write, Check and Read on the list engine's test model against the
// recording drive link: which parameters each list kind reaches and on which rows,
// the progress, the transfer classes, Pr.21 first, Cancel and the result lists.
#include "app/transfer/BatchRuns.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/ResultCodes.h"
#include "app/params/ListFill.h"
#include "app/params/ParamClasses.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/ChangeList.h"
#include "app/transfer/testsupport/RecordingLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A job works on the fixture's own link, frame and results, so a test reads the outcome there
// after the run, and whatever it sets on the link or frame before the run takes effect.
class BatchRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        // With "1" a Block Check leaves out a parameter the PC has no value for, unless reading it
        // fails; with "0" it is listed as "Not setup".
        Settings().PrAutoCheck = QStringLiteral("1");
        // -1 means no value in either copy, and a write passes over such a parameter. Clearing
        // them all leaves a test's expected calls to come from the values it sets itself.
        for (ParamValue& v : model.Data().Values) {
            v.Present = -1.0f;
            v.Updated = -1.0f;
        }
    }

    // The window of the kind with its rows filled as the list fill makes them.
    void Fill(ListKind kind)
    {
        window = std::make_unique<FakeListWindow>(kind, static_cast<int>(kind) + 1);
        SetupGridColumns(window->grid);
        FillList(*window, true);
    }

    BatchJob Job(ListKind kind)
    {
        // The job keeps a plain pointer to the window's grid, so Fill has to come before Job, and
        // a second Fill destroys the grid that an earlier job points to.
        BatchJob job{link, frame, results, kind, window ? &window->grid : nullptr};
        // Entries are taken from the individual list whatever the kind, unset -1 slots included. A
        // test that needs other entries replaces them after this call.
        for (std::int16_t n : model.Data().Kobetu1) {
            job.Entries.push_back({n, true});
        }
        return job;
    }

    void SetIndividual(std::initializer_list<std::int16_t> numbers)
    {
        // Unused slots must hold -1, or numbers left from an earlier list would remain members.
        // Call this before Fill, which makes the grid rows from the list.
        model.Data().Kobetu1.fill(-1);
        std::copy(numbers.begin(), numbers.end(), model.Data().Kobetu1.begin());
    }

    ListModelFixture model;
    RecordingLink link;
    RecordingFrame frame;
    BatchResults results;
    std::unique_ptr<FakeListWindow> window;
};

TEST_F(BatchRuns, BlockReadReachesEachParameterOnceAtItsFirstRecord)
{
    Fill(ListKind::All);
    // The link answers 0 for a parameter that has no value here.
    link.values = {{1, 60}, {7, 12.5f}, {902, 30}, {906, 4}};
    BatchJob job = Job(ListKind::All);
    RunBlockRead(job);
    // The user-clear list a block of 32 numbers a request.
    QStringList blocks;
    // The steps run from 0 to 992, which makes 32 requests.
    for (int first = 0; first < 1000; first += 32) {
        blocks << QStringLiteral("RB %1").arg(first);
    }
    // Pr.160 is read ahead of the walk. The RB requests stand at the place of Pr.199, between 79
    // and 201, and Pr.900 has a place in the walk but no request.
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("R 160 R 1 R 5 R 6 R 7 R 8 R 9 R 21 R 79 ") + blocks.join(' ') +
                                        QStringLiteral(" RP 201 RP 202 R 240 RA 902 RA 906"));
    // The bar jumps where a parameter has several records: 9 to 12 at Pr.201, 12 to 15 at Pr.202
    // and 17 to 19 at Pr.902. Each of them still takes a single grid row.
    EXPECT_EQ(frame.progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 17, 19, 20}));
    // One after Pr.160's read, one after each parameter's.
    EXPECT_EQ(frame.events, 16);
    // Cells are addressed by column, then row, and column 5 shows the present value. Rows count
    // parameters, so Pr.7, fourth after 1, 5 and 6, is on row 4, and Pr.902 is on row 14 although
    // the bar stands at 19 there.
    EXPECT_EQ(window->grid.Text(5, 1), QStringLiteral("60"));
    EXPECT_EQ(window->grid.Text(5, 4), QStringLiteral("12.5"));
    EXPECT_EQ(window->grid.Text(5, 14), QStringLiteral("30"));
    EXPECT_EQ(window->grid.Text(5, 15), QStringLiteral("4"));
    EXPECT_EQ(model.Value(906).Present, 4.0f);
    EXPECT_TRUE(results.ReadErrors.empty());
}

// Members are the rows the list fill made: an entry the model lacks is passed over,
// the entries after it still count, and the walk ends with a full bar after the last.
TEST_F(BatchRuns, MemberListsSkipUnknownEntriesAndEndAfterTheLastMember)
{
    SetIndividual({7, 555, 21, 902});
    Fill(ListKind::Individual1);
    ASSERT_EQ(window->grid.DataRowCount(), 3);
    struct Case {
        BatchOperation op;
        const char* calls;
    };
    const Case cases[] = {
        {BatchOperation::Read, "R 160 R 7 R 21 RA 902"},
        {BatchOperation::Check, "R 7 R 21 RA 902"},
    };
    for (const Case& c : cases) {
        link.calls.clear();
        frame = RecordingFrame{};
        // Each run gets a fresh job because a run leaves its outcome in the job's flags, such as
        // Cancelled and Written.
        BatchJob job = Job(ListKind::Individual1);
        c.op == BatchOperation::Read ? RunBlockRead(job) : RunBlockCheck(job);
        EXPECT_EQ(link.calls.join(' '), QString::fromLatin1(c.calls));
        EXPECT_EQ(frame.full, 1);
    }
    // 902 is the fourth entry but sits on row 3, since 555 got no row. Its cell shows 0 because
    // the link was given no value for it.
    EXPECT_EQ(window->grid.Text(1, 3), QStringLiteral("902"));
    EXPECT_EQ(window->grid.Text(5, 3), QStringLiteral("0"));

    for (std::int16_t n : {7, 21, 902}) {
        model.Value(n).Updated = 3;
    }
    link.calls.clear();
    BatchJob job = Job(ListKind::Individual1);
    RunBlockWrite(job);
    // Pr.21 is sent ahead of Pr.7 although the list holds 7 first, and having succeeded it is not
    // sent again at its own place. Pr.902 has no second value, so -32768 goes in that position,
    // and the parameter is read back after the write.
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("W 21 3 W 7 3 WA 902 3 -32768 RA 902"));
}

TEST_F(BatchRuns, TraceEntriesOutsideTheModelArePassedOver)
{
    Fill(ListKind::All);
    model.Value(5).Updated = 5;
    model.Value(9).Updated = 9;
    BatchJob job = Job(ListKind::Trace);
    job.Entries = {{3, false}, {5, true}, {4, false}, {9, true}};
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("W 5 5 W 9 9"));
    // A trace write lets no events through, so it cannot be cancelled from the window while it
    // runs, yet it still fills the bar once at its end.
    EXPECT_EQ(frame.events, 0);
    EXPECT_EQ(frame.full, 1);
}

TEST_F(BatchRuns, BlockWriteSendsEachClassItsOwnWay)
{
    Fill(ListKind::All);
    model.Value(1).Updated = 50;
    model.Value(900).Updated = 1;
    model.Value(902).Updated = 30;
    // The second value of Pr.902 is kept outside Values, in the entry at the position of its
    // definition. Value[1] is the pending one and Value[0] the present one, so a successful write
    // moves 70 from [1] to [0].
    model.Data().ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(902))).Value[1] = 70;
    model.Value(906).Updated = 5;
    // Pr.199 stands for the whole user group list: the pending numbers go out as the one WC call,
    // not as a plain write of this value.
    model.Value(199).Updated = 2;
    model.Data().UserInitUpdated.fill(-1);
    model.Data().UserInitUpdated[0] = 7;
    model.Data().ProgramUpdated[0] = ProgramStep{1, 30.0f, 1, 2};
    // The last part is -1, so this step is incomplete. Pr.202 is neither sent nor listed as an
    // error, unlike a complete step that is out of range.
    model.Data().ProgramUpdated[1] = ProgramStep{1, 30.0f, 1, -1};
    BatchJob job = Job(ListKind::All);
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("W 1 50 WC WP 201 WA 902 30 70 RA 902 WA 906 5 -32768 RA 906"));
    EXPECT_TRUE(job.Written);
    EXPECT_TRUE(results.WriteErrors.empty());
    // A successful write moves the value to the present copy and sets the pending one back to -1,
    // which is what keeps a second run from sending it again.
    EXPECT_EQ(model.Value(1).Present, 50.0f);
    EXPECT_EQ(model.Value(1).Updated, -1.0f);
    // Pr.900 is not sent by a Block Write, so its value stays pending and it causes no error
    // entry.
    EXPECT_EQ(model.Value(900).Updated, 1.0f);
    EXPECT_EQ(model.Value(902).Updated, -1.0f);
    EXPECT_EQ(model.Data().ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(902))).Value[0], 70.0f);
    EXPECT_EQ(model.Data().UserInitPresent[0], 7);
    EXPECT_EQ(model.Data().ProgramPresent[0].Frequency, 30.0f);
    // 255 as direction marks a step that is not set; the pending step returns to it once it has
    // been sent.
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 255);
    EXPECT_EQ(window->grid.Text(5, 1), QStringLiteral("50"));
    EXPECT_EQ(window->grid.Text(6, 1), QString());

    link.calls.clear();
    BatchJob again = Job(ListKind::All);
    RunBlockWrite(again);
    EXPECT_EQ(link.calls.join(' '), QString());
    // Written tells whether this run sent something. Pr.900 is still pending here, but as it is
    // not sent the flag stays false.
    EXPECT_FALSE(again.Written);
}

// A step the step editor shows in red (frequency outside its ranges, second part of
// 60 or more) is not sent: it is listed as a value that cannot be sent and stays pending.
TEST_F(BatchRuns, AStepOutsideItsRangeIsListedNotSent)
{
    Fill(ListKind::All);
    model.Data().ProgramUpdated[0] = ProgramStep{1, 400.5f, 1, 2};
    model.Data().ProgramUpdated[1] = ProgramStep{1, 30.0f, 1, 75};
    BatchJob job = Job(ListKind::All);
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' '), QString());
    ASSERT_EQ(results.WriteErrors.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // Element k of the step arrays belongs to Pr.201 + k, so the 400.5 step is listed as 201
        // and the one with 75 as 202.
        EXPECT_EQ(results.WriteErrors[k].ParamNo, 201 + static_cast<int>(k));
        EXPECT_EQ(results.WriteErrors[k].ErrorNo, kResultNotConvertible);
        EXPECT_EQ(model.Data().ProgramUpdated[k].Direction, 1);
        EXPECT_EQ(model.Data().ProgramPresent[k].Direction, 255);
    }
}

TEST_F(BatchRuns, PresentModeSendsThePresentValues)
{
    Fill(ListKind::All);
    model.Value(5).Present = 5;
    model.Value(5).Updated = 6;
    BatchJob job = Job(ListKind::All);
    // A new job sends the updated values unless told otherwise. With this off the pending 6 is
    // ignored, and only Pr.5 has a present value to send.
    job.UseUpdated = false;
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("W 5 5"));
}

// Pr.21 goes first; a failure there is listed only when the list does not show
// Pr.21, otherwise only its second attempt at its place can be listed.
TEST_F(BatchRuns, Pr21FirstIsListedOnceWhenItFails)
{
    struct Case {
        std::initializer_list<std::int16_t> individual;  // empty: the all list
        bool failOnce;
        const char* calls;
        std::size_t errors;
    };
    const Case cases[] = {
        {{}, true, "W 21 1 W 21 1", 0},
        {{}, false, "W 21 1 W 21 1", 1},
        {{7}, false, "W 21 1 W 7 2", 1},
        {{7}, true, "W 21 1 W 7 2", 1},
    };
    for (const Case& c : cases) {
        // The previous case may have moved or left pending values, so they are cleared again. The
        // result list needs no clearing here, since a run starts it anew.
        SetUp();
        link = RecordingLink{};
        const bool all = c.individual.size() == 0;
        if (!all) {
            SetIndividual(c.individual);
        }
        Fill(all ? ListKind::All : ListKind::Individual1);
        model.Value(21).Updated = 1;
        model.Value(7).Updated = 2;
        if (all) {
            // The all list also shows Pr.7, so its value is removed to leave the two attempts at
            // Pr.21 as the only calls.
            model.Value(7).Updated = -1;
        }
        link.failures[21] = 0x80010004u;
        // With failOnce only the first attempt fails. On the all list the second then succeeds and
        // no error is left; the list {7} does not show Pr.21, so there is no second attempt and
        // the first failure is listed.
        if (c.failOnce) {
            link.failOnce[21] = true;
        }
        BatchJob job = Job(all ? ListKind::All : ListKind::Individual1);
        RunBlockWrite(job);
        EXPECT_EQ(link.calls.join(' '), QString::fromLatin1(c.calls));
        ASSERT_EQ(results.WriteErrors.size(), c.errors) << c.calls;
        if (c.errors == 1) {
            EXPECT_EQ(results.WriteErrors[0].ParamNo, 21);
            EXPECT_EQ(results.WriteErrors[0].Value, 1.0f);
        }
    }
}

TEST_F(BatchRuns, CancelStopsBeforeTheNextParameter)
{
    Fill(ListKind::All);
    model.Value(7).Updated = 7;
    BatchJob job = Job(ListKind::All);
    // The frame passes the number of event points so far, so Cancel comes at the second one. Pr.7
    // is the fourth parameter of the walk and is therefore not reached.
    frame.onEvents = [&job](int events) { job.Cancelled = events == 2; };
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' '), QString());
    EXPECT_FALSE(job.Written);
    EXPECT_EQ(frame.progress, (std::vector<int>{0, 1}));
}

TEST_F(BatchRuns, BlockCheckListsMismatchesAndReadableFailures)
{
    Fill(ListKind::All);
    model.Value(1).Present = 60;
    model.Value(9).Present = 3;
    link.values = {{1, 60}, {9, 4}, {5, 5}};
    // A time-out does not end a Block Check: Pr.9 behind it is still compared. A Block Read stops
    // there.
    link.failures[7] = kResultTimeout;
    // The drive's user group is made equal to the PC's, so Pr.199 adds no row of its own.
    link.group = model.Data().UserInitPresent;
    struct Case {
        const char* autoCheck;
        std::vector<QString> rows;
    };
    const Case cases[] = {
        {"1", {"7 Error NO.2001 Not setup", "9 4 3"}},
        {"0",
         {"5 5 Not setup", "6 0 Not setup", "7 Error NO.2001 Not setup", "8 0 Not setup", "9 4 3", "21 0 Not setup",
          "79 0 Not setup", "240 0 Not setup", "902 0 Not setup", "906 0 Not setup"}},
    };
    for (const Case& c : cases) {
        Settings().PrAutoCheck = QString::fromLatin1(c.autoCheck);
        BatchJob job = Job(ListKind::All);
        RunBlockCheck(job);
        std::vector<QString> rows;
        for (const CheckError& e : results.CheckErrors) {
            // The drive's text comes before the PC's, so "9 4 3" means 4 in the drive and 3 in the
            // PC. Pr.1 is in neither result because both sides hold 60.
            rows.push_back(QStringLiteral("%1 %2 %3").arg(e.ParamNo).arg(e.DriveText, e.PcText));
        }
        EXPECT_EQ(rows, c.rows) << c.autoCheck;
    }
}

TEST_F(BatchRuns, BlockReadStopsAtAReadableTimeOut)
{
    Fill(ListKind::All);
    // This failure is listed and the read goes on with Pr.6, while the time-out at Pr.8 ends the
    // walk before Pr.9.
    link.failures[5] = 0x80010004u;
    link.failures[8] = kResultTimeout;
    BatchJob job = Job(ListKind::All);
    RunBlockRead(job);
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("R 160 R 1 R 5 R 6 R 7 R 8"));
    ASSERT_EQ(results.ReadErrors.size(), 2u);
    EXPECT_EQ(results.ReadErrors[1].ParamNo, 8);
    EXPECT_EQ(results.ReadErrors[1].ErrorNo, kResultTimeout);
    EXPECT_TRUE(job.Cancelled);
    // The run sets Cancelled itself to end the walk; UserCancelled stays false, which tells a
    // time-out from a Cancel by the user.
    EXPECT_FALSE(job.UserCancelled);
    EXPECT_EQ(model.Value(5).Present, -1.0f);
}

// Members, rows, progress and event points per list kind and operation: a functional
// tab's members by their function bit, the basic-settings list's by its entries (its
// Block Write and Check let no events through, its Block Read does), an individual
// list's; member k is grid row k and the walk ends with a full bar after the last
// member of a member list. A Block Read also lets events through after Pr.160's read.
TEST_F(BatchRuns, EachListKindReachesItsMembersOnTheirRows)
{
    for (int n : {5, 9, 201, 902, 906}) {
        for (ParamDef& def : Params().ParamDefs) {
            // Tab 1 is bit 1 of the mask, value 2. A parameter with several records gets the bit
            // in each of them, and bits already set are kept.
            def.FunctionMask |= def.ParamNo == n ? 2 : 0;
        }
    }
    struct Case {
        const char* how;
        ListKind kind;
        std::vector<int> members;  // the grid's rows, the entries of a member list
        BatchOperation op;
        const char* calls;
        int events;
        int full;
    };
    // Functional and individual writes send Pr.21 first, the functional one even though 21 is not
    // among its members. The basic-settings write leaves it at its own place, after Pr.9.
    const Case cases[] = {
        {"tab 1 read",
         ListKind::Functional,
         {5, 9, 201, 902, 906},
         BatchOperation::Read,
         "R 160 R 5 R 9 RP 201 RA 902 RA 906",
         16,
         0},
        {"tab 1 check",
         ListKind::Functional,
         {5, 9, 201, 902, 906},
         BatchOperation::Check,
         "R 5 R 9 RP 201 RA 902 RA 906",
         15,
         0},
        {"tab 1 write",
         ListKind::Functional,
         {5, 9, 201, 902, 906},
         BatchOperation::Write,
         "W 21 1 W 5 5 W 9 9 WA 902 30 -32768 RA 902",
         15,
         0},
        {"basic settings read",
         ListKind::BasicSettings2,
         {9, 21, 902},
         BatchOperation::Read,
         "R 160 R 9 R 21 RA 902",
         15,
         1},
        {"basic settings check",
         ListKind::BasicSettings2,
         {9, 21, 902},
         BatchOperation::Check,
         "R 9 R 21 RA 902",
         0,
         1},
        {"basic settings write",
         ListKind::BasicSettings2,
         {9, 21, 902},
         BatchOperation::Write,
         "W 9 9 W 21 1 WA 902 30 -32768 RA 902",
         0,
         1},
        {"individual read", ListKind::Individual1, {5, 21}, BatchOperation::Read, "R 160 R 5 R 21", 8, 1},
        {"individual check", ListKind::Individual1, {5, 21}, BatchOperation::Check, "R 5 R 21", 7, 1},
        {"individual write", ListKind::Individual1, {5, 21}, BatchOperation::Write, "W 21 1 W 5 5", 7, 1},
    };
    for (const Case& c : cases) {
        GridModel grid;
        SetupGridColumns(grid);
        grid.SetMaxRows(static_cast<int>(c.members.size()));
        for (std::size_t k = 0; k < c.members.size(); ++k) {
            // Row k + 1 must hold the same number as entry k, because the read values are checked
            // on the rows by that order.
            grid.SetText(1, static_cast<int>(k) + 1, QString::number(c.members[k]));
        }
        for (const auto& [n, value] : {std::pair{5, 5.0f}, {9, 9.0f}, {21, 1.0f}, {902, 30.0f}}) {
            // Set again for each case, since a write clears what it has sent. Pr.201 and Pr.906
            // get no value, so the functional write passes over them.
            model.Value(n).Updated = value;
        }
        link = RecordingLink{};
        link.values = {{5, 50}, {9, 90}, {21, 1}, {902, 92}, {906, 96}};
        frame = RecordingFrame{};
        BatchJob job{link, frame, results, c.kind, &grid};
        job.Tab = 1;
        for (int n : c.members) {
            job.Entries.push_back({n, true});
        }
        RunBatch(job, c.op);
        EXPECT_EQ(link.calls.join(' ').toStdString(), c.calls) << c.how;
        // The walk goes through the model's parameters, not only the members, and a member list
        // ends it at its last one. Pr.21 is the seventh parameter, so the individual check has 7
        // events and the read 8 with that of Pr.160; a functional tab walks all 15.
        EXPECT_EQ(frame.events, c.events) << c.how;
        // A walk that takes no Cancel keeps the program painted after each step instead.
        if (c.events == 0) {
            EXPECT_GT(frame.painted, 0) << c.how;
        }
        EXPECT_EQ(frame.full, c.full) << c.how;
        if (c.op == BatchOperation::Read) {
            for (std::size_t k = 0; k < c.members.size(); ++k) {
                const int n = c.members[k];
                // A programmed-operation step leaves the present-value column empty, whereas
                // Pr.902 shows its first value, 92.
                const QString expected = IsProgramStepParam(n) ? QString() : GeneralNumber(link.Value(n));
                EXPECT_EQ(grid.Text(5, static_cast<int>(k) + 1), expected) << c.how << " row " << k + 1;
            }
        }
    }
}

// A programmed-operation step or user-group list that differs from the PC's is listed
// with both texts empty; a failed read of one with "Error NO." and the message number
// and no PC text.
TEST_F(BatchRuns, BlockCheckListsStepsAndTheUserGroupByNumberAlone)
{
    Fill(ListKind::All);
    model.Data().ProgramPresent[0] = ProgramStep{1, 30.0f, 1, 2};
    model.Data().UserInitPresent.fill(-1);
    model.Data().UserInitPresent[0] = 7;
    struct Case {
        const char* how;
        std::function<void()> drive;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"agree", [] {}, {}},
        {"differ",
         [this] {
             link.steps[201].TimeDec = 3;
             link.group[1] = 8;
         },
         {"199||", "201||"}},
        {"fail",
         [this] {
             link.failures[199] = kResultTimeout;
             link.failures[202] = kResultTimeout;
         },
         {"199|Error NO.2001|", "202|Error NO.2001|"}},
    };
    for (const Case& c : cases) {
        link = RecordingLink{};
        // The drive is first made to agree with the PC, then the case changes it. Rows found
        // afterwards therefore come from that change alone, and "agree" proves the starting point
        // gives none.
        link.steps[201] = model.Data().ProgramPresent[0];
        link.steps[202] = model.Data().ProgramPresent[1];
        link.group = model.Data().UserInitPresent;
        c.drive();
        BatchJob job = Job(ListKind::All);
        RunBlockCheck(job);
        std::vector<std::string> rows;
        for (const CheckError& e : results.CheckErrors) {
            rows.push_back(QStringLiteral("%1|%2|%3").arg(e.ParamNo).arg(e.DriveText, e.PcText).toStdString());
        }
        EXPECT_EQ(rows, c.rows) << c.how;
    }
}

// The auto-tuning list: each grid row's parameter written alone, the bar by rows, the
// name of a failure from column 2, columns 5 and 6 after a write.
TEST_F(BatchRuns, TheAutoTuningListWritesItsRows)
{
    GridModel grid;
    SetupGridColumns(grid);
    grid.SetMaxRows(4);
    const std::pair<int, const char*> rows[] = {
        {7, "Tuning acceleration"}, {8, "Tuning deceleration"}, {555, "Not in the model"}, {9, "Tuning limit"}};
    for (int r = 1; r <= 4; ++r) {
        grid.SetText(1, r, QString::number(rows[r - 1].first));
        grid.SetText(2, r, QString::fromLatin1(rows[r - 1].second));
        // The "x" shows which rows a write has touched: column 6 is emptied on success and left as
        // it was on failure.
        grid.SetText(6, r, QStringLiteral("x"));
    }
    model.Value(7).Updated = 2;
    model.Value(8).Updated = 3;
    link.failures[8] = 0x80010004u;
    // The job has no entries; the numbers to write come from column 1 of the grid.
    BatchJob job{link, frame, results, ListKind::AutoTune, &grid};
    RunBlockWrite(job);
    EXPECT_EQ(link.calls.join(' ').toStdString(), "W 7 2 W 8 3");
    // The bar and the events count rows, not requests: 555 is not in the model and Pr.9 has
    // nothing pending, yet both rows are counted.
    EXPECT_EQ(frame.progress, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(frame.events, 4);
    ASSERT_EQ(results.WriteErrors.size(), 1u);
    EXPECT_EQ(results.WriteErrors[0].ParamNo, 8);
    EXPECT_EQ(results.WriteErrors[0].Name, QStringLiteral("Tuning deceleration"));
    EXPECT_EQ(results.WriteErrors[0].Value, 3.0f);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.Text(6, 1), QString());
    EXPECT_EQ(grid.Text(6, 2), QStringLiteral("x"));
    EXPECT_EQ(model.Value(7).Present, 2.0f);
    EXPECT_EQ(model.Value(7).Updated, -1.0f);
    EXPECT_EQ(model.Value(8).Updated, 3.0f);
}

TEST_F(BatchRuns, TheChangeListHoldsWhatDiffersFromTheFactorySetting)
{
    model.Value(1).Present = 60;
    // Pr.5 has a present value but appears in no list, as 5 equals its factory setting. Parameters
    // whose present value is still -1 are left out as well.
    model.Value(5).Present = 5;
    model.Value(900).Present = 5;
    model.Value(201).Present = 1;
    const auto rows = [](int kind) {
        QStringList texts;
        for (const ChangeRow& r : BuildChangeList(kind, 0).value_or(std::vector<ChangeRow>{})) {
            texts << QStringList{r.NoText, r.FactoryText, r.PresentText}.join(' ');
        }
        return texts.join('|');
    };
    EXPECT_EQ(rows(1), QStringLiteral("1 120 60|201 0 1|900 0 5"));
    EXPECT_EQ(rows(2), rows(1));
    // Kind 3 follows the individual list: of 5 and 1 only Pr.1 differs, 60 against 120, and the
    // changed 201 and 900 drop out because they are not members.
    SetIndividual({5, 1});
    EXPECT_EQ(rows(3), QStringLiteral("1 120 60"));
    EXPECT_EQ(rows(5), QString());

    BoxRecorder boxes;
    SystemData().CurrentStation = 7;
    // For a station that is not configured the result has no value and a box is shown, which keeps
    // it apart from an empty list, where nothing differs.
    EXPECT_FALSE(BuildChangeList(1, 0).has_value());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1247));
}

}  // namespace
