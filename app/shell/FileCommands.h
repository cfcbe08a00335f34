// File Open, Save and Close on the main window's child windows: the file kind is
// chosen by the window's form name (FileRoutes), the name is asked in a file dialog
// or taken from the remembered one, and the window kind's reader or writer (or the
// system file's) does the work. The dialogs, the system file and the main window
// come in through interfaces, so the decisions are tested with recording fakes.
#pragma once

#include "app/core/SaveAnswers.h"
#include "app/shell/ChildFiles.h"
#include "app/shell/FileRoutes.h"

#include <QString>

#include <optional>

// The common open and save dialogs, starting in the data folder.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    [[nodiscard]] virtual std::optional<QString> AskOpen(const FileDialogSpec& spec) = 0;
    [[nodiscard]] virtual std::optional<QString> AskSave(const FileDialogSpec& spec) = 0;
};

// The system file's reader and writer (each reports its own failures).
class SystemFiles {
public:
    virtual ~SystemFiles() = default;
    [[nodiscard]] virtual bool Read(const QString& path) = 0;
    [[nodiscard]] virtual bool Write(const QString& path, int oldFormat) = 0;
};

// The core's system-file reader and writer.
class CoreSystemFiles : public SystemFiles {
public:
    [[nodiscard]] bool Read(const QString& path) override;
    [[nodiscard]] bool Write(const QString& path, int oldFormat) override;
};

// What the commands need of the main window.
class FileCommandHost {
public:
    virtual ~FileCommandHost() = default;
    // The active child window's form name ("" without one) and its files.
    [[nodiscard]] virtual QString ActiveForm() const = 0;
    [[nodiscard]] virtual ChildFiles* ActiveFiles() = 0;
    // Windows of the program loaded besides the main window and the system settings window.
    [[nodiscard]] virtual int OtherWindowCount() const = 0;
    // Unloads the active child window (its own unload handling runs).
    virtual void CloseActive() = 0;
    // The list windows' Open: the copy command on the active window.
    virtual void CopyFromFile() = 0;
    // The station selection, menus and system settings window after a system file was read.
    virtual void SystemFileLoaded() = 0;
    // The captions of the open parameter windows.
    virtual void RefreshListCaptions() = 0;
    // The hourglass while the system file is read.
    virtual void SetWaitCursor(bool wait) = 0;
};

class FileCommands {
public:
    FileCommands(FileCommandHost& host, FileDialogs& dialogs, SystemFiles& system);

    // File > Open on the active child window; nothing without one.
    void FileOpen();
    // File > Save (and Save As) of `form`; `knownName` uses the remembered name when
    // there is one. Answers kFileSaved (0) when the file was written, kFileSaveCancelled
    // (32755) when the dialog was cancelled, kFileSaveFailed (-1) when the write failed
    // (reported by the writer); kFileSaved for a form with no file, which writes nothing.
    [[nodiscard]] int FileSave(const QString& form, ChildFiles* window, bool knownName, int oldFormat);
    // File > Close: unloads the active child window, if there is one.
    void FileClose();
    // With unsaved system data (ListModified -1) asks message 28 with `caption`: true to
    // go on (No, or Yes and the system file saved), false to stop (Cancel, no answer, or
    // a cancelled or failed save). Without unsaved data true at once.
    [[nodiscard]] bool AskSaveSystem(const QString& caption);

    void SetDialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }

private:
    void OpenSystemFile();
    void OpenViewFile(FileKind view, ChildFiles& window);
    [[nodiscard]] std::optional<QString> AskOpenUntilFits(const FileDialogSpec& spec);
    [[nodiscard]] int SaveSystemFile(bool knownName, int oldFormat);
    [[nodiscard]] int SaveList(ChildFiles& window, bool knownName, int oldFormat);
    [[nodiscard]] int SaveView(FileKind view, ChildFiles& window, bool knownName, int oldFormat);

    FileCommandHost& host_;
    FileDialogs* dialogs_;
    SystemFiles& system_;
};

// The remembered file of a view kind (Monitor to Analyzer).
[[nodiscard]] QString& RememberedViewFile(FileKind view);
