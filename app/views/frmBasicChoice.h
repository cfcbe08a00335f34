// The one-question dialogs of the Basic Settings 1 window (applied motor, brake
// unit, cable length, running system): one option group, OK and Cancel. It opens
// with the option its row's cell names; OK stores the chosen option.
#pragma once

#include "app/views/BasicChoices.h"

#include <QDialog>

class BasicSettingsView;
class QButtonGroup;
class QPushButton;

class frmBasicChoice : public QDialog {
    Q_OBJECT
public:
    frmBasicChoice(BasicChoice choice, BasicSettingsView& view, QWidget* parent = nullptr);

    [[nodiscard]] QButtonGroup& Options() const { return *options_; }
    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }

private:
    void Ok();

    BasicChoice choice_;
    BasicSettingsView& view_;
    ChoiceSpec spec_;
    QButtonGroup* options_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
