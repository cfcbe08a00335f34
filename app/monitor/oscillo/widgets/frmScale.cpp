/*
 * Builds the scale dialog and moves values between its single value box and a ScaleEdit, which
 * holds one value per target: a channel's full scale or the window's span. Choosing a radio button
 * hands the box's text to the current target before the new one is shown, so edits survive
 * switching. Spin buttons turn the box's text into new text through the same object. OK passes the
 * text and the shared state to it and closes only if nothing is refused; Cancel rejects without
 * that call.
 */
#include "app/monitor/oscillo/widgets/frmScale.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/SpinButton.h"
#include "app/monitor/oscillo/OsiroChannels.h"
#include "app/params/KeyFilters.h"
#include "platform/Units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// String table numbers, except kOutOfRange, which is a message number, and the last two, which are
// layout distances in twips. Channel captions must be consecutive from kFirstChannelText: channel
// 3 reads 2088.
constexpr int kCaption = 2101;
constexpr int kFirstChannelText = 2085;
constexpr int kSpanText = 2100;
constexpr int kPointText = 2102;
constexpr int kFullScaleText = 2103;
constexpr int kOkText = 1;
constexpr int kCancelText = 2;
constexpr int kOutOfRange = 0;
constexpr int kRowPitch = 420;
constexpr int kValueLeft = 4320;

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NewButton(const char* name, int text, QWidget* parent)
{
    auto* button = new QPushButton(LoadText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter pressed elsewhere in the
    // dialog could click one.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Keeps a reference to `state`, which must outlive the dialog.
frmScale::frmScale(OsiroState& state, QWidget* parent)
    : QDialog(parent), state_(state), edit_(state, DrawableChannels(state))
{
    setObjectName(QStringLiteral("frmScale"));
    setWindowTitle(LoadText(kCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        // Rows stand 420 twips apart: channel 3 lies at 240 + 3 * 420 = 1500.
        const int top = 240 + ch * kRowPitch;
        const OsiroChannel& channel = state.Channels[static_cast<std::size_t>(ch)];
        const bool enabled = edit_.IsEnabled(ch);
        auto* option = new QRadioButton(LoadText(kFirstChannelText + ch), this);
        option->setObjectName(QStringLiteral("optChannel%1").arg(ch));
        option->setEnabled(enabled);
        option->setGeometry(TwipsRect(240, top, 900, 330));
        connect(option, &QRadioButton::toggled, this, [this, ch](bool on) {
            // A switch toggles two buttons, the old one off and the new one on; only the latter
            // may choose a target.
            if (on) {
                Choose(ch);
            }
        });
        optChannel_[static_cast<std::size_t>(ch)] = option;
        QLabel* station =
            NewLabel(QStringLiteral("lblKyokuban%1").arg(ch),
                     QStringLiteral("%1").arg(channel.Station, 2, 10, QLatin1Char('0')), this);
        station->setGeometry(TwipsRect(1200, top, 420, 330));
        QLabel* item = NewLabel(QStringLiteral("lblKoumoku%1").arg(ch), channel.ItemName, this);
        item->setGeometry(TwipsRect(1680, top, 2520, 330));
        station->setEnabled(enabled);
        item->setEnabled(enabled);
    }
    optYokojiku_ = new QRadioButton(LoadText(kSpanText), this);
    optYokojiku_->setObjectName(QStringLiteral("optYokojiku"));
    optYokojiku_->setGeometry(TwipsRect(240, 240 + kOsiroChannelCount * kRowPitch + 60, 3000, 330));
    connect(optYokojiku_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Choose(kScaleTargetSpan);
        }
    });

    QLabel* caption = NewLabel(QStringLiteral("lblFullScale"), LoadText(kFullScaleText), this);
    caption->setGeometry(TwipsRect(kValueLeft, 240, 2100, 255));
    txtValue_ = new QLineEdit(this);
    txtValue_->setObjectName(QStringLiteral("txtValue"));
    txtValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtValue_->setMaxLength(7);
    // Without this, eventFilter never sees the box's keys or focus changes.
    txtValue_->installEventFilter(this);
    caption->setBuddy(txtValue_);
    txtValue_->setGeometry(TwipsRect(kValueLeft, 540, 1300, 330));
    connect(txtValue_, &QLineEdit::editingFinished, this, [this] { edit_.Take(txtValue_->text()); });
    spnValue_ = new SpinButton(QStringLiteral("spnValue"), this);
    spnValue_->setGeometry(TwipsRect(kValueLeft + 1320, 540, 270, 330));
    connect(spnValue_->Up(), &QToolButton::clicked, this, &frmScale::SpinUp);
    connect(spnValue_->Down(), &QToolButton::clicked, this, &frmScale::SpinDown);
    lblTanni_ = NewLabel(QStringLiteral("lblTanni"), QString(), this);
    lblTanni_->setGeometry(TwipsRect(kValueLeft, 960, 1300, 255));

    cmdOK_ = NewButton("cmdOK", kOkText, this);
    cmdOK_->setGeometry(TwipsRect(kValueLeft, 1440, 1590, 420));
    connect(cmdOK_, &QPushButton::clicked, this, &frmScale::PressOk);
    cmdCancel_ = NewButton("cmdCancel", kCancelText, this);
    cmdCancel_->setGeometry(TwipsRect(kValueLeft, 1980, 1590, 420));
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(TwipsToPixels(6300), TwipsToPixels(2760));
    // Needs the option buttons, the value box and the unit label to exist already.
    ShowTarget();
    CenterForm(*this);
}

// Brings the radio buttons, box and unit in line with the edit's target, overwriting whatever the
// box held.
void frmScale::ShowTarget()
{
    const int target = edit_.Target();
    QRadioButton* option = target == kScaleTargetSpan ? optYokojiku_ : optChannel_[static_cast<std::size_t>(target)];
    {
        // Checking the option would otherwise emit toggled and re-enter Choose.
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    txtValue_->setText(edit_.ValueText());
    lblTanni_->setText(target == kScaleTargetSpan ? LoadText(kPointText)
                                                  : GetKoumokuTanni(state_.Channels[static_cast<std::size_t>(target)]));
}

void frmScale::Choose(int target)
{
    // Must come before the target changes, or the old target's text would be taken for the new
    // one.
    edit_.Take(txtValue_->text());
    edit_.Choose(target);
    ShowTarget();
}

void frmScale::SpinUp()
{
    txtValue_->setText(edit_.SpinUp(txtValue_->text()));
}

void frmScale::SpinDown()
{
    // No result leaves the typed text as it is.
    if (const std::optional<QString> text = edit_.SpinDown(txtValue_->text())) {
        txtValue_->setText(*text);
    }
}

void frmScale::PressOk()
{
    // A result that tests true means refusal. The box's text goes along because it may not have
    // been taken yet.
    if (edit_.Accept(txtValue_->text(), state_)) {
        (void)ShowMessage(kOutOfRange);
        ShowTarget();
        txtValue_->setFocus();
        return;
    }
    accept();
}

bool frmScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtValue_ && event->type() == QEvent::FocusIn) {
        // Deferred until the box has handled the focus event and a mouse click's cursor placement,
        // which would drop the selection.
        QTimer::singleShot(0, txtValue_, &QLineEdit::selectAll);
    } else if (watched == txtValue_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Moving the focus ends the edit, so the text is taken through editingFinished; the
            // key itself goes no further.
            cmdOK_->setFocus();
            return true;
        }
        // Ctrl and Alt combinations, such as Ctrl+C, and keys without a single character, such as
        // arrows, skip the numeric filter.
        if (key->text().size() == 1 && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            int c = key->text().at(0).unicode();
            FilterNumericKeyAscii(c);
            // The filter zeroes a refused character; the key is then swallowed.
            if (c == 0) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
