// Copying one station of another system file (the file buffer's element 0) into a
// list window: the chosen side (present or updated) of its values, user-group list,
// programmed-operation steps and second calibration values becomes the current
// station's updated side, cell by cell in the all list and a functional tab, the
// individual lists rebuilt from the file station's list, the basic-settings-2 rows.
#pragma once

#include <functional>

class ListWindow;
struct StationData;

struct SystemCopyResult {
    int OutOfRange = 0;
    bool WindowLeft = true;
};

// `column` 0 the present side, 1 the updated side; `alive` answers false once the
// window is gone.
SystemCopyResult ApplySystemFileStation(ListWindow& window, int station, const StationData& file, int column,
                                        const std::function<bool()>& alive = {});
