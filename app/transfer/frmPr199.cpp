/*
 * Lets the user build a list of parameter numbers from the offered ones and stores it on OK. The
 * working copy lives in the registered list widget alone: each item carries its number as
 * Qt::UserRole data, and the text is for display only. Add, Delete and DeleteAll change that
 * widget, and RegisteredNumbers() turns it back into numbers for AddRegistered() and
 * StoreUserGroup(). Cancelling therefore drops the edits without touching the stored list.
 */
#include "app/transfer/frmPr199.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/special/UserGroupEdit.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kNoStationMessage = 17;

QListWidget* NewList(QWidget* parent, bool selectable)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(selectable ? QAbstractItemView::MultiSelection : QAbstractItemView::NoSelection);
    return list;
}

QPushButton* NewButton(int text, QWidget* parent)
{
    return new QPushButton(LoadText(text), parent);
}

// Decides whether the calling window gets the changed text in its active row; other list kinds are
// left as they are.
bool MarksItsRow(const ListWindow& window)
{
    switch (window.Kind()) {
    case ListKind::All:
    case ListKind::Functional:
    case ListKind::Individual1:
    case ListKind::Individual2:
        return true;
    default:
        return false;
    }
}

}  // namespace

frmPr199::frmPr199(ListWindow* from, QWidget* parent)
    : QDialog(parent), from_(from), params_(NewList(this, true)), registered_(NewList(this, true)),
      present_(NewList(this, false))
{
    setWindowTitle(LoadText(1300));
    setModal(true);
    auto* layout = new QGridLayout(this);
    auto* paramLabel = new QLabel(LoadText(1301), this);
    paramLabel->setBuddy(params_);
    auto* registeredLabel = new QLabel(LoadText(1305), this);
    registeredLabel->setBuddy(registered_);
    layout->addWidget(paramLabel, 0, 0);
    layout->addWidget(params_, 1, 0, 4, 1);
    layout->addWidget(registeredLabel, 0, 2);
    layout->addWidget(registered_, 1, 2, 4, 1);
    layout->addWidget(new QLabel(LoadText(1031), this), 0, 3);
    layout->addWidget(present_, 1, 3, 4, 1);
    QPushButton* add = NewButton(1013, this);
    QPushButton* remove = NewButton(1014, this);
    QPushButton* removeAll = NewButton(1304, this);
    layout->addWidget(add, 1, 1);
    layout->addWidget(remove, 2, 1);
    layout->addWidget(removeAll, 3, 1);
    connect(add, &QPushButton::clicked, this, &frmPr199::Add);
    connect(remove, &QPushButton::clicked, this, &frmPr199::Delete);
    connect(removeAll, &QPushButton::clicked, this, &frmPr199::DeleteAll);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadText(2), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPr199::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPr199::reject);
    layout->addWidget(buttons, 5, 0, 1, 4);
    CenterForm(*this);

    const std::vector<OfferedParam> offered = OfferedParams(LoadedParamDefs());
    for (const OfferedParam& p : offered) {
        auto* item = new QListWidgetItem(p.Text, params_);
        item->setData(Qt::UserRole, p.ParamNo);
    }
    // Without a station the parameters are already listed, but the present and registered lists
    // stay empty. The dialog still opens after the message.
    if (StationIndex() < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    Fill(*present_, ShownEntries(StoredUserGroup(false), offered));
    Fill(*registered_, ShownEntries(StoredUserGroup(true), offered));
}

// Replaces the whole content, so calling it again leaves no duplicates. An item built with the
// list as its parent is appended to it and owned by it.
void frmPr199::Fill(QListWidget& list, const std::vector<int>& numbers)
{
    list.clear();
    for (int n : numbers) {
        auto* item = new QListWidgetItem(UserGroupNumberText(n), &list);
        item->setData(Qt::UserRole, n);
    }
}

// Returns the numbers in the order shown, which is the order handed on for storing.
std::vector<int> frmPr199::RegisteredNumbers() const
{
    std::vector<int> numbers;
    for (int i = 0; i < registered_->count(); ++i) {
        numbers.push_back(registered_->item(i)->data(Qt::UserRole).toInt());
    }
    return numbers;
}

void frmPr199::Add()
{
    std::vector<int> selected;
    for (int i = 0; i < params_->count(); ++i) {
        if (params_->item(i)->isSelected()) {
            selected.push_back(params_->item(i)->data(Qt::UserRole).toInt());
        }
    }
    // AddRegistered() works on a copy. Only a result of 0 is written back; with any other result
    // the registered list keeps its items and its selection.
    std::vector<int> numbers = RegisteredNumbers();
    if (AddRegistered(numbers, selected) == 0) {
        Fill(*registered_, numbers);
    }
}

void frmPr199::Delete()
{
    // Runs from the end because takeItem() moves the later rows up: taking row 1 of 0 to 3 first
    // would turn row 2 into row 1, and a forward loop would step over it. takeItem() also gives up
    // ownership, hence the delete.
    for (int i = registered_->count() - 1; i >= 0; --i) {
        if (registered_->item(i)->isSelected()) {
            delete registered_->takeItem(i);
        }
    }
}

void frmPr199::DeleteAll()
{
    registered_->clear();
}

void frmPr199::accept()
{
    // The store stands first in the condition, so it runs even when there is no window to mark.
    // The row is marked only when the store reports a change, and the dialog closes whatever the
    // result.
    if (StoreUserGroup(RegisteredNumbers()) == UserGroupStore::Changed && from_ != nullptr && MarksItsRow(*from_)) {
        GridModel& grid = from_->Grid();
        ShowPresentText(grid, grid.ActiveRow(), References().ChangedText);
    }
    QDialog::accept();
}
