// The all list (window kind 1): every parameter of the current station's model, one
// row each in model-file order, in one grid over the list engine.
#pragma once

#include "app/views/ListFormBase.h"

class frmAlllist : public ListFormBase {
    Q_OBJECT
public:
    explicit frmAlllist(ListFormContext context, QWidget* parent = nullptr);

    // Outside the maximised state the window shows every column at its share and about
    // fifteen rows.
    [[nodiscard]] QSize sizeHint() const override { return NormalFormSize(); }
};
