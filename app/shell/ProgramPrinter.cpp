/*
 * Owns one QPrinter for the life of the object and lets the set-up dialog change it in place, so
 * the names reported and the later prints follow the last accepted choice.
 */
#include "app/shell/ProgramPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

ProgramPrinter::ProgramPrinter() : ProgramPrinter(std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter()))
{
}

// The pointer must not be null, because the other methods dereference it without a test.
ProgramPrinter::ProgramPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
ProgramPrinter::~ProgramPrinter() = default;

QString ProgramPrinter::DeviceName() const
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("PDF");
    }
    return printer_->printerName();
}

QString ProgramPrinter::PortName() const
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        return printer_->outputFileName();
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    return info.location().isEmpty() ? info.makeAndModel() : info.location();
}

bool ProgramPrinter::Setup(QWidget* parent)
{
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    const int result = runner_ ? runner_(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}
