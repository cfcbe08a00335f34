/*
 * Brings up a complete session in the constructor, one step building on the last, and takes it
 * down in the destructor. stations_ feeds both drivesim's arguments and the system file, so the
 * simulated line and the program's configuration agree. A step that fails fills error and returns,
 * leaving the members not yet reached null. Command and Output therefore allow for a missing
 * drive_, while Host, Open and OpenActive need window_. Much of the state set up here is global to
 * the program, so the destructor resets it for the next instance.
 */
#include "app/shell/bench/OnlineMainWindow.h"

#include "app/analyzer/AnalyzerState.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/link/CommSettings.h"
#include "app/link/LinkSession.h"
#include "app/monitor/oscillo/OsiroState.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainStrips.h"
#include "app/shell/frmMainFlame.h"
#include "app/shell/testsupport/ShellSessionReset.h"
#include "platform/com/Activation.h"
#include "server/bridge/testsupport/BridgeServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cstdint>

OnlineMainWindow::OnlineMainWindow(std::string& error, bool fourthStation, int languageBase)
    : stations_{{kOtherStation, "VQ-M440", 2.2f}, {kThirdStation, "VQ-L320", 0.75f}, {kStation, "VQ-P340", 1.5f}},
      folder_(languageBase)
{
    // Added before stations_ is first used, so drivesim and the system file both get the fourth
    // station.
    if (fourthStation) {
        stations_.push_back({kFourthStation, "VQ-M440", 2.2f});
    }
    if (!folder_.CopyShippedData()) {
        error = "set KELDARE_SOURCE_DIR to the source tree";
        return;
    }
    if (comrt::CallServerRegistration(BridgePath(), false) != S_OK ||
        comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false) != S_OK) {
        error = "servers not registered (set KELDARE_PROGRAM_DIR to the program folder)";
        return;
    }
    std::vector<std::string> arguments = {"--models", folder_.Path("files/us").toStdString()};
    for (const Station& s : stations_) {
        arguments.insert(arguments.end(), {"--station", std::to_string(s.Number) + ":" + s.Model + "@" +
                                                            QString::number(s.Capacity).toStdString()});
    }
    drive_ = drivesim::DrivesimProcess::Start(arguments, error);
    if (!drive_) {
        return;
    }
    drive_->UseAsPort(1);
    BuildConstantTables();
    ResetLinkSession();
    ReplaceCommSettings(CommSettings{});
    DataFolder::LoadModels();
    int errNo = 0;
    if (ReadAllReferenceTables(errNo) != 0) {
        error = "the shipped tables were not read: " + std::to_string(errNo);
        return;
    }
    ResetAnalyzerState();
    // Comes before the main window is created, because it fills the station table and sets the
    // default system file path.
    WriteSystem(error);
    if (!error.empty()) {
        return;
    }
    window_ = std::make_unique<frmMainFlame>();
    window_->resize(1000, 700);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        error = "the main window did not become active";
        return;
    }
    // LineControl switches the line both ways, so the flag is checked afterwards; -1 means ONLINE.
    // The destructor calls it again only while the flag is still -1.
    window_->LineControl();
    if (LinkSession().OnlineFlag != -1) {
        error = "the main window did not go ONLINE";
        return;
    }
    QLineEdit* box = window_->Strips().StationBox;
    box->setText(QString::number(kStation));
    // setText does not emit editingFinished, so the handler for leaving the box is called
    // directly.
    window_->LeaveStationBox();
    if (SystemData().CurrentStation != kStation) {
        error = "station 3 did not become current";
        return;
    }
    for (QMdiSubWindow* sub : window_->MdiArea()->subWindowList()) {
        sub->close();
    }
    // Deferred deletions otherwise wait for the event loop; delivering them now means child
    // windows closed with deleteLater are gone before the benchmark begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        error = "the main window did not become active again";
    }
}

OnlineMainWindow::~OnlineMainWindow()
{
    // An early return still completes the constructor, so this also runs after a failed start,
    // when window_ may be null.
    if (window_) {
        (void)Command("fault all none");
        // Cleared before the windows close, so that none of them finds the list still marked as
        // modified.
        SystemData().ListModified = 0;
        for (QMdiSubWindow* sub : window_->MdiArea()->subWindowList()) {
            sub->close();
        }
        if (LinkSession().OnlineFlag == -1) {
            window_->LineControl();
        }
        // The window goes first, while drivesim still runs and before the session state it works
        // on is reset.
        window_.reset();
    }
    ResetShellSession();
    ResetOscillo();
    drive_.reset();
    // registry_ and folder_ still exist here, since members are destroyed only after this body.
    CoFreeUnusedLibraries();
}

ChildWindowHost& OnlineMainWindow::Host() const
{
    return window_->Children();
}

bool OnlineMainWindow::Command(const std::string& line) const
{
    // Only the start of the answer is compared, so "ok" followed by more text also counts; without
    // a drive the result is false.
    return drive_ && drive_->Command(line).rfind("ok", 0) == 0;
}

std::string OnlineMainWindow::Output(const std::string& line) const
{
    return drive_ ? drive_->CommandWithOutput(line) : std::string();
}

std::string OnlineMainWindow::Status() const
{
    return Output("status " + std::to_string(kStation));
}

QWidget* OnlineMainWindow::Open(int kind) const
{
    Host().Open(kind);
    window_->activateWindow();
    return Host().WindowOf(kind);
}

QWidget* OnlineMainWindow::OpenActive(int kind) const
{
    QWidget* opened = Open(kind);
    // Null can also mean that the child opened but did not become the active one in time; it is
    // not closed here.
    if (!QTest::qWaitForWindowActive(window_.get()) || Host().ActiveKind() != kind) {
        return nullptr;
    }
    return opened;
}

void OnlineMainWindow::WriteSystem(std::string& error) const
{
    // Starts from an empty table, so no station of an earlier instance remains in it.
    SystemData().StationTable = SystemHeader();
    for (const Station& s : stations_) {
        const int model = FindModel(QString::fromLatin1(s.Model));
        if (model < 0) {
            error = std::string("the shipped model ") + s.Model + " is missing";
            return;
        }
        StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s.Number)];
        entry.ModelName.Assign(QString::fromLatin1(s.Model));
        entry.Capacity = s.Capacity;
        entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(model)].Paramater);
    }
    // Needs the filled table, and comes first because the next call takes ConfiguredCount.
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    const QString path = folder_.Path("plant.dsf");
    if (!WriteSystemFile(path, 0)) {
        error = "the system file was not written";
        return;
    }
    // Set only after a successful write, so a failure leaves the previous default path in place.
    Settings().DefaultSysFile = path;
}
