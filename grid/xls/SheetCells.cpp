/*
 * Cuts the title first, then replaces characters one for one, keeping the length limit.
 */
#include "grid/xls/SheetCells.h"

QString SheetName(const QString& title)
{
    QString name = title.left(kSheetNameLength);
    for (QChar& c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}
