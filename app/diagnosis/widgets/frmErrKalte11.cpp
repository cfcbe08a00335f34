/*
 * Lays out two lamps, the alarm and parameter panels and the reasons box, then starts the
 * parameter-write diagnosis from the constructor. The readings fill the widgets as far as they
 * hold values. The form also filters the lamps' events, so a mouse press on either one leads to
 * ClickLamp.
 */
#include "app/diagnosis/widgets/frmErrKalte11.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmErrKalte11::frmErrKalte11(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), alarm_(ValuePanel(this)), value_(ValuePanel(this)),
      reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte11"));
    auto* status = new QGroupBox(LoadText(3107), this);
    auto* grid = new QGridLayout(status);
    // Lamp 0 is the running lamp and lamp 1 the alarm lamp; the callback and the accessors rely on
    // this order.
    for (int i = 0; i < 2; ++i) {
        lamps_[static_cast<std::size_t>(i)] = Lamp(status);
        lamps_[static_cast<std::size_t>(i)]->installEventFilter(this);
        grid->addWidget(lamps_[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(new QLabel(LoadText(i == 0 ? 3405 : 3404), status), i, 1);
    }
    grid->addWidget(alarm_, 1, 2);
    grid->addWidget(new QLabel(LoadText(3406), status), 2, 0, 1, 2);
    grid->addWidget(value_, 2, 2);
    Body().addWidget(status);
    Body().addWidget(reasons_, 1);
    CenterForm(*this);
    // Started last, when every widget that the second callback fills exists.
    Diagnose(
        *context.Link, [station = context.Station](DiagnosisLink& link) { return DiagnoseParamWrite(link, station); },
        [this](const ChartReadings& readings) {
            // The outer test asks whether there is a reading, the inner one what it says: no
            // reading leaves the lamp as it was, while a reading of false switches it off.
            if (readings.RunLamp) {
                SetLampColour(*lamps_[0], *readings.RunLamp ? kLampRed : kLampOff);
            }
            if (readings.AlarmLamp) {
                SetLampColour(*lamps_[1], *readings.AlarmLamp ? kLampRed : kLampOff);
            }
            if (readings.AlarmPanel) {
                alarm_->setText(*readings.AlarmPanel);
            }
            if (readings.ParamPanel) {
                value_->setText(*readings.ParamPanel);
            }
            reasons_->Show(readings.Reasons);
        });
}

void frmErrKalte11::ClickLamp()
{
    // The new colours depend on both present ones, so both are fetched, changed in place and
    // written back together.
    std::uint32_t lamp0 = LampColour(*lamps_[0]);
    std::uint32_t lamp1 = LampColour(*lamps_[1]);
    ClickParamWriteLamps(lamp0, lamp1);
    SetLampColour(*lamps_[0], lamp0);
    SetLampColour(*lamps_[1], lamp1);
}

bool frmErrKalte11::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of the press; other events take the base class's way.
    if (event->type() == QEvent::MouseButtonPress && (watched == lamps_[0] || watched == lamps_[1])) {
        ClickLamp();
        return true;
    }
    return ChartFrame::eventFilter(watched, event);
}
