/*
 * Lays out a status block and a reasons box and starts the diagnosis from the constructor, with no
 * button to press.
 */
#include "app/diagnosis/widgets/frmErrKalte4.h"

#include "app/core/widgets/CenterForm.h"

#include <QVBoxLayout>

frmErrKalte4::frmErrKalte4(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), status_(new StatusBlock(context.Series, 3, this)),
      reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte4"));
    Body().addWidget(status_);
    Body().addWidget(reasons_, 1);
    CenterForm(*this);
    // The symptom goes along because this form serves more than one; the widgets must exist before
    // the callback fills them.
    Diagnose(
        *context.Link,
        [station = context.Station, series = context.Series, symptom = context.Symptom](DiagnosisLink& link) {
            return DiagnoseNoStop(link, station, series, symptom);
        },
        [this](const ChartReadings& readings) {
            status_->Apply(readings);
            reasons_->Show(readings.Reasons);
        });
}
