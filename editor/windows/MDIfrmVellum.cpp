/*
 * Runs the main window: it opens documents as MDI windows and keeps menus, buttons, count and jump
 * box in step with the active one. Start loads the settings and makes the first document. New and
 * opened documents alike pass through AddDocument, which wires their signals back to this window,
 * and Activated swaps the menu bar and refreshes the tool bar whenever another window becomes
 * active. The session holds the slots and settings shared with the documents. Closing asks the
 * documents first and saves the window settings last.
 */
#include "editor/windows/MDIfrmVellum.h"

#include "editor/DocumentFile.h"
#include "editor/EditorLanguage.h"
#include "editor/EditCommands.h"
#include "editor/EditorTexts.h"
#include "editor/windows/EditorMessage.h"
#include "editor/windows/MenuItems.h"
#include "editor/windows/PrintDocument.h"
#include "editor/windows/ToolTipWatch.h"
#include "editor/windows/frmPrFile.h"
#include "editor/windows/frmVersion.h"
#include "editor/windows/frmVisualInf.h"
#include "grid/view/GridView.h"
#include "modelfile/CommaItems.h"
#include "platform/mdi/MdiTile.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The first four are numbers of texts in the editor's string table; the last is the most
// characters the jump box takes.
constexpr int kUntitled = 7;
constexpr int kProgramTitle = 8;
constexpr int kOpenFilter = 160;
constexpr int kNoHelp = 313;
constexpr int kJumpLength = 3;

// One tool bar button: the number Button() takes, the text number of its tip, and a theme icon
// with the style's icon as a stand-by when the theme has none.
struct ButtonSpec {
    int Number;
    int Tip;
    const char* Theme;
    QStyle::StandardPixmap Fallback;
};

constexpr ButtonSpec kButtons[] = {
    {0, 50, "document-open", QStyle::SP_DialogOpenButton},
    {1, 51, "document-save", QStyle::SP_DialogSaveButton},
    {2, 52, "document-print", QStyle::SP_FileDialogDetailedView},
    {10, 60, "edit-cut", QStyle::SP_DialogDiscardButton},
    {11, 61, "edit-copy", QStyle::SP_FileDialogNewFolder},
    {12, 62, "edit-paste", QStyle::SP_DialogApplyButton},
    {13, 63, "list-add", QStyle::SP_FileDialogListView},
    {14, 64, "list-add", QStyle::SP_ArrowDown},
    {15, 65, "list-remove", QStyle::SP_ArrowUp},
    {16, 66, "document-properties", QStyle::SP_FileDialogInfoView},
    {17, 67, "dialog-information", QStyle::SP_MessageBoxInformation},
};

// Packs the button numbers into the 11 slots of buttons_: 0 to 2 stay, and 10 to 17 become 3 to
// 10. Numbers 3 to 9 must stay unused in the table, because they would fall on the edit buttons'
// slots.
int IndexOf(int number)
{
    return number < 10 ? number : number - 7;
}

}  // namespace

MDIfrmVellum::MDIfrmVellum(const QString& programDir, QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea(this)), toolBar_(new QWidget(this)), tipPanel_(new QLabel(this)),
      count_(new QLabel(this)), jump_(new QLineEdit(this)), tips_(new ToolTipWatch(*tipPanel_, this))
{
    session_.ProgramDir = programDir;
    setWindowTitle(EditorText(kProgramTitle));
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    BuildToolBar();
    BuildMenus();
    statusBar()->addWidget(tipPanel_, 1);
    statusBar()->setSizeGripEnabled(true);
    // Connected last, since Activated uses the buttons and bar actions built above.
    connect(area_, &QMdiArea::subWindowActivated, this, &MDIfrmVellum::Activated);
}

// The base class destroys the child widgets after this class's members are gone, so their signals
// are cut first; otherwise a document being destroyed could still call into this object.
MDIfrmVellum::~MDIfrmVellum()
{
    disconnect(area_, nullptr, this, nullptr);
    for (frmPrFile* doc : Documents()) {
        disconnect(doc, nullptr, this, nullptr);
    }
    menuBar()->clear();
    // The menus have no parent and the bar does not own them, so they are deleted here, after the
    // bar has let go of them.
    qDeleteAll(ownMenus_);
}

void MDIfrmVellum::BuildToolBar()
{
    auto* layout = new QHBoxLayout(toolBar_);
    layout->setContentsMargins(6, 2, 3, 2);
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QToolButton(toolBar_);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(spec.Theme), style()->standardIcon(spec.Fallback)));
        button->setAutoRaise(true);
        button->setFixedSize(24, 24);
        buttons_[static_cast<std::size_t>(IndexOf(spec.Number))] = button;
        tips_->AddButton(button, spec.Number, EditorText(spec.Tip));
        layout->addWidget(button);
        if (spec.Number == 2 || spec.Number == 15) {
            layout->addSpacing(8);
        }
    }
    connect(Button(0), &QToolButton::clicked, this, [this] { OpenParamFile(QString()); });
    connect(Button(1), &QToolButton::clicked, this, [this] {
        if (frmPrFile* doc = ActiveDocument()) {
            // An opened document's title is its path, which OpenParamFile passes to AddDocument as
            // the caption.
            doc->Save(doc->windowTitle());
        }
    });
    connect(Button(2), &QToolButton::clicked, this, [this] {
        if (frmPrFile* doc = ActiveDocument()) {
            // True skips the print dialog, so the session's current print settings are used.
            PrintDocument(session_, *doc, true);
        }
    });
    // Binds an edit button to a document method. The document is looked up at the click, not here,
    // so the button follows the active window and does nothing when there is none.
    const auto onDocument = [this](int number, void (frmPrFile::*command)()) {
        connect(Button(number), &QToolButton::clicked, this, [this, command] {
            if (frmPrFile* doc = ActiveDocument()) {
                (doc->*command)();
            }
        });
    };
    onDocument(10, &frmPrFile::Cut);
    onDocument(11, &frmPrFile::Copy);
    onDocument(12, &frmPrFile::Paste);
    onDocument(13, &frmPrFile::AddPaste);
    onDocument(14, &frmPrFile::AddRows);
    onDocument(15, &frmPrFile::DeleteRows);
    onDocument(16, &frmPrFile::EditFuncCode);
    onDocument(17, &frmPrFile::EditMachineInfo);
    layout->addStretch(1);
    layout->addWidget(new QLabel(EditorText(71), toolBar_));
    count_->setParent(toolBar_);
    count_->setMinimumWidth(50);
    layout->addWidget(count_);
    layout->addSpacing(3);
    layout->addWidget(new QLabel(EditorText(70), toolBar_));
    jump_->setParent(toolBar_);
    jump_->setMaxLength(kJumpLength);
    jump_->setFixedWidth(50);
    jump_->installEventFilter(this);
    layout->addWidget(jump_);
    connect(jump_, &QLineEdit::returnPressed, this, &MDIfrmVellum::JumpToParameter);
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolBar_);
    column->addWidget(area_, 1);
    setCentralWidget(holder);
}

QToolButton* MDIfrmVellum::Button(int number) const
{
    const int index = IndexOf(number);
    // Number 18 would give slot 11, one past the end, and yields null, as a negative number does.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void MDIfrmVellum::BuildMenus()
{
    QMenu* file = new QMenu(EditorText(10));
    connect(AddMenuItem(file, 11, QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { OpenParamFile(QString()); });
    file->addSeparator();
    connect(AddMenuItem(file, 16, QKeySequence(Qt::CTRL | Qt::Key_X)), &QAction::triggered, this, &QWidget::close);
    recentSeparator_ = file->addSeparator();
    recentSeparator_->setVisible(false);
    for (int k = 0; k < kRecentFiles; ++k) {
        QAction* entry = file->addAction(QString());
        entry->setVisible(false);
        // The path is read from the entry when it is clicked, so RefreshRecentMenu can change the
        // text without connecting again.
        connect(entry, &QAction::triggered, this, [this, entry] { OpenParamFile(entry->text()); });
        recent_.push_back(entry);
    }

    QMenu* visible = new QMenu(EditorText(30));
    for (int bar = 0; bar < 2; ++bar) {
        QAction* action = AddMenuItem(visible, 31 + bar);
        action->setCheckable(true);
        action->setChecked(true);
        // setChecked does not send triggered, so SetBar can update the tick without being called
        // again.
        connect(action, &QAction::triggered, this, [this, bar](bool shown) { SetBar(bar, shown); });
        barActions_[static_cast<std::size_t>(bar)] = action;
    }

    QMenu* window = new QMenu(EditorText(40));
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowMenu(window); });
    FillWindowMenu(window);

    QMenu* help = new QMenu(EditorText(45));
    connect(AddMenuItem(help, 46), &QAction::triggered, this, [this] { ShowHelp(1); });
    help->addSeparator();
    connect(AddMenuItem(help, 47), &QAction::triggered, this, &MDIfrmVellum::ShowAboutBox);

    ownMenus_ = {file, visible, window, help};
    for (QMenu* menu : ownMenus_) {
        menuBar()->addMenu(menu);
        // The items are added to the window as well, so their shortcuts do not depend on the menu
        // bar, which Activated clears.
        addActions(menu->actions());
    }
}

// Serves this window's own menu and, through WindowMenuShowing, the documents' menus. The list is
// rebuilt as the menu opens, so the window pointers held by the entries match the windows open
// then.
void MDIfrmVellum::FillWindowMenu(QMenu* menu)
{
    menu->clear();
    connect(AddMenuItem(menu, 41), &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
    connect(AddMenuItem(menu, 42), &QAction::triggered, this, [this] { TileDocumentWindows(*area_); });
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (!windows.isEmpty()) {
        menu->addSeparator();
    }
    for (QMdiSubWindow* sub : windows) {
        QAction* entry = menu->addAction(sub->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(sub == area_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub] { area_->setActiveSubWindow(sub); });
    }
}

void MDIfrmVellum::Start(const QString& commandLine)
{
    // The flags start cleared and are used whatever LoadWindowSetting returns. Settings are loaded
    // before NewDocument so that the session already holds them for the first document.
    ColumnFlags hidden{};
    (void)LoadWindowSetting(hidden);
    session_.ColumnHidden = hidden;
    session_.Font = LoadFontSetting();
    tipPanel_->clear();
    NewDocument();
    // If this file cannot be opened, the untitled document is still there to work in.
    if (!commandLine.isEmpty()) {
        OpenParamFile(commandLine);
    }
    RefreshRecentMenu();
    if (const QScreen* screen = this->screen()) {
        // Gives the size the window returns to when it is no longer maximised.
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

void MDIfrmVellum::NewDocument()
{
    const int slot = session_.Slots.Alloc();
    MachineInfo& info = session_.Slots.Info(slot);
    info.Capacity = {std::string(), std::string()};
    info.ICapacity = info.Capacity;
    info.Option = info.Capacity;
    info.Paramater = 1;
    frmPrFile* doc = AddDocument(slot, EditorText(kUntitled));
    // One row with the values of a row added by hand (no increment yet: "No").
    EditAddRows(doc->Grid());
    // AddDocument showed the window before the row was added, so the count is set here and not
    // left to Activated.
    count_->setText(QStringLiteral("1"));
}

// Builds the window for a slot whose data is already in the session. The signals are connected
// before the window is shown, so that none sent while showing is missed. The MDI subwindow takes
// over the document, and closing it deletes both.
frmPrFile* MDIfrmVellum::AddDocument(int slot, const QString& caption)
{
    auto* doc = new frmPrFile(session_, slot);
    doc->setWindowTitle(caption);
    doc->SetRecentFiles(RecentFiles());
    connect(doc, &frmPrFile::OpenRequested, this, [this](const QString& path) { OpenParamFile(path); });
    // Queued, because closing the program can destroy the document that is still sending this
    // signal.
    connect(doc, &frmPrFile::ExitRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(doc, &frmPrFile::WindowMenuShowing, this, &MDIfrmVellum::FillWindowMenu);
    connect(doc, &frmPrFile::BarToggled, this, &MDIfrmVellum::SetBar);
    connect(doc, &frmPrFile::HelpRequested, this, &MDIfrmVellum::ShowHelp);
    connect(doc, &frmPrFile::AboutRequested, this, &MDIfrmVellum::ShowAboutBox);
    connect(doc, &frmPrFile::PrintRequested, this, [this, doc] { PrintDocument(session_, *doc); });
    connect(doc, &frmPrFile::ColumnsRequested, this, &MDIfrmVellum::ShowColumnDialog);
    connect(doc, &frmPrFile::Saved, this, [this](const QString& path) {
        AddRecentFile(path);
        RefreshRecentMenu();
    });
    connect(doc, &frmPrFile::RowCountChanged, this, [this, doc](int rows) {
        // A document in the background must not overwrite the active one's count.
        if (doc == ActiveDocument()) {
            count_->setText(QString::number(rows));
        }
    });
    connect(doc, &frmPrFile::ActiveRowChanged, jump_, &QLineEdit::setText);
    connect(doc, &frmPrFile::ClipboardCleared, this, [this] {
        Button(12)->setEnabled(false);
        Button(13)->setEnabled(false);
    });
    connect(doc, &frmPrFile::Copied, this, [this](bool rows) {
        Button(12)->setEnabled(true);
        // A copy of anything but rows leaves button 13 as it was.
        if (rows) {
            Button(13)->setEnabled(true);
        }
    });
    connect(doc, &frmPrFile::Closed, this, [this] {
        if (!session_.Slots.AnyOpen()) {
            SetDocumentButtons(false);
        }
    });
    QMdiSubWindow* sub = area_->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    return doc;
}

// Reads the file into a slot first and makes the window only once that worked, so a failed read
// leaves no empty window. Cancelling the dialog gives an empty path and returns false before a
// slot is taken.
bool MDIfrmVellum::OpenParamFile(const QString& given)
{
    const QString path = given.isEmpty() ? AskOpenPath(this, EditorText(kOpenFilter)) : given;
    if (path.isEmpty()) {
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int slot = session_.Slots.Alloc();
    OpenedFile opened;
    QString error;
    const bool read = ReadDocumentFile(path, session_.Slots.Info(slot), opened, error);
    // Restored before the result is looked at, so the error box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!read) {
        // No document was made to use the slot, so it is given back here.
        session_.Slots.Release(slot);
        ShowBox(this, {error, path, BoxButtons::Ok});
        return false;
    }
    // The slot gets its data before AddDocument hands it to a document.
    session_.Slots.Info(slot) = std::move(opened.Info);
    session_.Slots.State(slot).Disk = opened.Stamp;
    frmPrFile* doc = AddDocument(slot, path);
    doc->Fill(opened.Records);
    count_->setText(QString::number(doc->Grid().MaxRows()));
    SetDocumentButtons(true);
    AddRecentFile(path);
    RefreshRecentMenu();
    return true;
}

frmPrFile* MDIfrmVellum::ActiveDocument() const
{
    QMdiSubWindow* sub = area_->activeSubWindow();
    return sub ? qobject_cast<frmPrFile*>(sub->widget()) : nullptr;
}

QList<frmPrFile*> MDIfrmVellum::Documents() const
{
    QList<frmPrFile*> docs;
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        if (auto* doc = qobject_cast<frmPrFile*>(sub->widget())) {
            docs.push_back(doc);
        }
    }
    return docs;
}

void MDIfrmVellum::Activated(QMdiSubWindow* window)
{
    // No window is active once the last one has closed; this window's own menus then come back.
    auto* doc = window ? qobject_cast<frmPrFile*>(window->widget()) : nullptr;
    // Clearing only takes the menus off the bar; their owners keep them for the next switch.
    menuBar()->clear();
    for (QMenu* menu : doc ? doc->Menus() : ownMenus_) {
        menuBar()->addMenu(menu);
    }
    if (doc == nullptr) {
        return;
    }
    count_->setText(QString::number(doc->Grid().MaxRows()));
    // Without an active row the jump box is emptied; otherwise it shows column 1, the column
    // JumpToParameter searches.
    const int row = doc->Grid().ActiveRow();
    jump_->setText(row > 0 ? doc->Grid().Text(1, row) : QString());
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    doc->SetPasteEnabled(clip);
    Button(12)->setEnabled(clip && session_.Slots.AnyOpen());
    Button(13)->setEnabled(clip && AddPasteAvailable(session_.Copied, QApplication::clipboard()->text()));
    // A document has its own menus, so the ticks are copied to it on activation.
    doc->SetBarChecks(barActions_[0]->isChecked(), barActions_[1]->isChecked());
}

void MDIfrmVellum::SetDocumentButtons(bool enabled)
{
    for (QToolButton* button : buttons_) {
        if (button != Button(0)) {
            button->setEnabled(enabled);
        }
    }
    // Has to follow the loop, which switched button 13 along with the others: it also needs a copy
    // that AddPasteAvailable accepts.
    Button(13)->setEnabled(enabled && AddPasteAvailable(session_.Copied, QApplication::clipboard()->text()));
}

// Called from this window's menu and from a document's BarToggled. Bar 0 is the tool bar, 1 the
// status bar, and barActions_ holds the state that counts. Only the active document is updated,
// since Activated passes the ticks to the others later.
void MDIfrmVellum::SetBar(int bar, bool shown)
{
    barActions_[static_cast<std::size_t>(bar)]->setChecked(shown);
    (bar == 0 ? static_cast<QWidget*>(toolBar_) : static_cast<QWidget*>(statusBar()))->setVisible(shown);
    if (frmPrFile* doc = ActiveDocument()) {
        doc->SetBarChecks(barActions_[0]->isChecked(), barActions_[1]->isChecked());
    }
}

void MDIfrmVellum::RefreshRecentMenu()
{
    const QStringList files = RecentFiles();
    if (files.isEmpty()) {
        return;
    }
    recentSeparator_->setVisible(true);
    for (qsizetype k = 0; k < files.size() && k < recent_.size(); ++k) {
        recent_[k]->setText(files[k]);
        recent_[k]->setVisible(true);
    }
    for (frmPrFile* doc : Documents()) {
        doc->SetRecentFiles(files);
    }
}

// Searches column 1 for the number typed. The loop has no early exit, so with 20 in rows 4 and 9,
// row 9 wins. When nothing matches the active cell stays, and the focus goes to the grid either
// way.
void MDIfrmVellum::JumpToParameter()
{
    frmPrFile* doc = ActiveDocument();
    if (doc == nullptr) {
        return;
    }
    const double n = RoundHalfEven(LeadingNumber(jump_->text().toStdString()));
    GridModel& grid = doc->Grid();
    int found = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const QString cell = grid.Text(1, r);
        const std::optional<double> value = cell.trimmed().isEmpty() ? std::nullopt : WholeNumber(cell.toStdString());
        if (value && *value == n) {
            found = r;
        }
    }
    if (found > 0) {
        grid.SetTopRow(found);
        grid.SetActiveCell(1, found);
    }
    doc->View().setFocus();
}

// The dialog is built on the active document's grid, but an accepted choice goes to the session
// and to every open document. closeEvent saves the session's flags for the next start.
void MDIfrmVellum::ShowColumnDialog()
{
    frmPrFile* doc = ActiveDocument();
    if (doc == nullptr) {
        return;
    }
    frmVisualInf dialog(doc->Grid(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const ColumnFlags hidden = dialog.Hidden();
    session_.ColumnHidden = hidden;
    for (frmPrFile* each : Documents()) {
        each->ApplyColumnHidden();
    }
}

void MDIfrmVellum::ShowAboutBox()
{
    frmVersion box(session_.ProgramDir, this);
    box.exec();
}

// Context 1 looks for "1.html" in the help folder for the editor's language; in the message the
// page's path is given for "|1".
void MDIfrmVellum::ShowHelp(int context)
{
    const QString page =
        JoinPath(HelpFolder(session_.ProgramDir, EditorLanguageBase()), QString::number(context) + ".html");
    if (!QFileInfo(page).isFile()) {
        ShowBox(this, {ExpandMessage(kNoHelp, {QStringLiteral("|1"), page}), windowTitle(), BoxButtons::Ok});
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

bool MDIfrmVellum::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == jump_ && event->type() == QEvent::FocusIn) {
        // A click that gives the focus also places the cursor, which would undo a selection made
        // at once; the zero timer selects after that click has been handled.
        QTimer::singleShot(0, jump_, &QLineEdit::selectAll);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Asks every document before closing any, so one refusal leaves all windows open. The settings are
// written only after the last window has gone.
void MDIfrmVellum::closeEvent(QCloseEvent* event)
{
    const QList<frmPrFile*> docs = Documents();
    for (frmPrFile* doc : docs) {
        if (!doc->QueryClose()) {
            event->ignore();
            return;
        }
    }
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // 0 is normal, 1 minimised, 2 maximised; minimised is tested first because a minimised window
    // can still carry the maximised state.
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    SaveWindowSetting(state, session_.ColumnHidden);
    event->accept();
}
