/*
 * Runs ReadDriveIdentities behind a modal progress bar and serves as its progress object. The read
 * happens inside Run on the same thread, so clicks get in only while LetEventsThrough handles
 * pending events. Cancelling just sets a flag, which the read asks for through Cancelled.
 */
#include "app/system/widgets/frmSysReadProgress.h"

#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 272;

}  // namespace

frmSysReadProgress::frmSysReadProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint), bar_(new QProgressBar(this)),
      cancel_(new QPushButton(LoadText(2), this))
{
    setObjectName(QStringLiteral("frmSysReadProgress"));
    setWindowTitle(LoadText(kCaption));
    setModal(true);
    bar_->setRange(0, kStationCount);
    bar_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    resize(360, 110);
    CenterForm(*this);
}

int frmSysReadProgress::Run(DriveIdentityTable& table)
{
    // Cleared so that a cancel from an earlier run does not stop this one.
    cancelled_ = false;
    show();
    // Paints the window now, since the read that follows holds up the event loop.
    repaint();
    RunPendingEvents();
    ReadDriveIdentities(table, *this);
    hide();
    return -1;
}

void frmSysReadProgress::Update(int station)
{
    bar_->setValue(station);
}

void frmSysReadProgress::LetEventsThrough()
{
    RunPendingEvents();
}

void frmSysReadProgress::reject()
{
    // Esc and the close box cancel like the button; the window closes when the read ends.
    cancelled_ = true;
}
