/*
 * Edits one individual list of the current station through edit_, which holds the state of the
 * edit while the list boxes only display it. The constructor fills edit_ from the station's
 * Kobetu1 or Kobetu2. Add and Delete pass it the selected row numbers, and Show then refills both
 * boxes, so a box row keeps matching the entry at the same position in edit_. Nothing reaches the
 * station before accept passes the result to StoreIndividualList.
 */
#include "app/views/frmKobetuEdit.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/params/ParamDefinitions.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 1156;
constexpr int kParamFrame = 1157;
constexpr int kMemberFrame = 1158;
constexpr int kAddText = 1013;
constexpr int kDeleteText = 1014;
constexpr int kOkText = 1;
constexpr int kCancelText = 2;
constexpr int kNoStationMessage = 17;
constexpr int kTooManyMessage = 10;

// Makes a captioned, multi-selectable list in the given column and returns it; the frame owns the
// list. It spans layout rows 0 and 1, beside the Add and Delete buttons that share the middle
// column.
QListWidget* FramedList(QGridLayout& layout, int column, int caption, QWidget* parent)
{
    auto* frame = new QGroupBox(LoadText(caption), parent);
    auto* list = new QListWidget(frame);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    (new QVBoxLayout(frame))->addWidget(list);
    layout.addWidget(frame, 0, column, 2, 1);
    return list;
}

// Scans from top to bottom, so the rows come out ascending whatever order they were clicked in:
// clicking row 4 and then row 1 gives 1, 4.
std::vector<int> SelectedRows(const QListWidget& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) {
            rows.push_back(i);
        }
    }
    return rows;
}

// Clearing deletes the old items and with them the selection. Each new item joins the list through
// its constructor's parent argument, so no addItem call is needed.
void ShowEntries(QListWidget& list, const std::vector<EditorEntry>& entries)
{
    list.clear();
    for (const EditorEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.Text, &list);
        item->setData(Qt::UserRole, entry.ParamNo);
    }
}

}  // namespace

frmKobetuEdit::frmKobetuEdit(int listNo, ListWindow* window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      listNo_(listNo), window_(window)
{
    setWindowTitle(LoadText(kCaption));
    setModal(true);
    auto* layout = new QGridLayout(this);
    lstParam_ = FramedList(*layout, 0, kParamFrame, this);
    lstKobetu_ = FramedList(*layout, 2, kMemberFrame, this);
    cmdAdd_ = new QPushButton(LoadText(kAddText), this);
    cmdDel_ = new QPushButton(LoadText(kDeleteText), this);
    // Bottom of row 0 and top of row 1, so the two buttons meet halfway down the lists.
    layout->addWidget(cmdAdd_, 0, 1, Qt::AlignBottom);
    layout->addWidget(cmdDel_, 1, 1, Qt::AlignTop);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadText(kOkText), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(LoadText(kCancelText), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 2, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmKobetuEdit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmKobetuEdit::reject);
    connect(cmdAdd_, &QPushButton::clicked, this, &frmKobetuEdit::Add);
    connect(cmdDel_, &QPushButton::clicked, this, &frmKobetuEdit::Delete);
    // Both lists report to eventFilter, which gives them a selection when they receive the focus.
    lstParam_->installEventFilter(this);
    lstKobetu_->installEventFilter(this);

    const int station = StationIndex();
    // Without a station, edit_ is still created, from the definitions alone, because Show, Add,
    // Delete and accept dereference it. The message comes last, once the dialog is filled and
    // centred.
    if (station < 0) {
        edit_.emplace(LoadedParamDefs());
        Show();
        CenterForm(*this);
        ShowMessage(kNoStationMessage);
        return;
    }
    const StationData& data = SystemData().StationParams[static_cast<std::size_t>(station)];
    edit_.emplace(LoadedParamDefs(), listNo_ == 1 ? data.Kobetu1 : data.Kobetu2);
    Show();
    CenterForm(*this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmKobetuEdit::Show()
{
    ShowEntries(*lstParam_, edit_->Parameters());
    ShowEntries(*lstKobetu_, edit_->Members());
}

void frmKobetuEdit::Add()
{
    const std::vector<int> rows = SelectedRows(*lstParam_);
    if (rows.empty()) {
        return;
    }
    // When the addition is refused, the boxes are not refilled, so the selection stays and the
    // user can reduce it.
    if (!edit_->Add(rows)) {
        ShowMessage(kTooManyMessage);
        return;
    }
    Show();
}

void frmKobetuEdit::Delete()
{
    const std::vector<int> rows = SelectedRows(*lstKobetu_);
    if (rows.empty()) {
        return;
    }
    edit_->Delete(rows);
    Show();
}

// Stores first and closes afterwards; the store's result does not keep the dialog open.
void frmKobetuEdit::accept()
{
    (void)StoreIndividualList(listNo_, edit_->Stored(), window_);
    QDialog::accept();
}

bool frmKobetuEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* list = qobject_cast<QListWidget*>(watched);
        // A list entered without a selection gets its current item selected, or the first one if
        // there is no current item. An existing selection is left alone, and an empty list has
        // nothing to select.
        if (list != nullptr && list->count() > 0 && list->selectedItems().isEmpty()) {
            QListWidgetItem* current = list->currentItem() != nullptr ? list->currentItem() : list->item(0);
            current->setSelected(true);
        }
    }
    // The event is passed on, so the list still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void ShowIndividualListEditor(int listNo, ListWindow* window, QWidget* parent)
{
    // exec() returns only when the dialog closes, so the editor can live on the stack; `window`
    // must stay valid until then.
    frmKobetuEdit editor(listNo, window, parent);
    editor.exec();
}
