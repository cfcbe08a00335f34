// Reading a parameter list file into the file buffer of the Copy command: the header
// and model check of a parameter file, the layout by the column-header row, one data
// row per line with its number and value fields, a line of another field count left
// out. A file that cannot be read, is cut short or is no list file is reported and
// changes nothing.
#pragma once

#include "app/paramfiles/ListFileContents.h"
#include "app/paramfiles/ListFileFormat.h"

#include <QString>

#include <optional>
#include <string_view>

// Why a file was refused.
enum class ListFileError {
    None,
    Truncated,   // the header lines or the column-header row are missing
    ModelDiffers,  // a parameter file of another model
};

// Parses the decoded text of a parameter file (`withHeader`, its model compared with
// `model` after trimming) or of a comma-separated file.
[[nodiscard]] ListFileError ParseListText(const QString& text, bool withHeader, const QString& model,
                                          ListFileContents& contents);

struct ListFileRead {
    bool Read = false;
    int FoundColumns = 0;
    int OldLayout = 0;
    // The number fields of the rows left out or stored without a value (ListFileContents).
    QStringList BadRows;
};

// Reads `path` of `kind` into FileParams element 0 (re-created with that one element).
// Refused: message 19 for a parameter file of another model than the current
// station's, message 500 with the reason for a file that cannot be read or is no list
// file of the kind; FileParams is then unchanged.
[[nodiscard]] ListFileRead ReadListFile(const QString& path, ListFileKind kind);
