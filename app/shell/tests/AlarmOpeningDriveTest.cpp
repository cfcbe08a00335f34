// The alarm windows opened from the main window on a station that answers late: the
// program stays busy, the busy window shown over the painted windows, while the
// opening's reads go on step by step; both end with the reads, or with the window
// when it closes first.
#include "app/core/ReferenceRows.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/testsupport/ShippedStationDrive.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/link/LinkSession.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmMainFlame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class AlarmOpening : public ShippedStationDrive {
protected:
    BoxRecorder boxes;
};

// Whether the alarm window's opening reads go on.
bool Reading(QWidget* form)
{
    if (auto* history = qobject_cast<frmAlmRireki*>(form)) {
        return history->Reading();
    }
    auto* diagnosis = qobject_cast<frmArarmOn*>(form);
    return diagnosis != nullptr && diagnosis->Reading();
}

TEST_F(AlarmOpening, TheProgramStaysBusyUntilTheOpeningsReadsEnd)
{
    ASSERT_EQ(drive_->Command("fault 0 late 150").rfind("ok", 0), 0u);
    frmMainFlame window;
    window.show();
    // The main window starts OFFLINE; the line is open.
    LinkSession().OnlineFlag = -1;
    struct Case {
        const char* name;
        int kind;
        bool closedFirst;
    };
    const Case cases[] = {{"alarm history", WkAlarmHistory, false},
                          {"alarm diagnosis", WkAlarmDiagnosis, false},
                          {"alarm history closed while it reads", WkAlarmHistory, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.OpenChild(c.kind);
        QWidget* form = window.Children().WindowOf(c.kind);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(Reading(form));
        EXPECT_EQ(OpeningsBusy(), 1);
        EXPECT_TRUE(BusyWindowShown());
        EXPECT_EQ(Shell().UiReady, 0);
        if (c.closedFirst) {
            window.MdiArea()->closeAllSubWindows();
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return OpeningsBusy() == 0; }, 30000));
        EXPECT_FALSE(BusyWindowShown());
        EXPECT_EQ(Shell().UiReady, -1);
        if (!c.closedFirst) {
            EXPECT_FALSE(Reading(window.Children().WindowOf(c.kind)));
        }
        window.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
