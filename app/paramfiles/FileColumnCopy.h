// Copying one value column of a list file (the file buffer's element 0) into a list
// window: every parameter the window lists takes the file's value of the column, or no
// value when the file has none for it; programmed-operation steps take their further
// settings from a new-layout file. The all list is one merge over both lists in
// ascending order; the other lists look each of their parameters up in the file.
#pragma once

#include <functional>

class ListWindow;
struct StationData;

struct ColumnCopyResult {
    // False when the user declined to overwrite the Updated column (nothing changed).
    bool Copied = false;
    // Copied values that no setting range takes.
    int OutOfRange = 0;
    // False when the window went away during the copy.
    bool WindowLeft = true;
};

// Copies column `column` (0 present, 1 updated) of `file` into the window of the
// station at position `station`. Asks first (message 110) when the window's Updated
// column holds anything; any answer but Yes declines. `alive` answers false once the
// window is gone.
[[nodiscard]] ColumnCopyResult CopyFileColumn(ListWindow& window, int station, const StationData& file, int column,
                                              bool oldLayout, const std::function<bool()>& alive = {});
