// The list commands on a window without a drive: every way out of Block Read, Write
// and Check leaves ListBusy 0 and polling as it should be, the current station not
// configured shows message 17 alone, the close question keeps a window whose changes
// were not saved, and the copy of an individual list from a file.
#include "app/params/ListCommands.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/params/BlockTransfer.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListFill.h"
#include "app/params/ListRows.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the list commands with hooks in place of the drive. Batch logs each request and answers
// from results, ShowFailures logs the failure count, and boxes records the messages and supplies
// the scripted answers. A test sets answers and results, runs a command and compares the logs.
class ListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkSession();
        model.Configure();
        SetupGridColumns(window.grid);
        InstallPolling(std::make_unique<FakePollingHost>());
        LinkSession().OnlineFlag = -1;
        EnablePolling(true);
        // An empty results list answers 0, the value for a batch without failures. The cancelled
        // flag applies to each batch of a case, because it is read anew on every call.
        window.hooks.Batch = [this](ListWindow&, BatchOperation op, bool present) {
            batches.push_back({op, present});
            return BatchAnswer{results.empty() ? 0 : Next(), cancelled};
        };
        window.hooks.ShowFailures = [this](BatchOperation, int count) { failures.push_back(count); };
        FillList(window, true);
        SelectUpdatedCell(window.grid, 1);
        // Cleared after the list is filled and the cell selected, so that a test starts with an
        // unmodified list.
        SystemData().ListModified = 0;
    }
    void TearDown() override { ResetLinkSession(); }
    // Takes the next scripted batch result. The list must not be empty, which the Batch hook
    // checks before calling.
    int Next()
    {
        const int r = results.front();
        results.erase(results.begin());
        return r;
    }
    // Returns the first line of each recorded box, in order. Some messages carry further lines
    // after the loaded text, and cutting at the first line break lets them compare equal to
    // LoadText.
    std::vector<QString> Messages() const
    {
        std::vector<QString> texts;
        for (const auto& b : boxes.boxes) {
            texts.push_back(b.message.section(QStringLiteral("\r\n"), 0, 0));
        }
        return texts;
    }

    ListModelFixture model;
    FakeListWindow window;
    BoxRecorder boxes;
    std::vector<std::pair<BatchOperation, bool>> batches;
    std::vector<int> results;
    bool cancelled = false;
    std::vector<int> failures;
};

TEST_F(ListCommandsTest, EveryPathEndsWithListBusy0AndPollingArmed)
{
    using Command = std::function<void(ListWindow&)>;
    // One run of a command. The answers are the button values for the boxes, in order: 1 confirms,
    // 2 cancels, 6 is yes and 7 is no. The results are what the batches return: 0 for done, a
    // positive count for failures and -1 for nothing written or a failed check.
    struct Case {
        const char* name;
        Command command;
        bool online;
        std::vector<int> answers;
        std::vector<int> results;
        std::vector<int> messages;  // texts of the boxes shown, in order
        std::size_t batches;
        std::vector<int> failures;
        bool cancelled = false;  // the user cancelled each batch
    };
    // Take "write nothing, yes": box 1251 is answered 1, the first batch returns -1, box 1283 is
    // answered 6, the second batch returns 0 and box 1262 reports success. That makes three boxes
    // and two batches. In "write nothing at all" the second batch also returns -1, so 1283 appears
    // again and no third batch follows. A cancelled batch shows no result box, but failures
    // counted before the cancel are still listed.
    const std::vector<Case> cases = {
        {"read offline", BlockReadList, false, {}, {}, {1224}, 0, {}},
        {"read cancelled", BlockReadList, true, {2}, {}, {1228}, 0, {}},
        {"read done", BlockReadList, true, {1}, {0}, {1228, 1260}, 1, {}},
        {"read failures", BlockReadList, true, {1}, {2}, {1228}, 1, {2}},
        {"write offline", BlockWriteList, false, {}, {}, {1224}, 0, {}},
        {"write cancelled", BlockWriteList, true, {2}, {}, {1251}, 0, {}},
        {"write done", BlockWriteList, true, {1}, {0}, {1251, 1262}, 1, {}},
        {"write failures", BlockWriteList, true, {1}, {3}, {1251}, 1, {3}},
        {"write nothing, no", BlockWriteList, true, {1, 7}, {-1}, {1251, 1283}, 1, {}},
        {"write nothing, yes", BlockWriteList, true, {1, 6}, {-1, 0}, {1251, 1283, 1262}, 2, {}},
        {"write nothing at all", BlockWriteList, true, {1, 6}, {-1, -1}, {1251, 1283, 1283}, 2, {}},
        {"check offline", BlockCheckList, false, {}, {}, {1224}, 0, {}},
        {"check agreed", BlockCheckList, true, {}, {0}, {1226}, 1, {}},
        {"check differs", BlockCheckList, true, {}, {4}, {}, 1, {4}},
        {"check failed", BlockCheckList, true, {}, {-1}, {1252}, 1, {}},
        {"read one offline", ReadSelectedParam, false, {}, {}, {1224}, 0, {}},
        {"read one cancelled", ReadSelectedParam, true, {2}, {}, {1228}, 0, {}},
        {"write one offline", WriteSelectedParam, false, {}, {}, {1224}, 0, {}},
        {"initial offline", InitializeParams, false, {}, {}, {1224}, 0, {}},
        {"initial cancelled", InitializeParams, true, {}, {}, {}, 0, {}},
        {"read cancelled mid-batch", BlockReadList, true, {1}, {0}, {1228}, 1, {}, true},
        {"read cancelled with failures", BlockReadList, true, {1}, {2}, {1228}, 1, {2}, true},
        {"write cancelled before a write", BlockWriteList, true, {1}, {-1}, {1251}, 1, {}, true},
        {"write cancelled after writes", BlockWriteList, true, {1}, {0}, {1251}, 1, {}, true},
        {"write cancelled with failures", BlockWriteList, true, {1}, {1}, {1251}, 1, {1}, true},
        {"check cancelled", BlockCheckList, true, {}, {0}, {}, 1, {}, true},
    };
    for (const Case& c : cases) {
        // The recorders are shared by the cases, so leftovers from the previous command would be
        // counted for this one.
        boxes.boxes.clear();
        batches.clear();
        failures.clear();
        boxes.answers.assign(c.answers.begin(), c.answers.end());
        results = c.results;
        cancelled = c.cancelled;
        // EnablePolling is called with the link marked online in each case, and the flag the case
        // wants is set afterwards. The offline cases therefore start with the timer off and the
        // flag at 0.
        LinkSession().OnlineFlag = -1;
        EnablePolling(c.online);
        LinkSession().OnlineFlag = c.online ? -1 : 0;
        c.command(window);
        EXPECT_EQ(Params().ListBusy, 0) << c.name;
        // The timer must end in the state it had before the command: on for the online cases and
        // off for the offline ones.
        EXPECT_EQ(PollingTimerEnabled(), c.online) << c.name;
        std::vector<QString> expected;
        for (int n : c.messages) {
            expected.push_back(LoadText(n));
        }
        EXPECT_EQ(Messages(), expected) << c.name;
        EXPECT_EQ(batches.size(), c.batches) << c.name;
        EXPECT_EQ(failures, c.failures) << c.name;
    }
}

TEST_F(ListCommandsTest, WithoutAConfiguredStationOnlyMessage17IsShown)
{
    // Station 7 is not configured in this model, so the commands have no record to work on.
    SystemData().CurrentStation = 7;
    for (auto command : {BlockReadList, BlockWriteList, BlockCheckList}) {
        boxes.boxes.clear();
        batches.clear();
        command(window);
        ASSERT_FALSE(boxes.boxes.empty());
        // The last box has to be the one about the station. The loop below also rules out the
        // texts that would report a finished read, an agreeing check or an empty write.
        EXPECT_EQ(boxes.boxes.back().message, LoadText(1247));
        for (const auto& b : boxes.boxes) {
            EXPECT_NE(b.message, LoadText(1260));
            EXPECT_NE(b.message, LoadText(1226));
            EXPECT_FALSE(b.message.startsWith(LoadText(1283)));
        }
        EXPECT_TRUE(batches.empty());
        EXPECT_EQ(Params().ListBusy, 0);
        EXPECT_TRUE(PollingTimerEnabled());
    }
    // TearDown leaves CurrentStation alone, so the test restores it.
    SystemData().CurrentStation = 0;
}

TEST_F(ListCommandsTest, EmptyListsAndRowsWithoutANumberDoNothing)
{
    FakeListWindow empty(ListKind::Individual1, 2);
    // This is a copy of the hooks, so the ReadOne set below belongs to the empty window until it
    // is assigned to the other one further down.
    empty.hooks = window.hooks;
    int reads = 0;
    empty.hooks.ReadOne = [&](int, int, ListWindow&, GridModel&) { ++reads; };
    for (auto command : {BlockReadList, BlockWriteList, BlockCheckList, ReadSelectedParam, WriteSelectedParam}) {
        command(empty);
        EXPECT_EQ(Params().ListBusy, 0);
        EXPECT_TRUE(PollingTimerEnabled());
    }
    window.hooks.ReadOne = empty.hooks.ReadOne;
    // The window has filled rows, but the active row 3 loses its number, so ReadSelectedParam has
    // no parameter to read.
    window.grid.SetText(1, 3, QString());
    window.grid.SetActiveCell(6, 3);
    ReadSelectedParam(window);
    // Nothing was cleared since the start, so these checks cover all commands above, on both
    // windows.
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(reads, 0);
}

TEST_F(ListCommandsTest, NothingListedEndsEveryCommandSilentlyWithPollingAsBefore)
{
    // Three ways to have nothing to work on: a grid that was not filled, a filled grid whose
    // definitions are gone, and a selected row with an empty number cell.
    enum class Listing { EmptyGrid, NoDefinitions, RowWithoutNumber };
    using Command = std::function<void(ListWindow&)>;
    struct Case {
        const char* name;
        Command command;
        std::vector<Listing> listings;
    };
    const std::vector<Listing> empty = {Listing::EmptyGrid, Listing::NoDefinitions};
    // The row without a number is tried on the single read and write alone. A block command would
    // still find the other rows of the list.
    const std::vector<Listing> all = {Listing::EmptyGrid, Listing::NoDefinitions, Listing::RowWithoutNumber};
    const std::vector<Case> cases = {
        {"block read", BlockReadList, empty},   {"block write", BlockWriteList, empty},
        {"block check", BlockCheckList, empty}, {"read one", ReadSelectedParam, all},
        {"write one", WriteSelectedParam, all}, {"initial", InitializeParams, empty},
    };
    int calls = 0;
    ListHooks hooks = window.hooks;
    // One counter serves the read, write and choice hooks, so a single check for 0 proves that
    // none of them was reached.
    hooks.ReadOne = [&](int, int, ListWindow&, GridModel&) { ++calls; };
    hooks.WriteOne = hooks.ReadOne;
    hooks.AskInitChoice = [&] {
        ++calls;
        return 0;
    };
    const int definitions = Params().ParamDefCount;
    for (const Case& c : cases) {
        for (const Listing listing : c.listings) {
            // Both states are tried because a command that simply switched polling on at the end
            // would pass with true and fail with false.
            for (const bool polling : {true, false}) {
                FakeListWindow list(ListKind::All, 1);
                list.hooks = hooks;
                SetupGridColumns(list.grid);
                // The grid is filled while the definitions are still there. With the count set to
                // 0 first, the list could not hold rows that lack definitions.
                if (listing != Listing::EmptyGrid) {
                    FillList(list, true);
                }
                if (listing == Listing::NoDefinitions) {
                    Params().ParamDefCount = 0;
                }
                if (listing == Listing::RowWithoutNumber) {
                    list.grid.SetText(1, 2, QString());
                    SelectUpdatedCell(list.grid, 2);
                }
                boxes.boxes.clear();
                batches.clear();
                calls = 0;
                EnablePolling(polling);
                c.command(list);
                // Put back right after the command, because the next case needs the definitions to
                // fill its grid.
                Params().ParamDefCount = definitions;
                const std::string name = std::string(c.name) + " / " + std::to_string(static_cast<int>(listing)) +
                                         (polling ? " / polling" : " / held");
                EXPECT_EQ(Params().ListBusy, 0) << name;
                EXPECT_EQ(PollingTimerEnabled(), polling) << name;
                EXPECT_TRUE(boxes.boxes.empty()) << name;
                EXPECT_TRUE(batches.empty()) << name;
                EXPECT_EQ(calls, 0) << name;
            }
        }
    }
}

TEST_F(ListCommandsTest, TheListKindDecidesWhatEachBlockCommandWorksOn)
{
    // The last three numbers are the batches expected from Block Read, Write and Check: 1 if the
    // command works on this kind of list and 0 if it does nothing.
    struct Case {
        const char* name;
        ListKind kind;
        int rows;
        std::size_t reads, writes, checks;
    };
    // Individual2 has two numbered rows in its grid but no entries in Kobetu2, so no command may
    // start a batch. The auto-tuning and trace lists take a write, but neither a read nor a check.
    const Case cases[] = {
        {"all", ListKind::All, kListRows, 1, 1, 1},
        {"functional tab", ListKind::Functional, 3, 1, 1, 1},
        {"individual 1", ListKind::Individual1, 2, 1, 1, 1},
        {"individual 2 without entries", ListKind::Individual2, 2, 0, 0, 0},
        {"basic settings 2", ListKind::BasicSettings2, 3, 1, 1, 1},
        {"auto-tuning", ListKind::AutoTune, 3, 0, 1, 0},
        {"auto-tuning of one row", ListKind::AutoTune, 1, 0, 1, 0},
        {"trace settings", ListKind::Trace, 3, 0, 1, 0},
    };
    model.Data().Kobetu1.fill(-1);
    model.Data().Kobetu1[0] = 1;
    model.Data().Kobetu1[1] = 7;
    model.Data().Kobetu2.fill(-1);
    // The Basic Settings 2 case has three rows, and this gives it three entries to go with them.
    Params().AutoCalcParams.assign(3, AutoCalcParam{});
    for (const Case& c : cases) {
        FakeListWindow list(c.kind, 1);
        list.hooks = window.hooks;
        SetupGridColumns(list.grid);
        list.grid.SetMaxRows(c.rows);
        // Every row gets a number, so that a case expecting no batch is not passed merely because
        // the grid is empty.
        for (int r = 1; r <= c.rows; ++r) {
            list.grid.SetText(1, r, QString::number(r));
        }
        using Command = void (*)(ListWindow&);
        for (const auto& [command, expected] : {std::pair<Command, std::size_t>{BlockReadList, c.reads},
                                                std::pair<Command, std::size_t>{BlockWriteList, c.writes},
                                                std::pair<Command, std::size_t>{BlockCheckList, c.checks}}) {
            batches.clear();
            boxes.boxes.clear();
            // Assigned anew for each command, because the check asks no confirmation and could
            // leave its answer for the next one.
            boxes.answers = {1};
            command(list);
            EXPECT_EQ(batches.size(), expected) << c.name;
            EXPECT_EQ(Params().ListBusy, 0) << c.name;
            EXPECT_TRUE(PollingTimerEnabled()) << c.name;
            // Only the confirmation (and, after a batch, its result) is shown.
            EXPECT_LE(boxes.boxes.size(), expected + 1) << c.name;
        }
    }
    Params().AutoCalcParams.clear();
}

TEST_F(ListCommandsTest, TheCloseQuestionKeepsAWindowWhoseChangesAreNotSaved)
{
    struct Case {
        const char* name;
        int answer;
        int saveResult;
        bool written;
        bool keepOpen;
    };
    // What counts is whether ListModified was cleared, not what FileSave returned. In "yes, write
    // failed" the hook returns 0 but the flag stays -1, so the window is kept open. An answer of
    // -1, when no button was chosen, keeps it open as well.
    const Case cases[] = {
        {"yes, saved", 6, 0, true, false},
        {"yes, write failed", 6, 0, false, true},
        {"yes, failure answered", 6, -1, false, true},
        {"yes, dialog cancelled", 6, 32755, false, true},
        {"no", 7, 0, false, false},
        {"cancel", 2, 0, false, true},
        {"no box", -1, 0, false, true},
    };
    for (const Case& c : cases) {
        SystemData().ListModified = -1;
        boxes.answers = {c.answer};
        // Stands in for the save dialog. It refers to the current case, so it is set again on each
        // pass.
        window.hooks.FileSave = [&c](ListWindow&) {
            if (c.written) {
                SystemData().ListModified = 0;
            }
            return c.saveResult;
        };
        EXPECT_EQ(ConfirmCloseModified(window), c.keepOpen) << c.name;
    }
    // With nothing modified the window may close, and no question is asked.
    SystemData().ListModified = 0;
    boxes.boxes.clear();
    EXPECT_FALSE(ConfirmCloseModified(window));
    EXPECT_TRUE(boxes.boxes.empty());
}

// Adds a file record and an individual list window to the command fixture, for copying a list from
// a file into the current station. The values in the record tell which column and which position
// they came from.
class CopyIndividualList : public ListCommandsTest {
protected:
    void SetUp() override
    {
        // The base has to run first, because the file record starts as a copy of the configured
        // model data.
        ListCommandsTest::SetUp();
        file = model.Data();
        for (std::size_t i = 0; i < file.Values.size(); ++i) {
            // Present is 100 plus the position and Updated is 200 plus the position, so a copied
            // 203 would mean the updated value at position 3.
            file.Values[i].Present = 100.0f + static_cast<float>(i);
            file.Values[i].Updated = 200.0f + static_cast<float>(i);
        }
        file.UserInitPresent.fill(-1);
        file.UserInitPresent[0] = 7;
        file.UserInitUpdated.fill(-1);
        file.UserInitUpdated[0] = 8;
        file.ProgramPresent[0] = {1, 30.0f, 1, 5};
        file.ProgramUpdated[0] = {2, 40.0f, 2, 6};
        model.Data().Kobetu1.fill(-1);
        // Fills the station's list with old entries, so a copy that replaced just the first few
        // would leave a list that is too long.
        model.Data().Kobetu1.fill(1);
    }
    // Puts the entries at the front of the file's list with -1 behind them, then applies it.
    // Column 0 takes the present values of the file and column 1 the updated ones. There must be
    // no more entries than Kobetu1 can hold.
    void Copy(const std::vector<std::int16_t>& entries, int column)
    {
        file.Kobetu1.fill(-1);
        std::copy(entries.begin(), entries.end(), file.Kobetu1.begin());
        ApplyFileIndividualList(individual, 0, file, 1, column);
    }
    StationData file;
    FakeListWindow individual{ListKind::Individual1, 2};
};

TEST_F(CopyIndividualList, TakesTheChosenColumnOfTheListedParameters)
{
    for (int column : {0, 1}) {
        Copy({7, 8, 199}, column);
        const auto& list = model.Data().Kobetu1;
        EXPECT_EQ(list[0], 7);
        EXPECT_EQ(list[2], 199);
        EXPECT_EQ(ListLength(list), 3);
        EXPECT_EQ(individual.grid.MaxRows(), 3);
        const int d7 = FindParamDefPosition(7);
        // Whichever column is chosen, the value arrives in Updated of the station: 100 plus the
        // position for column 0 and 200 plus the position for column 1.
        EXPECT_FLOAT_EQ(model.Value(7).Updated, (column == 0 ? 100.0f : 200.0f) + d7);
        EXPECT_EQ(model.Data().UserInitUpdated[0], column == 0 ? 7 : 8);
        EXPECT_EQ(SystemData().ListModified, -1);
        EXPECT_EQ(individual.grid.Text(5, 3), QStringLiteral(""));
    }
}

TEST_F(CopyIndividualList, StepsHolesAndUnknownNumbers)
{
    // Entry 201 takes the first program step from the file's present steps, with direction 1 and
    // frequency 30. The rows keep the order of the file, so Pr.1 stands in row 2 behind 201.
    Copy({201, 1}, 0);
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 1);
    EXPECT_FLOAT_EQ(model.Data().ProgramUpdated[0].Frequency, 30.0f);
    EXPECT_EQ(individual.grid.MaxRows(), 2);
    EXPECT_EQ(RowParamNo(individual.grid, 2), 1);

    const float before = model.Value(8).Updated;
    file.Kobetu1.fill(-1);
    // Entry 1 stays -1 and makes a hole. The list ends there, so Pr.8 behind it is neither listed
    // nor copied and its updated value stays as it was.
    file.Kobetu1[0] = 7;
    file.Kobetu1[2] = 8;
    ApplyFileIndividualList(individual, 0, file, 1, 1);
    EXPECT_EQ(ListLength(model.Data().Kobetu1), 1);
    EXPECT_FLOAT_EQ(model.Value(8).Updated, before);
    EXPECT_EQ(individual.grid.MaxRows(), 1);

    const auto values = model.Data().Values;
    // Number 4 stays in the list and in the number column, but its name cell is empty and no value
    // record is added for it. Pr.7 behind it still gets its row.
    Copy({4, 7}, 1);
    EXPECT_EQ(model.Data().Kobetu1[0], 4);
    EXPECT_EQ(model.Data().Kobetu1[1], 7);
    EXPECT_EQ(individual.grid.Text(1, 1), QStringLiteral("4"));
    EXPECT_EQ(individual.grid.Text(2, 1), QString());
    EXPECT_EQ(model.Data().Values.size(), values.size());
    EXPECT_EQ(RowParamNo(individual.grid, 2), 7);
}

}  // namespace
