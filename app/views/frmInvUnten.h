// The dialog of the running system (row 7): V/F or the series' vector control.
#pragma once

#include "app/views/frmBasicChoice.h"

class frmInvUnten : public frmBasicChoice {
public:
    explicit frmInvUnten(BasicSettingsView& view, QWidget* parent = nullptr)
        : frmBasicChoice(BasicChoice::Control, view, parent)
    {
    }
};
