// The first columns of a grid view kept in view when it scrolls sideways: a second
// table over the left edge of the view that shows only those columns and follows
// the view's model, selection, widths, heights and vertical scrolling.
#pragma once

#include <QObject>

class QAbstractItemDelegate;
class QTableView;

class FrozenColumns : public QObject {
    Q_OBJECT
public:
    // `view` owns the overlay, which draws and edits its cells with `delegate` (a
    // delegate of its own: a view commits only the editors it opened, so the two
    // views cannot share one); nothing shows until SetCount gives a count above 0.
    FrozenColumns(QTableView& view, QAbstractItemDelegate* delegate);

    void SetCount(int count);
    [[nodiscard]] int Count() const { return count_; }
    // Follows the view's hidden columns among the frozen ones.
    void SyncHidden();
    void SyncGeometry();
    [[nodiscard]] QTableView* Overlay() const { return overlay_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView& view_;
    QTableView* overlay_;
    int count_ = 0;
};
