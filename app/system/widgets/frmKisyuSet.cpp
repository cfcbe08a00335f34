/*
 * Builds the dialog that picks a drive model, its capacity and three option cards, and writes the
 * outcome to the shared SystemConfig().Chosen. ModelSelected refills the dependent lists from
 * BuildModelChoiceLists on each pick, and the constructor runs it once for the model already
 * chosen. The dialog ends through Ok, reject or closeEvent, which call ChooseOk, ChooseCancel and
 * ChooseClose in turn. Two flags keep a closing that is already settled from being handled again
 * as a plain close.
 */
#include "app/system/widgets/frmKisyuSet.h"

#include "app/core/ModelFiles.h"
#include "app/core/StringTable.h"
#include "app/system/ChosenModel.h"
#include "app/system/SystemConfig.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kCaption = 237;
constexpr int kNone = 240;

struct Place {
    double Left, Top, Width, Height;
};

// There are 1440 twips to the inch, so at 96 dpi the dialog width of 4575 twips comes to 305
// pixels.
int Px(const QWidget& w, double twips)
{
    return TwipsToPixels(twips, w.logicalDpiX());
}

void Put(QWidget& control, const Place& p)
{
    control.setGeometry(Px(control, p.Left), Px(control, p.Top), Px(control, p.Width), Px(control, p.Height));
}

QLabel* Label(QWidget& parent, int text, const Place& p, QWidget* buddy)
{
    auto* label = new QLabel(LoadText(text), &parent);
    label->setBuddy(buddy);
    Put(*label, p);
    return label;
}

}  // namespace

frmKisyuSet::frmKisyuSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      cboKisyuList_(new QComboBox(this)), cboCapaList_(new QComboBox(this)), cmdOk_(new QPushButton(LoadText(1), this)),
      cmdCancel_(new QPushButton(LoadText(2), this))
{
    setObjectName(QStringLiteral("frmKisyuSet"));
    setWindowTitle(LoadText(kCaption));
    setFixedSize(Px(*this, 4575), Px(*this, 3705));
    cboKisyuList_->setObjectName(QStringLiteral("cboKisyuList"));
    cboCapaList_->setObjectName(QStringLiteral("cboCapaList"));
    Put(*cboKisyuList_, {480, 600, 1935, 330});
    Label(*this, 238, {480, 360, 1695, 255}, cboKisyuList_);
    Put(*cboCapaList_, {2880, 600, 1215, 330});
    Label(*this, 239, {2880, 360, 975, 255}, cboCapaList_);
    for (std::size_t i = 0; i < 3; ++i) {
        const double top = 1200 + 600.0 * static_cast<double>(i);
        cboOptList_[i] = new QComboBox(this);
        cboOptList_[i]->setObjectName(QStringLiteral("cboOptList%1").arg(i));
        Put(*cboOptList_[i], {2160, top, 1935, 330});
        Label(*this, 241 + static_cast<int>(i), {360, top + 63, 1695, 255}, cboOptList_[i]);
    }
    Put(*cmdOk_, {600, 3000, 1455, 495});
    Put(*cmdCancel_, {2640, 3000, 1455, 495});
    cmdOk_->setDefault(true);
    PlaceBesideGrid();

    cboKisyuList_->addItem(LoadText(kNone));
    for (const ModelInfo& model : ModelTable().Models) {
        cboKisyuList_->addItem(model.Name);
    }
    connect(cboKisyuList_, &QComboBox::activated, this, &frmKisyuSet::ModelSelected);
    connect(cmdOk_, &QPushButton::clicked, this, &frmKisyuSet::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmKisyuSet::reject);

    // Chosen.Model is used as a list position, where 0 is the "none" entry and model i stands at i
    // + 1. An index outside the list falls back to 0.
    const int chosen = SystemConfig().Chosen.Model;
    const int position = chosen >= 0 && chosen < cboKisyuList_->count() ? chosen : 0;
    cboKisyuList_->setCurrentIndex(position);
    // QComboBox emits activated only when the user picks an entry, so setCurrentIndex alone would
    // leave the other lists empty.
    ModelSelected(position);
}

void frmKisyuSet::PlaceBesideGrid()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    // On a screen 1920 wide with a dialog of 305, grid 0 gives 960 and grid 1 gives 655, so the
    // dialog touches the middle line from either side.
    const int left = SystemConfig().Chosen.Grid == 0 ? area.width() / 2 : area.width() / 2 - width();
    move(area.left() + left, area.top() + area.height() / 2 - height() / 2);
}

void frmKisyuSet::ModelSelected(int position)
{
    ModelChoice& chosen = SystemConfig().Chosen;
    chosen.Flag = QStringLiteral("1");
    // Position 0 becomes -1, meaning no model, which disables the capacity list and the three
    // slots below.
    selected_ = position - 1;
    const ModelChoiceLists lists = BuildModelChoiceLists(selected_, chosen.Capacity, chosen.Options, LoadText(kNone));
    cboCapaList_->clear();
    cboCapaList_->setEnabled(selected_ >= 0);
    for (const QString& text : lists.Capacities) {
        cboCapaList_->addItem(text);
    }
    cboCapaList_->setCurrentIndex(lists.CapacitySelection);
    for (std::size_t i = 0; i < 3; ++i) {
        QComboBox& slot = *cboOptList_[i];
        slot.clear();
        for (const SlotItem& item : lists.Slots[i]) {
            slot.addItem(item.Text, item.Tag);
        }
        slot.setEnabled(selected_ >= 0 && lists.SlotUsable[i]);
        slot.setCurrentIndex(lists.SlotSelection[i]);
    }
}

void frmKisyuSet::Ok()
{
    std::array<int, 3> tags{};
    for (std::size_t i = 0; i < 3; ++i) {
        const QComboBox& slot = *cboOptList_[i];
        // Entry 0 of a slot, or an empty slot with index -1, counts as no card; other entries give
        // the tag stored with them.
        tags[i] = slot.currentIndex() > 0 ? slot.currentData().toInt() : kNoIndex;
    }
    if (!ChooseOk(SystemConfig().Chosen, selected_, cboCapaList_->currentIndex(), tags)) {
        // A model without a capacity to choose cannot be confirmed.
        return;
    }
    closedByOk_ = true;
    accept();
}

void frmKisyuSet::reject()
{
    cancelled_ = true;
    ChooseCancel(SystemConfig().Chosen);
    QDialog::reject();
}

void frmKisyuSet::closeEvent(QCloseEvent* event)
{
    // Returning here bypasses QDialog::closeEvent, which would call reject() and so run
    // ChooseCancel after ChooseClose.
    if (!closedByOk_ && !cancelled_) {
        ChooseClose(SystemConfig().Chosen);
        cancelled_ = true;
        event->accept();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}
