// The main window's setting panel over the list windows that share it: a grid that
// comes to have rows with none of them selected (a tab of the functional list chosen
// from the keyboard for the first time, an individual list filled by a station change)
// shows its first row's number, value and range, never the grid's headings, and a value
// typed into the panel goes into that row; a value typed while the panel names no
// parameter is refused with a message, in every list window.
#include "app/views/frmAlllist.h"
#include "app/views/frmKinoulist.h"
#include "app/views/frmKobetulist.h"

#include "ListWindowTesting.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/ListModel.h"
#include "grid/GridModel.h"

#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,65,0,1,0,120",
    "0,3,1003,Base frequency,Hz,0.01,-1,-1,60,2,0,1,0,30",
    "0,7,1007,Acceleration time,s,0.1,-1,-1,5,4,0,1,0,3600",
};

IndividualList ListOf(const std::vector<int>& numbers)
{
    IndividualList list;
    list.fill(-1);
    std::copy(numbers.begin(), numbers.end(), list.begin());
    return list;
}

using Opened = std::unique_ptr<ListFormBase>;

struct Window {
    const char* name;
    std::function<Opened(FakePanel&)> open;
};

Opened OpenAll(FakePanel& panel)
{
    return std::make_unique<frmAlllist>(ListFormContext{panel, {}});
}

Opened OpenFunctional(FakePanel& panel)
{
    return std::make_unique<frmKinoulist>(ListFormContext{panel, {}});
}

Opened OpenIndividual(FakePanel& panel)
{
    return std::make_unique<frmKobetulist1>(ListFormContext{panel, {}});
}

class ListPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(kRecords);
        SystemData().ListModified = 0;
        // Station 1 has the same model; station 0's individual list 1 is empty, station 1's is not.
        SystemData().StationTable.Station[1] = SystemData().StationTable.Station[0];
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        model.Data().Kobetu1 = ListOf({});
        SystemData().StationParams.at(1).Kobetu1 = ListOf({3, 1});
    }
    void TearDown() override { SystemData().CurrentStation = 0; }

    // The list window shown and active, as the main window's active list is.
    Opened Show(const std::function<Opened(FakePanel&)>& open)
    {
        Opened list = open(panel);
        list->resize(700, 400);
        list->show();
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list.get()));
        return list;
    }

    ListModelFixture model;
    FakePanel panel;
    BoxRecorder boxes;
};

TEST_F(ListPanelTest, AGridGivenRowsWithNoneSelectedShowsItsFirstRowAndTakesTheTypedValue)
{
    const struct {
        const char* name;
        std::function<Opened(FakePanel&)> open;
        std::function<void(ListFormBase&)> event;
        int station;
        int paramNo;
    } cases[] = {
        {"functional list, Ctrl+PgDn in the grid", OpenFunctional,
         [](ListFormBase& list) { QTest::keyClick(&list.ActiveView(), Qt::Key_PageDown, Qt::ControlModifier); }, 0, 3},
        {"functional list, Right on the tab bar", OpenFunctional,
         [](ListFormBase& list) { QTest::keyClick(dynamic_cast<frmKinoulist&>(list).Tabs().tabBar(), Qt::Key_Right); },
         0, 3},
        {"individual list, a station change", OpenIndividual, [](ListFormBase&) { SelectCurrentStation(1); }, 1, 3},
    };
    for (const auto& c : cases) {
        SystemData().CurrentStation = 0;
        Opened list = Show(c.open);
        c.event(*list);
        GridModel& grid = list->Grid();
        ASSERT_GT(grid.MaxRows(), 0) << c.name;
        EXPECT_EQ(grid.ActiveRow(), 1) << c.name;
        EXPECT_EQ(panel.paramNo, QString::number(c.paramNo)) << c.name;
        EXPECT_EQ(panel.value, grid.Text(6, 1)) << c.name;
        EXPECT_EQ(panel.range, RangeText(c.paramNo)) << c.name;
        EXPECT_TRUE(panel.enabled) << c.name;

        panel.value = QStringLiteral("7");
        EXPECT_TRUE(TakePanelEntry(*list)) << c.name;
        EXPECT_EQ(grid.Text(6, 1), QStringLiteral("7")) << c.name;
        const std::size_t def = static_cast<std::size_t>(FindParamDefPosition(c.paramNo));
        EXPECT_FLOAT_EQ(SystemData().StationParams.at(static_cast<std::size_t>(c.station)).Values.at(def).Updated, 7.0f)
            << c.name;
        EXPECT_TRUE(boxes.boxes.empty()) << c.name;
    }
}

TEST_F(ListPanelTest, AValueTypedWhileThePanelNamesNoParameterIsRefusedAloud)
{
    const Window windows[] = {
        {"all list", OpenAll},
        {"functional list", OpenFunctional},
        {"individual list",
         [](FakePanel& panel) {
             SystemData().StationParams.at(0).Kobetu1 = ListOf({3});
             return OpenIndividual(panel);
         }},
    };
    for (const Window& w : windows) {
        for (const QString& number : {QString(), QStringLiteral("NO."), QStringLiteral("4")}) {
            Opened list = Show(w.open);
            const QString where =
                QString::fromUtf8(w.name) + QStringLiteral(" with \"") + number + QStringLiteral("\"");
            const std::vector<ParamValue> before = SystemData().StationParams.at(0).Values;
            panel.paramNo = number;
            panel.value = QStringLiteral("5");
            EXPECT_FALSE(TakePanelEntry(*list)) << where.toStdString();
            ASSERT_EQ(boxes.boxes.size(), 1u) << where.toStdString();
            EXPECT_EQ(boxes.boxes[0].message, LoadText(1034)) << where.toStdString();
            EXPECT_EQ(panel.value, QString()) << where.toStdString();
            EXPECT_EQ(list->Grid().Text(6, 1), QString()) << where.toStdString();
            EXPECT_EQ(SystemData().ListModified, 0) << where.toStdString();
            for (std::size_t d = 0; d < before.size(); ++d) {
                EXPECT_FLOAT_EQ(SystemData().StationParams.at(0).Values[d].Updated, before[d].Updated);
            }
            // An empty box with no parameter named asks nothing.
            EXPECT_FALSE(TakePanelEntry(*list)) << where.toStdString();
            EXPECT_EQ(boxes.boxes.size(), 1u) << where.toStdString();
            boxes.boxes.clear();
        }
    }
}

}  // namespace
