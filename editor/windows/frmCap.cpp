/*
 * Asks for two values, one row of label, box and unit for each, and closes on OK when neither text
 * is refused. The texts are read through Box once the dialog is accepted.
 */
#include "editor/windows/frmCap.h"

#include "editor/EditorTexts.h"
#include "editor/MachineInfoForm.h"
#include "editor/windows/CenterForm.h"
#include "editor/windows/DialogButtons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kCapCaption = 180;
constexpr int kCapLabel = 181;
constexpr int kCurrentLabel = 182;

}  // namespace

frmCap::frmCap(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ExpandMessage(kCapCaption));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(ExpandMessage(i == 0 ? kCapLabel : kCurrentLabel), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes_[static_cast<std::size_t>(i)] = new QLineEdit(this);
        label->setBuddy(boxes_[static_cast<std::size_t>(i)]);
        grid->addWidget(label, i, 0);
        grid->addWidget(boxes_[static_cast<std::size_t>(i)], i, 1);
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("K") : QStringLiteral("A"), this), i, 2);
    }
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            // With OK as the default button, Enter in either box runs Confirm.
            qobject_cast<QPushButton*>(button)->setDefault(true);
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &frmCap::Confirm);
    grid->addWidget(buttons, 2, 0, 1, 3);
    setModal(true);
    CenterForm(*this);
}

// RefusedCapacityBox gives the index of the box to correct, or a negative number when both pass.
// On 1 the second box takes the focus with its text selected, so typing replaces it, and the
// dialog stays open.
void frmCap::Confirm()
{
    const int refused = RefusedCapacityBox(Box(0).text(), Box(1).text());
    if (refused >= 0) {
        Box(refused).setFocus();
        Box(refused).selectAll();
        return;
    }
    accept();
}
