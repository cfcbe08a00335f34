/*
 * Edits the encoder pulses, rotation direction and control method of one station and stores them
 * on OK. The constructor builds the controls and fills them through Show from the station's
 * SensorEdit record; Ok reads them back with Chosen and passes them to StoreSensorChoices. The
 * pulse box is checked when it loses the focus, and pulsesRefused_ carries that result to Ok and
 * Cancel, which both do nothing while it is set. closing_ marks a close that those two have
 * allowed: closeEvent refuses others, and showEvent clears the flag for the next showing.
 */
#include "app/views/frmSensor.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/views/OptionButtons.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kOutOfRangeMessage = 0;

// The captions of a group must have consecutive numbers in the string table: Texts(1544, 3) loads
// 1544, 1545 and 1546.
QStringList Texts(int first, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << LoadText(first + i);
    }
    return texts;
}

QGroupBox* Frame(QWidget* parent, const QString& name, int captionText)
{
    auto* frame = new QGroupBox(LoadText(captionText), parent);
    frame->setObjectName(name);
    return frame;
}

}  // namespace

frmSensor::frmSensor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      txtPulse_(new QLineEdit(this)), direction_(new QButtonGroup(this)), control1_(new QButtonGroup(this)),
      motor_(new QButtonGroup(this)), plg_(new QButtonGroup(this)), control2_(new QButtonGroup(this)),
      ok_(new QPushButton(LoadText(1), this)), cancel_(new QPushButton(LoadText(2), this))
{
    setWindowTitle(LoadText(1533));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(LoadText(1536), this);
    label->setObjectName(QStringLiteral("Label1_0"));
    txtPulse_->setObjectName(QStringLiteral("txtPulse"));
    txtPulse_->setAlignment(Qt::AlignRight);
    txtPulse_->installEventFilter(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(txtPulse_, 0, 1);
    QGroupBox* fraDirection = Frame(this, QStringLiteral("fraDirection"), 1537);
    AddOptionButtons(*fraDirection, *direction_, QStringLiteral("optDirection"), Texts(1538, 2));
    QGroupBox* fraControl1 = Frame(this, QStringLiteral("fraControl1"), 1543);
    AddOptionButtons(*fraControl1, *control1_, QStringLiteral("optControl1"), Texts(1544, 3));
    layout->addWidget(fraDirection, 1, 0, 1, 2);
    layout->addWidget(fraControl1, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 3, 0, 1, 2);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
    // it.
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The hidden controls: kept off the layout, hidden, carrying their values.
    auto* motors = new QWidget(this);
    AddOptionButtons(*motors, *motor_, QStringLiteral("optMotor"), Texts(1534, 2));
    fraMotor_[0] = Frame(this, QStringLiteral("fraMotor0"), 0);
    // The inner frame is a child of the motor's frame, so SelectMotor enables or disables its
    // options along with it.
    QGroupBox* fraPLG = Frame(fraMotor_[0], QStringLiteral("fraPLG"), 1540);
    AddOptionButtons(*fraPLG, *plg_, QStringLiteral("optPLG"), Texts(1541, 2));
    fraMotor_[1] = Frame(this, QStringLiteral("fraMotor1"), 0);
    QGroupBox* fraControl2 = Frame(fraMotor_[1], QStringLiteral("fraControl2"), 1543);
    AddOptionButtons(*fraControl2, *control2_, QStringLiteral("optControl2"), Texts(1544, 2));
    for (QWidget* hidden : {motors, static_cast<QWidget*>(fraMotor_[0]), static_cast<QWidget*>(fraMotor_[1])}) {
        hidden->hide();
    }
    motors->setEnabled(false);
    connect(motor_, &QButtonGroup::idClicked, this, &frmSensor::SelectMotor);
    connect(ok_, &QPushButton::clicked, this, &frmSensor::Ok);
    connect(cancel_, &QPushButton::clicked, this, &frmSensor::Cancel);

    // A negative position means no station, so SensorChoicesFor gets a null record and SensorEdit
    // is not indexed.
    const int position = StationIndex();
    Show(SensorChoicesFor(position < 0 ? nullptr : &SystemData().SensorEdit[static_cast<std::size_t>(position)]));
    CenterForm(*this);
}

void frmSensor::Show(const SensorChoices& c)
{
    SelectOption(*motor_, c.Motor);
    // idClicked is emitted for clicks but not for setChecked, so the frames are set here directly.
    SelectMotor(c.Motor);
    txtPulse_->setText(c.Pulses);
    SelectOption(*direction_, c.Direction);
    SelectOption(*plg_, c.PulseType);
    SelectOption(*control1_, c.Control1);
    SelectOption(*control2_, c.Control2);
}

void frmSensor::SelectMotor(int motor)
{
    fraMotor_[0]->setEnabled(motor == 0);
    fraMotor_[1]->setEnabled(motor == 1);
}

bool frmSensor::MotorGroupEnabled(int motor) const
{
    return fraMotor_.at(static_cast<std::size_t>(motor))->isEnabled();
}

bool frmSensor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPulse_ && !closing_) {
        if (event->type() == QEvent::FocusIn) {
            txtPulse_->selectAll();
            pulsesRefused_ = false;
        } else if (event->type() == QEvent::FocusOut) {
            // Assigned only after LeavePulses returns: on a refusal it gives the focus back to the
            // box, and the FocusIn branch above would otherwise leave the flag cleared.
            pulsesRefused_ = !LeavePulses();
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmSensor::LeavePulses()
{
    const std::optional<QString> accepted = AcceptPulses(txtPulse_->text());
    if (!accepted) {
        ShowMessage(kOutOfRangeMessage);
        txtPulse_->setFocus();
        return false;
    }
    // The accepted text may differ from what was typed; "1024.9" becomes "1024".
    txtPulse_->setText(*accepted);
    return true;
}

SensorChoices frmSensor::Chosen() const
{
    SensorChoices c;
    // checkedId is -1 for a group with no selection. The motor then falls back to 0, while the
    // other groups pass -1 on.
    c.Motor = std::max(0, motor_->checkedId());
    c.Pulses = txtPulse_->text();
    c.Direction = direction_->checkedId();
    c.PulseType = plg_->checkedId();
    c.Control1 = control1_->checkedId();
    c.Control2 = control2_->checkedId();
    return c;
}

void frmSensor::Ok()
{
    if (pulsesRefused_) {
        return;
    }
    (void)StoreSensorChoices(Chosen());
    // Must be set before accept: hiding the dialog can take the focus from the pulse box, and
    // eventFilter skips the check only while this is set.
    closing_ = true;
    accept();
}

void frmSensor::Cancel()
{
    if (pulsesRefused_) {
        return;
    }
    closing_ = true;
    reject();
}

void frmSensor::keyPressEvent(QKeyEvent* event)
{
    // QDialog itself would reject on Esc, going past the pulsesRefused_ test in Cancel.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmSensor::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void frmSensor::showEvent(QShowEvent* event)
{
    // The same object can be shown again after OK or Cancel, and the pulse check and the close
    // refusal must work anew.
    closing_ = false;
    QDialog::showEvent(event);
}
