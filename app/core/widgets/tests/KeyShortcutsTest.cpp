// The keyboard shortcuts of the child windows and of the parameter windows, on a
// recording stand-in for the main window.
#include "app/core/widgets/KeyShortcuts.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// These are the Windows virtual-key codes, not Qt::Key values. A letter's code in that scheme is
// its upper-case ASCII code, so the tests can pass 'O' or 'B' as a key.
constexpr int kF2 = 0x71;
constexpr int kEsc = 0x1B;

// The defaults describe the state in which shortcuts act: a main window that is enabled but not
// the active one.
class RecordingHost : public ShortcutHost {
public:
    bool mainActive = false;
    bool mainEnabled = true;
    bool failing = false;
    std::vector<QString> calls;

    [[nodiscard]] bool MainWindowActive() const override { return mainActive; }
    [[nodiscard]] bool MainWindowEnabled() const override { return mainEnabled; }
    void ShowDebugWindow() override { Record(QStringLiteral("debug")); }
    void LineControl() override { Record(QStringLiteral("line")); }
    void ChangeDrvMode(int mode) override { Record(QStringLiteral("mode %1").arg(mode)); }
    void FocusStationBox() override { Record(QStringLiteral("station")); }
    void RunParamAction(ParamKeyAction action) override
    {
        Record(QStringLiteral("param %1").arg(static_cast<int>(action)));
    }

private:
    void Record(const QString& call)
    {
        // The call is recorded before the throw, so an action that fails still counts in calls.
        calls.push_back(call);
        if (failing) {
            throw std::runtime_error("drive away");
        }
    }
};

// One row of the table below. A consumed key is one that CommonKeyDown has set to 0.
struct CommonCase {
    int key;
    int shift;
    const char* call;  // "" when nothing is called
    bool consumed;
};

TEST(KeyShortcuts, CommonKeysActOnlyWithTheirModifierButAreConsumedAnyway)
{
    // Being consumed does not follow from being acted on: 'O' without Alt calls nothing and still
    // becomes 0, while 'N' without Ctrl stays 'N' for the control that has the focus.
    const CommonCase cases[] = {
        {kF2, kShiftKey | kCtrlKey, "debug", true},
        {kF2, 0, "", true},
        {'O', kAltKey, "line", true},
        {'O', 0, "", true},
        {'X', kAltKey, "mode 0", true},
        {'U', kAltKey, "mode 1", true},
        {'L', kAltKey, "mode 2", true},
        {'N', kCtrlKey, "station", true},
        {'N', 0, "", false},
        {'Q', kAltKey, "", false},
        {kEsc, 0, "", true},
    };
    for (const CommonCase& c : cases) {
        // A fresh host for each row keeps the calls of earlier rows out of front().
        RecordingHost host;
        int key = c.key;
        CommonKeyDown(key, c.shift, host);
        EXPECT_EQ(key == 0, c.consumed) << c.key << '/' << c.shift;
        EXPECT_EQ(host.calls.empty() ? QString() : host.calls.front(), QString::fromLatin1(c.call)) << c.key;
    }
}

TEST(KeyShortcuts, NothingHappensWhenTheMainWindowIsActive)
{
    RecordingHost host;
    host.mainActive = true;
    int key = 'O';
    CommonKeyDown(key, kAltKey, host);
    // Alt+B would start an action if the main window were not active, so the unchanged key shows
    // that the handler left early.
    key = 'B';
    ParamFormKeyDown(key, kAltKey, host);
    EXPECT_EQ(key, 'B');
    EXPECT_TRUE(host.calls.empty());
}

TEST(KeyShortcuts, EscFocusesThePassedControl)
{
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    first->setFocus();
    RecordingHost host;
    int key = kEsc;
    CommonKeyDown(key, 0, host, second);
    EXPECT_EQ(key, 0);
    // The form's own focusWidget() is asked, not the application's, because it names the focus
    // child even if the window was not activated.
    EXPECT_EQ(form.focusWidget(), second);
}

TEST(KeyShortcuts, ParameterKeysNeedAltAndAnEnabledMainWindow)
{
    RecordingHost host;
    int key = 'B';
    ParamFormKeyDown(key, 0, host);
    EXPECT_EQ(key, 'B');
    // The key still holds 'B' from the call before, so only the modifier and the enabled state
    // differ between the three calls.
    host.mainEnabled = false;
    ParamFormKeyDown(key, kAltKey, host);
    EXPECT_EQ(key, 'B');
    EXPECT_TRUE(host.calls.empty());

    host.mainEnabled = true;
    ParamFormKeyDown(key, kAltKey, host);
    EXPECT_EQ(key, 0);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], QStringLiteral("param %1").arg(static_cast<int>(ParamKeyAction::BlockRead)));
    // A letter without an action keeps its value even with Alt held.
    key = 'Z';
    ParamFormKeyDown(key, kAltKey, host);
    EXPECT_EQ(key, 'Z');
}

TEST(KeyShortcuts, ErrorsOfTheActionsAreIgnored)
{
    RecordingHost host;
    host.failing = true;
    int key = 'O';
    EXPECT_NO_THROW(CommonKeyDown(key, kAltKey, host));
    EXPECT_EQ(key, 0);
    key = 'K';
    EXPECT_NO_THROW(ParamFormKeyDown(key, kAltKey, host));
    EXPECT_EQ(key, 0);
    // Both actions did reach the host and throw, so the missing exception is not due to a skipped
    // call.
    EXPECT_EQ(host.calls.size(), 2u);
}

}  // namespace
