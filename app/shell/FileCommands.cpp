/*
 * Carries out File Open, Save and Close for child windows. The form name gives a route, and the
 * route picks the system file, a list file or a view file. The saves share one pattern: take the
 * remembered name or ask for one, write, and after a success update the remembered names or
 * captions. Those names live in the global system data and shell state and are reached through
 * pointers and references. Cancelling a save dialog ends the save before anything is written.
 */
#include "app/shell/FileCommands.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StationRecords.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/shell/ShellState.h"

namespace {

constexpr int kOtherWindowsOpen = 300;
constexpr int kSaveQuestion = 28;
// These are the standard message-box answers for Yes and No; AskSaveSystem treats any other answer
// as Cancel.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kNewFormat = 0;

// The current station's remembered parameter-list file, or null outside 0 to 31.
QString* CurrentListFile()
{
    const int station = SystemData().CurrentStation;
    // The check must come before the cast, which would turn a negative station into a huge index.
    // The pointer returned leads into the global record, so what a caller assigns through it is
    // remembered at once.
    if (station < 0 || station >= kStationCount) {
        return nullptr;
    }
    return &SystemData().ListFilePaths[static_cast<std::size_t>(station)];
}

int Answer(bool written)
{
    return written ? kFileSaved : kFileSaveFailed;
}

}  // namespace

QString& RememberedViewFile(FileKind view)
{
    ShellStateRecord& s = Shell();
    switch (view) {
    case FileKind::Monitor:
        return s.CurrentMonitorFile;
    case FileKind::Meter:
        return s.CurrentMeterFile;
    case FileKind::Oscillo:
        return s.CurrentOscilloFile;
    case FileKind::Alarm:
        return s.CurrentAlarmFile;
    case FileKind::Trace:
        return s.CurrentTraceFile;
    // A kind without its own case, FileKind::System for instance, also lands on the analyzer's
    // file, so callers must pass view kinds only.
    default:
        return s.CurrentAnalyzerFile;
    }
}

bool CoreSystemFiles::Read(const QString& path)
{
    return ReadSystemFile(path);
}

bool CoreSystemFiles::Write(const QString& path, int oldFormat)
{
    return WriteSystemFile(path, oldFormat);
}

// The dialogs are kept as a pointer so that SetDialogs can swap them, while the host and the
// system file are bound for good. All of them must outlive this object.
FileCommands::FileCommands(FileCommandHost& host, FileDialogs& dialogs, SystemFiles& system)
    : host_(host), dialogs_(&dialogs), system_(system)
{
}

void FileCommands::FileOpen()
{
    ChildFiles* window = host_.ActiveFiles();
    if (window == nullptr) {
        return;
    }
    const FileRoute route = FileRouteFor(host_.ActiveForm());
    switch (route.Open) {
    case OpenAction::SystemFile:
        OpenSystemFile();
        break;
    case OpenAction::CopyFromFile:
        host_.CopyFromFile();
        break;
    case OpenAction::ViewFile:
        OpenViewFile(route.View, *window);
        break;
    case OpenAction::None:
        break;
    }
}

std::optional<QString> FileCommands::AskOpenUntilFits(const FileDialogSpec& spec)
{
    for (;;) {
        std::optional<QString> path = dialogs_->AskOpen(spec);
        // Cancelling is the only way out without a fitting name: for DSF, "plant.txt" brings the
        // same question again, and "plant.dsf" is returned.
        if (!path || OpenNameFits(*path, spec.DefaultExt)) {
            return path;
        }
    }
}

bool FileCommands::AskSaveSystem(const QString& caption)
{
    if (SystemData().ListModified != -1) {
        return true;
    }
    switch (ShowMessage(kSaveQuestion, caption)) {
    case kAnswerYes:
        // Passing false for knownName brings up the save dialog even when a system file name is
        // remembered. Cancelling it stops the caller just as a failed write does.
        return SaveSystemFile(false, kNewFormat) == kFileSaved;
    case kAnswerNo:
        return true;
    default:
        return false;
    }
}

void FileCommands::OpenSystemFile()
{
    // The order matters: open windows are refused first, and the question about unsaved data comes
    // before the new name is asked, so a Cancel there leaves the loaded data alone.
    if (host_.OtherWindowCount() > 0) {
        (void)ShowMessage(kOtherWindowsOpen);
        return;
    }
    if (!AskSaveSystem(QString())) {
        return;
    }
    const std::optional<QString> path = AskOpenUntilFits(SystemOpenDialog());
    if (!path) {
        return;
    }
    host_.SetWaitCursor(true);
    // The host is told only after a successful read, still under the wait cursor, which is taken
    // away on both outcomes.
    if (system_.Read(*path)) {
        host_.SystemFileLoaded();
    }
    host_.SetWaitCursor(false);
}

void FileCommands::OpenViewFile(FileKind view, ChildFiles& window)
{
    const std::optional<QString> path = AskOpenUntilFits(ViewOpenDialog(view));
    // The remembered name changes only after the load succeeded; a failed load keeps the earlier
    // one.
    if (path && window.LoadFile(view, *path)) {
        RememberedViewFile(view) = *path;
    }
}

int FileCommands::FileSave(const QString& form, ChildFiles* window, bool knownName, int oldFormat)
{
    const FileRoute route = FileRouteFor(form);
    switch (route.Save) {
    case SaveAction::SystemFile:
        return SaveSystemFile(knownName, oldFormat);
    case SaveAction::ListOrSystem:
        // Without a window nothing is written and the answer is kFileSaved, as for a form that has
        // no file.
        return window ? SaveList(*window, knownName, oldFormat) : kFileSaved;
    case SaveAction::ViewFile:
        return window ? SaveView(route.View, *window, knownName, oldFormat) : kFileSaved;
    case SaveAction::None:
        break;
    }
    return kFileSaved;
}

int FileCommands::SaveSystemFile(bool knownName, int oldFormat)
{
    const QString& known = SystemData().CurrentSystemFile;
    QString path = known;
    if (!knownName || known.isEmpty()) {
        const std::optional<QString> chosen = dialogs_->AskSave(SystemSaveDialog(known));
        if (!chosen) {
            return kFileSaveCancelled;
        }
        path = *chosen;
    }
    const bool written = system_.Write(path, oldFormat);
    if (written) {
        host_.RefreshListCaptions();
    }
    return Answer(written);
}

int FileCommands::SaveList(ChildFiles& window, bool knownName, int oldFormat)
{
    QString* listFile = CurrentListFile();
    const QString list = listFile ? *listFile : QString();
    const QString& system = SystemData().CurrentSystemFile;
    // The station's own list file wins over the system file. When both are empty, the dialog
    // appears even for a known-name save.
    QString path = !list.isEmpty() ? list : system;
    if (!knownName || path.isEmpty()) {
        const std::optional<QString> chosen = dialogs_->AskSave(ListSaveDialog(list, system));
        if (!chosen) {
            return kFileSaveCancelled;
        }
        path = *chosen;
        SystemData().SavedFileTitle = FileTitle(path);
    }
    const FileKind writer = ListWriterFor(path);
    if (writer == FileKind::System) {
        const bool written = system_.Write(path, oldFormat);
        if (written) {
            // The list is now kept in the system file: the caption and a later
            // known-name save point at it.
            if (listFile) {
                listFile->clear();
            }
            host_.RefreshListCaptions();
        }
        return Answer(written);
    }
    const bool written = window.SaveFile(writer, path, oldFormat);
    // Only a PRM file becomes the station's remembered list. With "a.prm" remembered, saving as
    // "b.csv" writes that file, and the next known-name save goes to "a.prm" again.
    if (written && writer == FileKind::ListPrm) {
        if (listFile) {
            *listFile = path;
        }
        host_.RefreshListCaptions();
    }
    return Answer(written);
}

int FileCommands::SaveView(FileKind view, ChildFiles& window, bool knownName, int oldFormat)
{
    // This is a reference into the shell state, so the assignment after a successful write updates
    // it. The path is a separate copy, and a cancelled or failed save leaves the old name.
    QString& remembered = RememberedViewFile(view);
    QString path = remembered;
    if (!knownName || remembered.isEmpty()) {
        const std::optional<QString> chosen = dialogs_->AskSave(ViewSaveDialog(view, remembered));
        if (!chosen) {
            return kFileSaveCancelled;
        }
        path = *chosen;
    }
    const bool written = window.SaveFile(view, path, oldFormat);
    if (written) {
        remembered = path;
    }
    return Answer(written);
}

void FileCommands::FileClose()
{
    host_.CloseActive();
}
