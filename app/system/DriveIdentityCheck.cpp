/*
 * Compares what the drives reported with the saved station table, then builds a new table from
 * those reports. CompareDriveIdentities writes the message lines and marks accepted drives through
 * Matched; AdoptedStationTable relies on that mark, so the comparison must run first on the same
 * table. Neither changes the saved table: the adopted one is returned as a copy.
 */
#include "app/system/DriveIdentityCheck.h"

#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/system/SysEditRow.h"

namespace {

constexpr int kNodeText = 8;
constexpr int kCommErrorText = 1201;
constexpr int kNotConnected = 260;
constexpr int kOtherModel = 261;
constexpr int kOtherOptions = 262;
constexpr int kOtherSize = 266;
constexpr int kConnectedAt = 267;
constexpr int kUnsupported = 270;

QString Line(int text, const QString& station, const QString& model = QString())
{
    return ExpandMessage(text, {QStringLiteral("|1"), station, QStringLiteral("|2"), model});
}

// The unsupported-model line: the station directly followed by the model name.
QString UnsupportedLine(const QString& station, const QString& model)
{
    return ExpandMessage(kUnsupported, {QStringLiteral("|1"), station + model});
}

}  // namespace

// Returns the number of lines when there are any, otherwise -1 if at least one station agreed in
// model, size and options, or 0 if there was nothing to compare. One station can add two lines, so
// the count is not a count of stations.
int CompareDriveIdentities(DriveIdentityTable& table, QStringList& lines)
{
    lines.clear();
    bool fullMatch = false;
    for (int s = 0; s < kStationCount; ++s) {
        DriveIdentityRec& drive = table[static_cast<std::size_t>(s)];
        const StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        const QString st = QString::number(s);
        if (drive.Result == kIdentityNotAsked) {
            continue;
        }
        // A time-out is not reported as a communication error; it goes on to the name checks,
        // where an empty drive name means not connected if a model is configured and gives no line
        // if none is.
        if (drive.Result != kResultOk && drive.Result != kResultTimeout) {
            lines.append(LoadText(kNodeText) + st + LoadText(kCommErrorText) +
                         QString::number(CommErrToMsgNo(drive.Result)));
            continue;
        }
        const QString cfg = entry.ModelName.Trimmed();
        const QString& drv = drive.ModelName;
        if (cfg.isEmpty() && drv.isEmpty()) {
            continue;
        }
        if (drv.isEmpty()) {
            lines.append(Line(kNotConnected, st));
            continue;
        }
        if (cfg == drv) {
            // Set before size and options are compared, because a difference there still lets the
            // drive's own values be adopted.
            drive.Matched = -1;
            const bool sameSize = drive.Capacity == entry.Capacity;
            if (!sameSize) {
                lines.append(Line(kOtherSize, st));
            }
            bool sameOptions = true;
            // Stops at the first differing slot, so several differences still give one line.
            for (std::size_t k = 0; k < 3 && sameOptions; ++k) {
                sameOptions = entry.OptionName[k].Trimmed() == drive.OptionName[k];
            }
            if (!sameOptions) {
                lines.append(Line(kOtherOptions, st));
            }
            fullMatch = fullMatch || (sameSize && sameOptions);
            continue;
        }
        lines.append(cfg.isEmpty() ? Line(kConnectedAt, st, drv) : Line(kOtherModel, st));
        // A model not in the model table gets a second line and no Matched mark, so adoption
        // clears that station.
        if (FindModel(drv) == kNoIndex) {
            lines.append(UnsupportedLine(st, drv));
        } else {
            drive.Matched = -1;
        }
    }
    if (lines.isEmpty()) {
        return fullMatch ? -1 : 0;
    }
    return static_cast<int>(lines.size());
}

// Stations that were not asked keep their old entry; those that failed, timed out, gave no name or
// were not matched are cleared.
SystemHeader AdoptedStationTable(const SystemHeader& old, const DriveIdentityTable& table)
{
    SystemHeader adopted = old;
    for (int s = 0; s < kStationCount; ++s) {
        const DriveIdentityRec& drive = table[static_cast<std::size_t>(s)];
        StationInfo& entry = adopted.Station[static_cast<std::size_t>(s)];
        if (drive.Result == kIdentityNotAsked) {
            continue;
        }
        if (drive.Result != kResultOk || drive.ModelName.isEmpty() || drive.Matched != -1) {
            ClearStationInfo(entry);
            continue;
        }
        entry.ModelName.Assign(drive.ModelName);
        entry.Capacity = drive.Capacity;
        for (std::size_t k = 0; k < 3; ++k) {
            entry.OptionName[k].Assign(drive.OptionName[k]);
        }
        const int m = FindModel(drive.ModelName);
        // A drive whose name equals the configured one is matched without a model table lookup, so
        // it can be missing here; its entry then keeps the old parameter count and software
        // version.
        if (m == kNoIndex) {
            continue;
        }
        int fileCount = 0;
        (void)FindModelFileByCapacity(drive.ModelName, s, fileCount, drive.Capacity);
        entry.ParamCount = static_cast<std::int16_t>(
            fileCount > 0 ? fileCount : ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
        entry.SwVersion.Assign(Settings().SWVersion);
    }
    return adopted;
}
