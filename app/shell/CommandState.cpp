/*
 * Works out, without touching any widget, which shared controls a child window gets and what its
 * activation or closing changes. CommandStateFor combines the kind's row in kKinds with the line,
 * station and data flags and adds the calls for the window's own controls. ActivationStateFor
 * covers the change of window itself. Both take the station menus from IdleMenusFor, so the two
 * results agree on them.
 */
#include "app/shell/CommandState.h"

#include <array>

namespace {

// Kinds 0 to 20: the setting panel (hidden, shown without Edit, shown with Edit),
// the command bar, the six drive buttons, Open and the save items.
enum class Panel { Hidden, NoEdit, WithEdit };
// WithStations, TraceData and AnalyzerResult switch the save items on only while their condition
// in the context holds. PrintOnly keeps them off and then enables Print alone.
enum class SaveItems { Off, On, WithStations, TraceData, AnalyzerResult, PrintOnly };

// False does not mean the same in each field: for CommandBar and Open it hides or disables, but
// for Buttons it leaves the drive buttons as they are.
struct KindRow {
    Panel SettingPanel;
    bool CommandBar;
    bool Buttons;
    bool Open;
    SaveItems Save;
};

// Indexed by kind, so a row's position matters and the number in its comment must match it.
constexpr std::array<KindRow, kWindowKindCount> kKinds{{
    {Panel::Hidden, false, false, true, SaveItems::WithStations},    // 0 system settings
    {Panel::NoEdit, true, true, true, SaveItems::On},                // 1 all list
    {Panel::NoEdit, true, true, true, SaveItems::On},                // 2 functional list
    {Panel::WithEdit, true, true, true, SaveItems::On},              // 3 individual list 1
    {Panel::WithEdit, true, true, true, SaveItems::On},              // 4 individual list 2
    {Panel::Hidden, false, false, true, SaveItems::On},              // 5 basic settings 1
    {Panel::Hidden, true, true, true, SaveItems::On},                // 6 basic settings 2
    {Panel::Hidden, false, false, true, SaveItems::On},              // 7 data display
    {Panel::Hidden, false, false, true, SaveItems::On},              // 8 meters
    {Panel::Hidden, false, false, true, SaveItems::On},              // 9 oscilloscope
    {Panel::Hidden, false, false, true, SaveItems::On},              // 10 alarm history
    {Panel::Hidden, false, false, false, SaveItems::PrintOnly},      // 11 VFD status
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 12 diagnosis with alarm
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 13 diagnosis without alarm
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 14 test run
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 15 auto-tuning
    {Panel::Hidden, false, false, true, SaveItems::TraceData},       // 16 trace
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 17 trace settings 1
    {Panel::Hidden, false, true, false, SaveItems::Off},             // 18 trace settings 2
    {Panel::Hidden, false, false, true, SaveItems::AnalyzerResult},  // 19 machine analyzer
    {Panel::Hidden, false, false, false, SaveItems::Off},            // 20 trace reference values
}};

constexpr int kTestRunInterval = 100;

bool SaveItemsOn(SaveItems save, const CommandContext& c)
{
    switch (save) {
    case SaveItems::On:
        return true;
    case SaveItems::WithStations:
        return c.Stations;
    case SaveItems::TraceData:
        return c.TraceDataLoaded;
    case SaveItems::AnalyzerResult:
        return c.AnalyzerResultPresent;
    case SaveItems::Off:
    case SaveItems::PrintOnly:
        break;
    }
    return false;
}

WindowCalls CallsFor(const CommandContext& c)
{
    WindowCalls calls;
    switch (c.Kind) {
    case WkSystemSettings:
        calls.SystemRead = c.Online;
        break;
    case WkDataDisplay:
    case WkMeters:
    case WkOscilloscope:
        // Set to false, not left unset, when a condition fails: with stations configured but the
        // line off, the start button is disabled.
        calls.StartEnabled = c.Stations && c.Online;
        break;
    case WkAlarmHistory:
    case WkAlarmDiagnosis:
        calls.AlarmButtons = c.Online;
        break;
    case WkNoAlarmDiagnosis:
        calls.ModeChange = true;
        break;
    case WkTestRun:
        calls.DriveButtons = c.Online;
        calls.ReloadDriveType = c.Online;
        // Offline the interval is 0 and not unset, so the window is told about it in both states.
        calls.MonitorInterval = c.Online ? kTestRunInterval : 0;
        break;
    case WkAutoTuning:
        // Online, series 170 gives false and any series not named in SeriesWithoutTuneCheck gives
        // true; offline it is false for all.
        calls.TuneCheck = c.Online && !SeriesWithoutTuneCheck(c.Series);
        break;
    default:
        break;
    }
    return calls;
}

}  // namespace

bool SeriesWithoutTuneCheck(int series)
{
    return series == 245 || series == 170 || series == 85;
}

IdleMenus IdleMenusFor(bool online, bool stations)
{
    // Filled by position, ParameterMenu and then LineMenus. Online without a station gives false
    // for both.
    return {stations, stations && online};
}

CommandState CommandStateFor(const CommandContext& c)
{
    CommandState state;
    const IdleMenus menus = IdleMenusFor(c.Online, c.Stations);
    state.ParameterMenu = menus.ParameterMenu;
    state.LineMenus = menus.LineMenus;
    // A kind outside the table, such as -1 for no window, gets only the two menu flags; Close
    // keeps its default of true and the optional members stay unset.
    if (c.Kind < 0 || c.Kind >= kWindowKindCount) {
        return state;
    }
    const KindRow& row = kKinds[static_cast<std::size_t>(c.Kind)];
    state.SettingPanel = row.SettingPanel != Panel::Hidden;
    // With the panel hidden, EditButton stays unset because the button's state does not matter
    // then.
    if (row.SettingPanel != Panel::Hidden) {
        state.EditButton = row.SettingPanel == Panel::WithEdit;
    }
    state.CommandBar = row.CommandBar;
    // The all list gives true online and false offline; meters leave the member unset.
    if (row.Buttons) {
        state.Buttons = c.Online;
    }
    state.Open = row.Open;
    state.SaveItems = SaveItemsOn(row.Save, c);
    // Print also belongs to the save items, which are off here, so it has to be applied after
    // them. VFD status ends with SaveItems false and Print true.
    if (row.Save == SaveItems::PrintOnly) {
        state.Print = true;
    }
    state.Close = c.Kind != WkSystemSettings;
    state.Calls = CallsFor(c);
    return state;
}

ActivationState ActivationStateFor(const ActivationContext& c)
{
    ActivationState state;
    // SpinVisible is set only on activation, so a closing window leaves that control alone.
    if (!c.Closing) {
        state.SpinVisible = c.Kind != WkSystemSettings;
        // Kinds 0 to 6 and trace settings 2, kind 18, carry the system file's name in their
        // caption.
        state.CaptionWithSystemFile = (c.Kind >= WkSystemSettings && c.Kind <= WkBasicSettings2) || c.Kind == WkTraceSettings2;
    } else {
        state.HidePanels = true;
        // By kind number these are 1 to 6 and 13 to 15. The ranges rely on the order of the kinds,
        // so a kind inserted between them would be included too.
        state.ClearListIdentity = (c.Kind >= WkAllList && c.Kind <= WkBasicSettings2) || (c.Kind >= WkNoAlarmDiagnosis && c.Kind <= WkAutoTuning);
        switch (c.Kind) {
        case WkDataDisplay:
            state.ForgetFile = RememberedFile::Monitor;
            break;
        case WkMeters:
            state.ForgetFile = RememberedFile::Meter;
            break;
        case WkOscilloscope:
            state.ForgetFile = RememberedFile::Oscillo;
            break;
        case WkAlarmHistory:
            state.ForgetFile = RememberedFile::Alarm;
            break;
        default:
            break;
        }
    }
    // OpenKinds is counted after the change: closing one of two open kinds leaves 1 and AnyOpen
    // true, closing the last gives false.
    state.AnyOpen = c.OpenKinds > 0;
    const IdleMenus menus = IdleMenusFor(c.Online, c.Stations);
    state.ParameterMenu = menus.ParameterMenu;
    state.LineMenus = menus.LineMenus;
    return state;
}
