/*
 * Builds the shared parts of the fault charts and runs their diagnosis. ChartFrame hands the
 * diagnosis to its HourglassPass step by step, and when the steps are done passes the readings to
 * the chart's `show` callback. The blocks then take from those readings what the run has set and
 * keep what they showed for the rest. Their widgets are all made in the constructors, so applying
 * readings only changes texts and colours.
 */
#include "app/diagnosis/widgets/ChartFrame.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/link/widgets/HourglassPass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The series whose status block shows its first two values in r/min under captions of their own;
// the others show Hz.
constexpr int kSeriesP = 37;

}  // namespace

ChartFrame::ChartFrame(const QString& title, bool okDefault, QWidget* parent)
    : QDialog(parent), body_(new QVBoxLayout), ok_(TextButton(1, this)), pass_(new HourglassPass(this))
{
    setModal(true);
    setWindowTitle(title);
    // CustomizeWindowHint drops the default title bar hints, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body_, 1);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    // Both are set because Qt makes a push button in a dialog auto-default by itself, and Enter
    // could then still press OK when `okDefault` is false.
    ok_->setDefault(okDefault);
    ok_->setAutoDefault(okDefault);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // A chart that reads as it opens shows drawn before its first request.
    pass_->PaintFirst(*this);
}

bool ChartFrame::Reading() const
{
    return pass_->Running();
}

// The diagnosis keeps using `link` from step to step, so the link must live until the pass has
// ended.
void ChartFrame::Diagnose(DiagnosisLink& link, SteppedDiagnosis::Run run,
                          std::function<void(const ChartReadings&)> show)
{
    // A step under way (a box within it let a click through) keeps its own run.
    auto diagnosis = std::make_shared<SteppedDiagnosis>(link, std::move(run));
    // Both callbacks share the diagnosis, which keeps it alive until its readings are shown. Next
    // returns true while requests remain, and `show` gets the readings after the last one.
    pass_->Start([diagnosis] { return diagnosis->Next(); },
                 [diagnosis, show = std::move(show)] { show(diagnosis->Readings()); });
}

StatusBlock::StatusBlock(int series, int rows, QWidget* parent) : QGroupBox(LoadText(3107), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* lampGrid = new QGridLayout;
    const std::array<QString, kLampCount> labels = LampLabels(series);
    for (int i = 0; i < kLampCount; ++i) {
        auto* lamp = Lamp(this);
        auto* caption = new QLabel(labels[static_cast<std::size_t>(i)], this);
        // Three lamps to a column, filled downwards, each lamp taking two grid columns with its
        // caption: lamp 4 goes to row 1, lamp column 1, so to grid columns 2 and 3.
        const int column = i / 3;
        const int row = i % 3;
        lampGrid->addWidget(lamp, row, 2 * column);
        lampGrid->addWidget(caption, row, 2 * column + 1);
        // A terminal without a label in this series is hidden, not left out, so each index keeps a
        // valid lamp and Apply need not know the series.
        const bool hidden = labels[static_cast<std::size_t>(i)].isEmpty();
        lamp->setVisible(!hidden);
        caption->setVisible(!hidden);
        lamps_[static_cast<std::size_t>(i)] = lamp;
        captions_[static_cast<std::size_t>(i)] = caption;
    }
    layout->addLayout(lampGrid);
    const bool p = series == kSeriesP;
    const std::array<int, 3> captions = {p ? 3148 : 3108, p ? 3149 : 3109, 3110};
    const std::array<QString, 3> units = {p ? QStringLiteral("r/min") : QStringLiteral("Hz"),
                                          p ? QStringLiteral("r/min") : QStringLiteral("Hz"), QStringLiteral("A")};
    auto* valueGrid = new QGridLayout;
    for (int r = 0; r < 3; ++r) {
        values_[static_cast<std::size_t>(r)] = ValuePanel(this);
        // With two rows the third panel exists but is hidden, with no caption, unit or place in
        // the grid. It is still made because Apply and Value go through all three.
        if (r >= rows) {
            values_[static_cast<std::size_t>(r)]->hide();
            continue;
        }
        valueGrid->addWidget(new QLabel(LoadText(captions[static_cast<std::size_t>(r)]), this), r, 0);
        valueGrid->addWidget(values_[static_cast<std::size_t>(r)], r, 1);
        valueGrid->addWidget(new QLabel(units[static_cast<std::size_t>(r)], this), r, 2);
    }
    layout->addLayout(valueGrid);
}

// Lamps come as a whole set or not at all, values one by one. What a run did not read keeps its
// earlier display and is not cleared.
void StatusBlock::Apply(const ChartReadings& readings)
{
    if (readings.Lamps) {
        for (int i = 0; i < kLampCount; ++i) {
            SetLampColour(*lamps_[static_cast<std::size_t>(i)],
                          (*readings.Lamps)[static_cast<std::size_t>(i)] ? kLampRed : kLampOff);
        }
    }
    for (std::size_t r = 0; r < values_.size(); ++r) {
        if (readings.Values[r]) {
            values_[r]->setText(*readings.Values[r]);
        }
    }
}

ReasonsBox::ReasonsBox(QWidget* parent) : QGroupBox(LoadText(3112), parent), text_(new QPlainTextEdit(this))
{
    text_->setObjectName(QStringLiteral("txt_ErrKl1_String"));
    text_->setReadOnly(true);
    text_->setMinimumSize(420, 110);
    (new QVBoxLayout(this))->addWidget(text_);
}

void ReasonsBox::Show(const QString& reasons)
{
    text_->setPlainText(BoxText(reasons));
}

ModeFrame::ModeFrame(QWidget* parent) : QGroupBox(LoadText(3091), parent), mode_(ValuePanel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(LoadText(3093), this));
    mode_->setMinimumWidth(200);
    layout->addWidget(mode_);
    layout->addStretch();
}

// Without a mode in the readings, as when it was not read, the earlier text stays.
void ModeFrame::Apply(const ChartReadings& readings)
{
    if (readings.Mode) {
        mode_->setText(*readings.Mode);
    }
}
