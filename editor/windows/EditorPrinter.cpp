/*
 * Wraps one QPrinter that the set-up dialog changes in place, so a confirmed choice holds for
 * later jobs. What the two name queries return depends on whether that printer currently writes a
 * PDF. A separate helper derives file names that keep several jobs of one print from overwriting
 * each other.
 */
#include "editor/windows/EditorPrinter.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

EditorPrinter::EditorPrinter() : printer_(std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter()))
{
}

// Defined here, where QPrinter is a complete type, because unique_ptr needs that to delete it.
EditorPrinter::~EditorPrinter() = default;

QString EditorPrinter::DeviceName() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : printer_->printerName();
}

QString EditorPrinter::Destination() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : printer_->printerName();
}

bool EditorPrinter::Setup(QWidget* parent)
{
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    const int result = runner_ ? runner_(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

QString JobFile(const QString& file, int job)
{
    if (job == 0) {
        return file;
    }
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Only the last extension is split off: "out.pdf" gives "out" and ".pdf", so job 1 returns
    // "out-2.pdf".
    const QString base = file.left(file.size() - suffix.size());
    return base + QStringLiteral("-%1").arg(job + 1) + suffix;
}
