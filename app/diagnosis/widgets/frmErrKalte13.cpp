/*
 * Fills a static sheet with three numbered questions and, below them, a line of advice beside an
 * information icon. It reads nothing from the drive.
 */
#include "app/diagnosis/widgets/frmErrKalte13.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

frmErrKalte13::frmErrKalte13(const ChartContext& context, QWidget* parent) : HintSheet(context.Title, parent)
{
    setObjectName(QStringLiteral("frmErrKalte13"));
    // Just the first question depends on the symptom: 13 takes text 3452, any other 3460.
    AddLine(context.Symptom == 13 ? 3452 : 3460, false, QStringLiteral("1. "));
    AddLine(3453, false, QStringLiteral("2. "));
    AddLine(3454, false, QStringLiteral("3. "));
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("pic_ErrKl13_BMP"));
    // The icon comes from the widget style, so its look follows the platform.
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    row->addWidget(icon);
    auto* monitor = new QLabel(LoadText(3455), this);
    monitor->setWordWrap(true);
    row->addWidget(monitor, 1);
    Body().addLayout(row);
    CenterForm(*this);
}
