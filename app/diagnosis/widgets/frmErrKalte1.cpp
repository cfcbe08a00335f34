/*
 * Builds a chart with an entry field and runs the frequency diagnosis when the user confirms a
 * number. A key filter keeps refused characters out of the field, and Confirm checks the entry as
 * a whole. The readings then go to the mode frame, the status block and the reasons box.
 */
#include "app/diagnosis/widgets/frmErrKalte1.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/params/KeyFilters.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSeriesP = 37;
constexpr int kWrongInput = 12;

// Drops the characters the numeric key filter refuses.
class NumericKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key without text, such as an arrow, passes through. The filter function sets a refused
        // character to 0, and returning true then keeps the key from the field.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty()) {
                int c = key->text().at(0).unicode();
                FilterNumericKeyAscii(c);
                if (c == 0) {
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

frmErrKalte1::frmErrKalte1(const ChartContext& context, QWidget* parent)
    : ChartFrame(context.Title, false, parent), context_(context), txtF_(new QLineEdit(this)),
      cmdKakutei_(TextButton(236, this)), mode_(new ModeFrame(this)), status_(new StatusBlock(context.Series, 2, this)),
      reasons_(new ReasonsBox(this))
{
    setObjectName(QStringLiteral("frmErrKalte1"));
    // This series is asked for a speed in r/min, the others for a frequency in Hz.
    const bool p = context.Series == kSeriesP;
    auto* entry = new QHBoxLayout;
    auto* instruction = new QLabel(LoadText(p ? 3147 : 3092), this);
    instruction->setWordWrap(true);
    entry->addWidget(instruction, 1);
    txtF_->setObjectName(QStringLiteral("txtF"));
    txtF_->setMaximumWidth(90);
    // The field is the filter's parent, so both are deleted together.
    txtF_->installEventFilter(new NumericKeys(txtF_));
    entry->addWidget(txtF_);
    entry->addWidget(new QLabel(p ? QStringLiteral("r/min") : QStringLiteral("Hz"), this));
    entry->addWidget(cmdKakutei_);
    Body().addLayout(entry);
    Body().addWidget(mode_);
    Body().addWidget(status_);
    Body().addWidget(reasons_, 1);
    connect(cmdKakutei_, &QPushButton::clicked, this, &frmErrKalte1::Confirm);
    CenterForm(*this);
}

void frmErrKalte1::Confirm()
{
    // The key filter sees single characters and no text pasted with the mouse, so the whole entry
    // is parsed here. An empty field or "1,5" is refused. The number itself is not handed to the
    // diagnosis.
    bool numeric = false;
    (void)txtF_->text().trimmed().toDouble(&numeric);
    if (!numeric) {
        (void)ShowMessage(kWrongInput);
        txtF_->setFocus();
        txtF_->selectAll();
        return;
    }
    // The first callback reads the drive with copied station and series values and touches no
    // widget; the second shows the result.
    Diagnose(
        *context_.Link,
        [station = context_.Station, series = context_.Series](DiagnosisLink& link) {
            return DiagnoseFrequency(link, station, series);
        },
        [this](const ChartReadings& readings) {
            mode_->Apply(readings);
            status_->Apply(readings);
            reasons_->Show(readings.Reasons);
        });
}
