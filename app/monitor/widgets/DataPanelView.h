// The value panel of one data display row, painted from the row's state: present and
// maximum value, input or output terminal lamps with their names, the two range
// lamps, or a line of text; nothing for the no-display item. A value waiting for a
// fresh read is painted faded (see WaitingLook), lamps whose state is unknown hatched
// with the failure beside them.
#pragma once

#include "app/monitor/DataBoard.h"

#include <QWidget>

class DataPanelView : public QWidget {
public:
    // `listTop` is the row's item list top (twips, in this view's coordinates): a
    // numeric or terminal panel is centred on it.
    DataPanelView(const DataRow& row, int listTop, QWidget* parent);

    // Repaints the panel when what it shows of the row changed since it last did.
    void ShowRow();

    // The panel's top and height (twips) for the row's current panel.
    [[nodiscard]] int PanelTop() const;
    [[nodiscard]] int PanelHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DataRow& row_;
    int listTop_;
    DataPanelLook shown_;
};
