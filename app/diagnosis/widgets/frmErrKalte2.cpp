/*
 * Builds a chart that stays without readings until the user presses the confirm button. Confirm
 * then runs the no-rotation diagnosis for the station and series in the stored context and spreads
 * the result over the mode frame, the status block and the reasons box. Each further press
 * diagnoses again.
 */
#include "app/diagnosis/widgets/frmErrKalte2.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmErrKalte2::frmErrKalte2(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, true, parent), context_(context), mode_(new ModeFrame(this)),
      status_(new StatusBlock(context.Series, 3, this)), reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte2"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(LoadText(3128), this), 1);
    auto* confirm = TextButton(236, this);
    confirm->setObjectName(QStringLiteral("cmdKakunin"));
    top->addWidget(confirm);
    Body().addLayout(top);
    Body().addWidget(mode_);
    Body().addWidget(status_);
    Body().addWidget(reasons_, 1);
    connect(confirm, &QPushButton::clicked, this, &frmErrKalte2::Confirm);
    CenterForm(*this);
}

void frmErrKalte2::Confirm()
{
    // The reading callback holds copies of the station and series and leaves the widgets to the
    // second callback, which shows one set of readings in all three.
    Diagnose(
        *context_.Link,
        [station = context_.Station, series = context_.Series](DiagnosisLink& link) {
            return DiagnoseNoRotation(link, station, series);
        },
        [this](const ChartReadings& readings) {
            mode_->Apply(readings);
            status_->Apply(readings);
            reasons_->Show(readings.Reasons);
        });
}
