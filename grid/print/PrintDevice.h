// Twips on a printer page: the printable area's size and the conversion to the
// printer's own units at its resolution.
#pragma once

#include <QSizeF>

class QPrinter;

class PrintDevice {
public:
    explicit PrintDevice(QPrinter& printer);

    // The printable area in twips.
    [[nodiscard]] QSizeF Area() const { return area_; }
    [[nodiscard]] double ToDevice(double twips) const { return twips * dpi_ / 1440.0; }
    [[nodiscard]] double ToTwips(double device) const { return device * 1440.0 / dpi_; }

private:
    double dpi_;
    QSizeF area_;
};
