// Prints a grid on a printer: header and footer lines written with the header codes,
// margins in twips, shaded headers and cell colours when asked, every row, the pages
// the page layout gives, and a question before each page whether to stop (window
// events are let through first, so a Cancel button can be pressed). Column widths
// for paper apply to the printout only; the grid itself is not changed. No cell's
// text is cut: a column is at least as wide as the widest text it prints. A ticked
// check box prints a tick before its label, an unticked one its label alone. The
// text prints in the print font of the grid's font.
#pragma once

#include "grid/print/PrintOutcome.h"

#include <QString>

#include <functional>
#include <map>

class GridModel;
class QPrinter;

struct GridPrintSettings {
    QString Header;
    QString Footer;
    // Twips from the printable area's edges.
    double MarginTop = 0;
    double MarginLeft = 0;
    double MarginRight = 0;
    double MarginBottom = 500;  // the margin a print that sets none keeps
    // False: every row up to the grid's last; true: up to the last row holding text.
    bool UseDataMax = false;
    // The column and row headers shaded in the header colour.
    bool Shadows = false;
    // The cells' own colours; without, black on white.
    bool Colour = false;
    // Widths in twips for the printout, by column (0: the row headers); a column whose
    // texts need more gets what they need.
    std::map<int, double> Widths;
    // Columns wider together than the page: true scales the grid down until they fit
    // across it; false prints the columns that do not fit on further pages.
    bool FitWidth = false;
    // The rows and columns printed, both ends inside; a last of 0 runs to the end.
    int FirstRow = 1;
    int LastRow = 0;
    int FirstCol = 1;
    int LastCol = 0;
    // With ByPages only the pages PageFrom to PageTo (from 1) print, under their own numbers.
    bool ByPages = false;
    int PageFrom = 1;
    int PageTo = 1;
};

// True stops the print before the next page.
using PrintAbortQuery = std::function<bool()>;

[[nodiscard]] PrintOutcome PrintGrid(QPrinter& printer, const GridModel& model, const GridPrintSettings& settings,
                                     const PrintAbortQuery& abort = {});
