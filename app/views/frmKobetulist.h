// The individual list windows (window kinds 3 and 4): the parameters of the current
// station's individual list 1 or 2, in list order as far as the model file allows,
// with empty rows at the end for entries the model does not show. Their members are
// chosen in the individual list editor, which rebuilds the window.
#pragma once

#include "app/views/ListFormBase.h"

class frmKobetulist : public ListFormBase {
    Q_OBJECT
public:
    // The individual list (1 or 2) the window shows.
    [[nodiscard]] int ListNumber() const { return listNo_; }

    // Outside the maximised state the window shows every column at its share and about
    // fifteen rows.
    [[nodiscard]] QSize sizeHint() const override { return NormalFormSize(); }

protected:
    frmKobetulist(int listNo, ListFormContext context, QWidget* parent);

    // A value typed into an empty row is not validated.
    [[nodiscard]] bool ValidatesRowsWithoutNumber() const override { return false; }

private:
    int listNo_;
};

class frmKobetulist1 final : public frmKobetulist {
    Q_OBJECT
public:
    explicit frmKobetulist1(ListFormContext context, QWidget* parent = nullptr) : frmKobetulist(1, context, parent) {}
};

class frmKobetulist2 final : public frmKobetulist {
    Q_OBJECT
public:
    explicit frmKobetulist2(ListFormContext context, QWidget* parent = nullptr) : frmKobetulist(2, context, parent) {}
};
