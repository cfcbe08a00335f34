/*
 * Reads a station's newest alarm, shows it in a modal dialog and turns the user's choice into an
 * AlarmAnswer. DispAlarmForm drives it: it builds the dialog, copies the alarm text out, waits in
 * exec and then reads answer_, which only the Yes button sets. The dialog can be destroyed while
 * exec waits, so it is held through a QPointer.
 */
#include "app/diagnosis/widgets/frmAlarmGo.h"

#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// alarm_ is declared before the labels, so the alarm has been read by the time their texts are
// taken from it.
frmAlarmGo::frmAlarmGo(int station, bool diagnosisActive, DiagnosisLink& link, QWidget* parent)
    : QDialog(parent), alarm_(ReadNewestAlarm(link, station)), cmdYes_(TextButton(diagnosisActive ? 1 : 3, this)),
      cmdNo_(TextButton(4, this)), cmdHelp_(TextButton(7, this)), lblErrorCode_(new QLabel(alarm_.ShortName, this)),
      lblErrorMessage_(new QLabel(alarm_.Name, this)), lblGoAlarm_(new QLabel(LoadText(2563), this))
{
    setObjectName(QStringLiteral("frmAlarmGo"));
    setModal(true);
    setWindowTitle(LoadText(2550));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(LoadText(8), this), 0, 0);
    fields->addWidget(ValuePanel(this, QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'))), 0, 1);
    fields->addWidget(new QLabel(LoadText(2130), this), 1, 0);
    lblErrorCode_->setFrameShape(QFrame::Panel);
    lblErrorCode_->setFrameShadow(QFrame::Sunken);
    fields->addWidget(lblErrorCode_, 1, 1);
    fields->addWidget(lblErrorMessage_, 2, 0, 1, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblGoAlarm_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdYes_);
    buttons->addStretch();
    buttons->addWidget(cmdNo_);
    buttons->addStretch();
    buttons->addWidget(cmdHelp_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // With the alarm window already active there is nothing to offer: the question and No are
    // hidden, and cmdYes_ just closes the pop-up.
    cmdNo_->setVisible(!diagnosisActive);
    lblGoAlarm_->setVisible(!diagnosisActive);
    cmdYes_->setDefault(true);
    // Help opens at alarm_.HelpId, so the button depends on the alarm having been read.
    cmdHelp_->setEnabled(alarm_.Read);
    connect(cmdYes_, &QPushButton::clicked, this, [this] {
        // Without this, DispAlarmForm would find 0 and answer No even after Yes.
        answer_ = -1;
        accept();
    });
    connect(cmdNo_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp_, &QPushButton::clicked, this,
            [this] { ShowHelp(this, Settings().HelpFilePath, alarm_.HelpId); });
    CenterForm(*this);
}

AlarmAnswer DispAlarmForm(int intKyoku, QString& strCode, bool diagnosisActive, DiagnosisLink& link, QWidget* parent)
{
    // Timers run while it is up: the window beneath may close and take it along.
    const QPointer<frmAlarmGo> dialog = new frmAlarmGo(intKyoku, diagnosisActive, link, parent);
    strCode = dialog->AlarmText();
    dialog->exec();
    // The QPointer turns null when the dialog was deleted along with its parent; reading its
    // answer or deleting it again would then touch freed memory.
    if (dialog.isNull()) {
        return AlarmAnswer::Unanswered;
    }
    // Escape and the close box answer as No.
    const AlarmAnswer answer = dialog->Answer() == -1 ? AlarmAnswer::GoToAlarmWindow : AlarmAnswer::No;
    delete dialog.data();
    return answer;
}
