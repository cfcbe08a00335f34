/*
 * Copies parameter values from a file the user picks into a list window or Basic Settings 1. Both
 * CopyFromFile overloads wrap their destination in a Target and share RunCopy, which asks for a
 * path, sorts it by extension and passes it to CopyListFile or CopySystemFile. Each of these reads
 * the file before it copies from the shared buffer SystemData().FileParams.at(0), so that order
 * must stay. A missing AskOpen or SelectSource hook ends the command just as a cancelled dialog
 * does.
 */
#include "app/paramfiles/CopyCommand.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/SystemFileCopy.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/params/ListCommandGuards.h"
#include "app/params/ListWindow.h"

namespace {

constexpr int kOutOfRange = 0;
constexpr int kSystemFileWrong = 18;
constexpr int kCopyError = 20;
constexpr int kNoCopyData = 109;
constexpr int kSystemListFilter = 125;
constexpr int kSystemFilter = 124;
constexpr int kSheetFilter = 133;
// File must exist, path must exist, extension differs from the default, no read-only box.
constexpr int kOpenFlags = 7172;
// Rows a copy error names at most; "..." stands for the others.
constexpr qsizetype kNamedRows = 10;

enum class Source { ListFile, SystemFile, Other };

// The list-file kinds are tried first. Other names are judged by their last four characters,
// upper-cased so that .dsf and .DSF are alike.
Source SourceOf(const QString& path)
{
    if (ListFileKindOf(path) != ListFileKind::None) {
        return Source::ListFile;
    }
    return path.right(4).toUpper() == QLatin1String(".DSF") ? Source::SystemFile : Source::Other;
}

// Empty when CurrentStation lies outside the table, which ListCopyDialog treats like a station
// without a list file.
QString CurrentListFile()
{
    const int station = SystemData().CurrentStation;
    return station >= 0 && station < kStationCount ? SystemData().ListFilePaths[static_cast<std::size_t>(station)]
                                                   : QString();
}

std::vector<int> FileStations()
{
    const auto& list = SystemData().FileStationList;
    return {list.begin(), list.end()};
}

// What the command copies into: a list window, or Basic Settings 1.
struct Target {
    // The CopyFromFile overloads set exactly one of the two pointers. The code tests List and
    // otherwise relies on Basic, so a Target with neither must not be built.
    ListWindow* List = nullptr;
    BasicSettingsView* Basic = nullptr;
};

void SetReady(const Target& target, const CopyHooks& hooks, int ready)
{
    const std::function<void(int)>& set = target.List ? target.List->Hooks().SetUiReady : hooks.SetUiReady;
    if (set) {
        set(ready);
    }
}

// A list window takes the first answer. For Basic Settings 1 the dialog opens again until the name
// fits or the user cancels; without a NameFits hook the first name is taken.
std::optional<QString> AskPath(const Target& target, const CopyHooks& hooks)
{
    if (!hooks.AskOpen) {
        return std::nullopt;
    }
    if (target.List) {
        return hooks.AskOpen(ListCopyDialog());
    }
    const CopyDialogSpec spec = BasicCopyDialog();
    for (;;) {
        std::optional<QString> path = hooks.AskOpen(spec);
        if (!path || !hooks.NameFits || hooks.NameFits(*path, spec.DefaultExt)) {
            return path;
        }
    }
}

// The copy error for the rows of a list file that were left out or lost a value, named
// by their parameter numbers as the file writes them.
void ReportBadRows(const QStringList& rows)
{
    if (rows.isEmpty()) {
        return;
    }
    QStringList names;
    for (const QString& row : rows.mid(0, kNamedRows)) {
        names << QStringLiteral("Pr.") + row;
    }
    // Ten bad rows are all named without dots; with twelve, the first ten are named and "..."
    // stands for the last two.
    if (rows.size() > kNamedRows) {
        names << QStringLiteral("...");
    }
    (void)ShowMessage(kCopyError, names.join(QStringLiteral(", ")));
}

void ReportOutOfRange(int count)
{
    if (count > 0) {
        (void)ShowMessage(kOutOfRange);
    }
}

void CopyListFile(ListWindow& list, int station, const QString& path, const CopyHooks& hooks)
{
    const ListFileRead read = ReadListFile(path, ListFileKindOf(path));
    if (!read.Read) {
        return;
    }
    ReportBadRows(read.BadRows);
    int column = 0;
    // FoundColumns works as a bit set, 1 for the present side and 2 for the updated side. With one
    // side filled the column follows from it; with 3 both hold values and the user has to choose.
    switch (read.FoundColumns) {
    case 0:
        (void)ShowMessage(kNoCopyData);
        return;
    case 1:
        column = 0;
        break;
    case 2:
        column = 1;
        break;
    default: {
        // A list file holds no stations to choose from, so -1 goes in and only the column is used
        // afterwards.
        int none = -1;
        if (!hooks.SelectSource || !hooks.SelectSource(none, column, FileStations())) {
            return;
        }
    }
    }
    const ColumnCopyResult copied =
        CopyFileColumn(list, station, SystemData().FileParams.at(0), column, read.OldLayout == 1, hooks.TargetAlive);
    // Declining the overwrite question must leave the station's recorded path and the captions as
    // they were.
    if (!copied.Copied) {
        return;
    }
    ReportOutOfRange(copied.OutOfRange);
    // Stored under CurrentStation, the index CurrentListFile reads, so the next ListCopyDialog for
    // this station starts on the parameter-file entry.
    SystemData().ListFilePaths[static_cast<std::size_t>(SystemData().CurrentStation)] = path;
    if (hooks.RefreshCaptions) {
        hooks.RefreshCaptions();
    }
}

void CopySystemFile(const Target& target, int station, const QString& path, const CopyHooks& hooks)
{
    const int count = ListSystemFileStations(path);
    if (count == 0) {
        (void)ShowMessage(kSystemFileWrong);
        return;
    }
    // Goes into the dialog as the number of stations on offer and comes back as the station
    // chosen.
    int chosen = count;
    int column = 0;
    if (!hooks.SelectSource || !hooks.SelectSource(chosen, column, FileStations())) {
        return;
    }
    // A code other than 0 is itself the number of the message to show.
    if (const int code = ReadSystemFileStation(path, chosen); code != 0) {
        (void)ShowMessage(code);
        return;
    }
    // Busy is set only after the last early return, so the -1 at the end is reached whenever this
    // 0 was sent.
    SetReady(target, hooks, 0);
    StationData& file = SystemData().FileParams.at(0);
    if (target.List) {
        const SystemCopyResult copied = ApplySystemFileStation(*target.List, station, file, column, hooks.TargetAlive);
        ReportOutOfRange(copied.OutOfRange);
    } else if (!hooks.TargetAlive || hooks.TargetAlive()) {
        // The chosen column plays no part here: Basic Settings 1 gets the whole station record.
        ShowBasicSettings(*target.Basic, 1, file);
    }
    SetReady(target, hooks, -1);
}

void RunCopy(const Target& target, const CopyHooks& hooks)
{
    const int station = StationIndex();
    if (station < 0) {
        (void)ShowMessage(kCopyError);
        return;
    }
    // A local of the whole function, so it lasts over the dialogs and the copy until RunCopy
    // returns.
    ListBusyScope busy;
    const std::optional<QString> path = AskPath(target, hooks);
    if (!path) {
        SetReady(target, hooks, -1);
        return;
    }
    switch (SourceOf(*path)) {
    case Source::ListFile:
        // A list file can only go into a list window; for Basic Settings 1 it counts as the wrong
        // kind of file.
        if (target.List) {
            CopyListFile(*target.List, station, *path, hooks);
        } else {
            (void)ShowMessage(kSystemFileWrong);
        }
        break;
    case Source::SystemFile:
        CopySystemFile(target, station, *path, hooks);
        break;
    case Source::Other:
        (void)ShowMessage(kSystemFileWrong);
        break;
    }
}

}  // namespace

CopyDialogSpec ListCopyDialog()
{
    CopyDialogSpec spec;
    spec.Filter = LoadText(kSystemListFilter) + QLatin1Char('|') + LoadText(kSheetFilter);
    const bool listFile = !CurrentListFile().isEmpty();
    spec.DefaultExt = listFile ? QStringLiteral("PRM") : QStringLiteral("DSF");
    // The index must match the order of the entries in the filter text, and must change together
    // with DefaultExt: 2 goes with PRM, 1 with DSF.
    spec.FilterIndex = listFile ? 2 : 1;
    spec.Flags = kOpenFlags;
    return spec;
}

CopyDialogSpec BasicCopyDialog()
{
    CopyDialogSpec spec;
    spec.Filter = LoadText(kSystemFilter);
    // AskPath also hands this extension to NameFits, so it decides which names are accepted as
    // well as what the dialog proposes.
    spec.DefaultExt = QStringLiteral("DSF");
    spec.FilterIndex = 1;
    spec.Flags = kOpenFlags;
    return spec;
}

void CopyFromFile(ListWindow& window, const CopyHooks& hooks)
{
    RunCopy({&window, nullptr}, hooks);
}

void CopyFromFile(BasicSettingsView& view, const CopyHooks& hooks)
{
    RunCopy({nullptr, &view}, hooks);
}
