// The main window's control states for each kind of child window and line state,
// and what a child window's activation or closing changes.
#include "app/shell/CommandState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One character per control: '+' shown or enabled, '-' hidden or disabled, '.' unchanged.
// Columns: setting panel, Edit, command bar, Open, save items, Print, Close.
struct KindRow {
    int kind;
    // Seven characters, one per column. The fifth may also be S, T or A, which Expected turns into
    // '+' or '-' for the context; the others are compared as they stand.
    const char* controls;
};

// One row for each kind from 0 to 20. Edit is either turned on (kinds 1 to 4) or left unchanged,
// never turned off. Kind 0 is the one row with Close disabled, and kind 11 the one row that sets
// Print.
const KindRow kRows[] = {
    {0, "-.-+S.-"},  {1, "+-+++.+"},  {2, "+-+++.+"},  {3, "+++++.+"},  {4, "+++++.+"},  {5, "-.-++.+"},
    {6, "-.+++.+"},  {7, "-.-++.+"},  {8, "-.-++.+"},  {9, "-.-++.+"},  {10, "-.-++.+"}, {11, "-.---++"},
    {12, "-.---.+"}, {13, "-.---.+"}, {14, "-.---.+"}, {15, "-.---.+"}, {16, "-.-+T.+"}, {17, "-.---.+"},
    {18, "-.---.+"}, {19, "-.-+A.+"}, {20, "-.---.+"},
};

// An empty optional means the state leaves the control alone, so it gets its own mark and is not
// confused with false.
char Mark(const std::optional<bool>& v)
{
    return v ? (*v ? '+' : '-') : '.';
}

// The marks must stay in the column order of kRows, because the test compares the whole strings.
// Close is tested directly as on or off, so it yields no '.'.
std::string Controls(const CommandState& s)
{
    // The braces make a string of exactly these seven characters, one per list element.
    std::string text{Mark(s.SettingPanel), Mark(s.EditButton), Mark(s.CommandBar), Mark(s.Open),
                     Mark(s.SaveItems),    Mark(s.Print),      s.Close ? '+' : '-'};
    return text;
}

// The expected save-items mark for the context: S with stations, T trace data, A analyzer result.
std::string Expected(const char* pattern, const CommandContext& c)
{
    std::string text = pattern;
    // Index 4 is the save-items column. For kind 16 the pattern "-.-+T.+" becomes "-.-+-.+"
    // without trace data and "-.-+++" plus ".+" cut to seven marks, that is "-.-++.+", with it.
    switch (text[4]) {
    case 'S':
        text[4] = c.Stations ? '+' : '-';
        break;
    case 'T':
        text[4] = c.TraceDataLoaded ? '+' : '-';
        break;
    case 'A':
        text[4] = c.AnalyzerResultPresent ? '+' : '-';
        break;
    // A plain '+' or '-' here does not depend on the context and stays.
    default:
        break;
    }
    return text;
}

TEST(CommandState, EveryKindOnlineAndOfflineWithAndWithoutStations)
{
    // 21 kinds with three on/off conditions give 168 contexts, so a rule that holds for one kind
    // but depends on line or stations in another shows up.
    for (const KindRow& row : kRows) {
        for (bool online : {false, true}) {
            for (bool stations : {false, true}) {
                for (bool data : {false, true}) {
                    // The same flag is passed for trace data and for the analyzer result, so the T
                    // and A rows both follow it. The final 0 is the series, which matters to the
                    // auto-tuning check tested further down.
                    CommandContext c{row.kind, online, stations, data, data, 0};
                    const CommandState s = CommandStateFor(c);
                    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " online " << online << " stations "
                                                    << stations << " data " << data);
                    EXPECT_EQ(Controls(s), Expected(row.controls, c));
                    // The two menu states do not depend on the kind: parameters need stations, the
                    // line menus need stations and an open line.
                    EXPECT_EQ(s.ParameterMenu, stations);
                    EXPECT_EQ(s.LineMenus, stations && online);
                    // Buttons is a separate optional that Controls does not show. It has a value
                    // for kinds 1 to 4, 6 and 18, and is read only under that condition, since
                    // dereferencing an empty optional is undefined.
                    const bool buttons = (row.kind >= 1 && row.kind <= 4) || row.kind == 6 || row.kind == 18;
                    EXPECT_EQ(s.Buttons.has_value(), buttons);
                    if (buttons) {
                        EXPECT_EQ(*s.Buttons, online);
                    }
                }
            }
        }
    }
}

TEST(CommandState, WindowsOwnControlsFollowTheLine)
{
    for (bool online : {false, true}) {
        for (bool stations : {false, true}) {
            // Captures the loop's line and station flags by reference, so each call sees the
            // current combination; data flags and series stay off.
            const auto calls = [&](int kind) {
                return CommandStateFor({kind, online, stations, false, false, 0}).Calls;
            };
            EXPECT_EQ(calls(0).SystemRead, online);
            for (int kind : {7, 8, 9}) {
                // Start needs a station as well as the line, while the alarm and drive buttons
                // below follow the line alone.
                EXPECT_EQ(calls(kind).StartEnabled, online && stations) << kind;
            }
            EXPECT_EQ(calls(10).AlarmButtons, online);
            EXPECT_EQ(calls(12).AlarmButtons, online);
            // Expected in all four combinations, so the mode change does not wait for the line.
            EXPECT_TRUE(calls(13).ModeChange);
            EXPECT_EQ(calls(14).DriveButtons, online);
            EXPECT_EQ(calls(14).ReloadDriveType, online);
            // Offline the interval is 0, which counts as off in the combined check below; any
            // other number there would read as true.
            EXPECT_EQ(calls(14).MonitorInterval, online ? 100 : 0);
            for (int kind : {1, 5, 11, 16, 20}) {
                const WindowCalls none = calls(kind);
                EXPECT_FALSE(none.StartEnabled || none.AlarmButtons || none.ModeChange || none.DriveButtons ||
                             none.MonitorInterval || none.TuneCheck || none.SystemRead)
                    << kind;
            }
        }
    }
}

TEST(CommandState, AutoTuningCheckStaysOffForThreeSeries)
{
    // Series 245, 170 and 85 suppress the check even online. The neighbours 247 and 0 keep it, and
    // 246 has none because its line is offline.
    const struct {
        int series;
        bool online;
        bool check;
    } rows[] = {{245, true, false}, {170, true, false}, {85, true, false},
                {0, true, true},    {247, true, true},  {246, false, false}};
    for (const auto& row : rows) {
        const CommandState s = CommandStateFor({15, row.online, true, false, false, row.series});
        EXPECT_EQ(s.Calls.TuneCheck, row.check) << row.series;
    }
}

TEST(CommandState, AFormThatIsNoChildKindChangesOnlyCloseAndTheMenus)
{
    // The values just below and just above the valid range of 0 to 20.
    for (int kind : {-1, 21}) {
        const CommandState s = CommandStateFor({kind, true, true, false, false, 0});
        EXPECT_EQ(Controls(s), "......+");
        // These optionals are tested for having a value, not for being true: one holding false
        // would fail here too.
        EXPECT_FALSE(s.SettingPanel || s.CommandBar || s.Buttons || s.Open || s.SaveItems || s.Print);
        EXPECT_TRUE(s.Close);
        EXPECT_TRUE(s.ParameterMenu);
        EXPECT_TRUE(s.LineMenus);
    }
}

TEST(ActivationState, ActivationShowsTheSpinButForTheSystemSettings)
{
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        // The values are kind, closing, number of open windows, online and stations. Here a window
        // is activated while one is open.
        const ActivationState s = ActivationStateFor({kind, false, 1, false, true});
        EXPECT_EQ(s.SpinVisible, kind != 0) << kind;
        // Kinds 0 to 6 and 18 carry the system file in the caption; the rest do not.
        EXPECT_EQ(s.CaptionWithSystemFile, kind <= 6 || kind == 18) << kind;
        EXPECT_FALSE(s.HidePanels);
        EXPECT_TRUE(s.AnyOpen);
    }
}

TEST(ActivationState, ClosingHidesThePanelsAndForgetsWhatTheWindowHeld)
{
    // The list identity is dropped for kinds 1, 6, 13 and 15. Kinds 7 to 10 each forget their own
    // remembered file, and no row does both.
    const struct {
        int kind;
        bool identity;
        RememberedFile file;
    } rows[] = {
        {0, false, RememberedFile::None},    {1, true, RememberedFile::None},   {6, true, RememberedFile::None},
        {7, false, RememberedFile::Monitor}, {8, false, RememberedFile::Meter}, {9, false, RememberedFile::Oscillo},
        {10, false, RememberedFile::Alarm},  {12, false, RememberedFile::None}, {13, true, RememberedFile::None},
        {15, true, RememberedFile::None},    {16, false, RememberedFile::None}};
    for (const auto& row : rows) {
        const ActivationState s = ActivationStateFor({row.kind, true, 0, false, false});
        EXPECT_TRUE(s.HidePanels) << row.kind;
        EXPECT_EQ(s.ClearListIdentity, row.identity) << row.kind;
        EXPECT_EQ(s.ForgetFile, row.file) << row.kind;
        // Closing leaves the spin control unchanged, unlike activation, which always sets it.
        EXPECT_FALSE(s.SpinVisible.has_value());
    }
}

TEST(ActivationState, TheLastWindowClosedLeavesTheMenusToStationsAndLine)
{
    for (bool online : {false, true}) {
        for (bool stations : {false, true}) {
            // An open count of 0 marks the last window, and the menus then follow stations and
            // line. With a count of 2 the state still reports an open window.
            const ActivationState last = ActivationStateFor({1, true, 0, online, stations});
            EXPECT_FALSE(last.AnyOpen);
            EXPECT_EQ(last.ParameterMenu, stations);
            EXPECT_EQ(last.LineMenus, online && stations);
            EXPECT_TRUE(ActivationStateFor({1, true, 2, online, stations}).AnyOpen);
        }
    }
}

}  // namespace
