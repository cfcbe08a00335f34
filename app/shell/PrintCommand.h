// File > Print: the print options for the active child window, then its printout by
// the window's kind (a grid print, the system- or basic-settings printout, a hard
// copy), with the printing window around the grid prints and the system settings.
// A print that fails shows message 400 and closes the printing window; a cancelled
// one ends in silence.
#pragma once

#include "grid/print/PrintOutcome.h"

#include <QPointer>
#include <QString>

#include <functional>

class frmPrint;
class frmPrintForm;
class ChosenPrinter;
class QWidget;
enum class PrintProcedure;

class PrintCommand {
public:
    explicit PrintCommand(ChosenPrinter& printer);

    // Prints the child window: its kind is its tag, its title that kind's window title.
    void PrintActiveWindow(QWidget& window);

    // The options dialog shown modally: 0 OK, 1 Cancel; the file name and comment go in
    // and come back (also on Cancel).
    int PrintFormShow(int kind, QString& fileName, QString& comment);
    // -1 opens the printing window with `caption` as its title; 0 closes it while it is open.
    void PrintShow(int flag, const QString& caption = QString());

    // How the options dialog runs (exec() unless a test answers it).
    void SetFormRunner(std::function<void(frmPrintForm&)> runner) { formRunner_ = std::move(runner); }
    [[nodiscard]] frmPrint* PrintingWindow() const;
    [[nodiscard]] ChosenPrinter& Printer() const { return printer_; }

private:
    // The printout; `error` gets the error number of a failure.
    PrintOutcome Run(PrintProcedure procedure, QWidget& window, const QString& title, int& error);

    ChosenPrinter& printer_;
    std::function<void(frmPrintForm&)> formRunner_;
    QPointer<frmPrint> printing_;
};
