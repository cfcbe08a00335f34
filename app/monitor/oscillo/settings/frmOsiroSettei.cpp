/*
 * Shows the measurement conditions held in edit_ and passes the user's input on to it. Most
 * handlers hand a change to edit_ and then call ShowEdit, which copies its values back into the
 * widgets, so the widgets decide nothing themselves; edge, timing and typed sampling time are only
 * recorded. Station numbers are taken when the focus leaves their box, through the event filter.
 * OK checks the sampling time, reads the units through unitReads_ and only then stores into the
 * shared state, so a cancel up to that point leaves the stored conditions alone.
 */
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/SpinButton.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 2083;
constexpr int kChannelCaption = 2085;
constexpr int kNodeCaption = 8;
constexpr int kSamplingCaption = 2084;
constexpr int kTriggerCaption = 2082;
constexpr int kTriggerNodeCaption = 2089;
constexpr int kTerminalCaption = 2080;
constexpr int kConditionsCaption = 2073;
constexpr int kTimingCaption = 2076;
constexpr int kFormWidthTwips = 7995;
constexpr int kFormHeightTwips = 6195;
// Directions as StepStation takes them: the Up arrow sends -1 and goes on to the next configured
// station, the Down arrow sends 1 and goes back.
constexpr int kNextStation = -1;
constexpr int kPreviousStation = 1;

// Trigger options by kind: outside, inside, alarm.
constexpr int kKindCaptions[] = {2071, 2072, 2070};
// Timing options in the order of OsiroTiming.
constexpr std::pair<const char*, int> kTimingOptions[] = {{"optMae", 2077}, {"optNaka", 2078}, {"optAto", 2079}};

// The pattern also accepts an empty box and checks no range, so the edit object has to cope with
// both. The validator holds back typing only: ShowEdit can still set "--" for no station, which
// just fits the two characters of a station box.
QLineEdit* DigitBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->setFixedWidth(maxLength == 2 ? 36 : 60);
    return box;
}

QGroupBox* Frame(const char* name, int caption, QWidget* parent)
{
    auto* frame = new QGroupBox(LoadText(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

QRadioButton* Option(const QString& name, int caption, QWidget* parent)
{
    auto* option = new QRadioButton(LoadText(caption), parent);
    option->setObjectName(name);
    return option;
}

// Checks an option, or with none clears the whole group.
void CheckOption(QRadioButton& option, bool checked)
{
    if (option.isChecked() == checked) {
        return;
    }
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // dropped while clearing and restored afterwards. When checking it stays on, which is what
    // unchecks the other options.
    option.setAutoExclusive(checked);
    option.setChecked(checked);
    option.setAutoExclusive(true);
}

// A focus change into or out of the dialog's window is no change between its controls.
bool BetweenControls(const QEvent* event)
{
    // The cast holds for focus events only, so the caller tests the type first. Without the reason
    // test, switching to another window would take a half-typed station number as finished.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

frmOsiroSettei::frmOsiroSettei(OsiroState& state, MonitorDrive& drive, QWidget* parent)
    : QDialog(parent), edit_(state), drive_(drive), unitReads_(new HourglassPass(this))
{
    setObjectName(QStringLiteral("frmOsiroSettei"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadText(kCaption));
    Build();
    // No list generation is -1, as they count up from 0, so the first ShowEdit fills every list.
    shownGeneration_.fill(-1);
    ShowEdit();
    setMinimumSize(TwipsToPixels(kFormWidthTwips), TwipsToPixels(kFormHeightTwips));
    adjustSize();
    CenterForm(*this);
}

void frmOsiroSettei::Build()
{
    auto* top = new QHBoxLayout;
    top->addWidget(BuildChannels());
    top->addStretch();
    auto* sampling = new QVBoxLayout;
    sampling->addWidget(BuildSampling());
    sampling->addStretch();
    top->addLayout(sampling);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdKakutei_ = new QPushButton(LoadText(1), this);
    cmdKakutei_->setObjectName(QStringLiteral("cmdKakutei"));
    cmdCancel_ = new QPushButton(LoadText(2), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {cmdKakutei_, cmdCancel_}) {
        // With auto-default on, Enter in a number box would press a button of the dialog.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
        buttons->addWidget(button);
    }
    connect(cmdKakutei_, &QPushButton::clicked, this, &frmOsiroSettei::OkClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildTrigger());
    layout->addStretch();
    layout->addLayout(buttons);
}

QWidget* frmOsiroSettei::BuildChannels()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        // Channel captions are consecutive: channels 0 to 3 take 2085 to 2088.
        auto* channel = new QLabel(LoadText(kChannelCaption + ch), panel);
        channel->setObjectName(QStringLiteral("lblChannel%1").arg(ch));
        auto* node = new QLabel(LoadText(kNodeCaption), panel);
        node->setObjectName(QStringLiteral("lblKyokuban%1").arg(ch));
        boxes_[Index(ch)] = DigitBox(QStringLiteral("txtKyokuNo%1").arg(ch), 2, panel);
        spins_[Index(ch)] = new SpinButton(QStringLiteral("spbKyokuban%1").arg(ch), panel);
        auto* list = new QComboBox(panel);
        list->setObjectName(QStringLiteral("cboKoumoku%1").arg(ch));
        list->setMinimumWidth(190);
        // Keeps the width independent of the entries, so the row does not change size when another
        // station's items are filled in.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lists_[Index(ch)] = list;
        channel->setBuddy(list);
        grid->addWidget(channel, ch, 0);
        grid->addWidget(node, ch, 1);
        grid->addWidget(boxes_[Index(ch)], ch, 2);
        grid->addWidget(spins_[Index(ch)], ch, 3);
        grid->addWidget(list, ch, 4);
        ConnectStation(ch);
    }
    return panel;
}

QGroupBox* frmOsiroSettei::BuildSampling()
{
    QGroupBox* frame = Frame("fraSample", kSamplingCaption, this);
    auto* line = new QHBoxLayout(frame);
    txtSample_ = DigitBox(QStringLiteral("txtSample"), 5, frame);
    spinSample_ = new SpinButton(QStringLiteral("SpinButton1"), frame);
    line->addWidget(txtSample_);
    line->addWidget(spinSample_);
    line->addWidget(new QLabel(QStringLiteral("msec"), frame));
    txtSample_->installEventFilter(this);
    // textEdited comes from typing only, not from setText, so ShowEdit does not feed its own text
    // back.
    connect(txtSample_, &QLineEdit::textEdited, this, [this](const QString& text) { edit_.SetSampleText(text); });
    for (bool up : {true, false}) {
        connect(up ? spinSample_->Up() : spinSample_->Down(), &QToolButton::clicked, this, [this, up] {
            edit_.SpinSample(up);
            ShowEdit();
            txtSample_->repaint();
        });
    }
    return frame;
}

QGroupBox* frmOsiroSettei::BuildTrigger()
{
    QGroupBox* frame = Frame("fraTriger", kTriggerCaption, this);
    auto* grid = new QGridLayout(frame);
    for (int kind = 0; kind < 3; ++kind) {
        QRadioButton* option = Option(QStringLiteral("optTriger%1").arg(kind), kKindCaptions[kind], frame);
        optTriger_[Index(kind)] = option;
        // The kind decides which of the other trigger controls are usable, so a click here needs a
        // full ShowEdit.
        connect(option, &QRadioButton::clicked, this, [this, kind] {
            if (!showing_) {
                edit_.ChooseKind(static_cast<std::uint8_t>(kind));
                ShowEdit();
            }
        });
    }
    grid->addWidget(optTriger_[0], 0, 0);
    grid->addWidget(optTriger_[1], 1, 0);
    grid->addWidget(optTriger_[2], 1, 1);

    fraKyokuban_ = Frame("fraKyokuban", kTriggerNodeCaption, frame);
    auto* station = new QHBoxLayout(fraKyokuban_);
    boxes_[kOsiroTriggerRow] = DigitBox(QStringLiteral("txtTrigerKyokuban"), 2, fraKyokuban_);
    spins_[kOsiroTriggerRow] = new SpinButton(QStringLiteral("spnTrigerKyokuban"), fraKyokuban_);
    station->addWidget(boxes_[kOsiroTriggerRow]);
    station->addWidget(spins_[kOsiroTriggerRow]);
    station->addStretch();

    fraTrigerTanshi_ = Frame("fraTrigerTanshi", kTerminalCaption, frame);
    auto* terminal = new QHBoxLayout(fraTrigerTanshi_);
    auto* list = new QComboBox(fraTrigerTanshi_);
    list->setObjectName(QStringLiteral("cboTrigerKoumoku"));
    list->setMinimumWidth(120);
    lists_[kOsiroTriggerRow] = list;
    terminal->addWidget(list);
    terminal->addStretch();
    ConnectStation(kOsiroTriggerRow);

    // Radio buttons exclude each other among children of one parent, so kind, edge and timing
    // options each need a frame of their own to be chosen independently.
    fraJyouken_ = Frame("fraJyouken", kConditionsCaption, frame);
    auto* edge = new QHBoxLayout(fraJyouken_);
    optTachiagari_ = Option(QStringLiteral("optTachiagari"), 2074, fraJyouken_);
    optTachisagari_ = Option(QStringLiteral("optTachisagari"), 2075, fraJyouken_);
    edge->addWidget(optTachiagari_);
    edge->addWidget(optTachisagari_);
    connect(optTachiagari_, &QRadioButton::clicked, this, [this] { edit_.ChooseRise(true); });
    connect(optTachisagari_, &QRadioButton::clicked, this, [this] { edit_.ChooseRise(false); });

    fraTaimming_ = Frame("fraTaimming", kTimingCaption, frame);
    auto* timing = new QHBoxLayout(fraTaimming_);
    for (std::size_t t = 0; t < timingOptions_.size(); ++t) {
        QRadioButton* option = Option(QString::fromLatin1(kTimingOptions[t].first), kTimingOptions[t].second, fraTaimming_);
        timingOptions_[t] = option;
        timing->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, t] { edit_.ChooseTiming(static_cast<OsiroTiming>(t)); });
    }
    grid->addWidget(fraKyokuban_, 2, 0);
    grid->addWidget(fraTrigerTanshi_, 2, 1);
    grid->addWidget(fraJyouken_, 3, 0);
    grid->addWidget(fraTaimming_, 3, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

// Needs the row's box, arrows and list already in their arrays, so it is called after they are
// created.
void frmOsiroSettei::ConnectStation(int row)
{
    QLineEdit* box = boxes_[Index(row)];
    box->installEventFilter(this);
    for (int direction : {kNextStation, kPreviousStation}) {
        SpinButton* spin = spins_[Index(row)];
        connect(direction == kNextStation ? spin->Up() : spin->Down(), &QToolButton::clicked, this,
                [this, row, direction] {
                    // The typed text goes along because the focus may still be in the box, with
                    // LeaveStation not yet called for it.
                    edit_.StepStation(row, StationBox(row).text(), direction);
                    ShowEdit();
                    StationBox(row).repaint();
                });
    }
    connect(lists_[Index(row)], &QComboBox::activated, this, [this, row](int index) {
        edit_.ChooseItem(row, index);
        ShowEdit();
    });
}

// Gives -1 for the sampling-time box, for other widgets and for null, so callers can pass whatever
// has the focus.
int frmOsiroSettei::StationRow(const QObject* box) const
{
    for (int row = 0; row < kOsiroSettingsRows; ++row) {
        if (boxes_[Index(row)] == box) {
            return row;
        }
    }
    return -1;
}

// Watches the station boxes and the sampling-time box, all line edits, which the cast relies on.
// Entering a station box marks its station as the starting point and leaving it submits the text;
// the sampling-time box has row -1 and only gets its text selected. The selection is queued and
// checks the focus again, as it may have moved on by then. The event is passed on, so the box
// still does its own focus handling.
bool frmOsiroSettei::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    const bool focusOut = event->type() == QEvent::FocusOut;
    if ((focusIn || focusOut) && BetweenControls(event)) {
        auto* box = static_cast<QLineEdit*>(watched);
        const int row = StationRow(watched);
        if (focusIn) {
            if (row >= 0) {
                edit_.FocusStation(row);
            }
            // After the box's own focus handling, which places the cursor.
            QMetaObject::invokeMethod(
                box, [box] { if (box->hasFocus()) box->selectAll(); }, Qt::QueuedConnection);
        } else if (row >= 0) {
            edit_.LeaveStation(row, box->text());
            ShowEdit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOsiroSettei::ShowList(int row)
{
    QComboBox& list = ItemList(row);
    const OsiroItemList& items = edit_.List(row);
    const QSignalBlocker block(list);
    // Comparing generations rather than entries tells cheaply whether the list was filled anew,
    // and spares clearing it on every ShowEdit. The selection is set each time, with -1 showing
    // none.
    if (shownGeneration_[Index(row)] != edit_.ListGeneration(row)) {
        shownGeneration_[Index(row)] = edit_.ListGeneration(row);
        list.clear();
        list.addItems(items.Entries);
    }
    list.setCurrentIndex(items.Selected);
}

void frmOsiroSettei::ShowEdit()
{
    showing_ = true;
    const bool stations = edit_.StationsUsable();
    for (int row = 0; row < kOsiroSettingsRows; ++row) {
        // Setting an equal text would still move the cursor and drop the selection, so only a
        // differing one is written.
        if (StationBox(row).text() != edit_.StationText(row)) {
            StationBox(row).setText(edit_.StationText(row));
        }
        ShowList(row);
        if (row != kOsiroTriggerRow) {
            StationBox(row).setEnabled(stations);
            Spin(row).setEnabled(stations);
            ItemList(row).setEnabled(edit_.ListsUsable());
        }
    }
    const OsiroTriggerControls& controls = edit_.TriggerControls();
    for (QWidget* w : std::initializer_list<QWidget*>{fraKyokuban_, &StationBox(kOsiroTriggerRow), &Spin(kOsiroTriggerRow)}) {
        w->setEnabled(controls.Station);
    }
    // Disabling a frame disables the controls inside it, so the terminal list and the options need
    // no calls of their own.
    fraTrigerTanshi_->setEnabled(controls.Terminal);
    fraJyouken_->setEnabled(controls.Edge);
    fraTaimming_->setEnabled(controls.Timing);
    optTriger_[kTriggerInside]->setEnabled(controls.Inside);
    CheckOption(*optTriger_[Index(edit_.Kind())], true);
    CheckOption(edit_.Rise() ? *optTachiagari_ : *optTachisagari_, true);
    // With no timing chosen the comparison is false for all three options, which clears the group;
    // otherwise exactly one matches.
    for (std::size_t t = 0; t < timingOptions_.size(); ++t) {
        CheckOption(*timingOptions_[t], edit_.Timing() == static_cast<OsiroTiming>(t));
    }
    if (txtSample_->text() != edit_.SampleText()) {
        txtSample_->setText(edit_.SampleText());
    }
    showing_ = false;
}

void frmOsiroSettei::OkClicked()
{
    // A second OK during the unit reads must not start them again.
    if (unitReads_->Running()) {
        return;
    }
    // If OK is pressed while a station box still has the focus, no focus-out has submitted its
    // text, so that is done here.
    if (const int row = StationRow(focusWidget()); row >= 0) {
        edit_.LeaveStation(row, StationBox(row).text());
    }
    edit_.SetSampleText(txtSample_->text());
    // With two channels recording and no trigger read the minimum is 200 ms, so 150 is refused
    // here and 200 passes.
    if (edit_.Prepare()) {
        // The units go one request a turn, the dialog painted and its Cancel taken between
        // them; what OK stores stays as it was pressed.
        for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only direct children are switched, as each frame takes its contents along; Cancel
            // stays usable to break off the reads.
            control->setEnabled(control == cmdCancel_);
        }
        // The first function makes one read per call and returns false when no channel is left;
        // the second then stores and closes. Storing there and not earlier keeps a cancelled OK
        // from changing the state.
        unitReads_->Start([this] { return edit_.ReadNextUnit(drive_); },
                          [this] {
                              edit_.Store();
                              accept();
                          });
        return;
    }
    // After a refusal the dialog stays open, with the sampling time selected so that typing
    // replaces it.
    ShowEdit();
    txtSample_->setFocus();
    txtSample_->selectAll();
}

void frmOsiroSettei::reject()
{
    // Escape and the window's close button end up here too, not just Cancel. The reads are stopped
    // before closing, so that their finishing step cannot store and accept a dialog already given
    // up.
    unitReads_->Cancel();
    QDialog::reject();
}
