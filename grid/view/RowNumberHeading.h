// The heading of a grid view's row numbers, drawn in the corner above them like the
// column headings, with the row-number column kept wide enough for it.
#pragma once

#include <QObject>

class QAbstractButton;
class QTableView;

class RowNumberHeading : public QObject {
    Q_OBJECT
public:
    // Draws in the corner of `view`, which owns this.
    explicit RowNumberHeading(QTableView& view);

    // `text` in the corner; the row numbers at least `width` pixels wide.
    void Set(const QString& text, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    QTableView& view_;
    QAbstractButton* corner_;
};
