// Draws and edits the cells of a GridModel: button cells as push buttons, check-box
// cells (centred when they have no label) toggled by a click or the space bar, list
// cells picked from a drop-down list, edit cells with their length limit, wrapping
// per cell, the grid lines the model asks for.
#pragma once

#include <QStyledItemDelegate>

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every editor gets `filter` as an event filter, so the view sees its keys.
    void SetEditorKeyFilter(QObject* filter) { keyFilter_ = filter; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // An unlocked button cell was clicked.
    void ButtonClicked(const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QObject* keyFilter_ = nullptr;
};
