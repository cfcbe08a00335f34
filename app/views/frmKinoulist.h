// The functional list (window kind 2): the parameters of the current station's model
// sorted by function on fifteen tabs, one grid each; tab i holds the parameters whose
// function mask has bit i set. The tabs and their captions follow the series of the
// station's model; a tab whose caption is a single blank is not offered: its grid is
// hidden and the tab bar leaves it out (the bar holds the offered tabs in grid order
// and scrolls when they do not fit). Ctrl+PgDn and Ctrl+PgUp in the grid select the
// next or previous tab, round the bar; so do Ctrl+Tab and Ctrl+Shift+Tab where an MDI
// area does not take them for its own windows. The commands work on the grid of the
// selected tab.
#pragma once

#include "app/views/ListFormBase.h"
#include "grid/print/PrintSource.h"

class QTabWidget;

class frmKinoulist : public ListFormBase, public PrintSource {
    Q_OBJECT
public:
    explicit frmKinoulist(ListFormContext context, QWidget* parent = nullptr);
    ~frmKinoulist() override;

    // Sets the fifteen tabs up for the current station's series; tab 0 selected.
    void ChangeTab();
    // Fills every tab's grid from the definitions and the station's values.
    void KinouParamSet();
    [[nodiscard]] QTabWidget& Tabs() const { return *tabs_; }
    // The tab bar's index of grid `grid`'s tab, -1 when the tab is not offered; the grid
    // of the bar's tab `tab`, -1 for none.
    [[nodiscard]] int TabOfGrid(int grid) const;
    [[nodiscard]] int GridOfTab(int tab) const;
    // The tabs are set up again before the rows follow the station.
    void RefreshForStation() override;

    // What File > Print prints: the selected tab's grid under the tab's caption.
    [[nodiscard]] GridModel* PrintedGrid() override { return &Grid(); }
    [[nodiscard]] QString PrintedGridCaption() const override;

    // Outside the maximised state the window shows every column at its share and about
    // fifteen rows.
    [[nodiscard]] QSize sizeHint() const override { return NormalFormSize(); }

protected:
    [[nodiscard]] int ActiveGridIndex() const override;
    [[nodiscard]] bool WindowKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) override;

private:
    // A newly selected tab: its rows show the current values again, and a grid not
    // visited yet has its first row selected; the setting panel shows the selected row.
    void TabSelected(int tab);

    QTabWidget* tabs_;
    bool changingTabs_ = false;
};
