// The system settings window and the station the main window chose: the grid holding
// the station takes the focus with the cursor on its row, so the window, active again
// after another window closed, keeps the chosen station, whichever window was active
// when it was chosen; a row clicked in the window still chooses its station.
#include "MainWindowFixture.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainStrips.h"
#include "app/system/widgets/frmSysEdit.h"
#include "grid/view/GridView.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

class SystemStationRow : public MainWindowFixture {};

TEST_F(SystemStationRow, TheRowFollowsTheChosenStationAndAClosingWindowLeavesIt)
{
    Settings().DefaultSysFile = WriteSystem({0, 3, 20});
    auto window = Start();
    ChildWindowHost& host = window->Children();
    auto* system = dynamic_cast<frmSysEdit*>(host.ActiveWidget());
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(SystemData().CurrentStation, 0);
    QLineEdit* box = window->Strips().StationBox;
    const auto type = [box](const char* station) {
        return [box, station] {
            box->setFocus();
            box->setText(QString::fromLatin1(station));
            QTest::keyClick(box, Qt::Key_Return);
        };
    };
    const auto arrow = [&window](bool up) {
        return [&window, up] { QTest::mouseClick(up ? window->Strips().SpinUp : window->Strips().SpinDown, Qt::LeftButton); };
    };
    struct Case {
        const char* name;
        bool inTrace;  // chosen while the trace window is the active one
        std::function<void()> choose;
        int station;
        int grid;
        int row;
    };
    const Case cases[] = {
        {"3 typed into the box", false, type("3"), 3, 0, 4},
        {"20 typed into the box: the right grid", false, type("20"), 20, 1, 5},
        {"the spin's up arrow from 20 wraps to 0", false, arrow(true), 0, 0, 1},
        {"the spin's down arrow from 0 wraps to 20", false, arrow(false), 20, 1, 5},
        {"3 typed again: back to the left grid", false, type("3"), 3, 0, 4},
        {"20 typed while the trace window is active", true, type("20"), 20, 1, 5},
        {"the up arrow while the trace window is active", true, arrow(true), 0, 0, 1},
        {"3 typed while the trace window is active", true, type("3"), 3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inTrace) {
            OpenChild(*window, WkTraceDisplay);
            ASSERT_EQ(host.ActiveKind(), WkTraceDisplay);
        }
        c.choose();
        ASSERT_EQ(SystemData().CurrentStation, c.station);
        if (!c.inTrace) {
            EXPECT_EQ(system->GridData(c.grid).ActiveRow(), c.row);
            EXPECT_TRUE(Focused(system->Grid(c.grid)));
            OpenChild(*window, WkTraceDisplay);
            ASSERT_EQ(host.ActiveKind(), WkTraceDisplay);
            EXPECT_EQ(SystemData().CurrentStation, c.station) << "opening another window";
        }
        // File > Close on the trace window: the system settings window is the active
        // one again and the station stays.
        window->Menus().Close->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(host.ActiveWidget(), system);
        EXPECT_EQ(SystemData().CurrentStation, c.station);
        EXPECT_EQ(box->text(), QStringLiteral("%1").arg(c.station, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(system->GridData(c.grid).ActiveRow(), c.row);
        EXPECT_TRUE(Focused(system->Grid(c.grid)));
    }

    // A row clicked in the window chooses its station.
    GridView* grid = system->Grid(0);
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(system->GridData(0).ActiveRow(), 1);
    EXPECT_EQ(SystemData().CurrentStation, 0);
    EXPECT_EQ(box->text(), QStringLiteral("00"));
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
