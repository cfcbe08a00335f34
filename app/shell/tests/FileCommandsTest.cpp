// File Open, Save and Close with recording fakes: which reader or writer each form
// reaches, which dialog it asks with, the remembered names, the three answers of a
// save, and the questions before unsaved system data is replaced.
#include "app/shell/FileCommands.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/shell/ShellState.h"
#include "app/shell/testsupport/FakeFileDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One recorded read or write. Loads have no format and are recorded with 0.
struct Call {
    FileKind Kind;
    QString Path;
    int Format;
};

// Reads and writes as the core does on success: the path remembered, the data saved.
class FakeSystem : public SystemFiles {
public:
    bool Read(const QString& path) override
    {
        // The path is recorded before the outcome is decided, so a test can tell a failed read
        // from one that was never tried.
        reads.push_back(path);
        return Done(path);
    }
    bool Write(const QString& path, int oldFormat) override
    {
        writes.push_back({FileKind::System, path, oldFormat});
        return Done(path);
    }
    // Stands for both reading and writing. On success it sets the current system file and clears
    // the modified mark in the shared record; on failure it touches neither, so callers can be
    // checked for leaving them alone. It is const because that record is not part of this object.
    bool Done(const QString& path) const
    {
        if (ok) {
            SystemData().CurrentSystemFile = path;
            SystemData().ListModified = 0;
        }
        return ok;
    }
    std::vector<QString> reads;
    std::vector<Call> writes;
    // Decides the outcome of the reads and the writes alike.
    bool ok = true;
};

// Records what reaches the window and does not store any remembered name. A name found in the
// shell state after a load or save was therefore put there by FileCommands.
class RecordingWindow : public ChildFiles {
public:
    bool LoadFile(FileKind kind, const QString& path) override
    {
        loads.push_back({kind, path, 0});
        return ok;
    }
    bool SaveFile(FileKind kind, const QString& path, int oldFormat) override
    {
        saves.push_back({kind, path, oldFormat});
        return ok;
    }
    std::vector<Call> loads;
    std::vector<Call> saves;
    bool ok = true;
};

class FakeHost : public FileCommandHost {
public:
    QString ActiveForm() const override { return form; }
    // Without an active form there is no window either, so the host's name and its file object go
    // together.
    ChildFiles* ActiveFiles() override { return form.isEmpty() ? nullptr : &window; }
    int OtherWindowCount() const override { return others; }
    void CloseActive() override { ++closes; }
    void CopyFromFile() override { ++copies; }
    void SystemFileLoaded() override { ++loaded; }
    void RefreshListCaptions() override { ++captions; }
    // Keeps the latest request only. False after a command means the cursor is not left waiting;
    // it does not show that it was ever set.
    void SetWaitCursor(bool wait) override { waiting = wait; }

    QString form;
    RecordingWindow window;
    // Windows besides the active one. Any at all block the opening of a system file.
    int others = 0;
    int closes = 0;
    int copies = 0;
    int loaded = 0;
    int captions = 0;
    bool waiting = false;
};

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        // System data and shell state are shared by the process, so they are reset both before and
        // after each test. Remembered names or a modified mark would otherwise change which
        // dialogs and questions the next test meets.
        ResetSystemData();
        ResetShell();
    }
    void TearDown() override
    {
        ResetSystemData();
        ResetShell();
    }

    // Members are built in the order of declaration, so the host, the dialogs and the system files
    // must stand before the FileCommands object made from them, and the dialogs before the
    // reference to their log.
    FakeHost host;
    FakeFileDialogs fake;
    FileDialogLog& dialogs = fake.Log();
    FakeSystem system;
    FileCommands files{host, fake, system};
    BoxRecorder boxes;
};

TEST_F(FileCommandsTest, OpenReachesTheReaderOfEachForm)
{
    // The three groups are the system file, read through SystemFiles; the list forms, which copy
    // from a file without a dialog of their own here; and the views, read by their window. The
    // last form has no file and does nothing.
    const struct {
        const char* form;
        int filter;  // 0: no dialog
        const char* ext;
        int flags;
        FileKind loaded;  // None: the window's reader is not called
        int copies;
        int systemReads;
    } rows[] = {
        {"frmSysEdit", 124, "DSF", 5124, FileKind::None, 0, 1},
        {"frmAlllist", 0, "", 0, FileKind::None, 1, 0},
        {"frmKinoulist", 0, "", 0, FileKind::None, 1, 0},
        {"frmKobetulist1", 0, "", 0, FileKind::None, 1, 0},
        {"frmKobetulist2", 0, "", 0, FileKind::None, 1, 0},
        {"frmAutoSet1", 0, "", 0, FileKind::None, 1, 0},
        {"frmAutoSet2", 0, "", 0, FileKind::None, 1, 0},
        {"frmMoniData", 126, "MDT", 5120, FileKind::Monitor, 0, 0},
        {"frmMater", 127, "MMT", 5120, FileKind::Meter, 0, 0},
        {"frmOsiro", 128, "ODT", 5120, FileKind::Oscillo, 0, 0},
        {"frmAlmRireki", 129, "ADT", 5120, FileKind::Alarm, 0, 0},
        {"frmTrace", 131, "TDT", 5120, FileKind::Trace, 0, 0},
        {"frmAnalyzer", 132, "HDT", 5120, FileKind::Analyzer, 0, 0},
        {"frmStatsChk", 0, "", 0, FileKind::None, 0, 0},
    };
    // Host, dialogs and system files are new for each row, so all counts start at zero.
    for (const auto& row : rows) {
        FakeHost h;
        FakeFileDialogs dialogsOfRow;
        FileDialogLog& d = dialogsOfRow.Log();
        FakeSystem s;
        FileCommands f{h, dialogsOfRow, s};
        h.form = QString::fromLatin1(row.form);
        // The answer is supplied for forms without a dialog too. If such a form did ask, the count
        // of dialogs would show it.
        d.answers = {QStringLiteral("/data/chosen.") + QString::fromLatin1(row.ext)};
        f.FileOpen();
        // An assertion rather than an expectation, because the first dialog is indexed right after
        // it.
        ASSERT_EQ(d.opens.size(), row.filter ? 1u : 0u) << row.form;
        if (row.filter) {
            EXPECT_EQ(d.opens[0].Filter, LoadText(row.filter)) << row.form;
            EXPECT_EQ(d.opens[0].DefaultExt, QString::fromLatin1(row.ext)) << row.form;
            EXPECT_EQ(d.opens[0].Flags, row.flags) << row.form;
            EXPECT_EQ(d.opens[0].FilterIndex, 1) << row.form;
            EXPECT_TRUE(d.opens[0].FileName.isEmpty()) << row.form;
        }
        EXPECT_EQ(h.copies, row.copies) << row.form;
        EXPECT_EQ(s.reads.size(), static_cast<std::size_t>(row.systemReads)) << row.form;
        // The host is told of a loaded system file once per read that succeeded, and not at all
        // for the other forms.
        EXPECT_EQ(h.loaded, row.systemReads) << row.form;
        if (row.loaded != FileKind::None) {
            ASSERT_EQ(h.window.loads.size(), 1u) << row.form;
            EXPECT_EQ(h.window.loads[0].Kind, row.loaded) << row.form;
            // The window does not store the name itself, so this shows that a successful load is
            // followed by remembering it under its kind.
            EXPECT_EQ(RememberedViewFile(row.loaded), h.window.loads[0].Path) << row.form;
        } else {
            EXPECT_TRUE(h.window.loads.empty()) << row.form;
        }
        // Remembered view names outlive the row's own objects and have to be dropped before the
        // next one.
        ResetShell();
    }
}

TEST_F(FileCommandsTest, OpenAsksAgainUntilTheNameHasTheDefaultExtension)
{
    host.form = QStringLiteral("frmSysEdit");
    // The first name has another extension, and the second has its only dot in the folder, which
    // does not count. The third passes although its "dsf" is lower case, so three dialogs are
    // shown and one file is read.
    dialogs.answers = {QStringLiteral("/d/plant.txt"), QStringLiteral("/d.x/plant"), QStringLiteral("/d/PLANT.dsf")};
    files.FileOpen();
    EXPECT_EQ(dialogs.opens.size(), 3u);
    // A refused name is not offered again: each dialog starts with an empty name.
    for (const FileDialogSpec& spec : dialogs.opens) {
        EXPECT_TRUE(spec.FileName.isEmpty());
    }
    ASSERT_EQ(system.reads.size(), 1u);
    EXPECT_EQ(system.reads[0], QStringLiteral("/d/PLANT.dsf"));
    // The wait cursor must be off again once the read is done.
    EXPECT_FALSE(host.waiting);

    // Cancel after a refused name: nothing is read.
    dialogs.opens.clear();
    dialogs.answers = {QStringLiteral("/d/plant.odt"), std::nullopt};
    files.FileOpen();
    EXPECT_EQ(dialogs.opens.size(), 2u);
    // The one read is that of the first half; the second half added none.
    EXPECT_EQ(system.reads.size(), 1u);
}

TEST_F(FileCommandsTest, OpenOfTheSystemFileRefusesWhileOtherWindowsAreLoaded)
{
    host.form = QStringLiteral("frmSysEdit");
    host.others = 1;
    // The refusal comes before the dialog, so the user is not asked for a file that could not be
    // opened anyway.
    files.FileOpen();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(273));
    EXPECT_TRUE(dialogs.opens.empty());
    EXPECT_TRUE(system.reads.empty());
}

TEST_F(FileCommandsTest, OpenAsksBeforeUnsavedSystemDataIsReplaced)
{
    const struct {
        const char* name;
        // The answer of the message box: 6 for yes, 7 for no, 2 for cancel.
        int answer;
        // Answers in the order asked. After a yes, the first belongs to the save dialog and the
        // second to the open dialog; std::nullopt cancels.
        std::deque<std::optional<QString>> dialogs;
        bool writeOk;
        int writes;
        // Whether the new file is read, which is so only after a no or after a save that
        // succeeded.
        bool read;
    } rows[] = {
        {"yes, saved", 6, {QStringLiteral("/d/kept.dsf"), QStringLiteral("/d/new.dsf")}, true, 1, true},
        {"yes, save cancelled", 6, {std::nullopt}, true, 0, false},
        {"yes, save failed", 6, {QStringLiteral("/d/kept.dsf")}, false, 1, false},
        {"no", 7, {QStringLiteral("/d/new.dsf")}, true, 0, true},
        {"cancel", 2, {}, true, 0, false},
    };
    for (const auto& row : rows) {
        FakeHost h;
        FakeFileDialogs dialogsOfRow;
        FileDialogLog& d = dialogsOfRow.Log();
        FakeSystem s;
        FileCommands f{h, dialogsOfRow, s};
        h.form = QStringLiteral("frmSysEdit");
        // Set anew for each row, because a successful write or read in the row before has cleared
        // the mark, and then no question would be asked.
        SystemData().ListModified = -1;
        SystemData().CurrentSystemFile = QStringLiteral("/d/kept.dsf");
        boxes.boxes.clear();
        boxes.answers = {row.answer};
        d.answers = row.dialogs;
        // The switch covers reading as well, but in the row with the failed save the command stops
        // before it reads.
        s.ok = row.writeOk;
        f.FileOpen();
        ASSERT_EQ(boxes.boxes.size(), 1u) << row.name;
        EXPECT_EQ(boxes.boxes[0].message, LoadText(1257)) << row.name;
        EXPECT_EQ(s.writes.size(), static_cast<std::size_t>(row.writes)) << row.name;
        // The save started by a yes opens its dialog even though the file's name is known, and
        // proposes that name.
        if (row.writes > 0) {
            ASSERT_FALSE(d.saves.empty()) << row.name;
            EXPECT_EQ(d.saves[0].FileName, QStringLiteral("/d/kept.dsf")) << row.name;
        }
        EXPECT_EQ(s.reads.size(), row.read ? 1u : 0u) << row.name;
        EXPECT_EQ(h.loaded, row.read ? 1 : 0) << row.name;
    }
}

TEST_F(FileCommandsTest, AFailedReadChangesNothingMore)
{
    host.form = QStringLiteral("frmSysEdit");
    system.ok = false;
    dialogs.answers = {QStringLiteral("/d/bad.dsf")};
    files.FileOpen();
    EXPECT_EQ(system.reads.size(), 1u);
    // After a failed read the host is not told of a new system file, and the wait cursor is off
    // all the same.
    EXPECT_EQ(host.loaded, 0);
    EXPECT_FALSE(host.waiting);
}

TEST_F(FileCommandsTest, SaveOfTheSystemFileAsksOrTakesTheKnownName)
{
    // The dialog is skipped only when the caller asks for the known name and there is one. An
    // empty name with the flag set still asks, and so does a known name without the flag.
    const struct {
        const char* form;
        const char* known;
        bool knownFlag;
        bool dialog;
    } rows[] = {
        {"frmSysEdit", "", false, true},          {"frmSysEdit", "", true, true},
        {"frmSysEdit", "/d/a.dsf", false, true},  {"frmSysEdit", "/d/a.dsf", true, false},
        {"frmAutoSet1", "/d/a.dsf", true, false}, {"frmAutoSet1", "/d/a.dsf", false, true},
    };
    for (const auto& row : rows) {
        FakeFileDialogs dialogsOfRow;
        FileDialogLog& d = dialogsOfRow.Log();
        FakeSystem s;
        FileCommands f{host, dialogsOfRow, s};
        SystemData().CurrentSystemFile = QString::fromLatin1(row.known);
        d.answers = {QStringLiteral("/d/chosen.dsf")};
        // No window is passed: these forms are saved through SystemFiles, which also receives the
        // format unchanged.
        EXPECT_EQ(f.FileSave(QString::fromLatin1(row.form), nullptr, row.knownFlag, 1), kFileSaved) << row.form;
        ASSERT_EQ(d.saves.size(), row.dialog ? 1u : 0u) << row.form << row.known;
        ASSERT_EQ(s.writes.size(), 1u);
        EXPECT_EQ(s.writes[0].Format, 1);
        if (row.dialog) {
            EXPECT_EQ(d.saves[0].Filter, LoadText(124));
            EXPECT_EQ(d.saves[0].DefaultExt, QStringLiteral("DSF"));
            EXPECT_EQ(d.saves[0].Flags, 5126);
            // The dialog starts with the current system file, which is empty when none is known.
            EXPECT_EQ(d.saves[0].FileName, QString::fromLatin1(row.known));
            EXPECT_EQ(s.writes[0].Path, QStringLiteral("/d/chosen.dsf"));
        } else {
            EXPECT_EQ(s.writes[0].Path, QString::fromLatin1(row.known));
        }
    }
}

TEST_F(FileCommandsTest, SaveAnswersWrittenCancelledOrFailed)
{
    // -1 marks the data as modified. It lets the failed save below show that the mark is not
    // cleared without a write.
    SystemData().ListModified = -1;
    dialogs.answers = {std::nullopt};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmSysEdit"), nullptr, false, 0), kFileSaveCancelled);
    EXPECT_TRUE(system.writes.empty());

    system.ok = false;
    dialogs.answers = {QStringLiteral("/d/a.dsf")};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmSysEdit"), nullptr, false, 0), kFileSaveFailed);
    EXPECT_EQ(SystemData().ListModified, -1);
    // The captions are refreshed only after a file was written, as the count of 1 after the third
    // save confirms.
    EXPECT_EQ(host.captions, 0);

    system.ok = true;
    dialogs.answers = {QStringLiteral("/d/a.dsf")};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmSysEdit"), nullptr, false, 0), kFileSaved);
    EXPECT_EQ(host.captions, 1);

    // A view whose writer is missing or fails.
    host.window.ok = false;
    dialogs.answers = {QStringLiteral("/d/a.mdt")};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmMoniData"), &host.window, false, 0), kFileSaveFailed);
    // The monitor file's name is remembered only after a successful save, so a failed one does not
    // become the target of the next known-name save.
    EXPECT_TRUE(Shell().CurrentMonitorFile.isEmpty());

    // A form with no file writes nothing.
    EXPECT_EQ(files.FileSave(QStringLiteral("frmStatsChk"), &host.window, false, 0), kFileSaved);
    // The single save is the failed one above; the form without a file added none, yet it counts
    // as saved.
    EXPECT_EQ(host.window.saves.size(), 1u);
}

TEST_F(FileCommandsTest, ListSavesChooseTheWriterByExtensionInAnyCase)
{
    // "csv" and "txt" share a writer. An extension that is not listed, or none at all, means the
    // whole system file, so a list save can end up in SystemFiles instead of the window.
    const struct {
        const char* path;
        FileKind writer;
    } rows[] = {
        {"/d/l.csv", FileKind::ListCsv}, {"/d/l.TXT", FileKind::ListCsv}, {"/d/l.Xls", FileKind::ListXls},
        {"/d/l.prm", FileKind::ListPrm}, {"/d/l.bak", FileKind::System},  {"/d/l", FileKind::System},
    };
    SystemData().CurrentStation = 2;
    for (const auto& row : rows) {
        RecordingWindow window;
        FakeSystem s;
        FileCommands f{host, fake, s};
        dialogs.answers = {QString::fromLatin1(row.path)};
        EXPECT_EQ(f.FileSave(QStringLiteral("frmAlllist"), &window, false, 1), kFileSaved) << row.path;
        // The first three characters are "/d/", so "/d/l.TXT" gives the title "l.TXT": the file
        // name with its extension and case kept.
        EXPECT_EQ(SystemData().SavedFileTitle, QString::fromLatin1(row.path).mid(3)) << row.path;
        if (row.writer == FileKind::System) {
            EXPECT_TRUE(window.saves.empty()) << row.path;
            ASSERT_EQ(s.writes.size(), 1u) << row.path;
            EXPECT_EQ(s.writes[0].Format, 1);
        } else {
            EXPECT_TRUE(s.writes.empty()) << row.path;
            ASSERT_EQ(window.saves.size(), 1u) << row.path;
            EXPECT_EQ(window.saves[0].Kind, row.writer) << row.path;
            // The format passes through to the window's writer just as to the system file's.
            EXPECT_EQ(window.saves[0].Format, 1);
        }
    }
}

TEST_F(FileCommandsTest, AListSaveProposesTheListFileOrTheSystemFile)
{
    // The station number is the index into ListFilePaths, so the list file below belongs to
    // station 4.
    SystemData().CurrentStation = 4;
    SystemData().CurrentSystemFile = QStringLiteral("/d/plant.dsf");
    RecordingWindow window;

    // Save As with no list file remembered: the system file, the system-file entry.
    dialogs.answers = {std::nullopt};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, false, 0), kFileSaveCancelled);
    ASSERT_EQ(dialogs.saves.size(), 1u);
    EXPECT_EQ(dialogs.saves[0].Filter, LoadText(125) + QLatin1Char('|') + LoadText(133));
    // The filter index counts from 1. It is chosen together with the default extension and the
    // proposed name, so the three have to agree.
    EXPECT_EQ(dialogs.saves[0].FilterIndex, 1);
    EXPECT_EQ(dialogs.saves[0].DefaultExt, QStringLiteral("DSF"));
    EXPECT_EQ(dialogs.saves[0].FileName, QStringLiteral("/d/plant.dsf"));
    EXPECT_EQ(dialogs.saves[0].Flags, 5126);

    // A parameter file saved becomes the station's list file.
    dialogs.answers = {QStringLiteral("/d/station4.prm")};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, false, 0), kFileSaved);
    // From now on this station's list has a file of its own, which takes precedence over the
    // system file in the saves that follow.
    EXPECT_EQ(SystemData().ListFilePaths[4], QStringLiteral("/d/station4.prm"));
    EXPECT_EQ(host.captions, 1);

    // Known-name save: the list file, no dialog.
    dialogs.saves.clear();
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, true, 0), kFileSaved);
    EXPECT_TRUE(dialogs.saves.empty());
    EXPECT_EQ(window.saves.back().Path, QStringLiteral("/d/station4.prm"));

    // Save As proposes it with the parameter-file entry.
    dialogs.answers = {QStringLiteral("/d/whole.dsf")};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, false, 0), kFileSaved);
    EXPECT_EQ(dialogs.saves[0].FileName, QStringLiteral("/d/station4.prm"));
    EXPECT_EQ(dialogs.saves[0].FilterIndex, 3);
    EXPECT_EQ(dialogs.saves[0].DefaultExt, QStringLiteral("PRM"));
    // Saved as the whole system file: the station's list now lives there.
    EXPECT_TRUE(SystemData().ListFilePaths[4].isEmpty());
    // The system file's writer took this save, not the window's.
    ASSERT_EQ(system.writes.size(), 1u);

    // Known-name save with no list file: the system file.
    dialogs.saves.clear();
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, true, 0), kFileSaved);
    EXPECT_TRUE(dialogs.saves.empty());
    // "/d/whole.dsf" became the current system file when the fake write before it succeeded.
    EXPECT_EQ(system.writes.back().Path, QStringLiteral("/d/whole.dsf"));

    // With neither name the known-name save asks.
    SystemData().CurrentSystemFile.clear();
    dialogs.answers = {std::nullopt};
    EXPECT_EQ(files.FileSave(QStringLiteral("frmKinoulist"), &window, true, 0), kFileSaveCancelled);
    EXPECT_EQ(dialogs.saves.size(), 1u);
}

TEST_F(FileCommandsTest, ViewSavesUseTheirRememberedName)
{
    // Unlike the system file and the lists, each of these forms has a fixed kind, and so one
    // filter, one extension and one remembered name.
    const struct {
        const char* form;
        FileKind kind;
        int filter;
        const char* ext;
    } rows[] = {
        {"frmMoniData", FileKind::Monitor, 126, "MDT"}, {"frmMater", FileKind::Meter, 127, "MMT"},
        {"frmOsiro", FileKind::Oscillo, 128, "ODT"},    {"frmAlmRireki", FileKind::Alarm, 129, "ADT"},
        {"frmTrace", FileKind::Trace, 131, "TDT"},      {"frmAnalyzer", FileKind::Analyzer, 132, "HDT"},
    };
    for (const auto& row : rows) {
        RecordingWindow window;
        FakeFileDialogs dialogsOfRow;
        FileDialogLog& d = dialogsOfRow.Log();
        FileCommands f{host, dialogsOfRow, system};
        const QString form = QString::fromLatin1(row.form);
        // Known-name save with no name remembered still asks.
        d.answers = {QStringLiteral("/d/one")};
        // The chosen name has no extension and is accepted as it is. The save dialog is not
        // repeated for that, unlike the open dialog.
        EXPECT_EQ(f.FileSave(form, &window, true, 1), kFileSaved) << row.form;
        ASSERT_EQ(d.saves.size(), 1u) << row.form;
        EXPECT_EQ(d.saves[0].Filter, LoadText(row.filter));
        EXPECT_EQ(d.saves[0].DefaultExt, QString::fromLatin1(row.ext));
        EXPECT_EQ(d.saves[0].Flags, 5122);
        EXPECT_TRUE(d.saves[0].FileName.isEmpty());
        EXPECT_EQ(window.saves.back().Kind, row.kind);
        EXPECT_EQ(RememberedViewFile(row.kind), QStringLiteral("/d/one"));
        // Now without a dialog.
        EXPECT_EQ(f.FileSave(form, &window, true, 0), kFileSaved);
        // Still the one dialog from the first save.
        EXPECT_EQ(d.saves.size(), 1u) << row.form;
        EXPECT_EQ(window.saves.back().Path, QStringLiteral("/d/one"));
        // Save As proposes it.
        d.answers = {std::nullopt};
        // The cancelled Save As also shows that the proposal comes from the remembered name and
        // not from an answer.
        EXPECT_EQ(f.FileSave(form, &window, false, 0), kFileSaveCancelled);
        EXPECT_EQ(d.saves.back().FileName, QStringLiteral("/d/one"));
    }
}

TEST_F(FileCommandsTest, TheTraceSavesToTheFileSavedAsLast)
{
    host.form = QStringLiteral("frmTrace");
    dialogs.answers = {QStringLiteral("/d/A.tdt")};
    files.FileOpen();
    // Opening sets the name that a later save without a dialog would use.
    EXPECT_EQ(Shell().CurrentTraceFile, QStringLiteral("/d/A.tdt"));
    dialogs.answers = {QStringLiteral("/d/B.tdt")};
    EXPECT_EQ(files.FileSave(host.form, &host.window, false, 0), kFileSaved);
    // Writes to B, because the Save As before it replaced the name A left by opening. The dialog
    // count of 1 below belongs to that Save As.
    EXPECT_EQ(files.FileSave(host.form, &host.window, true, 0), kFileSaved);
    EXPECT_EQ(host.window.saves.back().Path, QStringLiteral("/d/B.tdt"));
    EXPECT_EQ(dialogs.saves.size(), 1u);

    // A load that fails leaves the name.
    host.window.ok = false;
    dialogs.answers = {QStringLiteral("/d/C.tdt")};
    files.FileOpen();
    EXPECT_EQ(Shell().CurrentTraceFile, QStringLiteral("/d/B.tdt"));
}

TEST_F(FileCommandsTest, CloseUnloadsTheActiveWindow)
{
    // Closing is passed on to the host once and opens no file dialog of its own in this check.
    files.FileClose();
    EXPECT_EQ(host.closes, 1);
}

TEST_F(FileCommandsTest, TheSaveQuestionGoesOnOnlyWhenNothingIsLost)
{
    // With nothing modified the answer is yes without a question, so callers can ask in every
    // case.
    EXPECT_TRUE(files.AskSaveSystem(QString()));
    EXPECT_TRUE(boxes.boxes.empty());
    // Going on needs either a no or a yes whose save was completed. A cancelled dialog, a failed
    // write, a cancel and any unexpected answer such as -1 all stop the caller.
    const struct {
        int answer;
        std::optional<QString> chosen;
        bool writeOk;
        bool goesOn;
    } rows[] = {
        {6, QStringLiteral("/d/a.dsf"), true, true},
        {6, std::nullopt, true, false},
        {6, QStringLiteral("/d/a.dsf"), false, false},
        {7, std::nullopt, true, true},
        {2, std::nullopt, true, false},
        {-1, std::nullopt, true, false},
    };
    for (const auto& row : rows) {
        // A successful save in an earlier row cleared the mark, so it is set again for each one.
        SystemData().ListModified = -1;
        boxes.answers = {row.answer};
        // Replaces the whole queue, so an answer left unused by a row without a dialog does not
        // reach the next row.
        dialogs.answers = {row.chosen};
        system.ok = row.writeOk;
        EXPECT_EQ(files.AskSaveSystem(QStringLiteral("Main")), row.goesOn) << row.answer;
        EXPECT_EQ(boxes.boxes.back().title, QStringLiteral("Main"));
    }
}

// A window with one file kind: that kind reaches it, every other kind is reported and refused.
class OneKindWindow : public OwnFileKind {
public:
    // The kind given here is the one that LoadFile and SaveFile of the base class let through to
    // the two private functions below.
    OneKindWindow() : OwnFileKind(FileKind::Trace) {}
    std::vector<QString> reads;
    std::vector<QString> writes;

private:
    // Private, yet reached through the base class: a virtual call does not look at the access of
    // the override.
    bool ReadOwnFile(const QString& path) override
    {
        reads.push_back(path);
        return true;
    }
    bool WriteOwnFile(const QString& path) override
    {
        writes.push_back(path);
        return true;
    }
};

TEST(OwnFileKindTest, OnlyItsOwnKindReachesTheWindow)
{
    BoxRecorder boxes;
    OneKindWindow window;
    EXPECT_TRUE(window.LoadFile(FileKind::Trace, QStringLiteral("a.tdt")));
    EXPECT_TRUE(window.SaveFile(FileKind::Trace, QStringLiteral("b.tdt"), 0));
    EXPECT_TRUE(boxes.boxes.empty());
    // Each mismatch returns false and shows one box, two in all. The recorded paths still hold
    // just the trace files, so neither refused call got as far as the window's own functions.
    EXPECT_FALSE(window.LoadFile(FileKind::Analyzer, QStringLiteral("c.hdt")));
    EXPECT_FALSE(window.SaveFile(FileKind::Monitor, QStringLiteral("d.mdt"), 0));
    EXPECT_EQ(window.reads, std::vector<QString>{QStringLiteral("a.tdt")});
    EXPECT_EQ(window.writes, std::vector<QString>{QStringLiteral("b.tdt")});
    EXPECT_EQ(boxes.boxes.size(), 2U);
}

}  // namespace
