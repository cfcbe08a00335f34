// The dialog of the applied motor (row 1); on series 37 the vector inverter motor comes first and the two IPM motors
// are hidden options the cell can name.
#pragma once

#include "app/views/frmBasicChoice.h"

class frmMotor : public frmBasicChoice {
public:
    explicit frmMotor(BasicSettingsView& view, QWidget* parent = nullptr)
        : frmBasicChoice(BasicChoice::Motor, view, parent)
    {
    }
};
