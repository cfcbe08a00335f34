// One cell of a spreadsheet grid: its text and how it is shown and edited (type,
// lock, alignment, wrapping, colours). Plain data shared by the model and the view.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

enum class CellType {
    Edit,      // free text up to EditLength characters
    Integer,   // whole numbers, right-aligned by default
    Static,    // shown, never edited
    Button,    // a push button captioned ButtonText
    CheckBox,  // a check box: text "1" ticked, anything else not; ButtonText its label
    List,      // picked from ListItems only; shows whatever text it was given
};

// The blank between a cell's edge and its text, in screen pixels.
inline constexpr double kCellMarginPixels = 2.0;
// The room a column heading takes besides its text (the heading's padding, border and
// margins on both sides), in screen pixels.
inline constexpr double kHeadingMarginPixels = 16.0;

enum class HAlign { Left, Right, Centre };
enum class VAlign { Top, Centre, Bottom };

struct CellFormat {
    CellType Type = CellType::Edit;
    int EditLength = 0;  // 0: no limit
    QString ButtonText;
    QStringList ListItems;
    bool Locked = false;
    HAlign Horizontal = HAlign::Left;
    VAlign Vertical = VAlign::Centre;
    bool Wrap = false;
    std::optional<QColor> Fore;  // none: the grid's text colour
    std::optional<QColor> Back;  // none: the grid's background
    // The text in the grid's dim colour instead, on the screen and on every print (a
    // value that is not current).
    bool Dim = false;

    bool operator==(const CellFormat&) const = default;
};

struct GridCell {
    QString Text;
    CellFormat Format;
};

// A block of cells, columns and rows counted from 1 (row 0 the header), both ends inside.
struct CellBlock {
    int Col1 = 1;
    int Row1 = 1;
    int Col2 = 1;
    int Row2 = 1;
};
