#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/link/CommLine.h"
#include "app/link/CommSettings.h"
#include "app/link/LineControlSequence.h"
#include "app/link/OnlineState.h"
#include "app/link/PollingService.h"
#include "app/link/widgets/frmDebug.h"
#include "app/link/widgets/frmTermSetting.h"
#include "app/shell/MainPollingHost.h"
#include "app/shell/OnlineProgress.h"
#include "modelfile/CommaItems.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kOnline = QStringLiteral("ONLINE");
const QString kOffline = QStringLiteral("OFFLINE");

int PollMilliseconds()
{
    return static_cast<int>(RoundHalfEven(static_cast<double>(GetCommSettings().PollInterval) * 1000.0));
}

}  // namespace

frmMainFlame::frmMainFlame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainFlame"));
    setWindowTitle(LoadText(100));
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(LoadText(14), qApp, &QApplication::quit);
    QMenu* system = menuBar()->addMenu(QStringLiteral("&System"));
    QAction* comm = system->addAction(LoadText(2140), this, &frmMainFlame::ShowCommSettingsDialog);
    comm->setObjectName(QStringLiteral("mnuCommSettings"));

    QToolBar* bar = addToolBar(QStringLiteral("Line"));
    lineAction_ = bar->addAction(kOffline, this, &frmMainFlame::LineControl);
    lineAction_->setObjectName(QStringLiteral("cmdLine"));
    lblDriveMode_ = new QLabel(this);
    lblDriveMode_->setObjectName(QStringLiteral("lblDriveMode"));
    lblDriveMode_->setMinimumWidth(160);
    statusBar()->addPermanentWidget(lblDriveMode_);

    tmrErrCheck_ = new QTimer(this);
    tmrErrCheck_->setObjectName(QStringLiteral("tmrErrCheck"));
    tmrErrCheck_->setInterval(100);
    connect(tmrErrCheck_, &QTimer::timeout, this, [] {
        if (StatusPoller* poller = Polling()) {
            poller->PollTick();
        }
    });
    auto host = std::make_unique<MainPollingHost>(*lblDriveMode_, *tmrErrCheck_);
    pollingHost_ = host.get();
    InstallPolling(std::move(host));
    pollingHost_->SetTimerEnabled(false);
    pollingHost_->SetTimerInterval(PollMilliseconds());
    lineHost_ = std::make_unique<OnlineProgress>(this, [this](bool online) { ShowLineState(online); });
    lineSequence_ = std::make_unique<LineControlSequence>(*lineHost_);

    auto* debug = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), this);
    debug->setContext(Qt::ApplicationShortcut);
    connect(debug, &QShortcut::activated, this, &frmMainFlame::ShowDebugWindow);
    LoadSystemFile();
    resize(1024, 720);
}

frmMainFlame::~frmMainFlame()
{
    OnlineFlag = 0;
    InstallPolling(nullptr);
    CommClose();
}

void frmMainFlame::LoadSystemFile()
{
    QString path = Settings().DefaultSysFile;
    for (const QString& arg : Settings().CommandLineArgs) {
        // A word beginning with "/" is a switch such as "/LANG=" unless it is the
        // absolute path of an existing file.
        if (!arg.startsWith(QLatin1Char('/')) || QFileInfo::exists(arg)) {
            path = arg;
            break;
        }
    }
    if (path.isEmpty() || !ReadSystemFile(path)) {
        return;
    }
    BuildConfiguredStationList();
    if (SystemData().ConfiguredCount > 0) {
        SelectCurrentStation(SystemData().ConfiguredStations.front().toInt());
    }
}

void frmMainFlame::LineControl()
{
    (void)lineSequence_->Switch();
}

void frmMainFlame::ShowLineState(bool online)
{
    lineAction_->setText(online ? kOnline : kOffline);
    if (!online) {
        lblDriveMode_->clear();
        lblDriveMode_->setStyleSheet(QString());
    }
}

void frmMainFlame::ShowCommSettingsDialog()
{
    setEnabled(false);
    auto* dialog = new frmTermSetting(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void frmMainFlame::ShowDebugWindow()
{
    frmDebug window(this);
    window.exec();
}
