/*
 * Fills a static sheet with one cause line, the measures heading and two measures, without reading
 * the drive.
 */
#include "app/diagnosis/widgets/frmErrKalte15.h"

#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QVBoxLayout>

frmErrKalte15::frmErrKalte15(const ChartContext& context, QWidget* parent) : HintSheet(context.Title, parent)
{
    setObjectName(QStringLiteral("frmErrKalte15"));
    AddLine(3490);
    AddMeasures();
    AddLine(3492);
    AddLine(3493);
    CenterForm(*this);
}
