// The input that came while a timer's reads held the program long is taken before the
// timers read again: the window system's events of a pass of the event loop come after
// its posted calls and its timers, so the tick after a long stretch waits a pass.
#include "app/link/DriveRuns.h"
#include "app/link/LateTickGate.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kInterval = 20;
int argc = 1;
char name[] = "link_widgets_tests";
char* argv[] = {name, nullptr};

// Records when the platform delivered the window's expose, which stands for a click:
// both reach the program as the window system's events.
class ProbeWindow : public QWindow {
public:
    explicit ProbeWindow(std::vector<std::string>& log) : log_(log) {}

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Expose && isExposed()) {
            log_.push_back("input");
        }
        return QWindow::event(e);
    }

private:
    std::vector<std::string>& log_;
};

class InputBeforeNextTickTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }
    InputBeforeNextTickTest()
    {
        ResetLinkSession();
        DriveRuns().SetClock([this] { return now; });
    }
    ~InputBeforeNextTickTest() override
    {
        DriveRuns().SetClock({});
        ResetLinkSession();
    }

    std::uint32_t now = 0xFFFFF000u;  // the tick count wraps meanwhile
};

// A window reads stations 2 and 3 at each tick, going on from a read that did not fit.
// Both answered at once, then both answer 0.9 s late; the click comes during the
// first late reply.
TEST_F(InputBeforeNextTickTest, AClickDuringALongReadGoesBeforeTheNextLongRead)
{
    std::vector<std::string> log;
    ProbeWindow probe(log);
    probe.setGeometry(0, 0, 50, 50);
    const std::uint32_t late = static_cast<std::uint32_t>(GetCommSettings().TimeOut) * 9 / 10;
    bool slow = false;
    QObject owner;
    QTimer timer(&owner);
    LateTickGate gate([this] { return now; });
    std::vector<int> stations{2, 3};
    int ticks = 0;
    ConnectGatedTick(timer, owner, gate, [&] {
        ++ticks;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const int station = stations.front();
            const std::uint32_t result = PeriodicReads().Read(station, [&] {
                if (slow) {
                    // The late reply holds the program past the timer's next tick.
                    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kInterval));
                    now += late;
                    log.push_back("read " + std::to_string(station));
                    if (!probe.isVisible()) {
                        probe.show();
                    }
                }
                return kResultOk;
            });
            if (result == kResultDeferred) {
                return;
            }
            std::rotate(stations.begin(), stations.begin() + 1, stations.end());
        }
    });
    timer.start(kInterval);
    const auto waitFor = [](const std::function<bool()>& done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    waitFor([&] { return ticks >= 3; });
    slow = true;
    waitFor([&] { return log.size() >= 3; });
    timer.stop();
    const std::vector<std::string> expected{"read 2", "input", "read 3"};
    EXPECT_EQ(log, expected);
}

}  // namespace
