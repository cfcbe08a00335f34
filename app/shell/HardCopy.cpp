/*
 * Prints a window's picture on a page below the view header.
 */
#include "app/shell/HardCopy.h"

#include "app/shell/PrintHeaders.h"
#include "grid/LineDocument.h"

#include <QRectF>

namespace {

constexpr double kImageLeft = 700;

}  // namespace

bool PrintWindowImage(LineDocument& page, const PagePicture& picture, const PageHeaderFacts& facts)
{
    // The header must go first, because the box's top is the Y position it leaves behind.
    PrintViewHeader(page, facts);
    return page.PrintImageInBox(picture, QRectF(QPointF(kImageLeft, page.CurrentY()), kHardCopyArea));
}
