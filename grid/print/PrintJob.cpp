/*
 * Runs one print from Begin to Finish, with Restore as the common way back to the caller's file
 * name. For a PDF file the printer is pointed at a temporary file, which Finish reads, mends and
 * writes to the chosen place.
 */
#include "grid/print/PrintJob.h"

#include "grid/print/PdfTextLayer.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>

PrintJob::PrintJob(QPrinter& printer) : printer_(printer)
{
}

PrintJob::~PrintJob()
{
    // Ended before Restore, which deletes the file the painter may still be writing to.
    if (painter_.isActive()) {
        painter_.end();
    }
    Restore();
}

bool PrintJob::Begin()
{
    const QString file = printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
    if (!file.isEmpty()) {
        // The temporary file's name has no ".pdf", which would make the printer anew.
        temp_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/print-XXXXXX"));
        if (!platform::CanCreateBeside(file.toStdString()) || !temp_->open()) {
            temp_.reset();
            return false;
        }
        // Closed so that the printer can open it by name; the file itself stays until temp_ goes.
        temp_->close();
        file_ = file;
        printer_.setOutputFileName(temp_->fileName());
    }
    return painter_.begin(&printer_);
}

bool PrintJob::Finish()
{
    const bool ended = painter_.end();
    if (!ended || file_.isEmpty()) {
        Restore();
        return ended;
    }
    QFile printed(temp_->fileName());
    const bool read = printed.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? printed.readAll() : QByteArray();
    const bool whole = read && printed.error() == QFileDevice::NoError;
    // Copied because Restore clears file_. The bytes must be read by now, as it deletes the
    // temporary file too.
    const QString file = file_;
    Restore();
    if (!whole) {
        return false;
    }
    const QByteArray mended = MendPdfTextLayer(bytes, InstalledTwins, InstalledGlyphText);
    return platform::WriteFileAtomically(file.toStdString(), std::string_view(mended.constData(), mended.size()));
}

void PrintJob::Restore()
{
    if (!file_.isEmpty()) {
        printer_.setOutputFileName(file_);
        file_.clear();
    }
    temp_.reset();
}
