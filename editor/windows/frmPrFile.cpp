/*
 * Shows one document as a grid of parameter rows and carries out its menus. The record texts live
 * in model_, while machine information, disk state and the modified flag live in the session's
 * slot for this document; Save joins the two. Edit commands turn the view's selection into a
 * GridSelection, let the Edit functions change the model, then set the flag through MarkChanged,
 * RowsChanged or directly. Work beyond the document, such as opening, printing and help, is sent
 * out as signals. Closing releases the slot, after which it must not be used.
 */
#include "editor/windows/frmPrFile.h"

#include "editor/DocumentFile.h"
#include "editor/EditorTexts.h"
#include "editor/Preferences.h"
#include "editor/windows/EditorMessage.h"
#include "editor/windows/EditorSession.h"
#include "editor/windows/MenuItems.h"
#include "editor/windows/WindowFamily.h"
#include "editor/windows/frmFunc.h"
#include "editor/windows/frmKisyuEdit.h"
#include "editor/windows/frmPrCond.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// Text 100 heads the corner cell, and 100 + c heads column c.
constexpr int kHeaderBase = 100;
constexpr int kUntitled = 7;
constexpr int kCloseQuestion = 210;
constexpr int kProgramTitle = 8;
constexpr int kOtherExtent = 114;
constexpr int kNoSeparators = 300;
constexpr int kChangedOnDisk = 345;
constexpr int kHeaderMarginPixels = 16;

const QColor kChangedText(128, 0, 0);

// A cell text the file can carry: no line break or tab, a comma only where the
// column's text may hold one.
bool SeparatorFree(int col, const QString& text)
{
    // The file separates its fields with commas, so "1,2" passes in the range, factory and
    // condition columns and is refused in the name column.
    const bool commaAllowed = col == kColRange || col == kColFactory || col == kColConds;
    const bool breaks =
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t'));
    return !breaks && (commaAllowed || !text.contains(QLatin1Char(',')));
}

// Width in character widths of the grid font (0: the header text's width); never
// narrower than the header text.
struct ColumnLayout {
    int Col;
    double Chars;
    bool Centred;
};

constexpr ColumnLayout kColumns[] = {
    {1, 4, true}, {2, 25, false}, {3, 20, false}, {4, 0, true},  {5, 7, true},  {6, 7, true},    {7, 7, true},
    {8, 6, true}, {9, 0, true},   {10, 0, true},  {11, 0, true}, {12, 0, true}, {13, 20, false},
};

// Qt keeps override cursors on a stack, so one push needs exactly one pop. The destructor makes
// that pop on whichever path leaves the scope, and copying is barred because a second object would
// pop a cursor it did not push.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Picks alignment and editor by column. Columns without a case keep the default type of
// CellFormat, and the three columns from kColMin1 on share one list of step values.
CellFormat FormatOf(int col)
{
    CellFormat f;
    f.Horizontal = col == kColName || col == kColRange || col == kColConds ? HAlign::Left : HAlign::Centre;
    switch (col) {
    case kColPr:
    case kColHelpId:
    case kColCondCount:
        f.Type = CellType::Integer;
        break;
    case kColRangeCheck:
        f.Type = CellType::CheckBox;
        break;
    case kColMin1:
    case kColMin1 + 1:
    case kColMin1 + 2:
        f.Type = CellType::List;
        f.ListItems = {QStringLiteral("1"), QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.001")};
        break;
    case kColRange:
    case kColConds:
        f.EditLength = 100;
        break;
    default:
        break;
    }
    return f;
}

}  // namespace

// The model is set up before Changed is connected, so writing the headers cannot mark the document
// as modified. The font comes after the columns because their widths are measured with it.
frmPrFile::frmPrFile(EditorSession& session, int slot, QWidget* parent)
    : QWidget(parent), session_(session), slot_(slot), view_(new GridView(model_, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    BuildMenus();
    InitGrid();
    ApplyFont();
    view_->installEventFilter(this);
    // The filter on the view sees the view's own events. Cell editors are separate widgets inside
    // it, and the application-wide filter is what lets eventFilter see their key events too.
    qApp->installEventFilter(this);
    connect(&model_, &GridModel::Changed, this, &frmPrFile::MarkChanged);
    connect(&model_, &GridModel::ActiveCellChanged, this, [this](int, int row) {
        // Row 0 is the header and has no parameter number to report.
        if (row > 0) {
            emit ActiveRowChanged(model_.Text(kColPr, row));
        }
    });
    connect(view_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        view_->resizeColumnToContents(section);
        // View sections count from 0 and model columns from 1, hence the + 1. Storing the fitted
        // width in the model keeps it in step with what the view shows.
        model_.SetColumnWidth(section + 1, PixelsToTwips(view_->columnWidth(section), model_.Dpi()));
    });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, since the view is a scroll area, so the
    // viewport does the mapping to the screen.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { EditMenu()->popup(view_->viewport()->mapToGlobal(at)); });
}

// BuildMenus creates the menus without a parent, so they are deleted here.
frmPrFile::~frmPrFile()
{
    qDeleteAll(menus_);
}

// Builds the five menus and connects their entries either to this document's methods or to
// signals. The numbers are text numbers, passed with the shortcut to AddMenuItem.
void frmPrFile::BuildMenus()
{
    QMenu* file = new QMenu(EditorText(10));
    // An empty name distinguishes this request from a recent-file entry, which sends its path.
    connect(AddMenuItem(file, 11, QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { emit OpenRequested(QString()); });
    connect(AddMenuItem(file, 12), &QAction::triggered, this,
            [this] { parentWidget() ? parentWidget()->close() : close(); });
    file->addSeparator();
    // Passing the title saves under the current path, while the entry below passes an empty name,
    // which makes Save ask for one.
    connect(AddMenuItem(file, 13), &QAction::triggered, this, [this] { Save(windowTitle()); });
    connect(AddMenuItem(file, 14), &QAction::triggered, this, [this] { Save(QString()); });
    file->addSeparator();
    connect(AddMenuItem(file, 15, QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered, this,
            &frmPrFile::PrintRequested);
    file->addSeparator();
    connect(AddMenuItem(file, 16, QKeySequence(Qt::CTRL | Qt::Key_X)), &QAction::triggered, this,
            &frmPrFile::ExitRequested);
    recentSeparator_ = file->addSeparator();
    recentSeparator_->setVisible(false);
    for (int k = 0; k < kRecentFiles; ++k) {
        QAction* entry = file->addAction(QString());
        entry->setVisible(false);
        // The path is read from the entry when it is chosen, because SetRecentFiles fills in the
        // texts later.
        connect(entry, &QAction::triggered, this, [this, entry] { emit OpenRequested(entry->text()); });
        recent_.push_back(entry);
    }

    QMenu* edit = new QMenu(EditorText(20));
    connect(AddMenuItem(edit, 21, QKeySequence(Qt::SHIFT | Qt::Key_Insert)), &QAction::triggered, this,
            &frmPrFile::Cut);
    connect(AddMenuItem(edit, 22, QKeySequence(Qt::CTRL | Qt::Key_Insert)), &QAction::triggered, this,
            &frmPrFile::Copy);
    pasteAction_ = AddMenuItem(edit, 23);
    connect(pasteAction_, &QAction::triggered, this, &frmPrFile::Paste);
    addPasteAction_ = AddMenuItem(edit, 24);
    // Stays off until SetPasteEnabled finds copied data that can be added as rows.
    addPasteAction_->setEnabled(false);
    connect(addPasteAction_, &QAction::triggered, this, &frmPrFile::AddPaste);
    edit->addSeparator();
    connect(AddMenuItem(edit, 25, QKeySequence(Qt::CTRL | Qt::Key_A)), &QAction::triggered, this,
            &frmPrFile::AddRows);
    connect(AddMenuItem(edit, 26, QKeySequence(Qt::CTRL | Qt::Key_D)), &QAction::triggered, this,
            &frmPrFile::DeleteRows);
    edit->addSeparator();
    connect(AddMenuItem(edit, 28, QKeySequence(Qt::CTRL | Qt::Key_F)), &QAction::triggered, this,
            &frmPrFile::EditFuncCode);
    connect(AddMenuItem(edit, 29, QKeySequence(Qt::CTRL | Qt::Key_R)), &QAction::triggered, this,
            &frmPrFile::EditReadCond);
    edit->addSeparator();
    connect(AddMenuItem(edit, 27, QKeySequence(Qt::CTRL | Qt::Key_M)), &QAction::triggered, this,
            &frmPrFile::EditMachineInfo);

    QMenu* visible = new QMenu(EditorText(30));
    connect(AddMenuItem(visible, 34, QKeySequence(Qt::CTRL | Qt::Key_I)), &QAction::triggered, this,
            &frmPrFile::ColumnsRequested);
    visible->addSeparator();
    toolBarAction_ = AddMenuItem(visible, 31);
    statusBarAction_ = AddMenuItem(visible, 32);
    for (auto [action, bar] : {std::pair{toolBarAction_, 0}, std::pair{statusBarAction_, 1}}) {
        action->setCheckable(true);
        action->setChecked(true);
        // The second number tells the receiver which bar is meant: 0 the tool bar, 1 the status
        // bar. It is copied into the handler because the loop variable is gone when the handler
        // runs.
        connect(action, &QAction::triggered, this, [this, which = bar](bool shown) { emit BarToggled(which, shown); });
    }
    visible->addSeparator();
    connect(AddMenuItem(visible, 33), &QAction::triggered, this, &frmPrFile::ChooseFont);

    QMenu* window = new QMenu(EditorText(40));
    connect(window, &QMenu::aboutToShow, this, [this, window] { emit WindowMenuShowing(window); });

    QMenu* help = new QMenu(EditorText(45));
    connect(AddMenuItem(help, 46), &QAction::triggered, this, [this] { emit HelpRequested(1); });
    help->addSeparator();
    connect(AddMenuItem(help, 47), &QAction::triggered, this, &frmPrFile::AboutRequested);

    menus_ = {file, edit, visible, window, help};
    for (QMenu* menu : menus_) {
        // A shortcut works through a widget that holds its action. Adding the actions to the
        // document itself makes the keys work without the menus having to be open or placed in a
        // menu bar.
        addActions(menu->actions());
    }
}

void frmPrFile::InitGrid()
{
    model_.SetMaxCols(kGridColumns);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    model_.SetText(0, 0, EditorText(kHeaderBase));
    for (int c = 1; c <= kGridColumns; ++c) {
        model_.SetColumnFormat(c, FormatOf(c));
        model_.SetText(c, 0, EditorText(kHeaderBase + c));
    }
    model_.SetFrozenCols(1);
    // Entries into cells go through EntryAllowed; pasted texts take their own check from Checked,
    // which limits the number of message boxes.
    model_.SetEntryCheck([this](int col, int, const QString& text) { return EntryAllowed(col, text); });
    ApplyColumnHidden();
}

void frmPrFile::ApplyFont()
{
    const EditorFont& f = session_.Font;
    QFont font(WindowFamily(f.Name), 10);
    // setPointSizeF needs a size above 0, so a stored size of 0 or less falls back to 12 points.
    font.setPointSizeF(f.Size > 0 ? f.Size : 12.0);
    font.setItalic(f.Italic);
    font.setBold(f.Bold);
    model_.SetFont(font);
    view_->horizontalHeader()->setFont(font);
    const QFontMetricsF metrics(font);
    for (const ColumnLayout& c : kColumns) {
        const double headerFit = metrics.horizontalAdvance(EditorText(kHeaderBase + c.Col)) + kHeaderMarginPixels;
        // The wider of the two wins. With digits 8 pixels wide, 25 characters make 200 pixels and
        // beat a 60-pixel header, which needs 60 + 16 = 76; a count of 0 always leaves the
        // header's width.
        const double pixels = std::max(c.Chars * metrics.horizontalAdvance(QLatin1Char('0')), headerFit);
        model_.SetColumnWidth(c.Col, PixelsToTwips(pixels, model_.Dpi()));
    }
}

// Columns count from 1 in the model and from 0 in the session's list.
void frmPrFile::ApplyColumnHidden()
{
    for (int c = 1; c <= kGridColumns; ++c) {
        model_.SetColumnHidden(c, session_.ColumnHidden[static_cast<std::size_t>(c - 1)]);
    }
}

bool frmPrFile::EntryAllowed(int col, const QString& text)
{
    if (!SeparatorFree(col, text)) {
        ShowBox(this, {EditorText(kNoSeparators), EditorText(kProgramTitle), BoxButtons::Ok});
        return false;
    }
    return true;
}

void frmPrFile::Fill(const std::vector<EditorRecord>& records)
{
    // Redrawing is off while the cells are written, so a long document is not repainted cell by
    // cell; it must be turned on again before leaving.
    model_.SetRedraw(false);
    model_.SetMaxRows(static_cast<int>(records.size()));
    for (std::size_t r = 0; r < records.size(); ++r) {
        const RowCells cells = RecordToCells(records[r]);
        for (int c = 1; c <= kGridColumns; ++c) {
            model_.SetText(c, static_cast<int>(r) + 1, cells[static_cast<std::size_t>(c - 1)]);
        }
    }
    model_.SetRedraw(true);
    // A document opens at its first cell, whenever its grid first takes the focus.
    model_.SetActiveCell(1, 1);
    emit RowCountChanged(model_.MaxRows());
}

// The reverse of Fill: model cell (c, r) goes to index r - 1, c - 1, and the header row is left
// out. The cells are copied as text without a check.
std::vector<RowCells> frmPrFile::Rows() const
{
    std::vector<RowCells> rows(static_cast<std::size_t>(model_.MaxRows()));
    for (int r = 1; r <= model_.MaxRows(); ++r) {
        for (int c = 1; c <= kGridColumns; ++c) {
            rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = model_.Text(c, r);
        }
    }
    return rows;
}

// Returns true only when the file has been written. An empty name or the untitled caption leads to
// the path question, and cancelling that leaves the document unchanged and still marked as
// modified.
bool frmPrFile::Save(const QString& name)
{
    const QString path = name.isEmpty() || name == EditorText(kUntitled) ? AskSavePath(this) : name;
    if (path.isEmpty()) {
        return false;
    }
    // The guard carries the disk state last known for this document and the question to ask if the
    // file has changed since. The question can come up in the middle of the write, under the wait
    // cursor, so an arrow is pushed for the box and popped afterwards.
    DiskGuard guard{session_.Slots.State(slot_).Disk, [this, &path] {
                        QApplication::setOverrideCursor(Qt::ArrowCursor);
                        const BoxAnswer answer = ShowBox(this, {EditorText(kChangedOnDisk), path, BoxButtons::YesNo});
                        QApplication::restoreOverrideCursor();
                        return answer == BoxAnswer::Yes;
                    }};
    QString error;
    bool written = false;
    {
        // The inner scope ends the wait cursor before an error box can appear.
        const WaitCursor wait;
        written = WriteDocumentFile(path, session_.Slots.Info(slot_), Rows(), error, &guard);
    }
    if (!written) {
        // A failed write with an empty error text returns quietly, without a second box.
        if (!error.isEmpty()) {
            ShowBox(this, {error, path, BoxButtons::Ok});
        }
        return false;
    }
    // Looked up after the write: its question's event loop may have opened other windows.
    DocState& state = session_.Slots.State(slot_);
    state.Disk = guard.Known;
    state.Modified = false;
    // The title doubles as the document's path: the next Save reads it from there, and QueryClose
    // names it in its question.
    setWindowTitle(path);
    emit Saved(path);
    return true;
}

// Tells whether the document may close. An unmodified document passes at once, and answered_
// remembers a successful save or a No, so that a later closeEvent does not ask again. Cancel, or a
// save that fails or is called off, returns false.
bool frmPrFile::QueryClose()
{
    if (answered_ || !session_.Slots.State(slot_).Modified) {
        return true;
    }
    const QString text = ExpandMessage(kCloseQuestion, {QStringLiteral("|1"), windowTitle()});
    const QString title = window() ? window()->windowTitle() : EditorText(kProgramTitle);
    switch (ShowBox(this, {text, title, BoxButtons::YesNoCancel})) {
    case BoxAnswer::Yes:
        // The empty name makes Save ask for a path even if the document already has one.
        answered_ = Save(QString());
        return answered_;
    case BoxAnswer::No:
        answered_ = true;
        return true;
    default:
        return false;
    }
}

void frmPrFile::closeEvent(QCloseEvent* event)
{
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    // The slot is given back before Closed is emitted, so receivers of that signal must not look
    // up this document's slot.
    session_.Slots.Release(slot_);
    event->accept();
    emit Closed();
}

bool frmPrFile::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key to the widget as a normal key press
    // instead of firing a menu shortcut. Ctrl+X is the shortcut for Exit, so it is claimed here:
    // in the grid it then arrives as the key press handled below, and in a cell editor it stays
    // with the editor.
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == view_ || (watched->isWidgetType() && view_->isAncestorOf(static_cast<QWidget*>(watched))))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X)) {
            event->accept();
            return watched != view_;
        }
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
            // The opposite case: a text editor would claim Ctrl+A for selecting its text. Ignoring
            // the event and stopping it here leaves the key to the menu shortcut that adds rows.
            event->ignore();
            return true;
        }
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X)) {
            Cut();
            return true;
        }
        // Escape empties the clipboard and turns pasting off here; the signal lets others follow.
        // Escape with Ctrl alone is left to the normal handling.
        if (key->key() == Qt::Key_Escape && key->modifiers() != Qt::ControlModifier) {
            QApplication::clipboard()->clear();
            SetPasteEnabled(false);
            emit ClipboardCleared();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An empty list leaves the menu as it is. Paths beyond the number of prepared entries are dropped,
// and entries beyond the list keep their former state.
void frmPrFile::SetRecentFiles(const QStringList& files)
{
    if (files.isEmpty()) {
        return;
    }
    recentSeparator_->setVisible(true);
    for (qsizetype k = 0; k < files.size() && k < recent_.size(); ++k) {
        recent_[k]->setText(files[k]);
        recent_[k]->setVisible(true);
    }
}

// setChecked does not emit triggered, so setting the ticks from outside does not send BarToggled
// back.
void frmPrFile::SetBarChecks(bool toolBar, bool statusBar)
{
    toolBarAction_->setChecked(toolBar);
    statusBarAction_->setChecked(statusBar);
}

void frmPrFile::SetPasteEnabled(bool enabled)
{
    pasteAction_->setEnabled(enabled);
    // Adding needs more than plain pasting: the session's copied data and the present clipboard
    // text must both satisfy AddPasteAvailable. The clipboard therefore has to be set before this
    // is called.
    addPasteAction_->setEnabled(enabled && AddPasteAvailable(session_.Copied, QApplication::clipboard()->text()));
}

bool frmPrFile::BlockSelected() const
{
    return view_->selectionModel()->selectedIndexes().size() > 1;
}

GridPrintView frmPrFile::PrintView() const
{
    const GridSelection s = Selection();
    // The printing side gets real column numbers, so the whole-rows marker becomes 1 to MaxCols.
    const bool rows = s.Col1 == kWholeRows;
    // rowAt counts from 0 and gives -1 where there is no row, so an empty grid still yields top
    // row 1.
    const int top = std::max(view_->rowAt(0) + 1, 1);
    const int bottom = view_->rowAt(view_->viewport()->height() - 1);
    // When the last row ends above the lower edge, bottom is -1 and the last model row is used.
    // Otherwise rowAt results of 4 and 23 give top row 5 and 24 - 5 + 1 = 20 visible rows.
    return {.MaxRows = model_.MaxRows(),
            .MaxCols = model_.MaxCols(),
            .Selection = {.Col1 = rows ? 1 : s.Col1,
                          .Row1 = s.Row1,
                          .Col2 = rows ? model_.MaxCols() : s.Col2,
                          .Row2 = s.Row2},
            .TopRow = top,
            .VisibleRows = (bottom < 0 ? model_.MaxRows() : bottom + 1) - top + 1};
}

// Reduces the selection to one rectangle. With nothing selected it is the active cell; scattered
// cells give the box around them, so column 2, row 2 and column 4, row 5 yield columns 2 to 4 and
// rows 2 to 5.
GridSelection frmPrFile::Selection() const
{
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return {model_.ActiveCol(), model_.ActiveRow(), model_.ActiveCol(), model_.ActiveRow()};
    }
    // Starts with the bounds reversed, so the first cell visited sets all four of them.
    GridSelection s{kGridColumns, model_.MaxRows(), 1, 1};
    for (const QModelIndex& at : selected) {
        s.Col1 = std::min(s.Col1, at.column() + 1);
        s.Col2 = std::max(s.Col2, at.column() + 1);
        s.Row1 = std::min(s.Row1, at.row() + 1);
        s.Row2 = std::max(s.Row2, at.row() + 1);
    }
    // If the rows from Row1 to Row2 are selected in full, without a gap, both columns become
    // kWholeRows, which the callers treat as a row selection and not as a block of cells.
    bool wholeRows = true;
    for (int r = s.Row1; r <= s.Row2 && wholeRows; ++r) {
        wholeRows = view_->selectionModel()->isRowSelected(r - 1);
    }
    if (wholeRows) {
        s.Col1 = kWholeRows;
        s.Col2 = kWholeRows;
    }
    return s;
}

// Makes the check for one paste. The told flag belongs to the returned function, so many refused
// cells bring up one message, and the next paste starts with a new flag.
PasteCheck frmPrFile::Checked()
{
    return [this, told = false](int col, const QString& text) mutable {
        if (SeparatorFree(col, text)) {
            return true;
        }
        if (!told) {
            ShowBox(this, {EditorText(kNoSeparators), EditorText(kProgramTitle), BoxButtons::Ok});
            told = true;
        }
        return false;
    };
}

// Works out the place of the refusal after a copy or cut has failed; if CopyRefusal finds none, no
// box appears.
void frmPrFile::TellCopyRefused(const GridSelection& selection)
{
    if (const std::optional<SaveRefusal> refusal = CopyRefusal(model_, selection)) {
        ShowBox(this, {RefusalWhere(*refusal), EditorText(kProgramTitle), BoxButtons::Ok});
    }
}

void frmPrFile::Copy()
{
    const std::optional<QString> text = EditCopy(model_, Selection(), session_.Copied);
    if (!text) {
        TellCopyRefused(Selection());
        return;
    }
    QApplication::clipboard()->setText(*text);
    // This comes after setText because SetPasteEnabled compares the clipboard text with the copied
    // data.
    SetPasteEnabled(true);
    emit Copied(session_.Copied.Kind == CopyKind::Rows);
}

void frmPrFile::Cut()
{
    // The selection is taken once, so the message or the marking afterwards refers to the same
    // cells that were cut.
    const GridSelection selection = Selection();
    const std::optional<QString> text = EditCut(model_, selection, session_.Copied);
    if (!text) {
        TellCopyRefused(selection);
        return;
    }
    QApplication::clipboard()->setText(*text);
    SetPasteEnabled(true);
    emit Copied(session_.Copied.Kind == CopyKind::Rows);
    MarkBlock(selection);
}

// Marks the cells of the rectangle as changed one by one, with a row selection widened to the full
// set of columns.
void frmPrFile::MarkBlock(const GridSelection& selection)
{
    const bool rows = selection.Col1 == kWholeRows;
    for (int r = selection.Row1; r <= selection.Row2; ++r) {
        for (int c = rows ? 1 : selection.Col1; c <= (rows ? kGridColumns : selection.Col2); ++c) {
            MarkChanged(c, r);
        }
    }
}

// A clipboard block whose extent does not match gets a message. A successful paste sets the
// modified flag directly, as the row count is not reported from here.
void frmPrFile::Paste()
{
    const PasteResult result =
        EditPaste(model_, Selection(), session_.Copied, QApplication::clipboard()->text(), Checked());
    if (result == PasteResult::OtherExtent) {
        ShowBox(this, {ExpandMessage(kOtherExtent), EditorText(kProgramTitle), BoxButtons::Ok});
    } else if (result == PasteResult::Pasted) {
        session_.Slots.State(slot_).Modified = true;
    }
}

// Added rows change the row count, so success goes through RowsChanged and not just the modified
// flag.
void frmPrFile::AddPaste()
{
    const PasteResult result = EditAddPaste(model_, session_.Copied, QApplication::clipboard()->text(), Checked());
    if (result == PasteResult::Pasted) {
        RowsChanged();
    }
}

void frmPrFile::AddRows()
{
    EditAddRows(model_);
    RowsChanged();
}

void frmPrFile::DeleteRows()
{
    if (EditDeleteRows(model_, Selection())) {
        RowsChanged();
    }
}

void frmPrFile::EditFuncCode()
{
    const int row = model_.ActiveRow();
    if (row < 1) {
        return;
    }
    const std::uint16_t code = FuncCodeOfCell(model_.Text(kColFuncCode, row));
    frmFunc dialog(model_.Text(kColPr, row), code, windowTitle(), this);
    connect(&dialog, &frmFunc::HelpRequested, this, &frmPrFile::HelpRequested);
    // An unchanged code leaves the cell as it is, so opening the dialog and pressing OK neither
    // rewrites its text nor marks the document as modified.
    if (session_.Modal(dialog) != QDialog::Accepted || dialog.Code() == code) {
        return;
    }
    model_.SetText(kColFuncCode, row, FuncCodeText(dialog.Code()));
    MarkChanged(kColFuncCode, row);
}

void frmPrFile::EditReadCond()
{
    const int row = model_.ActiveRow();
    if (row < 1) {
        return;
    }
    // Takes the number from the leading digits of the count cell: "3x" gives 3, and an empty cell
    // gives 0.
    const QString countText = model_.Text(kColCondCount, row).trimmed();
    qsizetype digits = 0;
    while (digits < countText.size() && countText[digits].isDigit()) {
        ++digits;
    }
    const int count = countText.left(digits).toInt();
    // A cell of blanks counts as no conditions, so it compares equal to an empty composed text
    // below.
    const QString text = model_.Text(kColConds, row).trimmed().isEmpty() ? QString() : model_.Text(kColConds, row);
    frmPrCond dialog(model_.Text(kColPr, row), text, this);
    connect(&dialog, &frmPrCond::HelpRequested, this, &frmPrFile::HelpRequested);
    if (session_.Modal(dialog) != QDialog::Accepted) {
        return;
    }
    const ComposedConds composed = CondTextMake(dialog.Form());
    // Both parts must match for the row to be left alone. If the cell says 2 but the unchanged
    // text composes to 3 conditions, OK corrects the count and marks both cells.
    if (composed.Count == count && composed.Text == text) {
        return;
    }
    model_.SetText(kColCondCount, row, QString::number(composed.Count));
    model_.SetText(kColConds, row, composed.Text);
    MarkChanged(kColCondCount, row);
    MarkChanged(kColConds, row);
}

// The dialog works on its own copy, so cancelling leaves the slot's record untouched. The
// session's Modal shows this dialog and is also passed in to show the add-capacity dialog.
void frmPrFile::EditMachineInfo()
{
    frmKisyuEdit dialog(session_.Slots.Info(slot_), session_.Modal, this);
    connect(&dialog, &frmKisyuEdit::HelpRequested, this, &frmPrFile::HelpRequested);
    if (session_.Modal(dialog) != QDialog::Accepted) {
        return;
    }
    session_.Slots.Info(slot_) = dialog.Info();
    if (dialog.Edited()) {
        session_.Slots.State(slot_).Modified = true;
    }
}

void frmPrFile::RowsChanged()
{
    session_.Slots.State(slot_).Modified = true;
    // The record keeps the row count in 16 bits. The cap stores 40000 rows as 32767, where a bare
    // cast would give -25536.
    session_.Slots.Info(slot_).Paramater = static_cast<std::int16_t>(std::min(model_.MaxRows(), 32767));
    emit RowCountChanged(model_.MaxRows());
}

// Runs for typed changes through the model's signal and is called directly after edits made by
// dialogs and Cut.
void frmPrFile::MarkChanged(int col, int row)
{
    session_.Slots.State(slot_).Modified = true;
    model_.SetForeColor(col, row, kChangedText);
}

void frmPrFile::ChooseFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, model_.Font(), this);
    if (!ok) {
        return;
    }
    // A font set by pixel size reports a point size of -1, which ApplyFont replaces with 12. The
    // chosen family is stored as it is, and WindowFamily is applied when the font is used.
    session_.Font = {chosen.family(), chosen.pointSizeF(), chosen.italic(), chosen.bold()};
    SaveFontSetting(session_.Font);
    ApplyFont();
}
