/*
 * Measures the entries in the given font and lets the list's own style add frame and arrow to the
 * widest, so the result follows the style in use; an empty list counts as zero text width.
 */
#include "app/core/widgets/ListWidth.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

int ListWidthForEntries(const QComboBox& list, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < list.count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &list).width();
}

int ListWidthForEntries(const QComboBox& list)
{
    return ListWidthForEntries(list, list.font());
}
