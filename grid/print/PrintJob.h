// One print on a printer, where every page the programs print begins and ends. A PDF
// file is written whole or not at all: the printer writes a temporary file, whose text
// layer is then mended (MendPdfTextLayer) before it replaces the chosen file through a
// temporary file beside it and a rename, so a print that fails leaves the old file.
#pragma once

#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

class PrintJob {
public:
    explicit PrintJob(QPrinter& printer);
    // A job not finished ends here: its file is dropped, the chosen one left as it was.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the painter on the printer; false when the job cannot start.
    [[nodiscard]] bool Begin();
    [[nodiscard]] QPainter& Painter() { return painter_; }
    // Ends the job: true when the printer took it and a PDF file stands whole.
    [[nodiscard]] bool Finish();

private:
    void Restore();

    QPrinter& printer_;
    QPainter painter_;
    QString file_;  // the chosen PDF file, while the printer writes a temporary one
    std::unique_ptr<QTemporaryFile> temp_;
};
