#include "app/shell/ChildWindowHost.h"

#include "app/core/ReferenceData.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/ReferenceRows.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"
#include "app/params/ListIdentity.h"
#include "app/shell/AnalyzerWindowLink.h"
#include "app/shell/AutoTuneWindowLink.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildCommands.h"
#include "app/shell/ChildFiles.h"
#include "app/shell/CommandState.h"
#include "app/shell/DiagnosisWindowLink.h"
#include "app/shell/MonitorWindowLink.h"
#include "app/shell/ShellControls.h"
#include "app/shell/ShellState.h"
#include "app/shell/SystemWindowLink.h"
#include "app/shell/TestRunWindowLink.h"
#include "app/shell/TraceWindowLink.h"
#include "app/shell/UiFont.h"
#include "app/system/widgets/frmSysEdit.h"
#include "app/trace/TagNumbers.h"
#include "app/trace/TraceSetupHooks.h"
#include "app/trace/frmTrace.h"
#include "app/trace/frmTraceSet1.h"
#include "app/trace/frmTraceSet2.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOff.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/views/ListForms.h"
#include "app/views/frmAutoSet1.h"
#include "app/views/frmAutoSet2.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr int kLoadingText = 68;

// The alarm and diagnosis window of a kind 10 to 13, or null.
template <typename Form>
QWidget* DiagnosisForm(DiagnosisWindowLink& link)
{
    auto* form = new Form(link.Hooks());
    link.Attach(*form);
    return form;
}

QWidget* CreateDiagnosisWindow(int kind, DiagnosisWindowLink& link)
{
    switch (kind) {
    case WkAlarmHistory:
        return DiagnosisForm<frmAlmRireki>(link);
    case WkHealthCheck:
        return DiagnosisForm<frmStatsChk>(link);
    case WkAlarmDiagnosis:
        return DiagnosisForm<frmArarmOn>(link);
    case WkNoAlarmDiagnosis:
        return DiagnosisForm<frmArarmOff>(link);
    default:
        return nullptr;
    }
}

QString KindTitle(int kind)
{
    return References().WindowTable.at(static_cast<std::size_t>(kind)).Title;
}

// A list window's files: its rows saved as a parameter, comma-separated or spreadsheet file.
class ListChildFiles : public ChildFiles {
public:
    explicit ListChildFiles(ListWindow& list) : list_(list) {}
    [[nodiscard]] bool SaveFile(FileKind kind, const QString& path, int oldFormat) override
    {
        switch (kind) {
        case FileKind::ListPrm:
            return SaveListFile(list_, path, oldFormat);
        case FileKind::ListCsv:
            return SaveListCsv(list_, path, oldFormat);
        case FileKind::ListXls:
            return ExportListXls(list_, path, oldFormat);
        default:
            return ChildFiles::SaveFile(kind, path, oldFormat);
        }
    }

private:
    ListWindow& list_;
};

}  // namespace

struct ChildWindowHost::Child {
    int Kind = -1;
    QMdiSubWindow* Sub = nullptr;
    QWidget* Widget = nullptr;
    ListWindow* List = nullptr;
    ChildCommands* Commands = nullptr;
    ChildFiles* Files = nullptr;
    std::unique_ptr<ChildCommands> Adapter;
    // A window without files of its own: asked to read or write one, it reports that it cannot.
    std::unique_ptr<ChildFiles> FilesAdapter;
};

ChildWindowHost::ChildWindowHost(QMdiArea& area, ShellControls& controls) : area_(area), controls_(controls)
{
    connect(&area_, &QMdiArea::subWindowActivated, this, &ChildWindowHost::Activated);
}

ChildWindowHost::~ChildWindowHost()
{
    detached_ = true;
}

std::unique_ptr<ChildWindowHost::Child> ChildWindowHost::Create(int kind)
{
    auto child = std::make_unique<Child>();
    child->Kind = kind;
    if (std::unique_ptr<ListFormBase> form = CreateListForm(kind, {controls_.Panel(), controls_.Hooks()})) {
        ListFormBase* list = form.release();
        child->Widget = list;
        child->List = list;
        // A list window makes none of the window-specific calls: it follows the announced
        // station change on its own while it is the active list.
        child->Adapter = std::make_unique<ChildCommands>();
        child->Commands = child->Adapter.get();
    } else if (kind == WkSystemSettings) {
        auto link = std::make_unique<SystemWindowLink>(*area_.window(), [this] { return Count() > 1; });
        auto* window = new frmSysEdit(*link);
        link->Attach(*window);
        child->Widget = window;
        child->Commands = link.get();
        child->Adapter = std::move(link);
    } else if (kind == WkBasicSettings2) {
        auto* list = new frmAutoSet2({controls_.Panel(), controls_.Hooks()}, [this] {
            Open(WkBasicSettings1);
            QCoreApplication::processEvents();
        });
        child->Widget = list;
        child->List = list;
        child->Adapter = std::make_unique<ChildCommands>();
        child->Commands = child->Adapter.get();
    } else if (kind == WkBasicSettings1) {
        child->Widget = new frmAutoSet1(BasicSettingsHooksFor());
        // Like the list windows it follows the announced station change on its own.
        child->Adapter = std::make_unique<ChildCommands>();
        child->Commands = child->Adapter.get();
    } else if (kind == WkTestRun) {
        auto* window = new frmTestDrive(std::make_shared<DriveTestRunLink>());
        child->Widget = window;
        child->Adapter = std::make_unique<TestRunWindowLink>(*window);
        child->Commands = child->Adapter.get();
    } else if (kind == WkDataDisplay || kind == WkMeters) {
        MonitorFormBase* window = kind == WkDataDisplay ? static_cast<MonitorFormBase*>(new frmMoniData)
                                                           : static_cast<MonitorFormBase*>(new frmMater);
        auto link =
            std::make_unique<MonitorWindowLink>(*window, kind == WkDataDisplay ? FileKind::Monitor : FileKind::Meter);
        child->Widget = window;
        child->Commands = link.get();
        child->Files = link.get();
        child->Adapter = std::move(link);
    } else if (kind == WkOscilloscope) {
        auto* window = new frmOsiro;
        auto link = std::make_unique<MonitorWindowLink>(*window, FileKind::Oscillo);
        child->Widget = window;
        child->Commands = link.get();
        child->Files = link.get();
        child->Adapter = std::move(link);
    } else if (kind == WkAutoTuning) {
        AutoTuneHooks hooks;
        hooks.EnablePolling = [](bool enable) { EnablePolling(enable); };
        hooks.ShowParameterDialog = [this] {
            ShowTuneParameterDialog({controls_.Panel(), controls_.Hooks()}, area_.window());
        };
        auto* window = new frmAutoTune(std::make_shared<DriveTestRunLink>(), std::move(hooks));
        child->Widget = window;
        child->Adapter = std::make_unique<AutoTuneWindowLink>(*window);
        child->Commands = child->Adapter.get();
    } else if (kind == WkTraceSettings2) {
        auto* list = new frmTraceSet2({controls_.Panel(), controls_.Hooks()}, TraceSetupHooksFor());
        child->Widget = list;
        child->List = list;
        child->Adapter = std::make_unique<ChildCommands>();
        child->Commands = child->Adapter.get();
    } else if (kind >= WkAlarmHistory && kind <= WkNoAlarmDiagnosis) {
        auto link = std::make_unique<DiagnosisWindowLink>(*area_.window());
        child->Widget = CreateDiagnosisWindow(kind, *link);
        child->Commands = link.get();
        child->Files = link.get();
        child->Adapter = std::move(link);
    } else if (kind == WkTraceDisplay) {
        auto link = std::make_unique<TraceWindowLink>(*area_.window(), controls_, [this] { UpdateCommandState(); });
        auto* window = new frmTrace(link->Hooks([this] { Open(WkTraceSettings2); }));
        link->Attach(*window);
        child->Widget = window;
        child->Commands = link.get();
        child->Files = link.get();
        child->Adapter = std::move(link);
    } else {  // the machine analyzer, the last kind with a window of its own
        auto link = std::make_unique<AnalyzerWindowLink>(*area_.window(), [this] { UpdateCommandState(); });
        auto* window = new frmAnalyzer(link->Hooks());
        link->Attach(*window);
        child->Widget = window;
        child->Commands = link.get();
        child->Files = link.get();
        child->Adapter = std::move(link);
    }
    if (child->Files == nullptr) {
        // The system file is read and written by the shell, a list's own files by the list files' writers.
        child->FilesAdapter =
            child->List ? std::make_unique<ListChildFiles>(*child->List) : std::make_unique<ChildFiles>();
        child->Files = child->FilesAdapter.get();
    }
    return child;
}

BasicSettingsHooks ChildWindowHost::BasicSettingsHooksFor()
{
    BasicSettingsHooks hooks;
    hooks.ShowSecondWindow = [this] {
        QMdiSubWindow* first = area_.activeSubWindow();
        Open(WkBasicSettings2);
        QMdiSubWindow* second = area_.activeSubWindow();
        if (first != nullptr && second != first) {
            area_.setActiveSubWindow(first);
            QCoreApplication::processEvents();
            area_.setActiveSubWindow(second);
        }
    };
    hooks.RecalculateSecond = [this] {
        if (auto* second = qobject_cast<frmAutoSet2*>(WindowOf(WkBasicSettings2))) {
            second->Recalculate();
        }
    };
    hooks.SetUiReady = [](int ready) { SetUiReady(ready); };
    hooks.FileSave = [this] { return controls_.SaveWindow(WkBasicSettings1); };
    return hooks;
}

TraceSetupHooks ChildWindowHost::TraceSetupHooksFor()
{
    return ShellTraceSetupHooks(controls_, [this] { Open(WkTraceSettings2); });
}

// The trace set-up and references dialogs are modal, never MDI children. With the trace
// window open they open through its commands, as it prepares and follows them; without it
// the settings dialog opens over the main window, and the references dialog, which needs
// a trace on display, not at all.
void ChildWindowHost::OpenTraceDialog(int kind)
{
    auto* trace = qobject_cast<frmTrace*>(WindowOf(WkTraceDisplay));
    if (trace != nullptr) {
        if (kind == WkTraceSettings1) {
            trace->ClickSetUp();
        } else {
            trace->ClickScale();
        }
    } else if (kind == WkTraceSettings1) {
        ShowTraceSettings(TraceSetupHooksFor(), area_.window());
    }
}

QMdiSubWindow* ChildWindowHost::Open(int kind)
{
    if (kind < 0 || kind >= kWindowKindCount) {
        return nullptr;
    }
    if (QWidget* open = WindowOf(kind)) {
        for (const auto& child : children_) {
            if (child->Widget == open) {
                area_.setActiveSubWindow(child->Sub);
                return child->Sub;
            }
        }
    }
    if (kind == WkTraceSettings1 || kind == WkTraceReferences) {
        OpenTraceDialog(kind);
        return nullptr;
    }
    SetUiReady(0);
    if (kind >= WkAllList && kind <= WkBasicSettings2) {
        controls_.ApplyCommandState(CommandStateFor(
            {kind, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0, Shell().TraceDataLoaded,
             Shell().AnalyzerResultPresent, StationSeries(SystemData().CurrentStation)}));
    }
    const QString title = KindTitle(kind);
    QWidget* frame = area_.window();
    const bool frameActive = frame->isActiveWindow();
    ShowBusyWindow(-1, LoadText(kLoadingText), title);
    std::unique_ptr<Child> child = Create(kind);
    ApplyUiFont(*child->Widget);
    child->Widget->setProperty("Tag", QString::number(kind));
    child->Sub = area_.addSubWindow(child->Widget);
    child->Sub->setAttribute(Qt::WA_DeleteOnClose);
    child->Widget->setWindowTitle(
        kind == WkSystemSettings ? title + QLatin1Char(' ') + SystemData().CurrentSystemFile : title);
    const QMdiSubWindow* sub = child->Sub;
    connect(child->Sub, &QObject::destroyed, this, [this, sub] { Closed(sub); });
    children_.push_back(std::move(child));
    ShowBusyWindow(0);
    if (frameActive) {
        frame->activateWindow();
    }
    QMdiSubWindow* shown = children_.back()->Sub;
    if (OpensMaximised(kind, Count() - 1)) {
        shown->showMaximized();
    } else {
        shown->show();
    }
    area_.setActiveSubWindow(shown);
    SetUiReady(-1);
    return shown;
}

ChildWindowHost::Child* ChildWindowHost::Find(const QMdiSubWindow* sub) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [sub](const auto& c) { return c->Sub == sub; });
    return it == children_.end() ? nullptr : it->get();
}

ChildWindowHost::Child* ChildWindowHost::Active() const
{
    return Find(area_.currentSubWindow());
}

int ChildWindowHost::ActiveKind() const
{
    const Child* child = Active();
    return child ? child->Kind : -1;
}

QWidget* ChildWindowHost::ActiveWidget() const
{
    const Child* child = Active();
    return child ? child->Widget : nullptr;
}

ListWindow* ChildWindowHost::ActiveList() const
{
    const Child* child = Active();
    return child ? child->List : nullptr;
}

ChildCommands* ChildWindowHost::ActiveCommands() const
{
    const Child* child = Active();
    return child ? child->Commands : nullptr;
}

ChildFiles* ChildWindowHost::ActiveFiles() const
{
    const Child* child = Active();
    return child ? child->Files : nullptr;
}

ChildWindowHost::Child* ChildWindowHost::FindKind(int kind) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [kind](const auto& c) { return c->Kind == kind; });
    return it == children_.end() ? nullptr : it->get();
}

QWidget* ChildWindowHost::WindowOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Widget : nullptr;
}

ChildCommands* ChildWindowHost::CommandsOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Commands : nullptr;
}

ChildFiles* ChildWindowHost::FilesOf(int kind) const
{
    const Child* child = FindKind(kind);
    return child ? child->Files : nullptr;
}

int ChildWindowHost::KindOf(const ListWindow& list) const
{
    const auto it =
        std::find_if(children_.begin(), children_.end(), [&list](const auto& c) { return c->List == &list; });
    return it == children_.end() ? -1 : (*it)->Kind;
}

bool ChildWindowHost::AnyListOpen() const
{
    return std::any_of(children_.begin(), children_.end(),
                       [](const auto& c) { return c->List != nullptr || c->Kind == WkBasicSettings1; });
}

void ChildWindowHost::UpdateCommandState()
{
    if (const Child* child = Active()) {
        UpdateCommandState(*child);
    }
}

void ChildWindowHost::UpdateCommandState(const Child& child)
{
    const CommandState state = CommandStateFor(
        {child.Kind, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0, Shell().TraceDataLoaded,
         Shell().AnalyzerResultPresent, StationSeries(SystemData().CurrentStation)});
    controls_.ApplyCommandState(state);
    ApplyWindowCalls(state.Calls, *child.Commands);
}

void ChildWindowHost::FollowStation()
{
    Child* child = Active();
    if (child == nullptr) {
        return;
    }
    switch (child->Kind) {
    case WkTestRun:
        child->Commands->SetInverterType();
        break;
    case WkAutoTuning:
        child->Commands->TuneActivate();
        break;
    default:
        child->Commands->FollowStation();
        break;
    }
}

bool ChildWindowHost::FocusActive()
{
    Child* child = Active();
    if (child == nullptr) {
        return false;
    }
    if (child->List != nullptr) {
        child->List->FocusGrid();
    } else {
        child->Widget->setFocus();
    }
    return true;
}

void ChildWindowHost::Activated(QMdiSubWindow* sub)
{
    if (detached_) {
        return;
    }
    Child* child = Find(sub);
    if (child == nullptr) {
        return;
    }
    if (previous_ && previous_ != sub) {
        if (const Child* before = Find(previous_)) {
            Deactivated(*before);
        }
    }
    previous_ = sub;
    const ActivationState state = ChildActivated(child->Kind, false);
    if (state.CaptionWithSystemFile) {
        child->Widget->setWindowTitle(KindTitle(child->Kind) + QLatin1Char(' ') + SystemData().CurrentSystemFile);
    }
    UpdateCommandState(*child);
    child->Commands->Activated();
}

ActivationState ChildWindowHost::ChildActivated(int kind, bool closing)
{
    const int open = MarkKindOpen(kind, !closing);
    const ActivationState state =
        ActivationStateFor({kind, closing, open, LinkSession().OnlineFlag == -1, SystemData().ConfiguredCount > 0});
    controls_.ApplyActivation(state, closing ? QString() : KindTitle(kind));
    return state;
}

void ChildWindowHost::Deactivated(const Child& child)
{
    child.Commands->Deactivated();
    if (child.Kind >= WkAllList && child.Kind <= WkIndividualList2) {
        controls_.HideStrips(true, true);
    } else if (child.Kind == WkBasicSettings2) {
        controls_.HideStrips(false, true);
    }
}

void ChildWindowHost::Closed(const QMdiSubWindow* sub)
{
    const auto it = std::find_if(children_.begin(), children_.end(), [sub](const auto& c) { return c->Sub == sub; });
    if (it == children_.end()) {
        return;
    }
    const int kind = (*it)->Kind;
    children_.erase(it);
    if (detached_) {
        return;
    }
    const ActivationState state = ChildActivated(kind, true);
    if (state.ClearListIdentity) {
        ClearListIdentity(QString::number(kind));
    }
    switch (state.ForgetFile) {
    case RememberedFile::Monitor:
        Shell().CurrentMonitorFile.clear();
        break;
    case RememberedFile::Meter:
        Shell().CurrentMeterFile.clear();
        break;
    case RememberedFile::Oscillo:
        Shell().CurrentOscilloFile.clear();
        break;
    case RememberedFile::Alarm:
        Shell().CurrentAlarmFile.clear();
        break;
    case RememberedFile::None:
        break;
    }
    // The window that is active now gets its own controls back.
    if (Child* active = Active()) {
        previous_ = active->Sub;
        Activated(active->Sub);
    }
}
