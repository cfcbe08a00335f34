/*
 * Connects the main window's menu items to their actions and serves as the host through which the
 * file commands reach the child windows. Most items pass through Run, which first asks whether the
 * command may run, then either opens a child window or carries out a direct action. The four save
 * items and the window list entries ask the same question in their own handlers, because they
 * carry extra data. File work goes to FileCommands, which calls back for the active window,
 * closing, copying and captions.
 */
#include "app/shell/MainMenuCommands.h"

#include "app/core/PendingEvents.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/ReferenceRows.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/FileRoutes.h"
#include "app/shell/MainMenuHost.h"
#include "app/shell/MainMenus.h"
#include "app/shell/QtFileDialogs.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmKankyou.h"
#include "app/shell/frmVersion.h"
#include "platform/mdi/MdiTile.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <utility>

namespace {

constexpr long kContentsContext = 1;

}  // namespace

// The members are initialised in the order they are declared: the dialogs and system files come
// before the file commands, which are built on both. The menus must already be built, since
// ConnectMenus reads their actions straight away.
MainMenuCommands::MainMenuCommands(MainMenuHost& main, std::function<void(QWidget&)> print,
                                   std::function<void(ListWindow&)> copy)
    : QObject(&main.Frame()), main_(main), print_(std::move(print)), copy_(std::move(copy)),
      dialogs_(std::make_unique<QtFileDialogs>(&main.Frame())),
      files_(std::make_unique<FileCommands>(*this, *dialogs_, system_))
{
    ConnectMenus();
}

MainMenuCommands::~MainMenuCommands() = default;

void MainMenuCommands::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    // The assignment destroys the previous dialogs, so the file commands must be pointed at the
    // new ones at once. The argument must not be null, as it is dereferenced here.
    dialogs_ = std::move(dialogs);
    files_->SetDialogs(*dialogs_);
}

void MainMenuCommands::Connect(QAction* item, MenuCommand command)
{
    // Passing this object as the context ends the connection when it is destroyed, so the lambda
    // cannot run on a dead object.
    connect(item, &QAction::triggered, this, [this, command] { Run(command); });
}

void MainMenuCommands::ConnectMenus()
{
    const MainMenus& m = main_.Menus();
    const std::pair<QAction*, MenuCommand> items[] = {
        {m.Open, MenuCommand::Open},
        {m.Close, MenuCommand::Close},
        {m.Print, MenuCommand::Print},
        {m.Exit, MenuCommand::Exit},
        {m.SystemSettings, MenuCommand::SystemSettings},
        {m.CommSettings, MenuCommand::CommSettings},
        {m.EnvironmentSettings, MenuCommand::EnvironmentSettings},
        {m.AllList, MenuCommand::AllList},
        {m.FunctionalList, MenuCommand::FunctionalList},
        {m.UserGroup1, MenuCommand::UserGroup1},
        {m.UserGroup2, MenuCommand::UserGroup2},
        {m.BasicSettings, MenuCommand::BasicSettings},
        {m.DataDisplay, MenuCommand::DataDisplay},
        {m.MeterDisplay, MenuCommand::MeterDisplay},
        {m.Oscilloscope, MenuCommand::Oscilloscope},
        {m.AlarmHistory, MenuCommand::AlarmHistory},
        {m.Trace, MenuCommand::Trace},
        {m.VfdStatus, MenuCommand::VfdStatus},
        {m.DiagnosisAlarm, MenuCommand::DiagnosisAlarm},
        {m.DiagnosisNoAlarm, MenuCommand::DiagnosisNoAlarm},
        {m.TestRun, MenuCommand::TestRun},
        {m.AutoTuning, MenuCommand::AutoTuning},
        {m.Analyzer, MenuCommand::Analyzer},
        {m.Cascade, MenuCommand::Cascade},
        {m.Tile, MenuCommand::Tile},
        {m.Contents, MenuCommand::Contents},
        {m.About, MenuCommand::About},
    };
    for (const auto& [item, command] : items) {
        Connect(item, command);
    }
    // Save items need a format (0 new, 1 old) and the Save As flag, which a MenuCommand cannot
    // carry, so they are connected apart from the table.
    const struct {
        QAction* item;
        int format;
        bool saveAs;
    } saves[] = {{m.SaveNew, 0, false}, {m.SaveOld, 1, false}, {m.SaveAsNew, 0, true}, {m.SaveAsOld, 1, true}};
    for (const auto& save : saves) {
        connect(save.item, &QAction::triggered, this, [this, format = save.format, saveAs = save.saveAs] {
            // These items bypass Run, so the readiness check has to be made here.
            if (MenuCommandRuns(MenuCommand::Save, Shell().UiReady)) {
                Save(format, saveAs);
            }
        });
    }
    // The signal comes just before the menu appears, so the items are up to date when the user
    // sees them.
    connect(m.File, &QMenu::aboutToShow, this, [this] { Run(MenuCommand::FileMenuOpened); });
    connect(m.Window, &QMenu::aboutToShow, this, &MainMenuCommands::FillWindowList);
}

void MainMenuCommands::Run(MenuCommand command)
{
    if (!MenuCommandRuns(command, Shell().UiReady)) {
        return;
    }
    // Commands that belong to a child window are finished in this branch and do not reach the
    // switch. Kind 0 is a valid window; only a negative kind means the command has none.
    if (const int kind = WindowKindOf(command); kind >= 0) {
        main_.OpenChild(kind);
        // For this window the waiting events are handled first, so that setting the focus comes
        // after them.
        if (command == MenuCommand::BasicSettings) {
            RunPendingEvents();
        }
        (void)main_.Children().FocusActive();
        return;
    }
    switch (command) {
    case MenuCommand::Open:
        files_->FileOpen();
        break;
    case MenuCommand::Close:
        files_->FileClose();
        break;
    case MenuCommand::Print:
        // Without an active window or a print callback the command does nothing; calling an empty
        // std::function would throw.
        if (QWidget* active = main_.Children().ActiveWidget(); active != nullptr && print_) {
            print_(*active);
        }
        break;
    case MenuCommand::Exit:
        main_.Frame().close();
        break;
    case MenuCommand::CommSettings:
        main_.ShowCommSettingsDialog();
        break;
    case MenuCommand::EnvironmentSettings:
        ShowEnvironmentSettings();
        break;
    case MenuCommand::Cascade:
        main_.MdiArea()->cascadeSubWindows();
        break;
    case MenuCommand::Tile:
        TileDocumentWindows(*main_.MdiArea());
        break;
    case MenuCommand::Contents:
        ShowHelp(&main_.Frame(), Settings().HelpFilePath, kContentsContext);
        break;
    case MenuCommand::About:
        ShowAbout();
        break;
    case MenuCommand::FileMenuOpened:
        FileMenuOpened();
        break;
    default:
        break;
    }
}

void MainMenuCommands::Save(int oldFormat, bool saveAs)
{
    const int kind = main_.Children().ActiveKind();
    // A negative kind means that no child window is active, so there is nothing to save.
    if (kind < 0) {
        return;
    }
    const QString form = FormNameOfKind(kind);
    // Save As never uses the remembered name. Plain Save uses it only for forms whose file route
    // allows it.
    const bool knownName = !saveAs && FileRouteFor(form).SaveToKnownFile;
    (void)files_->FileSave(form, main_.Children().ActiveFiles(), knownName, oldFormat);
}

int MainMenuCommands::SaveList(ListWindow& list)
{
    // The kind comes from the list itself, so the right window is saved even when another one is
    // active.
    return SaveKind(main_.Children().KindOf(list));
}

int MainMenuCommands::SaveKind(int kind, bool knownName)
{
    return files_->FileSave(FormNameOfKind(kind), main_.Children().FilesOf(kind), knownName, 0);
}

bool MainMenuCommands::MayExit()
{
    if (main_.Children().AnyListOpen()) {
        return true;
    }
    return files_->AskSaveSystem(main_.Frame().windowTitle());
}

void MainMenuCommands::FileMenuOpened()
{
    // With an active child window the items keep the state its activation and commands gave them;
    // only the empty case is forced here.
    if (main_.Children().ActiveKind() >= 0) {
        return;
    }
    const MainMenus& m = main_.Menus();
    m.Open->setEnabled(false);
    m.Close->setEnabled(false);
    EnableFileSaveItems(m.Save->menuAction(), m.SaveAs->menuAction(), m.Print, false);
}

void MainMenuCommands::FillWindowList()
{
    QMenu* menu = main_.Menus().Window;
    // The list holds just the separator and entries added at the last opening, so Cascade and Tile
    // stay. Entries leave the menu at once but are deleted later, from the event loop.
    for (QAction* item : windowList_) {
        menu->removeAction(item);
        item->deleteLater();
    }
    windowList_.clear();
    const QList<QMdiSubWindow*> windows = main_.MdiArea()->subWindowList();
    if (windows.isEmpty()) {
        return;
    }
    windowList_.append(menu->addSeparator());
    const QMdiSubWindow* active = main_.MdiArea()->activeSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        // The number is filled in before the title, so a percent sign in a title is not taken for
        // a placeholder. The first window, titled "Trace", gives "&1 Trace", with 1 as its access
        // key.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        item->setCheckable(true);
        item->setChecked(sub == active);
        // The entry outlives this call and its window may be closed before it is chosen; the
        // QPointer then becomes null and the click does nothing.
        connect(item, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (MenuCommandRuns(MenuCommand::WindowList, Shell().UiReady) && sub) {
                main_.MdiArea()->setActiveSubWindow(sub);
            }
        });
        windowList_.append(item);
    }
}

void MainMenuCommands::ShowEnvironmentSettings()
{
    // The dialog's show() returns at once, unlike exec() in ShowAbout, so disabling the frame is
    // what blocks the main window meanwhile.
    main_.Frame().setEnabled(false);
    // The callback lets the dialog ask for a file, starting from its current name. It only returns
    // the chosen path, and an empty string when no file was chosen.
    auto* dialog = new frmKankyou(&main_.Frame(), [this](const QString& current) {
        FileDialogSpec spec = SystemOpenDialog();
        spec.Flags = kFlagFileMustExist + kFlagExtensionDiffers;
        spec.FileName = current;
        return dialogs_->AskOpen(spec).value_or(QString());
    });
    dialog->show();
}

void MainMenuCommands::ShowAbout()
{
    frmVersion about(&main_.Frame());
    about.exec();
}

QString MainMenuCommands::ActiveForm() const
{
    return FormNameOfKind(main_.Children().ActiveKind());
}

ChildFiles* MainMenuCommands::ActiveFiles()
{
    return main_.Children().ActiveFiles();
}

int MainMenuCommands::OtherWindowCount() const
{
    const ChildWindowHost& children = main_.Children();
    // The system settings window is left out of the count: three open windows including it give 2.
    return children.Count() - (children.WindowOf(WkSystemSettings) != nullptr ? 1 : 0);
}

void MainMenuCommands::CloseActive()
{
    // The current subwindow is still known when the main window is not the active one, for example
    // after a dialog. The window may refuse the close and stay open.
    if (QMdiSubWindow* active = main_.MdiArea()->currentSubWindow()) {
        active->close();
    }
}

void MainMenuCommands::CopyFromFile()
{
    // A list window takes precedence. The second branch checks that there is no list, so a list
    // without a copy callback does not fall through to the basic settings copy.
    if (ListWindow* list = main_.Children().ActiveList(); list != nullptr && copy_) {
        copy_(*list);
    } else if (QWidget* active = main_.Children().ActiveWidget();
               list == nullptr && active != nullptr && main_.Children().ActiveKind() == WkBasicSettings1 && basicCopy_) {
        basicCopy_(*active);
    }
}

void MainMenuCommands::SystemFileLoaded()
{
    main_.ShowLoadedSystem();
}

void MainMenuCommands::RefreshListCaptions()
{
    const int station = SystemData().CurrentStation;
    // The station indexes the path array, so a number outside 0 to kStationCount - 1 gives an
    // empty path instead of an access out of bounds.
    const QString listFile = station >= 0 && station < kStationCount
                                 ? SystemData().ListFilePaths[static_cast<std::size_t>(station)]
                                 : QString();
    SetListWindowCaptions([this](int kind) { return main_.Children().WindowOf(kind); }, listFile);
}

void MainMenuCommands::SetWaitCursor(bool wait)
{
    // Qt keeps override cursors on a stack, so each call with true needs one with false to bring
    // the normal cursor back.
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}
