// The main window's setting panel as the list engine sees it: the parameter-number
// box, the set-value box and the setting-range label, which mirror the list row the
// user is on. The main window implements it.
#pragma once

#include <QString>

class SettingPanel {
public:
    virtual ~SettingPanel() = default;
    [[nodiscard]] virtual QString ParamNo() const = 0;
    virtual void SetParamNo(const QString& text) = 0;
    [[nodiscard]] virtual QString Value() const = 0;
    virtual void SetValue(const QString& text) = 0;
    virtual void SetRange(const QString& text) = 0;
    // Enables or disables both boxes.
    virtual void EnableBoxes(bool enable) = 0;
};
