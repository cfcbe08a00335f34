// Which file File Open and File Save mean for a child window, decided by its form
// name: the reader or writer, the file dialog (filter, default extension, flags) and
// the remembered name it proposes; the writer a list save takes by the extension
// chosen, and the rule that repeats Open's dialog until a fitting name is chosen.
#pragma once

#include <QString>

// The file kinds the child windows read and write.
enum class FileKind { None, System, ListCsv, ListXls, ListPrm, Monitor, Meter, Oscillo, Alarm, Trace, Analyzer };

enum class OpenAction { None, SystemFile, CopyFromFile, ViewFile };
enum class SaveAction { None, SystemFile, ListOrSystem, ViewFile };

struct FileRoute {
    OpenAction Open = OpenAction::None;
    SaveAction Save = SaveAction::None;
    FileKind View = FileKind::None;  // Monitor to Analyzer for the view windows
    // File > Save writes straight back to the window's remembered file when it has one
    // (the data display and the oscilloscope); otherwise Save asks like Save As.
    bool SaveToKnownFile = false;
};

// The route of a form (frmSysEdit, frmAlllist, frmMoniData ...); any other name: none.
[[nodiscard]] FileRoute FileRouteFor(const QString& formName);

// The form name of a child-window kind 0 to 20 ("" outside).
[[nodiscard]] QString FormNameOfKind(int kind);

// The standard file-dialog flag bits.
inline constexpr int kFlagFileMustExist = 4096;
inline constexpr int kFlagExtensionDiffers = 1024;
inline constexpr int kFlagHideReadOnly = 4;
inline constexpr int kFlagOverwritePrompt = 2;

struct FileDialogSpec {
    QString Filter;  // "Name(*.x)|*.x|..." pairs
    int FilterIndex = 1;
    QString DefaultExt;  // without the dot, "DSF"
    int Flags = 0;
    QString FileName;  // proposed
};

[[nodiscard]] FileDialogSpec SystemOpenDialog();
[[nodiscard]] FileDialogSpec SystemSaveDialog(const QString& proposed);
// A list window's Save: the parameter-file entry with `listFile` when one is
// remembered, else the system-file entry with `systemFile`.
[[nodiscard]] FileDialogSpec ListSaveDialog(const QString& listFile, const QString& systemFile);
[[nodiscard]] FileDialogSpec ViewOpenDialog(FileKind view);
[[nodiscard]] FileDialogSpec ViewSaveDialog(FileKind view, const QString& proposed);

// The writer of a list save by the path's last four characters, in any letter case:
// ".TXT"/".CSV", ".XLS", ".PRM", anything else the whole system file.
[[nodiscard]] FileKind ListWriterFor(const QString& path);

// Open's repetition rule: a chosen name fits when its name without folder holds a dot
// and its extension equals `defaultExt` compared without case.
[[nodiscard]] bool OpenNameFits(const QString& path, const QString& defaultExt);

// The file name without its folder.
[[nodiscard]] QString FileTitle(const QString& path);
