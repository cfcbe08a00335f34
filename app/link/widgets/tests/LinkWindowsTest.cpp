// The communication settings dialog and the debug window, driven offscreen.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/widgets/frmDebug.h"
#include "app/link/widgets/frmTermSetting.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// QApplication keeps a reference to argc and uses argv for as long as it lives, so these stand
// outside any function.
int argc = 1;
char name[] = "link_widgets_tests";
char* argv[] = {name, nullptr};

// Each test starts from a reset session, a settings file of its own in data_, and a fake polling
// host whose timer interval can be read.
class LinkWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Made once and kept to the end: destroying it at exit after the key
        // events' input device is torn down would crash.
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        ResetLinkSession();
        Settings().SettingsFile = data_.Path("files/us/keldarin_e.ini");
        // The section exists but holds no entries, so what a test later finds in it was written by
        // that test.
        data_.Write("files/us/keldarin_e.ini", "[Setup]\r\n");
        auto host = std::make_unique<FakePollingHost>();
        // InstallPolling takes the ownership, so a plain pointer is kept for the tests to look at
        // the host.
        host_ = host.get();
        // Any value but 0 would do: the tests tell a held timer (0) from a restored one (1500) by
        // it.
        host_->timerInterval = 1500;
        InstallPolling(std::move(host));
    }
    void TearDown() override
    {
        ResetLinkSession();
        Settings().SettingsFile.clear();
    }

    // Uses EXPECT because the ASSERT macros only compile in functions returning void. The name is
    // printed so that a renamed widget is easy to find.
    template <typename T>
    static T* Child(QWidget& w, const char* objectName)
    {
        T* child = w.findChild<T*>(QString::fromLatin1(objectName));
        EXPECT_NE(child, nullptr) << objectName;
        return child;
    }

    DataFolder data_;
    BoxRecorder boxes_;
    FakePollingHost* host_ = nullptr;
};

TEST_F(LinkWindows, TheSettingsDialogShowsTheHeldSettings)
{
    CommSettings s;
    s.Port = 3;
    s.Parity = 1;
    s.BaudRate = 9600;
    s.PollInterval = 0.5f;
    // The settings must be in place before the dialog is made, as its constructor reads them.
    // TimeOut is not set here, so the 1000 expected below is the default of CommSettings.
    SetCommSettings(s);
    frmTermSetting dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Communication Settings"));
    EXPECT_EQ(dialog.PortBox()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.List(TermList::Parity)->currentText(), QStringLiteral("Odd"));
    EXPECT_EQ(dialog.List(TermList::BaudRate)->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(dialog.PollTimeBox()->text(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog.TimeOutBox()->text(), QStringLiteral("1000"));
    EXPECT_FALSE(dialog.List(TermList::CheckSum)->isEnabled());
    EXPECT_TRUE(dialog.List(TermList::CheckSum)->isHidden());
}

TEST_F(LinkWindows, SpinButtonsAndFactoryValuesChangeTheBoxes)
{
    frmTermSetting dialog;
    // click() runs the connected handlers before it returns, so the box can be checked without
    // running the event loop.
    Child<QToolButton>(dialog, "spbPortNoDown")->click();
    EXPECT_EQ(dialog.PortBox()->text(), QStringLiteral("9"));
    Child<QToolButton>(dialog, "spbTimeOutUp")->click();
    EXPECT_EQ(dialog.TimeOutBox()->text(), QStringLiteral("1001"));
    // setCurrentIndex does not emit activated, so this changes only what the combo shows. The
    // factory values must then redraw the combo as well as the boxes.
    dialog.List(TermList::Parity)->setCurrentIndex(2);
    Child<QPushButton>(dialog, "cmdDefaultSet")->click();
    EXPECT_EQ(dialog.PortBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.TimeOutBox()->text(), QStringLiteral("1000"));
    EXPECT_EQ(dialog.List(TermList::Parity)->currentText(), QStringLiteral("Even"));
}

TEST_F(LinkWindows, SaveWritesTheSectionAndTheDialogStays)
{
    frmTermSetting dialog;
    dialog.TimeOutBox()->setText(QStringLiteral("2500"));
    Child<QPushButton>(dialog, "cmdSave")->click();
    EXPECT_NE(data_.Read("files/us/keldarin_e.ini").find("TimeOut=2500"), std::string::npos);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].message, QStringLiteral("Finished writing."));
    EXPECT_EQ(GetCommSettings().TimeOut, 1000);  // the running program keeps its settings
}

TEST_F(LinkWindows, OkWithABadPollingTimeStaysOpenAndAppliesNothing)
{
    QWidget main;
    // Stands in for the caller, which disables the main window before it opens the dialog.
    main.setEnabled(false);
    frmTermSetting dialog(&main);
    dialog.show();
    // The text fits the box's length and pattern, so the refusal has to come from the check made
    // on OK.
    dialog.PollTimeBox()->setText(QStringLiteral("61"));
    dialog.OkClicked();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(GetCommSettings(), CommSettings{});
    // The dialog has not finished, so the main window must still be disabled.
    EXPECT_FALSE(main.isEnabled());
    // QDialog answers Esc with reject, which emits finished. sendEvent delivers directly, so the
    // dialog is hidden and the main window enabled when it returns.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &esc);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(main.isEnabled());
}

// The interval must read 0 while a window exists and 1500 after it closes. Each way gets a new
// window, so each round also checks that the timer can be held again after the round before.
TEST_F(LinkWindows, EveryWayTheDebugWindowClosesRestoresThePollingTimer)
{
    const std::function<void(frmDebug&)> ways[] = {
        [](frmDebug& w) { w.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); },
        [](frmDebug& w) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        },
        [](frmDebug& w) { w.close(); },
    };
    for (const auto& close : ways) {
        frmDebug window;
        window.show();
        EXPECT_EQ(host_->timerInterval, 0);
        close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(host_->timerInterval, 1500);
    }
    {
        // This window is neither shown nor closed, so done never runs: the interval has to come
        // back through its destruction alone.
        frmDebug window;
        EXPECT_EQ(host_->timerInterval, 0);
    }  // the program ends with the window open
    EXPECT_EQ(host_->timerInterval, 1500);
}

TEST_F(LinkWindows, TheDebugWindowSendsAndWatches)
{
    std::vector<QString> sent;
    // This sender takes the place of the line: it notes each request and gives the same reply to
    // all, for the send button and the watch alike.
    frmDebug window(nullptr, [&](const QString& request, int, int, QString& reply) {
        sent.push_back(request);
        // The literal is split because a hex escape takes every hex digit that follows: "\x03"
        // joined to "00" would be read as one character.
        reply = QStringLiteral("\x02"
                               "6400B0\x03"
                               "00");
        return 0u;
    });
    window.SendBox()->setText(QStringLiteral("640510"));
    Child<QPushButton>(window, "cmdSend_0")->click();
    // Each character is shown as its code in hex without a leading zero: 0x02 gives 2, '6' gives
    // 36, 'B' gives 42.
    EXPECT_EQ(window.ReplyLabel(1)->text(), QStringLiteral("2:36:34:30:30:42:30:3:30:30"));

    // Only slot 1 gets an address, and before Start, which reads them. Slot 0 stays empty to show
    // that its label then stays empty too.
    window.AddressBox(1)->setText(QStringLiteral("0100"));
    Child<QPushButton>(window, "cmdSt")->click();
    EXPECT_EQ(window.WatchTimer()->interval(), 1000);
    EXPECT_TRUE(window.WatchTimer()->isActive());
    // Called directly, so the test need not wait a second for the timer.
    window.WatchTick();
    EXPECT_EQ(sent.back(), QStringLiteral("FF0FE00100"));
    // The four characters 00B0 of the reply, shown as hex with an H because DEC is not ticked.
    EXPECT_EQ(window.DataLabel(1)->text(), QStringLiteral("00B0H"));
    EXPECT_TRUE(window.DataLabel(0)->text().isEmpty());
    // The caption is now Stop, so the same button ends the watch.
    Child<QPushButton>(window, "cmdSt")->click();
    EXPECT_FALSE(window.WatchTimer()->isActive());
}

}  // namespace
