/*
 * Edits TraceState().TraceWorkParams, the working table that entries are written to as soon as
 * they are taken. FillTraceSettings loads the controls from it; list selections come back through
 * currentIndexChanged to TakeChannelEntry and TakeTriggerEntry, and typed text goes through
 * ChannelTyped, TriggerTyped or TakeNumberEntry. When the window is activated after the current
 * station has changed, ChangeTraceKyoku replaces the table with that station's settings.
 * ViewParameter closes with the edits kept in the table, Cancel calls LoadTraceParams first.
 * ShowTraceSettings runs the dialog and opens the sheet once it has been destroyed.
 */
#include "app/trace/widgets/frmTraceSet1.h"

#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/TraceTables.h"
#include "app/core/ReferenceData.h"
#include "app/core/widgets/MonitorWindowUi.h"
#include "app/link/widgets/SpinButton.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/TraceSettingsLogic.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"
#include "app/trace/widgets/TriggerList.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int kTraceItemMask = 32;
constexpr int kIntervalParam = 530;
constexpr int kModeParam = 531;
// Trigger list i edits parameter 532 + i, so the second list belongs to 533.
constexpr int kTrigger1Param = 532;
constexpr int kLevelParam = 534;
constexpr int kConditionParam = 535;
constexpr int kPreTriggerParam = 536;
// Takes the place of item number 0 as the data of a channel list entry, see FillTraceSettings.
constexpr int kNoSource = 9999;

// Returns the shared table itself, not a copy: frmTraceSet2 shows the same table.
TraceParamTable& Work()
{
    return TraceState().TraceWorkParams;
}

// The entries of a channel list as the list holds them.
std::vector<MonitorComboEntry> EntriesOf(const QComboBox& combo)
{
    std::vector<MonitorComboEntry> entries;
    entries.reserve(static_cast<std::size_t>(combo.count()));
    for (int i = 0; i < combo.count(); ++i) {
        entries.push_back({combo.itemText(i), combo.itemData(i).toInt()});
    }
    return entries;
}

// Selects entry `index` so that the list reports it even when it was selected already.
void SelectReported(QComboBox& combo, int index)
{
    // A negative index means no entry was found; the list then stays as it is.
    if (index < 0) {
        return;
    }
    // Going through -1 turns the last call into a real change. With entry 4 already current,
    // setting 4 again would emit nothing, while -1 to 4 emits currentIndexChanged once. The
    // signals are blocked so that the -1 itself is not reported.
    combo.blockSignals(true);
    combo.setCurrentIndex(-1);
    combo.blockSignals(false);
    combo.setCurrentIndex(index);
}

QLabel* TaggedLabel(int text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("Tag", QString::number(text));
    label->setBuddy(buddy);
    return label;
}

QComboBox* NewList(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Typed text must not become a new entry, since it would carry no item number.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(22);
    // The width follows the 22 characters above and not the longest entry, so refilling a list for
    // another station does not resize the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

QLineEdit* NewBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(64);
    return box;
}

// A number box with its spin button (and a unit after it) as one row part.
QWidget* BoxWithSpin(QLineEdit* box, SpinButton* spin, const QString& unit, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The box and its spin button were created under the dialog; from here on the holder owns
    // them.
    box->setParent(holder);
    spin->setParent(holder);
    row->addWidget(box);
    row->addWidget(spin);
    if (!unit.isEmpty()) {
        row->addWidget(new QLabel(unit, holder));
    }
    row->addStretch(1);
    return holder;
}

}  // namespace

frmTraceSet1::frmTraceSet1(TraceSetupHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      hooks_(std::move(hooks)),
      txtInterval_(NewBox(QStringLiteral("txtInterval"), this)),
      txtMode_(NewBox(QStringLiteral("txtMode"), this)),
      cmdConfirm_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTraceSet1"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(6);
    BuildChannels(*layout);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraTrigger"));
    frame->setProperty("Tag", QStringLiteral("4231"));
    auto* trigger = new QGridLayout(frame);
    trigger->setHorizontalSpacing(10);
    BuildTrigger(*trigger);
    // Fills rows of both grids: in the trigger frame it takes rows 2 and 3, between the lists in
    // rows 0 and 1 and the condition options in row 4 that BuildTrigger has placed.
    BuildNumberBoxes(*layout, *trigger);
    layout->addWidget(frame, 7, 0, 1, 4);

    cmdConfirm_->setObjectName(QStringLiteral("cmdConfirm"));
    cmdConfirm_->setProperty("Tag", QStringLiteral("4239"));
    // Neither button is a default button, so Enter in a box only finishes that entry and does not
    // close the dialog.
    cmdConfirm_->setAutoDefault(false);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setProperty("Tag", QStringLiteral("2"));
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdConfirm_);
    buttons->addSpacing(24);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch(1);
    layout->addLayout(buttons, 8, 0, 1, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdConfirm_, &QPushButton::clicked, this, &frmTraceSet1::ViewParameter);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmTraceSet1::Cancel);

    InitChildForm(*this, hooks_.Window, QString::number(WkTraceSettings1));
    TraceState().TraceSettingsOpen = -1;
    // Must be set before the dialog is shown. With the initial -1, changeEvent would see a
    // different station on the first activation and replace the working table.
    shownStation_ = SystemData().CurrentStation;
    FillTraceSettings();
    if (hooks_.Window.SetUiReady) {
        hooks_.Window.SetUiReady(-1);
    }
}

// ReleaseChildForm is called by ViewParameter and Cancel, not here.
frmTraceSet1::~frmTraceSet1() = default;

void frmTraceSet1::BuildChannels(QGridLayout& grid)
{
    for (int ch = 1; ch <= kTraceChannelCount; ++ch) {
        QComboBox* combo = NewList(QStringLiteral("cboChSource%1").arg(ch - 1), this);
        cboChSource_[static_cast<std::size_t>(ch - 1)] = combo;
        // The shortcut is the channel's last digit: Alt+1 to Alt+9 for channels 1 to 9 and Alt+0
        // for channel 10.
        const QString caption = ch < 10 ? QStringLiteral("CH&%1").arg(ch) : QStringLiteral("CH1&0");
        auto* label = new QLabel(caption, this);
        label->setBuddy(combo);
        // Five channels to a column pair: channel 7 gives row 1 and column 2 for its label, with
        // the list in column 3.
        const int row = (ch - 1) % 5;
        const int col = (ch - 1) / 5 * 2;
        grid.addWidget(label, row, col);
        grid.addWidget(combo, row, col + 1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, ch] { TakeChannelEntry(ch); });
        // lineEdit() is null for a list that is not editable, so this relies on NewList having
        // made it editable.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, ch] { ChannelTyped(ch); });
    }
}

void frmTraceSet1::BuildNumberBoxes(QGridLayout& grid, QGridLayout& trigger)
{
    txtLevel_[0] = NewBox(QStringLiteral("txtLevel0"), this);
    txtLevel_[1] = NewBox(QStringLiteral("txtLevel1"), this);
    // The order is fixed, because the layout below and FillTraceSettings address the boxes by
    // index: 0 interval, 1 mode, 2 level, 3 pre-trigger.
    numbers_ = {{{kIntervalParam, txtInterval_, new SpinButton(QStringLiteral("spnInterval"), this)},
                 {kModeParam, txtMode_, new SpinButton(QStringLiteral("spnMode"), this)},
                 {kLevelParam, txtLevel_[0], new SpinButton(QStringLiteral("spnLevel0"), this)},
                 {kPreTriggerParam, txtLevel_[1], new SpinButton(QStringLiteral("spnLevel1"), this)}}};
    grid.addWidget(TaggedLabel(4229, txtInterval_, this), 5, 0, 1, 2);
    grid.addWidget(BoxWithSpin(txtInterval_, numbers_[0].Spin, QString(), this), 5, 2, 1, 2);
    grid.addWidget(TaggedLabel(4230, txtMode_, this), 6, 0, 1, 2);
    grid.addWidget(BoxWithSpin(txtMode_, numbers_[1].Spin, QString(), this), 6, 2, 1, 2);
    QWidget* frame = trigger.parentWidget();
    trigger.addWidget(TaggedLabel(4234, txtLevel_[0], frame), 2, 0);
    trigger.addWidget(BoxWithSpin(txtLevel_[0], numbers_[2].Spin, QStringLiteral("%"), frame), 2, 1);
    trigger.addWidget(TaggedLabel(4235, txtLevel_[1], frame), 3, 0);
    trigger.addWidget(BoxWithSpin(txtLevel_[1], numbers_[3].Spin, QStringLiteral("%"), frame), 3, 1);
    for (const NumberBox& number : numbers_) {
        ConnectNumberBox(number);
    }
}

void frmTraceSet1::BuildTrigger(QGridLayout& trigger)
{
    QWidget* frame = trigger.parentWidget();
    for (int i = 0; i < 2; ++i) {
        QComboBox* combo = NewList(QStringLiteral("cboTrigger%1").arg(i), frame);
        cboTrigger_[static_cast<std::size_t>(i)] = combo;
        trigger.addWidget(TaggedLabel(4232 + i, combo, frame), i, 0);
        trigger.addWidget(combo, i, 1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i] { TakeTriggerEntry(i); });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { TriggerTyped(i); });
    }
    auto* options = new QHBoxLayout;
    auto* label = new QLabel(frame);
    label->setProperty("Tag", QStringLiteral("4236"));
    options->addWidget(label);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("optCondition%1").arg(i));
        option->setProperty("Tag", QString::number(4237 + i));
        optCondition_[static_cast<std::size_t>(i)] = option;
        options->addWidget(option);
        // clicked is emitted for the user's choice but not for setChecked, so FillTraceSettings
        // can show the condition without writing it back. The two options share a parent and
        // therefore exclude each other; the first stores 0 and the second 1.
        connect(option, &QRadioButton::clicked, this, [this] {
            float value = optCondition_[0]->isChecked() ? 0.0f : 1.0f;
            SetTraceParam(kConditionParam, Work(), value);
        });
    }
    options->addStretch(1);
    trigger.addLayout(options, 4, 0, 1, 2);
}

void frmTraceSet1::ConnectNumberBox(const NumberBox& number)
{
    number.Box->installEventFilter(this);
    const int prNo = number.PrNo;
    QLineEdit* box = number.Box;
    // The box is rewritten with the number TakeNumberEntry returns, so it shows what was taken and
    // not what was typed. The handlers capture the pointer and the number by value and do not
    // depend on the NumberBox passed in.
    connect(box, &QLineEdit::editingFinished, this,
            [box, prNo] { box->setText(QString::number(TakeNumberEntry(prNo, box->text(), Work()))); });
    connect(number.Spin->Up(), &QToolButton::clicked, this,
            [box, prNo] { box->setText(QString::number(StepEntry(prNo, box->text(), true, Work()))); });
    connect(number.Spin->Down(), &QToolButton::clicked, this,
            [box, prNo] { box->setText(QString::number(StepEntry(prNo, box->text(), false, Work()))); });
}

QComboBox& frmTraceSet1::ChannelList(int channel) const
{
    // at() throws for a channel outside 1 to 10; channel 0 wraps to a huge index and throws as
    // well.
    return *cboChSource_.at(static_cast<std::size_t>(channel - 1));
}

SpinButton& frmTraceSet1::Spin(int prNo) const
{
    for (const NumberBox& number : numbers_) {
        if (number.PrNo == prNo) {
            return *number.Spin;
        }
    }
    // A number without a box yields the interval's spin button.
    return *numbers_[0].Spin;
}

// Returns a pointer into numbers_, or null for another object. A null argument also gives null, as
// the boxes are set during construction, so focusWidget() can be passed in directly.
const frmTraceSet1::NumberBox* frmTraceSet1::NumberBoxOf(const QObject* box) const
{
    for (const NumberBox& number : numbers_) {
        if (number.Box == box) {
            return &number;
        }
    }
    return nullptr;
}

void frmTraceSet1::ChangeTraceKyoku()
{
    // Noted before the read starts, so that another activation during the read does not start it
    // again for the same station.
    shownStation_ = SystemData().CurrentStation;
    stationRead_.Start([this] {
        // The copy has to come before the fill, which takes its values from the working table.
        Work() = TraceParams();
        FillTraceSettings();
    });
}

bool frmTraceSet1::Reading() const
{
    return stationRead_.Running();
}

void frmTraceSet1::FillTraceSettings()
{
    // Refilling a list can change its current entry, and the connected handlers would then write
    // that entry into the working table. The table is therefore saved here and put back once the
    // lists are filled.
    const TraceParamTable kept = Work();
    const int station = SystemData().CurrentStation;
    for (QComboBox* combo : cboChSource_) {
        FillMonitorItemCombo(station, kTraceItemMask, *combo);
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemData(i).toInt() == 0) {
                // Item number 0 is replaced in the list data, so selecting that entry stores 9999
                // in the table.
                combo->setItemData(i, kNoSource);
            }
        }
    }
    const int model = TraceState().TraceStation.ModelCode;
    FillTriggerList(*cboTrigger_[0], References().TraceTrigger1Table, model);
    FillTriggerList(*cboTrigger_[1], References().TraceTrigger2Table, model);
    Work() = kept;
    // Selecting an entry can write to the table, and the availability checks further down read it,
    // so each control is judged by the table as the steps before it left it.
    for (int ch = 1; ch <= kTraceChannelCount; ++ch) {
        SelectChannelEntry(ch);
    }
    ShowNumber(numbers_[0]);
    ShowNumber(numbers_[1]);
    SelectTriggerEntry(0);
    SelectTriggerEntry(1);
    ShowNumber(numbers_[2]);
    ShowNumber(numbers_[3]);
    // Indexes the two options directly, so it has to be 0 or 1.
    const int c = TakeTriggerCondition(Work());
    optCondition_[static_cast<std::size_t>(c)]->setChecked(true);
    const bool available = IsTraceParamAvailable(kConditionParam, Work());
    for (QRadioButton* option : optCondition_) {
        option->setEnabled(available);
    }
}

void frmTraceSet1::ShowNumber(const NumberBox& number)
{
    // Used without a null check: a parameter number listed in numbers_ must have a range.
    const TraceNumberRange* range = FindTraceNumberRange(number.PrNo);
    // The table holds the shown number plus Added: with an Added of 1000, a stored 1050 would be
    // shown as 50.
    const float value = GetTraceParam(number.PrNo, Work()) - static_cast<float>(range->Added);
    // Seven significant digits are about what a float holds, and this format drops trailing zeros,
    // so 50 appears as "50".
    number.Box->setText(QString::number(static_cast<double>(value), 'g', 7));
    const bool available = IsTraceParamAvailable(number.PrNo, Work());
    number.Box->setEnabled(available);
    number.Spin->setEnabled(available);
}

void frmTraceSet1::SelectChannelEntry(int channel)
{
    QComboBox& combo = ChannelList(channel);
    SelectReported(combo, ChannelEntryIndex(EntriesOf(combo), channel, Work()));
}

void frmTraceSet1::TakeChannelEntry(int channel)
{
    QComboBox& combo = ChannelList(channel);
    // A list that is being cleared reports -1, which is no choice and must not reach the table.
    if (combo.currentIndex() < 0) {
        return;
    }
    combo.setEditText(combo.currentText());
    // The leading :: calls the free function; without it the name would find this method. The
    // result decides whether the list stays enabled.
    combo.setEnabled(::TakeChannelEntry(channel, EntriesOf(combo), combo.currentIndex(), Work()));
}

void frmTraceSet1::ChannelTyped(int channel)
{
    QComboBox& combo = ChannelList(channel);
    // MatchFixedString ignores case, so an entry can be typed in any mix of capitals.
    const int typed = combo.findText(combo.currentText(), Qt::MatchFixedString);
    if (typed < 0) {
        // Text that matches no entry is dropped and the entry belonging to the table's value is
        // selected again.
        SelectChannelEntry(channel);
    } else if (typed != combo.currentIndex()) {
        // The change of index emits currentIndexChanged, which runs TakeChannelEntry.
        combo.setCurrentIndex(typed);
    } else {
        // The index stays the same and emits nothing, so only the entry's own spelling is restored
        // here and the value is stored below.
        combo.setEditText(combo.itemText(typed));
    }
    if (combo.currentIndex() >= 0) {
        float value = static_cast<float>(combo.currentData().toInt());
        // Channel 1 maps to kFirstTraceParam itself and channel 10 to kFirstTraceParam + 9.
        SetTraceParam(kFirstTraceParam - 1 + channel, Work(), value);
    }
}

void frmTraceSet1::SelectTriggerEntry(int i)
{
    QComboBox& combo = *cboTrigger_[static_cast<std::size_t>(i)];
    const int prNo = kTrigger1Param + i;
    if (combo.count() > 0) {
        const float value = GetTraceParam(prNo, Work());
        // Stays 0 when no entry has the table's value. Selecting entry 0 is then reported to
        // TakeTriggerEntry, which hands its number to SetTraceParam. An empty list skips all this
        // and leaves the table alone.
        int index = 0;
        for (int k = 0; k < combo.count(); ++k) {
            if (static_cast<float>(combo.itemData(k).toInt()) == value) {
                index = k;
                break;
            }
        }
        SelectReported(combo, index);
    }
    combo.setEnabled(IsTraceParamAvailable(prNo, Work()));
}

void frmTraceSet1::TakeTriggerEntry(int i)
{
    QComboBox& combo = *cboTrigger_[static_cast<std::size_t>(i)];
    // As for the channels, -1 comes from a list being cleared and is ignored.
    if (combo.currentIndex() < 0) {
        return;
    }
    combo.setEditText(combo.currentText());
    float value = static_cast<float>(combo.currentData().toInt());
    SetTraceParam(kTrigger1Param + i, Work(), value);
}

void frmTraceSet1::TriggerTyped(int i)
{
    QComboBox& combo = *cboTrigger_[static_cast<std::size_t>(i)];
    const int typed = combo.findText(combo.currentText(), Qt::MatchFixedString);
    if (typed < 0) {
        SelectTriggerEntry(i);
    } else if (typed != combo.currentIndex()) {
        combo.setCurrentIndex(typed);
    } else {
        // Choosing the current entry again emits no signal, so it is taken by a direct call.
        TakeTriggerEntry(i);
    }
}

void frmTraceSet1::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Checked when the window becomes active, since the station can change while another window is
    // in front. closing_ keeps activation changes during closing from starting a new read.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !closing_ &&
        shownStation_ != SystemData().CurrentStation) {
        ChangeTraceKyoku();
    }
}

bool frmTraceSet1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && NumberBoxOf(watched) != nullptr) {
        // The cast holds because NumberBoxOf matches only the line edits in numbers_.
        auto* box = static_cast<QLineEdit*>(watched);
        // Selected one event loop pass later, as the mouse press that brought the focus would
        // otherwise clear the selection.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void frmTraceSet1::reject()
{
    // Cancel ends with done() and not with reject(), so this does not call itself.
    Cancel();
}

void frmTraceSet1::ViewParameter()
{
    if (closing_) {
        return;
    }
    // A box still being edited is taken first, as leaving it would.
    if (const NumberBox* number = NumberBoxOf(focusWidget())) {
        number->Box->setText(QString::number(TakeNumberEntry(number->PrNo, number->Box->text(), Work())));
    }
    // Set before the release and done(), so that events they cause find the dialog already closing
    // and a second click does nothing.
    closing_ = true;
    sheetAsked_ = true;
    ReleaseChildForm(hooks_.Window);
    // The working table keeps its edits for the sheet. TraceSettingsOpen also stays -1 here;
    // frmTraceSet2 sets it again itself and clears it when it closes.
    done(QDialog::Accepted);
}

void frmTraceSet1::Cancel()
{
    if (closing_) {
        return;
    }
    // Makes a repeated Cancel, for example Esc after the button, return at the check above.
    closing_ = true;
    TraceState().TraceSettingsOpen = 0;
    (void)LoadTraceParams();
    ReleaseChildForm(hooks_.Window);
    done(QDialog::Rejected);
}

void ShowTraceSettings(const TraceSetupHooks& hooks, QWidget* parent)
{
    // Copied out of the dialog, which is destroyed at the end of the inner block, before the sheet
    // is opened.
    bool sheet = false;
    {
        frmTraceSet1 dialog(hooks, parent);
        dialog.exec();
        sheet = dialog.SheetAsked();
    }
    // OpenSheet may be unset; the dialog then closes with nothing following it.
    if (sheet && hooks.OpenSheet) {
        hooks.OpenSheet();
    }
}
