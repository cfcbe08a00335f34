/*
 * Builds the debug dialog and passes what the user types and ticks to logic_, whose answers it
 * writes into labels. The send half works click by click: a button reads the text box and the two
 * check boxes, sends, and shows the reply. The watch half works by timer: Start hands the
 * addresses and the interval to logic_ once, then each timeout of Timer1_ runs WatchTick. The two
 * toggle buttons keep their state in their own captions. Closing goes through done, which stops
 * the timer before it closes logic_.
 */
#include "app/link/widgets/frmDebug.h"

#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/frmTermSetting.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These captions double as state: WatchClicked and PortClicked compare the button's text with them
// to choose what a click does. Set the buttons' text from these constants only, ampersand
// included, or the comparison fails and the other branch runs.
const QString kStart = QStringLiteral("&Start");
const QString kStop = QStringLiteral("&Stop");
const QString kPortOpen = QStringLiteral("&PortOpen");
const QString kPortClose = QStringLiteral("&PortClose");

// Hands back the pointer with its own type, so a widget can be created, named and stored in one
// expression. The names are what findChild looks widgets up by.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* Bordered(const QString& name, QWidget* parent)
{
    auto* label = Named(new QLabel(parent), name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(90);
    return label;
}

}  // namespace

// The connections use member pointers, which work with plain methods, so the class needs no
// Q_OBJECT. Timer1_ is created idle; WatchClicked gives it an interval and starts it. adjustSize
// comes before CenterForm so that the window has its laid-out size when it is placed.
frmDebug::frmDebug(QWidget* parent, RawCommandSender sender) : QDialog(parent), logic_(std::move(sender))
{
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Debug"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildSendPart());
    layout->addWidget(BuildWatchPart());
    Timer1_ = Named(new QTimer(this), QStringLiteral("Timer1"));
    connect(Timer1_, &QTimer::timeout, this, &frmDebug::WatchTick);
    adjustSize();
    CenterForm(*this);
}

// Every widget gets a parent inside the dialog, so Qt deletes them with it and the member pointers
// own nothing.
QWidget* frmDebug::BuildSendPart()
{
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    Check1_ = Named(new QCheckBox(QStringLiteral("S&um code presence/absence"), part), QStringLiteral("Check1"));
    Check1_->setChecked(true);
    Check2_ = Named(new QCheckBox(QStringLiteral("NAK error &display"), part), QStringLiteral("Check2"));
    auto* cmdSet = Named(new QPushButton(QStringLiteral("P&ortSetting"), part), QStringLiteral("cmdSet"));
    cmdPort_ = Named(new QPushButton(kPortOpen, part), QStringLiteral("cmdPort"));
    connect(cmdSet, &QPushButton::clicked, this, &frmDebug::SetClicked);
    connect(cmdPort_, &QPushButton::clicked, this, &frmDebug::PortClicked);
    auto* ports = new QHBoxLayout;
    ports->addWidget(cmdSet);
    ports->addWidget(cmdPort_);
    column->addWidget(Check1_);
    column->addWidget(Check2_);
    column->addLayout(ports);

    auto* sendFrame = new QGroupBox(QStringLiteral("Se&nd Data"), part);
    txtSendData_ = Named(new QLineEdit(sendFrame), QStringLiteral("txtSendData"));
    (new QVBoxLayout(sendFrame))->addWidget(txtSendData_);
    column->addWidget(sendFrame);
    auto* receiveFrame = new QGroupBox(QStringLiteral("Receve Data"), part);
    auto* receive = new QVBoxLayout(receiveFrame);
    for (int i = 0; i < 2; ++i) {
        lblRcvData_[static_cast<std::size_t>(i)] = Bordered(QStringLiteral("lblRcvData_%1").arg(i), receiveFrame);
        receive->addWidget(lblRcvData_[static_cast<std::size_t>(i)]);
    }
    column->addWidget(receiveFrame);

    auto* sends = new QHBoxLayout;
    // The position in this list is the index given to SendClicked and the number in the object
    // name: ENQ is 0 and cmdSend_0, STX is 3 and cmdSend_3.
    const QString captions[] = {QStringLiteral("&ENQ"), QStringLiteral("&ACK"), QStringLiteral("&NAK"),
                                QStringLiteral("S&TX")};
    for (int i = 0; i < 4; ++i) {
        auto* button = Named(new QPushButton(captions[i], part), QStringLiteral("cmdSend_%1").arg(i));
        // ENQ is the dialog's default button, so Enter in a text box such as txtSendData_ sends
        // with index 0. With auto-default off, the other send buttons do not take that role when
        // they get the focus.
        button->setDefault(i == 0);
        button->setAutoDefault(false);
        // i is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, i] { SendClicked(i); });
        sends->addWidget(button);
    }
    column->addLayout(sends);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), part), QStringLiteral("Command1"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close);
    return part;
}

QWidget* frmDebug::BuildWatchPart()
{
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    auto* top = new QHBoxLayout;
    lblLED_ = Named(new QLabel(part), QStringLiteral("lblLED"));
    lblLED_->setFrameStyle(QFrame::Box);
    lblLED_->setFixedSize(14, 14);
    // Without this the label would not paint its own background, and the red that WatchTick puts
    // in its palette would not show.
    lblLED_->setAutoFillBackground(true);
    cmdSt_ = Named(new QPushButton(kStart, part), QStringLiteral("cmdSt"));
    connect(cmdSt_, &QPushButton::clicked, this, &frmDebug::WatchClicked);
    txtInt_ = Named(new QLineEdit(QStringLiteral("1000"), part), QStringLiteral("txtInt"));
    txtInt_->setFixedWidth(60);
    auto* intervalLabel = new QLabel(QStringLiteral("&Interval"), part);
    intervalLabel->setBuddy(txtInt_);
    top->addWidget(lblLED_);
    top->addWidget(cmdSt_);
    top->addWidget(intervalLabel);
    top->addWidget(txtInt_);
    top->addWidget(new QLabel(QStringLiteral("ms"), part));
    column->addLayout(top);

    auto* frames = new QHBoxLayout;
    auto* addressFrame = new QGroupBox(QStringLiteral("&RAM Address"), part);
    auto* dataFrame = new QGroupBox(QStringLiteral("RAM Data"), part);
    auto* addresses = new QVBoxLayout(addressFrame);
    auto* data = new QGridLayout(dataFrame);
    for (int i = 0; i < kWatchSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        txtAdr_[s] = Named(new QLineEdit(addressFrame), QStringLiteral("txtAdr_%1").arg(i));
        addresses->addWidget(txtAdr_[s]);
        chkDec_[s] = Named(new QCheckBox(QStringLiteral("DEC"), dataFrame), QStringLiteral("chkDec_%1").arg(i));
        chkWord_[s] = Named(new QCheckBox(QStringLiteral("2Word"), dataFrame), QStringLiteral("chkWord_%1").arg(i));
        lblData_[s] = Bordered(QStringLiteral("lblData_%1").arg(i), dataFrame);
        data->addWidget(chkDec_[s], i, 0);
        data->addWidget(chkWord_[s], i, 1);
        data->addWidget(lblData_[s], i, 2);
    }
    frames->addWidget(addressFrame);
    frames->addWidget(dataFrame);
    column->addLayout(frames);
    column->addStretch();
    return part;
}

void frmDebug::SendClicked(int index)
{
    // Send returns the reply itself, so the window is held until it is done. Override cursors form
    // a stack: each one set needs its restore, so no return may come between the two calls.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DebugReply reply = logic_.Send(txtSendData_->text(), index, Check1_->isChecked(), Check2_->isChecked());
    QApplication::restoreOverrideCursor();
    lblRcvData_[0]->setText(reply.text);
    lblRcvData_[1]->setText(reply.hex);
}

// The caption follows Port's answer, not the request: if opening is answered with false, the
// button still reads PortOpen and the next click tries again.
void frmDebug::PortClicked()
{
    portOpen_ = logic_.Port(cmdPort_->text() == kPortOpen);
    cmdPort_->setText(portOpen_ ? kPortClose : kPortOpen);
}

void frmDebug::SetClicked()
{
    // No main window is given, so closing the settings enables nothing. exec runs its own event
    // loop, in which Timer1_ still fires, so a running watch goes on behind the modal dialog.
    frmTermSetting settings(nullptr, this);
    settings.exec();
}

// Addresses and interval are read here only, so changes typed during a watch count from the next
// Start. The DEC and 2Word boxes are read at each tick and count at once.
void frmDebug::WatchClicked()
{
    if (cmdSt_->text() == kStart) {
        std::array<QString, kWatchSlots> addresses;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            addresses[i] = txtAdr_[i]->text();
        }
        const int interval = logic_.StartWatch(addresses, txtInt_->text());
        Timer1_->setInterval(interval);
        // A QTimer with interval 0 would fire on every pass of the event loop, so it is started
        // only for a positive interval. The caption turns to Stop either way, and the next click
        // takes the stop branch.
        if (interval > 0) {
            Timer1_->start();
        }
        cmdSt_->setText(kStop);
        return;
    }
    // The timer is stopped before its interval is cleared, because setInterval on a running timer
    // restarts it with the new value.
    Timer1_->stop();
    Timer1_->setInterval(0);
    logic_.StopWatch();
    // The last tick may have left the light red; an empty palette brings back the inherited
    // colour.
    lblLED_->setPalette(QPalette());
    cmdSt_->setText(kStart);
}

void frmDebug::WatchTick()
{
    // The palette starts empty at each tick, so when ToggleLight answers false the label falls
    // back to its parent's colour, which makes it blink.
    QPalette light;
    if (logic_.ToggleLight()) {
        light.setColor(QPalette::Window, Qt::red);
    }
    lblLED_->setPalette(light);
    std::array<WatchSlot, kWatchSlots> watch{};
    for (std::size_t i = 0; i < watch.size(); ++i) {
        watch[i].decimal = chkDec_[i]->isChecked();
        watch[i].twoWords = chkWord_[i]->isChecked();
    }
    const auto shown = logic_.Tick(watch);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        lblData_[i]->setText(shown[i]);
    }
}

// The Close button, Esc and close() all arrive here through accept or reject, so the clean-up
// stands in this one place. The timer stops first so that no tick reaches logic_ after Close.
void frmDebug::done(int result)
{
    Timer1_->stop();
    logic_.Close();
    QDialog::done(result);
}
