/*
 * Fixes the resolution first, as ToTwips needs it to turn the printable area into twips.
 */
#include "grid/print/PrintDevice.h"

#include <QPrinter>

PrintDevice::PrintDevice(QPrinter& printer) : dpi_(printer.resolution())
{
    const QSizeF pixels = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    area_ = QSizeF(ToTwips(pixels.width()), ToTwips(pixels.height()));
}
