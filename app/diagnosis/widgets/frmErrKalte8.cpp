/*
 * Fills a static sheet with two causes, each added with the flag set and followed by its own plain
 * lines, three and then two.
 */
#include "app/diagnosis/widgets/frmErrKalte8.h"

#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QVBoxLayout>

frmErrKalte8::frmErrKalte8(const ChartContext& context, QWidget* parent) : HintSheet(context.Title, parent)
{
    setObjectName(QStringLiteral("frmErrKalte8"));
    // Items 2, 4, 5 and 7 of the sheet stay blank.
    AddLine(3270, true);
    for (const int n : {3271, 3273, 3277}) {
        AddLine(n);
    }
    AddLine(3279, true);
    AddLine(3280);
    AddLine(3281);
    CenterForm(*this);
}
