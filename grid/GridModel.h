// The one spreadsheet grid of the programs, without widgets: cells addressed by
// column and row from 1 (row 0 is the header; column 0, the row numbers, has only its
// heading at 0, 0), their texts, types and looks, column
// widths and row heights in twips, the active cell, the selected rows, the top row
// and redraw off/on. Windows show it through GridView; logic fills and reads it.
#pragma once

#include "grid/GridCell.h"

#include <QAbstractTableModel>
#include <QFont>

#include <functional>
#include <vector>

// How the whole grid looks, beyond its cells.
struct GridLook {
    QColor HeaderBack = QColor(Qt::lightGray);
    QColor HeaderFore = QColor(Qt::black);
    // Set: the header cells are drawn flat in HeaderBack with this colour as their
    // dark edge (right and bottom); unset: the style's own header look.
    QColor HeaderShadow;
    // The text colour of the cells drawn dim, and their tooltip (none when empty).
    QColor DimFore = QColor(Qt::gray);
    QString DimTip;
    bool HorizontalLines = true;
    bool VerticalLines = true;
    bool RowHeaders = true;
    bool UserResizesColumns = true;
    bool UserResizesRows = true;
    bool WholeRowSelection = false;

    bool operator==(const GridLook&) const = default;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Roles beyond Qt's own that the view reads.
    enum Role { CellTypeRole = Qt::UserRole + 1, EditLengthRole, ButtonTextRole, LockedRole, WrapRole, ListItemsRole };
    // Asked before a user's entry is stored; false refuses it (the cell keeps its text).
    using EntryCheck = std::function<bool(int col, int row, const QString& text)>;

    explicit GridModel(QObject* parent = nullptr);

    [[nodiscard]] int MaxRows() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int MaxCols() const { return static_cast<int>(columns_.size()); }
    // New rows and columns take their column's format; rows beyond go.
    void SetMaxRows(int rows);
    void SetMaxCols(int cols);
    // The last row holding any text; 0 when every data cell is empty.
    [[nodiscard]] int DataRowCount() const;

    // The text of a cell; "" outside the grid. GetText answers false outside the grid.
    [[nodiscard]] QString Text(int col, int row) const;
    [[nodiscard]] bool GetText(int col, int row, QString& text) const;
    // Writes a cell's text (row 0: the header; 0, 0: the row numbers' heading);
    // nothing outside the grid.
    void SetText(int col, int row, const QString& text);
    // Tab-separated lines into the block starting at (col, row); cells outside the
    // grid are dropped.
    void SetClip(int col, int row, const QString& clip);
    [[nodiscard]] QString Clip(const CellBlock& block) const;
    // Empties the texts of the block's data cells; formats stay.
    void ClearBlock(const CellBlock& block);

    // A cell's format; the default format outside the grid.
    [[nodiscard]] CellFormat Format(int col, int row) const;
    void SetFormat(int col, int row, const CellFormat& format);
    // The format of every row of the column, and of the rows added later.
    void SetColumnFormat(int col, const CellFormat& format);
    [[nodiscard]] CellFormat ColumnFormat(int col) const;
    void SetBackColor(const CellBlock& block, const QColor& color);
    void SetForeColor(int col, int row, const QColor& color);
    void SetLocked(int col, int row, bool locked);

    void SetEntryCheck(EntryCheck check) { entryCheck_ = std::move(check); }

    // Hidden columns stay in the model; views do not show them.
    void SetColumnHidden(int col, bool hidden);
    [[nodiscard]] bool ColumnHidden(int col) const;
    // Hidden rows likewise: kept in the model, neither shown nor printed.
    void SetRowHidden(int row, bool hidden);
    [[nodiscard]] bool RowHidden(int row) const;
    // The first `count` columns stay in view when the grid scrolls sideways.
    void SetFrozenCols(int count);
    [[nodiscard]] int FrozenCols() const { return frozenCols_; }

    [[nodiscard]] const GridLook& Look() const { return look_; }
    void SetLook(const GridLook& look);

    // Widths and heights in twips; 0 is the view's default.
    void SetColumnWidth(int col, double twips);
    [[nodiscard]] double ColumnWidth(int col) const;
    void SetRowHeight(int row, double twips);
    [[nodiscard]] double RowHeight(int row) const;
    // The height in twips that shows every wrapped text of the row whole, at least one line.
    [[nodiscard]] double MaxTextRowHeight(int row) const;
    // The height in twips of a row that shows `text` on one line (its glyphs may come from
    // a taller font than the grid's), at least one line of the grid's font.
    [[nodiscard]] double OneLineRowHeight(const QString& text) const;
    // The width in twips that shows the column's heading whole on one line (its widest
    // line) in the heading font, margins included (column 0: the row numbers'
    // heading); 0 for a column without a heading.
    [[nodiscard]] double HeadingWidth(int col) const;
    // The grid's font in bold: a heading is drawn bold while its column holds the selection.
    [[nodiscard]] QFont HeadingFont() const;
    void SetFont(const QFont& font);
    [[nodiscard]] const QFont& Font() const { return font_; }
    // The screen resolution in dots per inch that twips convert at (96 until a view sets it).
    void SetDpi(double dpi);
    [[nodiscard]] double Dpi() const { return dpi_; }

    // The active cell; 0, 0 when there is none. Setting it keeps it inside the grid.
    [[nodiscard]] int ActiveCol() const { return activeCol_; }
    [[nodiscard]] int ActiveRow() const { return activeRow_; }
    void SetActiveCell(int col, int row);
    // The selected rows (first 0 when none are selected).
    void SelectRows(int first, int last);
    [[nodiscard]] int SelectionFirst() const { return selFirst_; }
    [[nodiscard]] int SelectionLast() const { return selLast_; }
    [[nodiscard]] int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    // The help context that the help key on the grid opens (0: none).
    [[nodiscard]] long HelpContext() const { return helpContext_; }
    void SetHelpContext(long context) { helpContext_ = context; }

    // Off: changes are gathered and shown at once when it is switched on again.
    void SetRedraw(bool on);
    [[nodiscard]] bool Redraw() const { return redraw_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of the user: cut to the cell's length, stored, announced as Changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The user changed a cell's text (editor committed).
    void Changed(int col, int row);
    void ActiveCellChanged(int col, int row);
    void SelectionChanged(int first, int last);
    void TopRowChanged(int row);
    void RowHeightChanged(int row);
    void ColumnWidthChanged(int col);
    void ColumnHiddenChanged(int col);
    void RowHiddenChanged(int row);
    void FrozenColsChanged(int count);
    // The heading of the row numbers (0, 0) changed.
    void RowNumberHeadingChanged();
    void LookChanged();
    // Redraw switched on after a gathered change: the view shows everything again.
    void Redrawn();

private:
    [[nodiscard]] bool Inside(int col, int row) const;
    [[nodiscard]] GridCell* CellAt(int col, int row);
    [[nodiscard]] const GridCell* CellAt(int col, int row) const;
    void CellChanged(int col, int row);
    void BlockChanged(const CellBlock& block);

    std::vector<std::vector<GridCell>> rows_;
    std::vector<CellFormat> columns_;
    std::vector<QString> header_;
    QString rowNumberHeading_;
    std::vector<double> widths_;
    std::vector<bool> hidden_;
    EntryCheck entryCheck_;
    int frozenCols_ = 0;
    std::vector<double> heights_;
    std::vector<bool> rowHidden_;
    GridLook look_;
    QFont font_;
    double dpi_ = 96.0;
    int activeCol_ = 0;
    int activeRow_ = 0;
    int selFirst_ = 0;
    int selLast_ = 0;
    int topRow_ = 1;
    long helpContext_ = 0;
    bool redraw_ = true;
};
