/*
 * Lays out a running lamp, a parameter panel and a reasons box, then starts the mode-selection
 * diagnosis from the constructor. Station and symptom decide what is diagnosed, and the result is
 * shown as far as it holds values.
 */
#include "app/diagnosis/widgets/frmErrKalte9.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmErrKalte9::frmErrKalte9(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), lamp_(Lamp(this)), value_(ValuePanel(this)),
      reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte9"));
    auto* status = new QGroupBox(LoadText(3107), this);
    auto* grid = new QGridLayout(status);
    grid->addWidget(lamp_, 0, 0);
    grid->addWidget(new QLabel(LoadText(3405), status), 0, 1);
    grid->addWidget(new QLabel(LoadText(3306), status), 1, 0, 1, 2);
    grid->addWidget(value_, 1, 2);
    Body().addWidget(status);
    Body().addWidget(reasons_, 1);
    CenterForm(*this);
    // Comes after the layout because the second callback writes to the widgets.
    Diagnose(
        *context.Link,
        [station = context.Station, symptom = context.Symptom](DiagnosisLink& link) {
            return DiagnoseModeSelection(link, station, symptom);
        },
        [this](const ChartReadings& readings) {
            // A missing reading leaves the lamp unchanged; it is not taken as stopped. The
            // parameter panel likewise keeps its text without a reading.
            if (readings.RunLamp) {
                SetLampColour(*lamp_, *readings.RunLamp ? kLampRed : kLampOff);
            }
            if (readings.ParamPanel) {
                value_->setText(*readings.ParamPanel);
            }
            reasons_->Show(readings.Reasons);
        });
}
