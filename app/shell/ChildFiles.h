// What a child window does with its files when File Open or File Save reach it:
// each window kind reads and writes its own file kinds and answers whether that
// succeeded. A kind whose reader or writer is not installed reports that and
// answers false, so nothing is ever taken for read or written that was not.
#pragma once

#include "app/shell/FileRoutes.h"

#include <QString>

class ChildFiles {
public:
    virtual ~ChildFiles() = default;
    // Reads a file of `kind` into the window; true when it was read and shown.
    [[nodiscard]] virtual bool LoadFile(FileKind kind, const QString& path);
    // Writes the window's data as a file of `kind` (`oldFormat` 1 the old layout);
    // true when the file was written.
    [[nodiscard]] virtual bool SaveFile(FileKind kind, const QString& path, int oldFormat);
};

// A window with one file kind of its own: File Open and Save of that kind reach the
// window, any other kind is reported as not handled.
class OwnFileKind : public ChildFiles {
public:
    explicit OwnFileKind(FileKind kind) : kind_(kind) {}
    [[nodiscard]] bool LoadFile(FileKind kind, const QString& path) final;
    [[nodiscard]] bool SaveFile(FileKind kind, const QString& path, int oldFormat) final;

protected:
    // Reads or writes the window's own file; true when it was done.
    [[nodiscard]] virtual bool ReadOwnFile(const QString& path) = 0;
    [[nodiscard]] virtual bool WriteOwnFile(const QString& path) = 0;

private:
    FileKind kind_;
};

// Says that no reader or writer of this kind is installed for `path` (message 500).
void ReportNoFileHandler(const QString& path);
