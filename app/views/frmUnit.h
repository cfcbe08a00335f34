// The dialog of the brake unit (row 11); the high-duty resistor is greyed out above 55 kW.
#pragma once

#include "app/views/frmBasicChoice.h"

class frmUnit : public frmBasicChoice {
public:
    explicit frmUnit(BasicSettingsView& view, QWidget* parent = nullptr)
        : frmBasicChoice(BasicChoice::Unit, view, parent)
    {
    }
};
