// One open model definition file of the editor: its grid of parameter rows (one
// row per record, 13 data columns), its menu bar, the marking of changed cells and
// the close question. The main window places it in its document area and carries
// out the commands that reach beyond the document.
#pragma once

#include "editor/EditCommands.h"
#include "editor/GridPrintPlan.h"
#include "editor/GridRows.h"
#include "grid/GridModel.h"

#include <QList>
#include <QWidget>

#include <vector>

class GridView;
class QAction;
class QMenu;
struct EditorSession;

class frmPrFile : public QWidget {
    Q_OBJECT
public:
    frmPrFile(EditorSession& session, int slot, QWidget* parent = nullptr);
    ~frmPrFile() override;

    [[nodiscard]] int Slot() const { return slot_; }
    [[nodiscard]] GridModel& Grid() { return model_; }
    [[nodiscard]] const GridModel& Grid() const { return model_; }
    [[nodiscard]] GridView& View() { return *view_; }
    [[nodiscard]] const QList<QMenu*>& Menus() const { return menus_; }
    [[nodiscard]] QMenu* EditMenu() const { return menus_.at(1); }

    // The rows of `records`, nothing marked as changed, the first cell active.
    void Fill(const std::vector<EditorRecord>& records);
    [[nodiscard]] std::vector<RowCells> Rows() const;

    // Saves under `name`, asking for one when it is empty or the untitled caption.
    // True when the file was written; a refused or failed save has shown why.
    bool Save(const QString& name);
    // The close question; true when the window may close (unchanged, No, or Yes
    // and saved).
    bool QueryClose();

    // More than one cell selected.
    [[nodiscard]] bool BlockSelected() const;
    // The grid's size, its selection and the rows in view, for a print.
    [[nodiscard]] GridPrintView PrintView() const;

    void SetRecentFiles(const QStringList& files);
    void SetBarChecks(bool toolBar, bool statusBar);
    void ApplyColumnHidden();
    void ApplyFont();
    // The edit items' states: Paste, and Add Paste when copied rows are on the clipboard.
    void SetPasteEnabled(bool enabled);

    // The edit commands on the selection, the clipboard and the session's copy record.
    void Cut();
    void Copy();
    void Paste();
    void AddPaste();
    void AddRows();
    void DeleteRows();
    // The active row's function-group code through its dialog.
    void EditFuncCode();
    // The active row's read conditions through their dialog.
    void EditReadCond();
    // The document's machine information through its dialog.
    void EditMachineInfo();

signals:
    void OpenRequested(const QString& path);
    void ExitRequested();
    // The Window menu is about to show: the main window fills it.
    void WindowMenuShowing(QMenu* menu);
    void BarToggled(int bar, bool shown);
    void HelpRequested(int context);
    void AboutRequested();
    // File > Print: the main window prints this document through the print dialog.
    void PrintRequested();
    void ColumnsRequested();
    void Saved(const QString& path);
    void RowCountChanged(int rows);
    void ActiveRowChanged(const QString& pr);
    void ClipboardCleared();
    // A copy put text on the clipboard; `rows` when it was whole rows.
    void Copied(bool rows);
    // The window closed and its slot is free.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitGrid();
    void BuildMenus();
    [[nodiscard]] GridSelection Selection() const;
    [[nodiscard]] PasteCheck Checked();
    void MarkBlock(const GridSelection& selection);
    // A block or rows that a copy or cut refused: the box naming the cell that holds a
    // tab or line break.
    void TellCopyRefused(const GridSelection& selection);
    void RowsChanged();
    void MarkChanged(int col, int row);
    void ChooseFont();
    bool EntryAllowed(int col, const QString& text);

    EditorSession& session_;
    int slot_;
    GridModel model_;
    GridView* view_;
    QList<QMenu*> menus_;
    QList<QAction*> recent_;
    QAction* recentSeparator_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* addPasteAction_ = nullptr;
    QAction* toolBarAction_ = nullptr;
    QAction* statusBarAction_ = nullptr;
    bool answered_ = false;
};
