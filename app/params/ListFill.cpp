/*
 * Selects the row builder that fits the window's kind and runs it for the current station. Without
 * a configured station it shows a message and leaves the grid alone.
 */
#include "app/params/ListFill.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/FunctionalLists.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"

namespace {

constexpr int kNoStationMessage = 17;

}  // namespace

void FillList(ListWindow& window, bool fullRefresh)
{
    const int p = StationIndex();
    if (p < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    switch (window.Kind()) {
    case ListKind::Individual1:
    case ListKind::Individual2: {
        const StationData& data = SystemData().StationParams[static_cast<std::size_t>(p)];
        int rows = 0;
        // Individual lists are rebuilt in full each time, whatever fullRefresh says; the row count
        // is not needed afterwards.
        FillIndividualRows(window, rows, p, window.Kind() == ListKind::Individual1 ? data.Kobetu1 : data.Kobetu2);
        break;
    }
    case ListKind::All:
        FillAllRows(window, p, fullRefresh);
        break;
    case ListKind::Functional:
        FillFunctionalRows(window, p, fullRefresh);
        break;
    default:
        break;
    }
    // Comes last because the active row's contents may have just been rewritten.
    MirrorActiveRow(window);
}
