// The program's printer: at first the system's default one; the printer chosen in
// its set-up dialog stays the program's printer for every later print and changes
// nothing outside the program. Printing to a PDF file stays selectable, so a machine
// without a printer can print to a file.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

class ProgramPrinter {
public:
    // The system's default printer.
    ProgramPrinter();
    explicit ProgramPrinter(std::unique_ptr<QPrinter> printer);
    ~ProgramPrinter();
    ProgramPrinter(const ProgramPrinter&) = delete;
    ProgramPrinter& operator=(const ProgramPrinter&) = delete;

    [[nodiscard]] QPrinter& Printer() const { return *printer_; }
    // The printer's name, and where its output goes (the file when printing to one).
    [[nodiscard]] QString DeviceName() const;
    [[nodiscard]] QString PortName() const;

    // The set-up dialog on the program's printer, without page range or selection;
    // false when it was cancelled (nothing changed).
    bool Setup(QWidget* parent);
    // How the set-up dialog runs (its exec() unless a test answers it): returns its result.
    void SetDialogRunner(std::function<int(QPrintDialog&)> runner) { runner_ = std::move(runner); }

private:
    std::unique_ptr<QPrinter> printer_;
    std::function<int(QPrintDialog&)> runner_;
};
