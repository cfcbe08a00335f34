// The basic-settings answers of a station shown in the Basic Settings 1 window (with
// the answers the drive series forces), and the computed values in the Basic
// Settings 2 list.
#pragma once

#include <QString>

class GridModel;
struct BasicSetting;
struct StationData;

// The labels of the Basic Settings 1 diagram.
enum class BasicLabel { Kw, Poles, Voltage, Speed, AccelTime, DecelTime, Unit, Application };

// The Basic Settings 1 window as the display writes it; the window implements it.
class BasicSettingsView {
public:
    virtual ~BasicSettingsView() = default;
    virtual void SetModelLabel(const QString& text) = 0;
    // The answer grid: items in column 1, answers in column 2, buttons in column 3.
    [[nodiscard]] virtual GridModel& SpecGrid() = 0;
    virtual void SetDiagram(int index) = 0;
    virtual void SetLabel(BasicLabel label, const QString& text) = 0;
    virtual void ShowUnitPicture(bool shown) = 0;
    // The application picture's resource number; 0 hides it.
    virtual void ShowApplicationPicture(int resource) = 0;
};

// Writes the record's answers (forced per series into record.Basic) and makes them the
// current station's edit copy; keepLabel 0 writes the model label.
void ShowBasicSettings(BasicSettingsView& view, int keepLabel, StationData& record);

// The text of the running-system row by the drive series: "IPM" for an IPM motor on
// series 37, else by the control method ("" when unset).
[[nodiscard]] QString ControlText(int series, const BasicSetting& b);

// Columns 5 and 6 of the Basic Settings 2 rows, in the order of the computed parameters.
void ShowAutoCalcValues(GridModel& grid);
