/*
 * Runs the commands of the system edit window: choosing a model for a row, starting a new system,
 * confirming the edits, and adopting what a system read found. Edits gather in
 * SystemConfig().SysEditRows, with changed_ marking them as unconfirmed, until Confirmed moves
 * them into the station table and the per-station records. SystemLoaded() steers that step: at -1
 * the existing records are merged with the rows, otherwise all are built fresh. Confirmed and
 * AdoptDriveIdentities share one order: records compared with the old table, table replaced,
 * configured list rebuilt, then any full rebuild of the records.
 */
#include "app/system/SysEditCommands.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/PollingService.h"
#include "app/system/ChosenModel.h"
#include "app/system/DriveIdentityCheck.h"
#include "app/system/DriveIdentityRec.h"
#include "app/system/SysEditBuffer.h"
#include "app/system/SysEditSurface.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"

#include <utility>

namespace {

// Message numbers for ShowMessage, except kYes, which is the answer its result is compared with.
constexpr int kOffline = 1;
constexpr int kCloseOthers = 300;
constexpr int kAdoptQuestion = 301;
constexpr int kNotAdopted = 302;
constexpr int kNewQuestion = 303;
constexpr int kNotSetUp = 304;
constexpr int kFinished = 305;
constexpr int kCloseQuestion = 306;
constexpr int kUndefined = 308;
constexpr int kNotConnected = 309;
constexpr int kSame = 311;
constexpr int kYes = 6;

void ResetPollingTables()
{
    if (StatusPoller* poller = Polling()) {
        poller->ResetPolling();
    }
}

// Stops the cyclic polling for the scope and starts it again on every way out.
class PollingPause {
public:
    PollingPause() { EnablePolling(false); }
    ~PollingPause() { EnablePolling(true); }
    PollingPause(const PollingPause&) = delete;
    PollingPause& operator=(const PollingPause&) = delete;
};

// The buffer rows a station table stands for (model, capacity, count).
SysEditRows RowsOf(const SystemHeader& table)
{
    // Only the fields ApplySystemEdits reads are filled. Options and version keep their defaults,
    // so these rows must not go to StoreSysEditRows, which would overwrite those fields in the
    // table.
    SysEditRows rows;
    for (std::size_t s = 0; s < rows.size(); ++s) {
        const StationInfo& entry = table.Station[s];
        rows[s].ModelName = entry.ModelName.Trimmed();
        rows[s].Capacity = entry.Capacity;
        rows[s].ParamCount = entry.ParamCount;
    }
    return rows;
}

}  // namespace

SysEditCommands::SysEditCommands(SystemGrids grids, SysEditSurface& surface, SystemWindowHost& host)
    : grids_(grids), surface_(surface), host_(host)
{
}

void SysEditCommands::Load()
{
    ShowStationTable(grids_);
    const bool configured = SystemData().ConfiguredCount > 0;
    surface_.EnableButton(SysEditButton::New, configured);
    surface_.EnableButton(SysEditButton::Confirmed, configured);
}

void SysEditCommands::Follow(int g, int row)
{
    if (const std::optional<QString> text = FollowGridRow(grids_, g, row, selStation_)) {
        host_.SetStationBox(*text);
    }
}

void SysEditCommands::FollowStation(int station)
{
    if (station < 0 || station >= kStationCount) {
        return;
    }
    surface_.FocusGridRow(GridOfStation(station), RowOfStation(station));
}

void SysEditCommands::FollowStationChosenElsewhere()
{
    // The flag is taken and cleared before the focus moves, so a call arriving during
    // FollowStation finds it false and one choice is followed once.
    if (std::exchange(chosenElsewhere_, false)) {
        FollowStation(SystemData().CurrentStation);
    }
}

void SysEditCommands::OpenModelDialog(int g, int row)
{
    // Grid rows count from 1 here; row 0 and anything past kGridRows stand for no station and
    // would give a wrong index below.
    if (row < 1 || row > kGridRows) {
        return;
    }
    const int station = StationOfRow(g, row);
    const SysEditRow& edit = SystemConfig().SysEditRows[static_cast<std::size_t>(station)];
    // Chosen carries data both ways: it is filled from the row before the dialog runs and read
    // back afterwards.
    ModelChoice& chosen = SystemConfig().Chosen;
    chosen.Flag.clear();
    chosen.Grid = g;
    chosen.Model = edit.ModelIndex;
    chosen.Capacity = edit.CapacityIndex;
    chosen.Options = edit.OptionIndex;
    const int before = edit.ModelIndex;
    surface_.RunModelDialog();
    // A model other than -1 is applied to the row. With -1 the row is emptied only if Flag is
    // still empty and the row held a model before; otherwise nothing changes and changed_ keeps
    // its value.
    if (chosen.Model != -1) {
        ApplyChosenModel(grids_, g, row);
        surface_.EnableButton(SysEditButton::New, true);
        surface_.EnableButton(SysEditButton::Confirmed, true);
        changed_ = true;
    } else if (chosen.Flag.isEmpty() && before != kNoIndex) {
        ClearRowCells(grids_, station);
        ClearSysEditRow(station);
        changed_ = true;
        surface_.EnableButton(SysEditButton::Confirmed, true);
    }
}

void SysEditCommands::ClearAll()
{
    ClearSystemEdits();
    surface_.FocusGridFrom(SysEditButton::New);
    surface_.EnableButton(SysEditButton::New, false);
    surface_.FocusGridFrom(SysEditButton::Confirmed);
    surface_.EnableButton(SysEditButton::Confirmed, false);
    host_.EnableFileSaveItems(false);
    host_.EnableSystemMenus(false, false);
    host_.EnableStationSelector(false);
    host_.SetStationBox(QStringLiteral("--"));
}

void SysEditCommands::New()
{
    if (host_.OtherWindowsOpen()) {
        ShowMessage(kCloseOthers);
        return;
    }
    if (ShowMessage(kNewQuestion) != kYes) {
        return;
    }
    surface_.ResetSystemGrids();
    ClearAll();
    // With no station configured each vector still holds one element. ApplySystemEdits discards it
    // when it finds no old stations.
    SystemData().StationParams.assign(1, StationData());
    SystemData().BasicEdit.assign(1, BasicSetting());
    SystemData().SensorEdit.assign(1, SensorSetting());
    SystemData().CurrentSystemFile.clear();
    surface_.ShowNewSystemCaption();
    changed_ = false;
    // With 0 here the next Confirmed builds every record fresh instead of merging.
    host_.SystemLoaded() = 0;
}

void SysEditCommands::ChooseCurrentStation()
{
    const QStringList& configured = SystemData().ConfiguredStations;
    // The station last picked in the grid wins if it is configured, otherwise the first configured
    // one is taken. The match is by text, so selStation_ must be spelled as in the list. Callers
    // come here with at least one station configured.
    const QString text = configured.contains(selStation_) ? selStation_ : configured.front();
    SelectCurrentStation(text.toInt());
    host_.SetStationBox(text);
}

void SysEditCommands::UpdateStationSelector()
{
    host_.EnableStationSelector(SystemData().ConfiguredCount > 1);
}

void SysEditCommands::Confirmed()
{
    // Declared first so that polling stays off through every step and message below and resumes on
    // the early returns too.
    PollingPause pause;
    const SysEditRows& rows = SystemConfig().SysEditRows;
    if (CountEditedStations(rows) == 0) {
        if (host_.OtherWindowsOpen()) {
            ShowMessage(kCloseOthers);
            UpdateStationSelector();
            return;
        }
        // Cleared before the message appears, because Deactivated shows kUndefined for as long as
        // changed_ is set.
        changed_ = false;
        ShowMessage(kNotSetUp);
        surface_.ResetSystemGrids();
        ClearAll();
        host_.SystemLoaded() = 0;
        SystemData().CurrentSystemFile.clear();
        surface_.RefreshCaption();
        UpdateStationSelector();
        return;
    }
    changed_ = false;
    host_.SetUiReady(false);
    // A copy, not a reference: StoreSysEditRows overwrites the table, and the comparison further
    // down needs the old contents.
    const SystemHeader before = SystemData().StationTable;
    if (host_.SystemLoaded() == -1) {
        // The order is fixed. ApplySystemEdits finds added, removed and changed stations by
        // looking at the old table, StoreSysEditRows then replaces it, and only after that is the
        // configured list built.
        ApplySystemEdits(rows, rebuild_);
        StoreSysEditRows(rows);
        BuildConfiguredStationList();
        host_.EnableStationSelector(true);
        // Set when the only configured station was removed while others were added. The rebuild
        // waits until here because it takes the new ConfiguredCount.
        if (rebuild_) {
            rebuild_ = false;
            BuildStationParamData(SystemData().ConfiguredCount);
        }
    } else {
        host_.SystemLoaded() = -1;
        rebuild_ = false;
        StoreSysEditRows(rows);
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        host_.EnableSystemMenus(true, host_.Online());
        host_.EnableFileSaveItems(true);
    }
    if (!SameStationTable(before, SystemData().StationTable)) {
        SystemData().ListModified = -1;
    }
    ChooseCurrentStation();
    ResetPollingTables();
    host_.SetUiReady(true);
    ShowMessage(kFinished);
    surface_.FocusGridFrom(SysEditButton::Confirmed);
    surface_.EnableButton(SysEditButton::Confirmed, false);
    UpdateStationSelector();
}

void SysEditCommands::SystemRead()
{
    if (!host_.Online()) {
        ShowMessage(kOffline);
        return;
    }
    if (host_.OtherWindowsOpen()) {
        ShowMessage(kCloseOthers);
        return;
    }
    PollingPause pause;
    // Only -1 goes on to the comparison; any other result ends the command with the station table
    // unchanged.
    if (surface_.RunSystemBlockRead() != -1) {
        return;
    }
    const int d = CompareDriveIdentities(SystemConfig().DriveIdentity, checkLines_);
    // Differences found before a Cancel (d above 0) still lead to the question below, since
    // adoption leaves the entries of stations not asked as they are.
    if (d <= 0 && SomeStationNotAsked(SystemConfig().DriveIdentity)) {
        // A read the user stopped proves neither "same" nor "not connected".
        return;
    }
    if (d < 0) {
        ShowMessage(kSame);
        ResetPollingTables();
        return;
    }
    if (d == 0) {
        ShowMessage(kNotConnected);
        return;
    }
    surface_.ShowCheckLines(checkLines_);
    // Only Yes adopts. Any other result leaves table and records as they were.
    if (ShowMessage(kAdoptQuestion) != kYes) {
        ShowMessage(kNotAdopted);
        return;
    }
    surface_.SetBusy(true);
    changed_ = false;
    AdoptDriveIdentities();
    UpdateStationSelector();
    surface_.SetBusy(false);
}

void SysEditCommands::AdoptDriveIdentities()
{
    SystemDataState& data = SystemData();
    const SystemHeader before = data.StationTable;
    const SystemHeader adopted = AdoptedStationTable(before, SystemConfig().DriveIdentity);
    // The records follow the adopted stations as Confirmed makes them follow the
    // buffer: unchanged stations keep their values.
    if (host_.SystemLoaded() == -1) {
        // Must run before the table is replaced below, since it compares these rows with the
        // entries still in place. Had the adopted table been stored first, no model or capacity
        // would differ and changed stations would keep their old records.
        ApplySystemEdits(RowsOf(adopted), rebuild_);
    } else {
        rebuild_ = true;
    }
    data.StationTable = adopted;
    emit data.Changes->StationTableChanged();
    if (!SameStationTable(before, adopted)) {
        data.ListModified = -1;
    }
    LoadSystemGrid(grids_);
    BuildConfiguredStationList();
    // Adoption clears the entries of asked stations that gave nothing adoptable, so no station may
    // be left. The window then returns to the empty state, with one element in each vector, and
    // leaves before ChooseCurrentStation, which needs a configured station.
    if (data.ConfiguredCount <= 0) {
        rebuild_ = false;
        surface_.ResetSystemGrids();
        ClearAll();
        data.StationParams.assign(1, StationData());
        data.BasicEdit.assign(1, BasicSetting());
        data.SensorEdit.assign(1, SensorSetting());
        host_.SystemLoaded() = 0;
        return;
    }
    ChooseCurrentStation();
    if (rebuild_) {
        rebuild_ = false;
        BuildStationParamData(data.ConfiguredCount);
    }
    ResetPollingTables();
    surface_.FocusGridFrom(SysEditButton::Confirmed);
    host_.SystemLoaded() = -1;
    surface_.EnableButton(SysEditButton::Confirmed, false);
    surface_.EnableButton(SysEditButton::New, true);
    host_.EnableFileSaveItems(true);
    // The second argument is plainly true where Confirmed passes host_.Online(), because
    // SystemRead goes no further when offline.
    host_.EnableSystemMenus(true, true);
}

void SysEditCommands::Deactivated()
{
    // The mark is not cleared, so the message comes back at each deactivation until the edits are
    // confirmed or dropped.
    if (changed_) {
        ShowMessage(kUndefined);
    }
}

bool SysEditCommands::QueryClose()
{
    if (!changed_) {
        return true;
    }
    const int answer = ShowMessage(kCloseQuestion);
    if (answer == kYes) {
        // Yes clears only the mark, so Deactivated stays quiet afterwards; the edit rows
        // themselves are not reset here.
        changed_ = false;
        return true;
    }
    // No, or no answer because another box is open: the window stays.
    return false;
}
