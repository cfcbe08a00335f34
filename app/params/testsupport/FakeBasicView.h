// The Basic Settings 1 window without a screen: the answer grid and what the
// display and the dialogs write into the diagram.
#pragma once

#include "app/params/BasicSettingsDisplay.h"
#include "grid/GridModel.h"

#include <map>

class FakeBasicView : public BasicSettingsView {
public:
    FakeBasicView()
    {
        grid.SetMaxCols(3);
        grid.SetMaxRows(13);
    }
    void SetModelLabel(const QString& text) override { model = text; }
    [[nodiscard]] GridModel& SpecGrid() override { return grid; }
    void SetDiagram(int index) override { diagram = index; }
    void SetLabel(BasicLabel label, const QString& text) override { labels[label] = text; }
    void ShowUnitPicture(bool shown) override { unit = shown; }
    void ShowApplicationPicture(int resource) override { picture = resource; }

    GridModel grid;
    QString model;
    int diagram = -1;
    std::map<BasicLabel, QString> labels;
    bool unit = false;
    int picture = -1;
};
