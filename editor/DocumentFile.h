// Opening and saving one model definition file of the editor through the shared
// reader and writer: the file's machine information and one record per record
// line read; a save checks everything first and replaces the file whole, so a
// refused or failed save leaves the old bytes.
#pragma once

#include "editor/FileStamp.h"
#include "editor/GridRows.h"
#include "modelfile/MachineInfo.h"

#include <QString>

#include <functional>
#include <vector>

struct OpenedFile {
    MachineInfo Info;
    std::vector<EditorRecord> Records;
    FileStamp Stamp;
};

// False with the reason (for the error box titled with the path) when the file
// cannot be read or the shared reader refuses it. `info` is the slot's machine
// information before the read (a missing Name leaves it as it is).
[[nodiscard]] bool ReadDocumentFile(const QString& path, const MachineInfo& info, OpenedFile& out, QString& error);

// Where a save was refused: the 1-based row and column of the grid (0, 0 for the
// machine information) and the reason, a text number of the string table.
struct SaveRefusal {
    int Row = 0;
    int Col = 0;
    int Reason = 0;
};

// The checks of a save: lists of the machine information, then every row's cells.
[[nodiscard]] std::optional<SaveRefusal> CheckDocument(const MachineInfo& info, const std::vector<RowCells>& rows,
                                                       int codePage);

// A window's hold on its file through a save: the stamp of what it last read or
// wrote, and the question whether to write over the file when it changed since.
struct DiskGuard {
    FileStamp Known;
    std::function<bool()> Overwrite;
};

// Checks, builds and writes the file for `rows`; false with the message to show.
// Paramater is written as the number of rows. With a guard, a file that changed on
// disk since its stamp is written only when its question, asked after the checks,
// says so: else false with no message and the file as it is. A write stamps the
// guard with the bytes written.
[[nodiscard]] bool WriteDocumentFile(const QString& path, const MachineInfo& info, const std::vector<RowCells>& rows,
                                     QString& error, DiskGuard* guard = nullptr);

// The message for a refusal, naming the row and the column's header.
[[nodiscard]] QString RefusalMessage(const SaveRefusal& refusal);
// Its first line: the row, the column's header and the reason.
[[nodiscard]] QString RefusalWhere(const SaveRefusal& refusal);

// The reason a text cannot sit in a cell that the file or the clipboard carries: a
// comma, tab or line break.
inline constexpr int kCellCarriesSeparators = 303;
