/*
 * Picks the dialog for a parameter number and opens it over the list window, the first matching
 * test deciding; a number that matches none leaves without a window.
 */
#include "app/transfer/SpecialDialogs.h"

#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/transfer/frmPr199.h"
#include "app/transfer/frmPr210.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"
#include "app/transfer/frmPr925.h"
#include "app/transfer/special/StationLinks.h"
#include "app/transfer/special/TemperatureCalibration.h"

void OpenSpecialDialog(int paramNo, ListWindow& window)
{
    if (paramNo == 199) {
        frmPr199 dialog(&window);
        (void)dialog.exec();
        return;
    }
    if (IsProgramStepParam(paramNo)) {
        // Ten steps share one dialog, so the number becomes a zero-based group: 201 to 210 give 0,
        // 211 to 220 give 1, 221 to 230 give 2.
        frmPr210 dialog((paramNo - 201) / 10, &window);
        (void)dialog.exec();
        return;
    }
    if (paramNo == 900 || paramNo == 901) {
        frmPr900 dialog(paramNo, std::make_unique<StationMeterLink>());
        (void)dialog.exec();
        return;
    }
    if (paramNo == kTemperatureParam) {
        frmPr925::Open(&window.Grid());
        return;
    }
    if (IsCalibrationParam(paramNo)) {
        frmPr902::Open(paramNo, &window.Grid());
    }
}
