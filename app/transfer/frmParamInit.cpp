/*
 * Offers three clear kinds as exclusive buttons in a modal dialog and hands the chosen one back as
 * an index. The index starts at 3 and changes in accept() alone, after the confirming message, so
 * Cancel or Esc leaves it at 3. Ask() reads it once the modal loop has ended.
 */
#include "app/transfer/frmParamInit.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kClearQuestion = 6;
constexpr int kAnswerOk = 1;

bool UserClearOffered()
{
    const int series = StationSeries(SystemData().CurrentStation);
    return series != 37 && series != 85 && series != 170 && series != 191;
}

}  // namespace

frmParamInit::frmParamInit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LoadText(1210));
    setModal(true);
    auto* layout = new QGridLayout(this);
    for (int k = 0; k < 3; ++k) {
        options_[static_cast<std::size_t>(k)] = new QRadioButton(LoadText(1009 + k), this);
        layout->addWidget(options_[static_cast<std::size_t>(k)], k, 0);
        layout->addWidget(new QLabel(LoadText(1220 + k), this), k, 1);
    }
    options_[0]->setChecked(true);
    // The button is greyed rather than left out, so index 2 means user clear for every series.
    options_[2]->setEnabled(UserClearOffered());
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadText(2), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmParamInit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmParamInit::reject);
    layout->addWidget(buttons, 3, 0, 1, 2);
    CenterForm(*this);
}

void frmParamInit::accept()
{
    // Any other answer returns before choice_ is set, and the dialog stays open for another
    // selection.
    if (ShowMessage(kClearQuestion) != kAnswerOk) {
        return;
    }
    // Buttons of one parent exclude each other and the first starts checked, so one index is
    // found.
    for (int k = 0; k < 3; ++k) {
        if (options_[static_cast<std::size_t>(k)]->isChecked()) {
            choice_ = k;
        }
    }
    QDialog::accept();
}

int frmParamInit::Ask()
{
    frmParamInit dialog;
    (void)dialog.exec();
    return dialog.Choice();
}
