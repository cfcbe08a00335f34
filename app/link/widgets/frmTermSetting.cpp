/*
 * Shows the communication settings and passes the user's changes to logic_, which holds the values
 * being edited. A combo choice reaches logic_ at once, while the texts of the three boxes are
 * handed over together on OK or Save; the port is also taken when its box loses the focus.
 * Whatever changes the values inside logic_, such as reading the file or the factory values, must
 * be followed by ShowCommSettings, or the boxes keep the old texts and a later OK would pass those
 * on.
 */
#include "app/link/widgets/frmTermSetting.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/SpinButton.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One combo box with its label: text is the label's LoadText number, and row and column are the
// label's grid cell. The combo goes one column to the right.
struct ListControl {
    TermList list;
    const char* label;
    const char* combo;
    int text;
    int row;
    int column;
};

// Column 0 starts at row 1 because the port takes row 0; StopBit sits beside the port, its label
// in column 2 and its combo in column 3. A further TermList value needs a row here, one in
// ShowCommSettings, and room in lists_, which has six slots.
constexpr ListControl kLists[] = {
    {TermList::BaudRate, "lblBaudRate", "cboBaudRate", 2141, 1, 0},
    {TermList::DataLength, "lblDataLength", "cboDataLength", 2142, 2, 0},
    {TermList::Parity, "lblParity", "cboParity", 2143, 3, 0},
    {TermList::StopBit, "lblStopBit", "cboStopBit", 2144, 0, 2},
    {TermList::CheckSum, "lblCheckSum", "cboCheckSum", 2145, 1, 2},
    {TermList::Delimiter, "lblDemirita", "cboDemirita", 2146, 2, 2},
};

// The pattern limits which characters can be typed, not the value: empty text passes, and so does
// "1.2.3" in the polling time box. Checking the number is therefore left to logic_. The validator
// belongs to the box and is deleted with it.
QLineEdit* Box(const char* name, int maxLength, const QString& pattern, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setFixedWidth(60);
    return box;
}

QLabel* Label(const char* name, int text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(LoadText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// Build must come before ShowCommSettings, which writes into the widgets it creates. The caller
// disables the main window; the dialog only enables it again.
frmTermSetting::frmTermSetting(QWidget* mainWindow, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTermSetting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadText(2140));
    Build();
    ShowCommSettings();
    // A QPointer turns null if the main window is destroyed first, so the handler never touches a
    // dead widget. finished is emitted for OK, Cancel, Esc and the close button alike.
    QPointer<QWidget> main(mainWindow);
    connect(this, &QDialog::finished, this, [main] {
        if (main) {
            main->setEnabled(true);
        }
    });
    adjustSize();
    CenterForm(*this);
}

void frmTermSetting::Build()
{
    auto* grid = new QGridLayout;
    txtPortNo_ = Box("txtPortNo", 1, QStringLiteral("[0-9]*"), this);
    auto* port = new QHBoxLayout;
    auto* spbPortNo = new SpinButton(QStringLiteral("spbPortNo"), this);
    port->addWidget(txtPortNo_);
    port->addWidget(spbPortNo);
    port->addStretch();
    grid->addWidget(Label("lblPortNo", 2155, txtPortNo_, this), 0, 0);
    grid->addLayout(port, 0, 1);
    for (const ListControl& c : kLists) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(c.combo));
        combo->addItems(TermSettingLogic::Entries(c.list));
        QLabel* label = Label(c.label, c.text, combo, this);
        grid->addWidget(label, c.row, c.column);
        grid->addWidget(combo, c.row, c.column + 1);
        lists_[static_cast<std::size_t>(c.list)] = combo;
        // activated comes only from a choice by the user, not from setCurrentIndex, so filling the
        // combos in ShowCommSettings does not call Choose.
        connect(combo, &QComboBox::activated, this, [this, list = c.list](int index) { logic_.Choose(list, index); });
        // The check sum combo is built but kept out of sight and disabled. It still has its place
        // in lists_, so List and ShowCommSettings need no special case for it.
        if (c.list == TermList::CheckSum) {
            label->hide();
            label->setEnabled(false);
            combo->hide();
            combo->setEnabled(false);
        }
    }
    txtPoringTime_ = Box("txtPoringTime", 6, QStringLiteral("[0-9.]*"), this);
    txtTimeOut_ = Box("txtTimeOut", 6, QStringLiteral("[0-9]*"), this);
    // The lists end at row 3, so the polling time takes row 4 and the time-out row 5. Their labels
    // span columns 0 and 1, and the box with its spin button stands in column 2.
    int row = 4;
    for (auto [box, label, text, spin] : {std::tuple{txtPoringTime_, "lblPoringTime", 2147, "spbPoringTime"},
                                          std::tuple{txtTimeOut_, "lblTimeOut", 2148, "spbTimeOut"}}) {
        auto* line = new QHBoxLayout;
        auto* spinner = new SpinButton(QString::fromLatin1(spin), this);
        line->addWidget(box);
        line->addWidget(spinner);
        line->addStretch();
        grid->addWidget(Label(label, text, box, this), row, 0, 1, 2);
        grid->addLayout(line, row++, 2);
        // The init-capture copies the pointer, because C++17 does not let a lambda capture a
        // structured binding by name.
        connect(spinner->Up(), &QToolButton::clicked, this, [this, b = box] { Spin(b, true); });
        connect(spinner->Down(), &QToolButton::clicked, this, [this, b = box] { Spin(b, false); });
    }
    connect(spbPortNo->Up(), &QToolButton::clicked, this, [this] { Spin(txtPortNo_, true); });
    connect(spbPortNo->Down(), &QToolButton::clicked, this, [this] { Spin(txtPortNo_, false); });
    for (QLineEdit* box : {txtPortNo_, txtPoringTime_, txtTimeOut_}) {
        box->installEventFilter(this);
    }

    auto* buttons = new QVBoxLayout;
    // reject is inherited from QDialog; its member pointer converts to the type of this table, and
    // the call stays virtual.
    const std::tuple<const char*, int, void (frmTermSetting::*)()> kButtons[] = {
        {"cmdOK", 1, &frmTermSetting::OkClicked},
        {"cmdCancel", 2, &frmTermSetting::reject},
        {"cmdSave", 2157, &frmTermSetting::SaveClicked},
        {"cmdInifileRead", 2159, &frmTermSetting::ReadClicked},
        {"cmdDefaultSet", 2158, &frmTermSetting::DefaultClicked},
    };
    for (const auto& [name, text, slot] : kButtons) {
        auto* button = new QPushButton(LoadText(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(12);
    top->addLayout(buttons);
}

QComboBox* frmTermSetting::List(TermList list) const
{
    return lists_[static_cast<std::size_t>(list)];
}

// Overwrites every box and combo with the values of logic_, so text typed but not yet handed over
// is lost.
void frmTermSetting::ShowCommSettings()
{
    const TermSettingView view = logic_.Show();
    txtPortNo_->setText(view.port);
    const std::pair<TermList, int> selected[] = {
        {TermList::BaudRate, view.baudRate}, {TermList::DataLength, view.dataLength},
        {TermList::Parity, view.parity},     {TermList::StopBit, view.stopBit},
        {TermList::CheckSum, view.checkSum}, {TermList::Delimiter, view.delimiter},
    };
    for (const auto& [list, index] : selected) {
        List(list)->setCurrentIndex(index);
    }
    txtTimeOut_->setText(view.timeOut);
    txtPoringTime_->setText(view.pollTime);
}

void frmTermSetting::Spin(QLineEdit* box, bool up)
{
    // SpinPort may give no value; the text then stays and its one character is selected, ready to
    // be typed over.
    if (box == txtPortNo_) {
        if (const auto text = logic_.SpinPort(box->text(), up)) {
            box->setText(*text);
        } else {
            box->setFocus();
            box->setSelection(0, 1);
        }
        return;
    }
    // Both steps are static and work on the text alone, for example 1000 up to 1001, so logic_
    // learns the new value only on OK or Save.
    box->setText(box == txtTimeOut_ ? TermSettingLogic::SpinTimeOut(box->text(), up)
                                    : TermSettingLogic::SpinPollTime(box->text(), up));
}

// The focus moves only for a wrong polling time or time-out. As the box gets it, eventFilter
// selects the whole text, so the user can type the correction straight away.
void frmTermSetting::FocusFailedBox()
{
    if (logic_.FailedBox() == TermBox::PollTime) {
        txtPoringTime_->setFocus();
    } else if (logic_.FailedBox() == TermBox::TimeOut) {
        txtTimeOut_->setFocus();
    }
}

void frmTermSetting::OkClicked()
{
    if (logic_.Ok(txtPortNo_->text(), txtPoringTime_->text(), txtTimeOut_->text()) == TermOutcome::Close) {
        accept();
        return;
    }
    FocusFailedBox();
}

// Leaves the dialog open and the running settings alone: saving a time-out of 2500 writes it to
// the file while GetCommSettings still gives the earlier one.
void frmTermSetting::SaveClicked()
{
    logic_.Save(txtPortNo_->text(), txtPoringTime_->text(), txtTimeOut_->text());
    FocusFailedBox();
}

void frmTermSetting::ReadClicked()
{
    logic_.ReadFile();
    ShowCommSettings();
}

void frmTermSetting::DefaultClicked()
{
    logic_.Defaults();
    ShowCommSettings();
}

bool frmTermSetting::eventFilter(QObject* watched, QEvent* event)
{
    // box is null for anything but a line edit. It cannot match txtPortNo_ then, as that is set
    // before the filter is installed.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && event->type() == QEvent::FocusIn) {
        // Selecting waits for the next pass of the event loop, because a mouse click that brought
        // the focus still places the cursor afterwards and would drop the selection. With box as
        // context, the call is dropped if the box is deleted meanwhile.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box == txtPortNo_ && event->type() == QEvent::FocusOut) {
        logic_.TakePort(box->text());
    }
    // The event goes on to the box; returning true would swallow its focus handling.
    return QDialog::eventFilter(watched, event);
}
