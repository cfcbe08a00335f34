#include "app/diagnosis/widgets/frmErrKalte4.h"

#include "app/core/widgets/CenterForm.h"

#include <QApplication>
#include <QVBoxLayout>

frmErrKalte4::frmErrKalte4(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), status_(new StatusBlock(context.Series, 3, this)),
      reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte4"));
    Body().addWidget(status_);
    Body().addWidget(reasons_, 1);
    CenterForm(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ChartReadings readings = DiagnoseNoStop(*context.Link, context.Station, context.Series, context.Symptom);
    status_->Apply(readings);
    reasons_->Show(readings.Reasons);
    QApplication::restoreOverrideCursor();
}
