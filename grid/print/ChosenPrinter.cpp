/*
 * Keeps the user's choice in the state of one owned printer object, which the set-up dialog edits
 * directly and from which the names are read anew on each call. After a failed start the cause is
 * worked out from that same state, and renewing then copies the choice into a new object.
 */
#include "grid/print/ChosenPrinter.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

ChosenPrinter::ChosenPrinter() : ChosenPrinter(std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter()))
{
}

ChosenPrinter::ChosenPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
}

// Defined here because the owning pointer needs the complete printer type to delete it.
ChosenPrinter::~ChosenPrinter() = default;

QString ChosenPrinter::DeviceName() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : printer_->printerName();
}

QString ChosenPrinter::PortName() const
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        return printer_->outputFileName();
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    return info.location().isEmpty() ? info.makeAndModel() : info.location();
}

QString ChosenPrinter::Destination() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
}

PrinterTrouble ChosenPrinter::Trouble() const
{
    if (Destination().isEmpty()) {
        return PrinterTrouble::NothingChosen;
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        // The folder is tested rather than the file, which need not exist yet: for "out/x.pdf"
        // that is "out".
        const QFileInfo folder(QFileInfo(printer_->outputFileName()).absolutePath());
        if (!folder.isDir() || !folder.isWritable()) {
            return PrinterTrouble::FileNotWritable;
        }
    }
    // What remains when the choice itself shows no cause.
    return PrinterTrouble::PrinterRefused;
}

bool ChosenPrinter::Setup(QWidget* parent)
{
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The runner, when set, takes the place of exec(), and only an accepted result counts as true.
    const int result = runner_ ? runner_(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

void ChosenPrinter::Renew()
{
    const QPrinter& old = *printer_;
    // A native printer is found again by its name; for a file, a default object is enough, as
    // format and file name are copied below.
    auto fresh = old.outputFormat() == QPrinter::NativeFormat
                     ? std::make_unique<QPrinter>(QPrinterInfo::printerInfo(old.printerName()))
                     : std::make_unique<QPrinter>();
    fresh->setOutputFormat(old.outputFormat());
    fresh->setOutputFileName(old.outputFileName());
    fresh->setResolution(old.resolution());
    fresh->setPageLayout(old.pageLayout());
    fresh->setFullPage(old.fullPage());
    fresh->setColorMode(old.colorMode());
    fresh->setCopyCount(old.copyCount());
    fresh->setDuplex(old.duplex());
    fresh->setDocName(old.docName());
    // This must come last: `old` refers to the printer destroyed here, and references taken
    // earlier from Printer() end with it.
    printer_ = std::move(fresh);
}
