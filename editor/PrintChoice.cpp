/*
 * Decides which print dialog controls are enabled and what a confirmed dialog stores. Both
 * functions test the parameter part first, since the range and page choices apply only to it.
 * ConfirmPrintDialog reads the page boxes through PageBoxNumber.
 */
#include "editor/PrintChoice.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <limits>

PrintDialogEnables PrintDialogEnablesOf(const PrintDialogState& state)
{
    PrintDialogEnables enables;
    if (!state.Parameters) {
        return enables;
    }
    enables.Options = {true, state.BlockSelected, true, true};
    enables.PageBoxes = state.Option == static_cast<int>(PrintRange::Pages);
    return enables;
}

std::int16_t PageBoxNumber(const QString& text)
{
    const double number = RoundHalfEven(LeadingNumber(text.toStdString()));
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    // Clamped while still a double, since casting a value outside 16 bits is undefined: "40000"
    // gives 32767.
    return static_cast<std::int16_t>(std::clamp(number, low, high));
}

bool ConfirmPrintDialog(const PrintDialogState& state, PrintSettings& settings)
{
    // Parts is stored even when the result is false; the range and pages keep their earlier values
    // unless chosen here.
    settings.Parts = {static_cast<std::int16_t>(state.MachineInfo ? 1 : 0),
                      static_cast<std::int16_t>(state.Parameters ? 1 : 0)};
    if (!state.Parameters) {
        return state.MachineInfo;
    }
    if (state.Option >= 0 && state.Option <= 3) {
        settings.RangeType = static_cast<std::int16_t>(state.Option);
        if (state.Option == static_cast<int>(PrintRange::Pages)) {
            settings.PageFrom = PageBoxNumber(state.PageFrom);
            settings.PageTo = PageBoxNumber(state.PageTo);
        }
    }
    return true;
}
