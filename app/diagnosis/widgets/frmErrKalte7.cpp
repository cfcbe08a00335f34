/*
 * Fills a static sheet with a cause, the measures heading and the six measures of texts 3252 to
 * 3257.
 */
#include "app/diagnosis/widgets/frmErrKalte7.h"

#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QVBoxLayout>

frmErrKalte7::frmErrKalte7(const ChartContext& context, QWidget* parent) : HintSheet(context.Title, parent)
{
    setObjectName(QStringLiteral("frmErrKalte7"));
    AddLine(3250, true);
    AddMeasures();
    for (int n = 3252; n <= 3257; ++n) {
        AddLine(n);
    }
    CenterForm(*this);
}
