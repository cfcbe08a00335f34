// The main window started on the offscreen platform for a test: a system file of the
// small list model's stations, the window shown and active, child windows opened
// with the main window active again, and the message boxes answered.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/ListModel.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmMainFlame.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        Settings().CommandLineArgs.clear();
        Settings().DefaultSysFile.clear();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settings().CommandLineArgs.clear();
        Params().ListBusy = 0;
        SystemData().ListModified = 0;
        ResetShell();
        ClearOpenKinds();
    }

    // A system file with the fixture's model at each of `stations`; its path.
    QString WriteSystem(const std::vector<int>& stations)
    {
        const StationInfo configured = SystemData().StationTable.Station[0];
        SystemData().StationTable = SystemHeader();
        for (int n : stations) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)] = configured;
        }
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        EXPECT_TRUE(WriteSystemFile(path, 0));
        return path;
    }

    // Starts the main window with `arguments` on its command line, shown and active.
    std::unique_ptr<frmMainFlame> Start(const QStringList& arguments = {}, MainWindowHooks hooks = {})
    {
        Settings().CommandLineArgs = arguments;
        auto window = std::make_unique<frmMainFlame>(nullptr, std::move(hooks));
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Opens a child window; the main window is the active one again afterwards.
    static QMdiSubWindow* OpenChild(frmMainFlame& window, int kind)
    {
        QMdiSubWindow* sub = window.Children().Open(kind);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return sub;
    }

    static bool Focused(const QWidget* inside)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == inside || inside->isAncestorOf(focus));
    }

    ListModelFixture model;
    BoxRecorder boxes;
    TempDir dir;
};
