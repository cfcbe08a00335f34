// The editor's printer: at first the system's default one; the printer chosen in its
// set-up dialog (no page range, selection or print-to-file) prints every later part.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

class EditorPrinter {
public:
    EditorPrinter();
    ~EditorPrinter();
    EditorPrinter(const EditorPrinter&) = delete;
    EditorPrinter& operator=(const EditorPrinter&) = delete;

    [[nodiscard]] QPrinter& Printer() const { return *printer_; }
    // The printer's name, or "PDF" while it writes a file.
    [[nodiscard]] QString DeviceName() const;
    // The printer's name, or the file it writes.
    [[nodiscard]] QString Destination() const;

    // The set-up dialog; false when it was cancelled.
    bool Setup(QWidget* parent);
    // How the set-up dialog runs (its exec() unless a test answers it).
    void SetDialogRunner(std::function<int(QPrintDialog&)> runner) { runner_ = std::move(runner); }

private:
    std::unique_ptr<QPrinter> printer_;
    std::function<int(QPrintDialog&)> runner_;
};

// The file the job-th print job (from 0) of one print writes when the printer writes
// `file`: the first the file itself, a later one "-2", "-3" ... before the extension.
[[nodiscard]] QString JobFile(const QString& file, int job);
