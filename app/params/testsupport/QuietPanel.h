// The main window's setting panel for a list window shown without the main window:
// it keeps nothing.
#pragma once

#include "app/params/SettingPanel.h"

class QuietPanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return {}; }
    void SetParamNo(const QString&) override {}
    [[nodiscard]] QString Value() const override { return {}; }
    void SetValue(const QString&) override {}
    void SetRange(const QString&) override {}
    void EnableBoxes(bool) override {}
};
