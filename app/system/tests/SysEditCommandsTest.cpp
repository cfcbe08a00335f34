// The system settings commands: Confirmed, New, the model dialog on a row, the
// close question, the row of a station the main window chose, and the system
// read's verdicts and adoption.
#include "app/system/SysEditCommands.h"

#include "app/core/StringTable.h"
#include "app/link/ResultCodes.h"
#include "app/system/ChosenModel.h"

#include "FakeSysEditSurface.h"
#include "SystemFixture.h"

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;

// Runs the commands against a fake surface: a test sets what the window, the dialog and the drives
// answer, then reads back what was shown and changed.
class SysEditCommandsTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // The grids need their headers and station numbers before Load fills the rows.
        SetupSystemGrid(models_[0], 0);
        SetupSystemGrid(models_[1], 1);
    }
    // A loaded system of VQ-K340 drives at `stations`, the window open on it.
    void LoadSystem(const std::vector<int>& stations)
    {
        for (int s : stations) {
            Configure(s, QStringLiteral("VQ-K340"), 0.75f);
        }
        // The records are built from the station table, so the stations must be configured first.
        BuildMarkedRecords();
        // The loaded flag is -1 when set and 0 when not.
        surface_.systemLoaded = stations.empty() ? 0 : -1;
        commands_.Load();
    }
    // The dialog answers OK with model `name` at capacity position `capacity`.
    void ChooseInDialog(const char* name, int capacity)
    {
        // The lambda keeps the pointer and not the text, so `name` must outlive the dialog; the
        // tests pass literals.
        surface_.dialog = [name, capacity](ModelChoice& chosen) {
            ASSERT_TRUE(ChooseOk(chosen, FindModel(QString::fromLatin1(name)), capacity, {99, 99, 99}));
        };
    }
    // The message codes of the boxes shown, known by their texts.
    std::vector<int> Codes() const
    {
        const std::pair<int, int> texts[] = {{1, 1224},  {300, 273}, {301, 268}, {302, 269}, {303, 255}, {304, 251},
                                             {305, 258}, {306, 274}, {308, 276}, {309, 278}, {311, 280}};
        std::vector<int> codes;
        for (const MessageBoxRequest& r : boxes_.boxes) {
            // A box whose text matches no entry is reported as 0, so an unexpected message shows
            // up in the comparison.
            int code = 0;
            for (const auto& [c, text] : texts) {
                // Just the first 16 characters of the text count, so a difference further on does
                // not matter.
                if (r.message.startsWith(LoadText(text).left(16))) {
                    code = c;
                }
            }
            codes.push_back(code);
        }
        return codes;
    }
    void Answer(std::initializer_list<int> answers) { boxes_.answers.assign(answers); }

    FakeSysEditSurface surface_;
    // The surface must be declared first, since members are built in order and the commands are
    // constructed with it.
    SysEditCommands commands_{grids_, surface_, surface_};
};

// Starts from stations 2 and 5, adds 1 and empties 2: the new station gets a fresh record, 5 keeps
// its own, and 2 is gone from the list.
TEST_F(SysEditCommandsTest, ConfirmedKeepsUnchangedStationsAndMarksTheDataChanged)
{
    LoadSystem({2, 5});
    ChooseInDialog("VQ-K340", 1);
    commands_.OpenModelDialog(0, RowOfStation(1));
    EXPECT_TRUE(commands_.Changed());
    // Model -1 with OK means no model and empties the row, which removes the station on
    // confirmation.
    surface_.dialog = [](ModelChoice& chosen) { ASSERT_TRUE(ChooseOk(chosen, -1, 0, {99, 99, 99})); };
    commands_.OpenModelDialog(0, RowOfStation(2));
    commands_.Confirmed();
    EXPECT_EQ(Marks(), (std::vector<int>{-1, 5}));
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"01", "05"}));
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_FALSE(commands_.Changed());
    EXPECT_EQ(Codes().back(), 305);
    EXPECT_FALSE(surface_.buttons[SysEditButton::Confirmed]);
    EXPECT_TRUE(surface_.stationSelector);
    EXPECT_EQ(surface_.stationBox, "01");
}

TEST_F(SysEditCommandsTest, ConfirmedWithoutChangeLeavesTheSaveFlag)
{
    LoadSystem({2});
    // Nothing was edited, so the records stay and the save flag is not raised.
    commands_.Confirmed();
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_EQ(Marks(), std::vector<int>{2});
    EXPECT_FALSE(surface_.stationSelector);
}

TEST_F(SysEditCommandsTest, FirstConfirmationBuildsFreshRecordsAndEnablesTheMenus)
{
    LoadSystem({});
    surface_.online = true;
    ChooseInDialog("VQ-K340", 0);
    // Rows count from 1 and the second grid begins at station 16, so its row 1 is station 16.
    commands_.OpenModelDialog(1, 1);
    commands_.Confirmed();
    EXPECT_EQ(surface_.systemLoaded, -1);
    EXPECT_EQ(SystemData().ConfiguredStations, QStringList{"16"});
    EXPECT_EQ(Marks(), std::vector<int>{-1});
    EXPECT_EQ(surface_.menus, std::make_pair(true, true));
    EXPECT_TRUE(surface_.fileSaveItems);
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(SysEditCommandsTest, RefusalsKeepTheUnconfirmedFlag)
{
    LoadSystem({2});
    surface_.dialog = [](ModelChoice& chosen) { ASSERT_TRUE(ChooseOk(chosen, -1, 0, {99, 99, 99})); };
    commands_.OpenModelDialog(0, RowOfStation(2));
    ASSERT_TRUE(commands_.Changed());
    // Another open window makes Confirmed stop with 300 and leave the system alone, so the edit
    // stays pending and the station stays configured.
    surface_.otherWindows = true;
    commands_.Confirmed();
    EXPECT_EQ(Codes(), std::vector<int>{300});
    EXPECT_TRUE(commands_.Changed());
    commands_.Deactivated();
    EXPECT_EQ(Codes().back(), 308);
    EXPECT_EQ(SystemData().ConfiguredCount, 1);
}

TEST_F(SysEditCommandsTest, ConfirmedWithNoStationClearsTheSystem)
{
    LoadSystem({2});
    surface_.dialog = [](ModelChoice& chosen) { ASSERT_TRUE(ChooseOk(chosen, -1, 0, {99, 99, 99})); };
    commands_.OpenModelDialog(0, RowOfStation(2));
    // The sole station was emptied, so confirming clears the system instead of building records
    // and leaves the unloaded state and dashes behind.
    commands_.Confirmed();
    EXPECT_EQ(Codes(), std::vector<int>{304});
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    EXPECT_EQ(surface_.stationBox, "--");
    EXPECT_EQ(surface_.systemLoaded, 0);
    EXPECT_FALSE(surface_.fileSaveItems);
    EXPECT_FALSE(commands_.Changed());
}

TEST_F(SysEditCommandsTest, DialogOutcomesOnARow)
{
    LoadSystem({2});
    struct Case {
        const char* how;
        int station;
        std::function<void(ModelChoice&)> dialog;
        bool changed;
        const char* model;
    };
    const Case cases[] = {
        {"cancel", 2, [](ModelChoice& c) { ChooseCancel(c); }, false, "VQ-K340"},
        {"close box", 2, [](ModelChoice& c) { ChooseClose(c); }, false, "VQ-K340"},
        {"none on an empty row", 3, [](ModelChoice& c) { ASSERT_TRUE(ChooseOk(c, -1, 0, {})); }, false, ""},
        {"refused OK, then cancel", 2,
         [](ModelChoice& c) {
             // VX-EMPTY lists no capacity, so OK is refused and leaves the choice as it was; the
             // cancel that follows decides the outcome.
             ASSERT_FALSE(ChooseOk(c, FindModel(QStringLiteral("VX-EMPTY")), -1, {}));
             ChooseCancel(c);
         },
         false, "VQ-K340"},
    };
    for (const Case& c : cases) {
        surface_.dialog = c.dialog;
        commands_.OpenModelDialog(0, RowOfStation(c.station));
        EXPECT_EQ(commands_.Changed(), c.changed) << c.how;
        EXPECT_EQ(Row(c.station).ModelName, QString::fromLatin1(c.model)) << c.how;
    }
    // Row 0 is the header; the dialog must not open from there, and the failing callback would
    // show it if it did.
    surface_.dialog = [](ModelChoice&) { FAIL() << "opened from the header"; };
    commands_.OpenModelDialog(0, 0);
}

TEST_F(SysEditCommandsTest, CloseAndReopenAppliesNothingHidden)
{
    LoadSystem({2});
    ChooseInDialog("VQ-L320", 0);
    // Leaves VQ-L320 unconfirmed in the buffer, which is shared state and outlives the closed
    // window.
    commands_.OpenModelDialog(0, RowOfStation(2));
    Answer({-1});
    EXPECT_FALSE(commands_.QueryClose());  // no box could be shown: the window stays
    Answer({kNo});
    EXPECT_FALSE(commands_.QueryClose());
    // Yes closes the window without confirming, so the station table still says VQ-K340.
    Answer({kYes});
    EXPECT_TRUE(commands_.QueryClose());
    SysEditCommands reopened(grids_, surface_, surface_);
    // Load refills the buffer from the station table; without it Confirmed would store the
    // abandoned VQ-L320.
    reopened.Load();
    boxes_.boxes.clear();
    reopened.Confirmed();
    EXPECT_EQ(SystemData().StationTable.Station[2].ModelName.Trimmed(), "VQ-K340");
    EXPECT_EQ(Marks(), std::vector<int>{2});
    EXPECT_EQ(SystemData().ListModified, 0);
}

TEST_F(SysEditCommandsTest, AChosenStationMovesTheCursorToItsRowInTheGridHoldingIt)
{
    const struct {
        int station;
        std::vector<std::pair<int, int>> rows;  // grid, row
    } cases[] = {
        {0, {{0, 1}}}, {3, {{0, 4}}}, {15, {{0, 16}}}, {16, {{1, 1}}}, {20, {{1, 5}}}, {31, {{1, 16}}},
        {-1, {}},  // no system: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        surface_.focusedRows.clear();
        commands_.FollowStation(c.station);
        // The grid is the station divided by 16 and the row is the remainder plus 1: station 20
        // gives grid 1, row 5.
        EXPECT_EQ(surface_.focusedRows, c.rows);
    }
}

TEST_F(SysEditCommandsTest, AStationChosenElsewhereIsFollowedOnceOnActivation)
{
    LoadSystem({3, 20});
    // Changing the current station does not by itself make the cursor follow;
    // StationChosenElsewhere has to be called as well.
    SelectCurrentStation(20);
    commands_.FollowStationChosenElsewhere();
    EXPECT_TRUE(surface_.focusedRows.empty()) << "nothing was chosen elsewhere";
    commands_.StationChosenElsewhere();
    commands_.FollowStationChosenElsewhere();
    EXPECT_EQ(surface_.focusedRows, (std::vector<std::pair<int, int>>{{1, 5}}));
    // The first follow used up the request, so a second one moves nothing.
    commands_.FollowStationChosenElsewhere();
    EXPECT_EQ(surface_.focusedRows.size(), 1u) << "followed once";
    commands_.StationChosenElsewhere();
    commands_.ForgetStationChosenElsewhere();  // the user clicked a row meanwhile
    commands_.FollowStationChosenElsewhere();
    EXPECT_EQ(surface_.focusedRows.size(), 1u);
}

TEST_F(SysEditCommandsTest, NewAsksFirst)
{
    LoadSystem({2, 5});
    SystemData().CurrentSystemFile = QStringLiteral("/tmp/a.dsf");
    Answer({kNo});
    commands_.New();
    EXPECT_EQ(SystemData().ConfiguredCount, 2);
    Answer({kYes});
    commands_.New();
    EXPECT_EQ(Codes(), (std::vector<int>{303, 303}));
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    // One record stays in the list although no station is configured.
    EXPECT_EQ(SystemData().StationParams.size(), 1u);
    EXPECT_TRUE(SystemData().CurrentSystemFile.isEmpty());
    EXPECT_EQ(SystemData().CurrentStation, -1);
    EXPECT_EQ(surface_.systemLoaded, 0);
    EXPECT_EQ(surface_.newCaptions, 1);
    surface_.otherWindows = true;
    commands_.New();
    EXPECT_EQ(Codes().back(), 300);
}

// Adds a loaded system of stations 0, 1 and 3 at 0.75 and a read whose answers differ from it in
// several ways.
class SystemReadTest : public SysEditCommandsTest {
protected:
    // Drives: 0 identical, 1 another capacity, 3 silent, 5 unconfigured, 7 NAK.
    void SetUp() override
    {
        SysEditCommandsTest::SetUp();
        LoadSystem({0, 1, 3});
        surface_.online = true;
        surface_.read = [](DriveIdentityTable& table) {
            ClearDriveIdentity(table);
            for (DriveIdentityRec& r : table) {
                // A timeout is the starting point, so stations not set below count as silent.
                r.Result = kResultTimeout;
            }
            const auto drive = [&table](int s, const char* model, float capacity) {
                table[static_cast<std::size_t>(s)].Result = kResultOk;
                table[static_cast<std::size_t>(s)].ModelName = QString::fromLatin1(model);
                table[static_cast<std::size_t>(s)].Capacity = capacity;
            };
            drive(0, "VQ-K340", 0.75f);
            drive(1, "VQ-K340", 1.5f);
            drive(5, "VQ-L320", 0.2f);
            // A result that is neither OK nor a timeout is reported as a communication error, not
            // as a missing drive.
            table[7].Result = 0x80030001u;
            return -1;
        };
    }
};

TEST_F(SystemReadTest, NoLeavesEverything)
{
    // Two boxes come up, 301 and then the question 302; the 1 answers the first and the No the
    // second.
    Answer({1, kNo});
    commands_.SystemRead();
    EXPECT_EQ(Codes(), (std::vector<int>{301, 302}));
    ASSERT_EQ(surface_.shownLines.size(), 1u);
    // Station 0 matches and gives no line, and neither do the silent addresses that were not
    // configured.
    EXPECT_EQ(surface_.shownLines[0],
              (QStringList{"Node 1 is different size.", "Node 3 VFD is not connected with the PC.",
                           "VFD(VQ-L320) is connected with the node 5.", "Node7Communication Error2006"}));
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(SystemData().ListModified, 0);
}

TEST_F(SystemReadTest, YesAdoptsKeepingUnchangedStations)
{
    boxes_.answers.assign({kYes});
    // Puts the cursor on station 1, which survives the adoption, so the box shows 01 rather than
    // the first station.
    commands_.Follow(0, RowOfStation(1));
    commands_.SystemRead();
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"00", "01", "05"}));
    // Station 0 is unchanged and keeps its record; 1 has another capacity and 5 is new, so both
    // start fresh, while the silent 3 drops out.
    EXPECT_EQ(Marks(), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_EQ(surface_.stationBox, "01");
    EXPECT_EQ(Row(5).ModelName, "VQ-L320");
    EXPECT_EQ(models_[0].Text(kModelCol, RowOfStation(5)), "VQ-L320");
    EXPECT_TRUE(models_[0].Text(kModelCol, RowOfStation(3)).isEmpty());
    EXPECT_TRUE(surface_.stationSelector);
    EXPECT_EQ(surface_.menus, std::make_pair(true, true));
}

TEST_F(SystemReadTest, VerdictsWithoutLines)
{
    struct Case {
        const char* how;
        bool online;
        bool others;
        std::function<int(DriveIdentityTable&)> read;
        int code;
    };
    const auto nothing = [](DriveIdentityTable& t) {
        for (DriveIdentityRec& r : t) {
            r = DriveIdentityRec();
            r.Result = kResultTimeout;
        }
        return -1;
    };
    const auto same = [](DriveIdentityTable& t) {
        for (DriveIdentityRec& r : t) {
            r = DriveIdentityRec();
            r.Result = kResultTimeout;
        }
        for (int s : {0, 1, 3}) {
            t[static_cast<std::size_t>(s)] = {QStringLiteral("VQ-K340"), 0.75f, {}, kResultOk, 0};
        }
        return -1;
    };
    // Cancel after station `asked`: the later addresses are not asked.
    const auto cut = [same](int asked) {
        return [same, asked](DriveIdentityTable& t) {
            (void)same(t);
            // With `asked` at -1 the cast gives the largest size_t and adding 1 wraps to 0, so
            // every entry is marked as not asked; with 0 the loop starts at 1.
            for (std::size_t s = static_cast<std::size_t>(asked) + 1; s < t.size(); ++s) {
                t[s] = DriveIdentityRec();
                // Not asked must differ from timed out: stations 1 and 3 are configured and would
                // otherwise be reported as not connected.
                t[s].Result = kIdentityNotAsked;
            }
            return -1;
        };
    };
    const Case cases[] = {
        {"offline", false, false, same, 1},
        {"other window", true, true, same, 300},
        {"same", true, false, same, 311},
        {"cancelled after a matching station", true, false, cut(0), 0},
        {"cancelled before any answer", true, false, cut(-1), 0},
    };
    for (const Case& c : cases) {
        boxes_.boxes.clear();
        surface_.online = c.online;
        surface_.otherWindows = c.others;
        surface_.read = c.read;
        commands_.SystemRead();
        EXPECT_EQ(Codes(), c.code == 0 ? std::vector<int>{} : std::vector<int>{c.code}) << c.how;
    }
    // None of the verdicts above may touch the records.
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 3}));
    // No system and no drive.
    surface_.otherWindows = false;
    // `online` is still true from the last case, so the read gets through to the silent drives.
    surface_.read = nothing;
    ResetSystemData();
    boxes_.boxes.clear();
    commands_.SystemRead();
    EXPECT_EQ(Codes(), std::vector<int>{309});
}

}  // namespace
