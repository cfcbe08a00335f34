// The printer a program prints on: at first the system's default one; the printer or
// the PDF file chosen in its set-up dialog stays the program's printer for every later
// print and changes nothing outside the program. A PDF file is always offered, so a
// machine without a printer can print to a file. A print that could not start leaves
// the same choice in a fresh printer, so the next set-up and print work as on the first.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

// Why a print could not start.
enum class PrinterTrouble {
    NothingChosen,    // no printer and no output file
    FileNotWritable,  // the output file's folder is missing or cannot be written
    PrinterRefused,   // the printer or the file refused the job
};

class ChosenPrinter {
public:
    // The system's default printer (none on a machine without one).
    ChosenPrinter();
    explicit ChosenPrinter(std::unique_ptr<QPrinter> printer);
    ~ChosenPrinter();
    ChosenPrinter(const ChosenPrinter&) = delete;
    ChosenPrinter& operator=(const ChosenPrinter&) = delete;

    // The printer for the next print; after Renew() a different object.
    [[nodiscard]] QPrinter& Printer() const { return *printer_; }
    // "PDF" while the output is a file, else the printer's name.
    [[nodiscard]] QString DeviceName() const;
    // The output file, or where the printer is (its location, else its make and model).
    [[nodiscard]] QString PortName() const;
    // The output file, or the printer's name.
    [[nodiscard]] QString Destination() const;
    // Why the last print, which failed, could not start.
    [[nodiscard]] PrinterTrouble Trouble() const;

    // The set-up dialog on the printer, without page range or selection, with the PDF
    // file; false when it was cancelled (nothing changed).
    bool Setup(QWidget* parent);
    // How the set-up dialog runs (its exec() unless a test answers it): returns its result.
    void SetDialogRunner(std::function<int(QPrintDialog&)> runner) { runner_ = std::move(runner); }

    // After a print that failed: the printer, left active by the failed start and
    // refusing every change, is replaced by a fresh one with the same choice.
    void Renew();

private:
    std::unique_ptr<QPrinter> printer_;
    std::function<int(QPrintDialog&)> runner_;
};
