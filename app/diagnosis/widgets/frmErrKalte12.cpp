/*
 * Fills a static sheet with two hint lines, their numbers passed as text, and reads nothing from
 * the drive.
 */
#include "app/diagnosis/widgets/frmErrKalte12.h"

#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QVBoxLayout>

frmErrKalte12::frmErrKalte12(const ChartContext& context, QWidget* parent) : HintSheet(context.Title, parent)
{
    setObjectName(QStringLiteral("frmErrKalte12"));
    AddLine(3430, false, QStringLiteral("1. "));
    AddLine(3431, false, QStringLiteral("2. "));
    CenterForm(*this);
}
