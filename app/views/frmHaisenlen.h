// The dialog of the supply cable length (row 13).
#pragma once

#include "app/views/frmBasicChoice.h"

class frmHaisenlen : public frmBasicChoice {
public:
    explicit frmHaisenlen(BasicSettingsView& view, QWidget* parent = nullptr)
        : frmBasicChoice(BasicChoice::CableLength, view, parent)
    {
    }
};
