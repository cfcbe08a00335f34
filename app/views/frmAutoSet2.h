// The Basic Settings 2 window (kind 6): the parameters the basic-settings answers
// imply, computed when it loads and whenever the answers are confirmed again while it
// is open, listed for review and editing like any parameter list, under a panel that
// names what the calculation leaves to the user and a button back to window 1.
#pragma once

#include "app/params/AutoCalcList.h"
#include "app/views/ListFormBase.h"

#include <functional>

class QLabel;
class QPushButton;

class frmAutoSet2 : public ListFormBase, public AutoCalcList {
    Q_OBJECT
public:
    // `showFirst` brings the Basic Settings 1 window back ("Pre. page").
    frmAutoSet2(ListFormContext context, std::function<void()> showFirst, QWidget* parent = nullptr);
    ~frmAutoSet2() override;

    // The calculation again from the station's committed answers.
    void Recalculate();

    // AutoCalcList over the list's grid.
    [[nodiscard]] int RowCount() const override;
    void SetRowCount(int rows) override;
    void WriteRow(int row, const AutoCalcRow& texts) override;

    [[nodiscard]] QPushButton& PreviousPage() const { return *cmdBefore_; }

    // Outside the maximised state the window shows its explanation whole, and below it
    // every column at its share and about fifteen rows.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutBasicSettings2();
    // The width the explanation panel's texts and button need.
    [[nodiscard]] int PanelWidth() const;

    std::function<void()> showFirst_;
    QWidget* sspnlSetumei_;
    QPushButton* cmdBefore_;
};
