/*
 * Runs the calibration of one analog input parameter against the drive, from the first read of its
 * values to their write. The constructor builds the controls and hands a read to opening_; its
 * success sets loaded_, which both Tick and accept need before they do anything. The chosen option
 * decides through ShowMethod which row shows and whether the timer polls the present input. OK
 * passes the entries to calibration_.Prepare, lets ok_ work through calibration_.Step, and ends in
 * Applied, which closes the dialog only on a written result.
 */
#include "app/transfer/frmPr902.h"

#include "app/core/MessageBox.h"
#include "app/core/ModelFiles.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/link/VbNumbers.h"
#include "app/params/KeyFilters.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/AnalogTexts.h"
#include "app/transfer/special/StationLinks.h"
#include "app/transfer/special/TimerReads.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTickMs = 500;
constexpr int kEntryLength = 6;
// Indexes into methods_. The remaining option, 0, shows neither the present input row nor the
// analog entry row.
constexpr int kWithSource = 1;
constexpr int kAnyPoint = 2;

QString CurrentModel()
{
    return SystemData().StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)].ModelName.Trimmed();
}

// A text number of 0 means the parameter has no text of its own here, so the caller's fallback
// (the parameter's name) is used.
QString TextOr(int number, const QString& fallback)
{
    return number == 0 ? fallback : LoadText(number);
}

QLineEdit* Entry(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kEntryLength);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

}  // namespace

// calibration_ is built on *link_, and members are initialised in the order of their declaration,
// so link_ must stay declared above calibration_ in the class.
frmPr902::frmPr902(int paramNo, std::unique_ptr<AdjustLink> link, GridModel* grid, QWidget* parent)
    : QDialog(parent), link_(std::move(link)), paramNo_(paramNo), grid_(grid),
      calibration_(*link_, paramNo, GetSeriesCode(CurrentModel())), ok_(new AdjustOkPass(this))
{
    const QString model = CurrentModel();
    const AnalogTexts texts = AnalogTextsFor(paramNo, GetSeriesCode(model), model);
    ParamDef def;
    const QString name = FindParamDef(paramNo, def) ? def.Name : QString();
    setWindowTitle(TextOr(texts.Caption, name));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(TextOr(texts.Heading, name), this);
    layout->addWidget(heading);
    range_ = new QLabel(LoadText(1355) + CalibrationRangeText(paramNo, LoadedParamDefs()), this);
    range_->setFrameShape(QFrame::Box);
    layout->addWidget(range_);

    auto* frame = new QGroupBox(LoadText(1348), this);
    auto* frameLayout = new QVBoxLayout(frame);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(LoadText(texts.Options[static_cast<std::size_t>(i)]), frame);
        // A change of option fires toggled twice, once for the button going off and once for the
        // one going on. Acting only on the latter runs ShowMethod once, with the new index.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                ShowMethod(i);
            }
        });
        methods_[static_cast<std::size_t>(i)] = option;
        frameLayout->addWidget(option);
    }
    layout->addWidget(frame);

    auto* values = new QGridLayout;
    auto* entryCaption = new QLabel(LoadText(texts.EntryCaption), this);
    offsetGain_ = Entry(this);
    entryCaption->setBuddy(offsetGain_);
    offsetGainUnit_ = new QLabel(texts.EntryUnit, this);
    values->addWidget(entryCaption, 0, 0);
    values->addWidget(offsetGain_, 0, 1);
    values->addWidget(offsetGainUnit_, 0, 2);
    present_ = new QLabel(this);
    present_->setFrameShape(QFrame::Box);
    present_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both rows are held as caption, field and unit. The last element must stay a QLabel, because
    // the opening read casts it to one to replace the "%".
    presentRow_ = {new QLabel(LoadText(texts.PresentLabel), this), present_, new QLabel(QStringLiteral("%"), this)};
    analog_ = Entry(this);
    auto* analogCaption = new QLabel(LoadText(texts.EntryLabel), this);
    analogCaption->setBuddy(analog_);
    analogRow_ = {analogCaption, analog_, new QLabel(QStringLiteral("%"), this)};
    for (int c = 0; c < 3; ++c) {
        values->addWidget(presentRow_[static_cast<std::size_t>(c)], 1, c);
        values->addWidget(analogRow_[static_cast<std::size_t>(c)], 2, c);
    }
    layout->addLayout(values);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadText(2), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPr902::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPr902::reject);
    layout->addWidget(buttons);

    timer_ = new QTimer(this);
    ConnectGatedTick(*timer_, *this, gate_, [this] { Tick(); });
    StartAgeChecks(*this, [this] { ShowAges(); });
    // Checking the option already fires toggled and so ShowMethod, which touches both rows and the
    // timer; they must all exist before this line.
    methods_[0]->setChecked(true);
    ShowMethod(0);
    offsetGain_->installEventFilter(this);
    analog_->installEventFilter(this);
    CenterForm(*this);

    // The read runs after the constructor has returned, so model is captured by value. The
    // returned flag tells the opening whether the read succeeded; on failure the entries keep
    // their empty texts and loaded_ stays false.
    opening_ = new DialogOpeningRead(*this, [this, model] {
        AnalogCalibration::Loaded read;
        loaded_ = calibration_.Load(grid_, read);
        if (loaded_) {
            offsetGain_->setText(read.OffsetGain);
            offsetGainUnit_->setText(read.OffsetGainUnit);
            analog_->setText(read.Analog);
            // Only for these models does the unit come from the drive's values; the others keep
            // the "%" set above.
            if (IsVoltageCurrentModel(model, GetSeriesCode(model))) {
                static_cast<QLabel*>(presentRow_[2])->setText(read.AnalogUnit);
                static_cast<QLabel*>(analogRow_[2])->setText(read.AnalogUnit);
            }
        }
        return loaded_;
    });
}

// Defined here and not in the header because unique_ptr needs the complete AdjustLink to delete
// it, and the header only declares that class.
frmPr902::~frmPr902() = default;

int frmPr902::SelectedMethod() const
{
    for (int i = 0; i < 3; ++i) {
        if (methods_[static_cast<std::size_t>(i)]->isChecked()) {
            return i;
        }
    }
    return 0;
}

// Polling is tied to the option that shows the present input. Choosing it starts a full interval,
// so the first read comes about 500 ms later; leaving it stops the timer and keeps the last value
// in the hidden label.
void frmPr902::ShowMethod(int method)
{
    for (QWidget* w : presentRow_) {
        w->setVisible(method == kWithSource);
    }
    for (QWidget* w : analogRow_) {
        w->setVisible(method == kAnyPoint);
    }
    if (method == kWithSource) {
        timer_->start(kTickMs);
    } else {
        timer_->stop();
    }
}

void frmPr902::Tick()
{
    // A box's event loop runs this timer: the box (the polling's report of a silent
    // station among them) is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1 || ok_->Running() || !loaded_) {
        return;
    }
    QString text;
    // The label changes only when the call reports a text to show. The age is looked at either
    // way, so an old value can fade although nothing new came in.
    if (ReadPresentInput(*link_, paramNo_, PeriodicReads(), text, presentAge_)) {
        present_->setText(text);
    }
    ShowAges();
}

void frmPr902::ShowAges()
{
    ShowWaiting(*present_, presentAge_.Overdue(kTickMs));
}

void frmPr902::accept()
{
    if (ok_->Running() || !loaded_) {
        return;
    }
    // An empty result means the entries were accepted. Otherwise no pass starts, the dialog stays
    // open, and the focus goes to the offset/gain entry for BadOffsetGain or to the analog entry
    // for any other outcome.
    const auto bad = calibration_.Prepare(SelectedMethod(), offsetGain_->text(), analog_->text(), grid_);
    if (bad) {
        (*bad == AnalogCalibration::Outcome::BadOffsetGain ? offsetGain_ : analog_)->setFocus();
        return;
    }
    ok_->Start({[this] { return calibration_.Step(); }, [this] { return calibration_.Settling(); },
                [this] { calibration_.Settled(); }},
               [this] { Applied(); });
}

// Finish gets a local copy of the entry that it may change, and the copy goes back on screen only
// when the result is Written. The base class's accept closes the dialog; calling this class's own
// would start another pass. Any other outcome leaves the dialog open.
void frmPr902::Applied()
{
    QString analog = analog_->text();
    if (calibration_.Finish(analog, grid_) == AnalogCalibration::Outcome::Written) {
        analog_->setText(analog);
        QDialog::accept();
    }
}

void frmPr902::reject()
{
    // Esc and the close box also arrive here through QDialog, so this return keeps the dialog, and
    // the link the pass works on, alive until the requests are done.
    if (ok_->Running()) {
        return;
    }
    opening_->Cancel();
    calibration_.Cancel(grid_);
    QDialog::reject();
}

bool frmPr902::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys without printable text, such as arrows, Backspace and Ctrl shortcuts, skip the
        // filter and keep working. A character the filter sets to 0 is swallowed by returning
        // true.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            int c = key->text().at(0).unicode();
            FilterNumericKeyAscii(c);
            if (c == 0) {
                return true;
            }
        }
    }
    if (edit != nullptr && event->type() == QEvent::FocusIn) {
        // Selecting is put off to the next turn of the event loop, since the entry's own handling
        // of the focus or mouse click comes after this filter and could undo it.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    // Only the offset/gain entry is rewritten as a plain number when it loses the focus; the
    // analog entry stays as typed, and an empty entry stays empty.
    if (edit == offsetGain_ && event->type() == QEvent::FocusOut && !edit->text().isEmpty()) {
        const QString text = edit->text();
        edit->setText(GeneralNumber(IsNumeric(text) ? LeadingNumber(text.trimmed()) : LeadingNumber(text)));
    }
    return QDialog::eventFilter(watched, event);
}

void frmPr902::Open(int paramNo, GridModel* grid)
{
    frmPr902 dialog(paramNo, std::make_unique<StationAdjustLink>(), grid);
    (void)dialog.exec();
}
