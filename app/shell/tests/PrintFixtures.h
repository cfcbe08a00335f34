// Windows for the print tests: grid windows of the kinds whose windows come later
// (alarm history, health check, the functional list's tab, basic settings 1 with its
// two diagram boxes), a list window, and a drawn window of coloured blocks; systems of
// configured stations with their capacity and poles values.
#pragma once

#include "app/core/ReferenceData.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/StationFixture.h"
#include "grid/print/PrintSource.h"

#include <QPainter>
#include <QWidget>
#include <array>

// A child window with its tag and its kind's title.
inline void TagWindow(QWidget& window, int kind, const QString& title)
{
    window.setProperty("Tag", QString::number(kind));
    window.setWindowTitle(title);
    References().WindowTable[static_cast<std::size_t>(kind)].Title = title;
}

class GridFixture : public QWidget, public PrintSource {
public:
    GridFixture(int kind, const QString& title, int cols, int rows)
    {
        TagWindow(*this, kind, title);
        grid.SetMaxCols(cols);
        grid.SetMaxRows(rows);
        for (int c = 1; c <= cols; ++c) {
            grid.SetText(c, 0, QStringLiteral("H%1").arg(c));
        }
        for (int r = 1; r <= rows; ++r) {
            grid.SetText(1, r, QStringLiteral("r%1").arg(r));
        }
    }
    [[nodiscard]] GridModel* PrintedGrid() override { return &grid; }
    [[nodiscard]] QString PrintedGridCaption() const override { return caption; }
    [[nodiscard]] std::vector<QWidget*> PrintedPictures() const override { return pictures; }

    GridModel grid;
    QString caption;
    std::vector<QWidget*> pictures;
};

class ListFixture : public QWidget, public FakeListWindow {
public:
    ListFixture(int kind, const QString& title, int rows)
    {
        TagWindow(*this, kind, title);
        grid.SetMaxCols(6);
        grid.SetMaxRows(rows);
        for (int c = 1; c <= 6; ++c) {
            grid.SetText(c, 0, QStringLiteral("C%1").arg(c));
        }
        for (int r = 1; r <= rows; ++r) {
            grid.SetText(1, r, QString::number(r));
            grid.SetText(2, r, QStringLiteral("name%1").arg(r));
        }
    }
};

// A window of four coloured blocks: red, green, blue and yellow quarters.
class BlocksWindow : public QWidget {
public:
    BlocksWindow(int kind, const QString& title, QSize size)
    {
        TagWindow(*this, kind, title);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width() / 2;
        const int h = height() / 2;
        painter.fillRect(0, 0, w, h, Qt::red);
        painter.fillRect(w, 0, width() - w, h, Qt::green);
        painter.fillRect(0, h, w, height() - h, Qt::blue);
        painter.fillRect(w, h, width() - w, height() - h, Qt::yellow);
    }
};

// One configured station as the system file would give it.
struct StationSpec {
    int Station;
    QString Model;  // a model of the folder's model files
    float Capacity;
    std::vector<QString> Options;
    std::vector<std::pair<int, float>> Values;  // present values by parameter number
};

// Model files for four series (one of each capacity record kind) in the folder.
inline void WriteModels(DataFolder& folder)
{
    const std::vector<std::string> records = {"0,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,1,0,9999",
                                              "0,81,1081,Motor poles,,1,-1,-1,9999,1,0,1,0,9999",
                                              "0,98,1098,Motor capacity,kW,0.01,-1,-1,9999,1,0,1,0,9999"};
    const std::vector<std::array<std::string, 5>> models = {{"VQL320", "VQ-L320", "00BF", "0.4", "2.1"},
                                                            {"VQK340", "VQ-K340", "00A5", "11", "23"},
                                                            {"VQN320", "VQ-N320", "0055", "1.5", "8"},
                                                            {"VQP320", "VQ-P320", "0025", "3.7", "16"}};
    for (const auto& [file, name, code, capacity, current] : models) {
        const std::string text = ModelText(name, code, capacity, current, records);
        folder.Write("files/us/" + file + ".INE", text);
        folder.Write("files/jp/" + file + ".INV", text);
    }
    DataFolder::LoadModels();
}

inline void ConfigureStations(const std::vector<StationSpec>& specs)
{
    for (const StationSpec& spec : specs) {
        StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(spec.Station)];
        entry.ModelName.Assign(spec.Model);
        entry.Capacity = spec.Capacity;
        const int m = FindModel(spec.Model);
        entry.ParamCount = m == 99 ? 0 : ModelTable().Models[static_cast<std::size_t>(m)].Paramater;
        for (std::size_t j = 0; j < 3; ++j) {
            entry.OptionName[j].Assign(j < spec.Options.size() ? spec.Options[j] : QString());
        }
    }
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    for (const StationSpec& spec : specs) {
        for (const auto& [param, value] : spec.Values) {
            SetStationParam(spec.Station, param, value);
        }
    }
}
