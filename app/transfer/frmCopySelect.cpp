/*
 * Asks which column of a file to copy and, when the caller wants it, from which station.
 * CopySelectShow cuts the station list to the number asked for, runs the dialog modally and hands
 * the choice back only after OK. The choice is taken from the controls once, in accept(), so
 * Column() and Station() hold their starting values 0 and -1 until then. A station of -1 means no
 * station choice, both going in and coming out.
 */
#include "app/transfer/frmCopySelect.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

frmCopySelect::frmCopySelect(bool withStation, const std::vector<int>& stations, QWidget* parent)
    : QDialog(parent), withStation_(withStation)
{
    setWindowTitle(LoadText(1170));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(LoadText(withStation ? 1175 : 1176), this);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* frame = new QGroupBox(LoadText(1174), this);
    auto* frameLayout = new QVBoxLayout(frame);
    // Texts 1171 and 1172 label options 0 and 1, so a button's index is also the column it stands
    // for.
    for (int k = 0; k < 2; ++k) {
        options_[static_cast<std::size_t>(k)] = new QRadioButton(LoadText(1171 + k), frame);
        frameLayout->addWidget(options_[static_cast<std::size_t>(k)]);
    }
    options_[0]->setChecked(true);
    layout->addWidget(frame);
    auto* stationLabel = new QLabel(LoadText(1173), this);
    stations_ = new QComboBox(this);
    stationLabel->setBuddy(stations_);
    // The number is stored beside its text, so accept() reads it back without parsing and the list
    // position need not equal the station.
    for (int n : stations) {
        stations_->addItem(QString::number(n), n);
    }
    // The station controls are made in either case and only hidden, so Stations() is valid without
    // a choice too.
    stationLabel->setVisible(withStation);
    stations_->setVisible(withStation);
    layout->addWidget(stationLabel);
    layout->addWidget(stations_);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    // A station must be chosen when there is a choice: with none to offer, OK stays off.
    ok_->setEnabled(!withStation || stations_->count() > 0);
    buttons->addButton(LoadText(2), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmCopySelect::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCopySelect::reject);
    layout->addWidget(buttons);
    CenterForm(*this);
}

void frmCopySelect::accept()
{
    // accept() can also be called directly, past the disabled button; the dialog then stays open.
    if (withStation_ && stations_->currentIndex() < 0) {
        return;
    }
    column_ = options_[0]->isChecked() ? 0 : 1;
    station_ = withStation_ ? stations_->currentData().toInt() : -1;
    QDialog::accept();
}

bool CopySelectShow(int& station, int& column, const std::vector<int>& fileStations)
{
    const bool withStation = station != -1;
    // Limited by the stations the file has, so the range copied below cannot pass the end. Asking
    // for 3 of {0, 1, 4, 6} offers 0, 1 and 4; asking for 5 of two offers both; 0 offers none and
    // leaves OK off.
    const std::size_t count =
        withStation ? std::min(fileStations.size(), static_cast<std::size_t>(std::max(station, 0))) : 0;
    frmCopySelect dialog(
        withStation, std::vector<int>(fileStations.begin(), fileStations.begin() + static_cast<std::ptrdiff_t>(count)));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    column = dialog.Column();
    station = dialog.Station();
    return true;
}
