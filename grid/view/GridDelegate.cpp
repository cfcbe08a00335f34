/*
 * Paints a grid cell, opens its editor and handles clicks on it according to the cell type, which
 * it asks of the model through GridModel's roles. Push buttons and check boxes without a label are
 * drawn here, and other cells are left to the base class; the grid lines go on top. Edits and
 * toggles go back through the model's setData, while a click on a button cell only sends a signal.
 */
#include "grid/view/GridDelegate.h"

#include "grid/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

CellType TypeOf(const QModelIndex& index)
{
    return static_cast<CellType>(index.data(GridModel::CellTypeRole).toInt());
}

// Null when the index belongs to another kind of model; paint then leaves out the grid lines.
const GridModel* ModelOf(const QModelIndex& index)
{
    return qobject_cast<const GridModel*>(index.model());
}

void PaintCentredCheck(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The base class is not asked to paint this cell, so its background has to be filled here.
    const QVariant back = index.data(Qt::BackgroundRole);
    if (back.isValid()) {
        painter->fillRect(option.rect, back.value<QColor>());
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton check;
    check.state = QStyle::State_Enabled;
    check.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    const QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &check, widget);
    // Moves the indicator so that its middle falls on the cell's middle. A 13 pixel box at 0,0 has
    // its centre at 6,6; in a cell centred at 50,10 it starts at 44,4.
    check.rect = QRect(option.rect.center() - box.center(), box.size());
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, widget);
}

// Any state other than checked, a partly checked one included, becomes checked.
void Toggle(QAbstractItemModel* model, const QModelIndex& index)
{
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace

// The option arrives with the view's own wrap setting, the same for all its cells, so the flag
// must be cleared as well as set to make wrapping a matter of the single cell.
void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(GridModel::WrapRole).toBool()) {
        option->features |= QStyleOptionViewItem::WrapText;
    } else {
        option->features &= ~QStyleOptionViewItem::WrapText;
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (TypeOf(index) == CellType::Button) {
        const QVariant back = index.data(Qt::BackgroundRole);
        if (back.isValid()) {
            painter->fillRect(option.rect, back.value<QColor>());
        }
        QStyleOptionButton button;
        // One pixel is left free on each side, so the grid lines do not run over the button.
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = index.data(GridModel::ButtonTextRole).toString();
        button.state = QStyle::State_Raised;
        button.palette = option.palette;
        if (index.data(GridModel::LockedRole).toBool()) {
            // The style writes the caption in the palette's current group.
            button.palette.setCurrentColorGroup(QPalette::Disabled);
        } else {
            button.state |= QStyle::State_Enabled;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    } else if (TypeOf(index) == CellType::CheckBox && index.data(Qt::DisplayRole).toString().isEmpty()) {
        PaintCentredCheck(painter, option, index);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    // Lines come last, or the cell's background would cover them. Each cell draws just its bottom
    // and right edge, so neighbours do not double a line.
    const GridModel* model = ModelOf(index);
    if (model == nullptr) {
        return;
    }
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    if (model->Look().HorizontalLines) {
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    if (model->Look().VerticalLines) {
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter->restore();
}

// List cells get a drop-down list. For the others the base class picks the editor by the type of
// the value, and the length limit, the number check and the alignment are applied only when that
// is a line edit.
QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (TypeOf(index) == CellType::List) {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        list->addItems(index.data(GridModel::ListItemsRole).toStringList());
        if (keyFilter_ != nullptr) {
            list->installEventFilter(keyFilter_);
        }
        return list;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr) {
        return editor;
    }
    const int length = index.data(GridModel::EditLengthRole).toInt();
    // A length of 0, also read when the model gives none, leaves the line edit's own limit.
    if (length > 0) {
        line->setMaxLength(length);
    }
    if (TypeOf(index) == CellType::Integer) {
        line->setValidator(new QIntValidator(line));
    }
    line->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    if (keyFilter_ != nullptr) {
        line->installEventFilter(keyFilter_);
    }
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A value that is not among the entries gives index -1, so the list opens with nothing
        // chosen.
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // With nothing chosen the cell keeps its value: a cell holding "C" over a list of "A" and
        // "B" is still "C" if the user leaves without picking.
        if (list->currentIndex() >= 0) {
            model->setData(index, list->currentText(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

// Returning true tells the view that the event is used up, so it does not go on to open an editor
// with it.
bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (TypeOf(index) == CellType::CheckBox && (index.flags() & Qt::ItemIsUserCheckable)) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint())) {
                Toggle(model, index);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Toggling is left to the button release; the double click itself is only taken, so
            // that nothing else acts on it.
            return true;
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            Toggle(model, index);
            return true;
        }
        // Does not go on to the base class, which toggles check boxes by its own rules and could
        // undo the change made here.
        return false;
    }
    // The release must fall inside the cell, so a user can still drag off the button to call the
    // click off. Locked buttons send nothing.
    if (TypeOf(index) == CellType::Button && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint()) &&
            !index.data(GridModel::LockedRole).toBool()) {
            emit ButtonClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
