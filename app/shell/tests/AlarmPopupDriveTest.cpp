// The alarm pop-up raised by the main window's polling against simulated drives:
// once per trip of a station (again while it closes without an answer), Yes opens the
// alarm diagnosis window, and with that window active the pop-up only informs.
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/widgets/frmAlarmGo.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/PollingService.h"
#include "app/link/StatusPoller.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/frmMainFlame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};

class AlarmPopupDrive : public LinkDrive {
protected:
    // Every station answers: a reply a busy machine holds up is waited for.
    AlarmPopupDrive() { replyTimeOut_ = kDefaultTimeOut; }
    static void SetUpTestSuite()
    {
        if (QApplication::instance() == nullptr) {
            static QApplication app(argc, argv);
        }
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        CommSettings settings = GetCommSettings();
        settings.PollInterval = 0.5f;
        ReplaceCommSettings(settings);
        // Answers every pop-up as it opens with the button `answer` names.
        QObject::connect(&watcher_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<frmAlarmGo*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            shown.push_back({box->YesButton().text(), !box->NoButton().isHidden(), box->CodeLabel().text()});
            if (closeFirst != Close::Answer) {
                const Close how = closeFirst;
                closeFirst = Close::Answer;
                if (how == Close::Gone) {
                    delete box;
                } else {
                    box->close();
                }
                return;
            }
            (answerYes ? box->YesButton() : box->NoButton()).click();
        });
        watcher_.start(0);
    }
    void TearDown() override
    {
        watcher_.stop();
        References().AlarmTable.clear();
        LinkDrive::TearDown();
    }
    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick) {
            Polling()->PollTick();
        }
    }

    struct Shown {
        QString yesText;
        bool noShown = false;
        QString code;
    };
    std::vector<Shown> shown;
    bool answerYes = false;
    // How the first pop-up ends: answered by a button, closed by its close box (which
    // answers No), or gone with the window beneath it, unanswered.
    enum class Close { Answer, CloseBox, Gone };
    Close closeFirst = Close::Answer;
    QTimer watcher_;
    BoxRecorder boxes;
};

TEST_F(AlarmPopupDrive, ATripRaisesThePopUpOnceAndYesOpensTheDiagnosis)
{
    frmMainFlame window;
    Configure({0, 1, 2});
    References().AlarmTable = {{16, 3001, QStringLiteral("E.OC1"), QStringLiteral("Overcurrent trip"), {}}};
    SystemData().CurrentStation = 2;
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    Command("alarm 2 16");
    Ticks(6);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].noShown);
    EXPECT_EQ(shown[0].code, QStringLiteral("E.OC1"));
    EXPECT_EQ(window.Children().WindowOf(12), nullptr) << "No opens nothing";

    ASSERT_EQ(InvReset(2), 0u);
    Ticks(4);
    Command("alarm 2 16");
    answerYes = true;
    Ticks(4);
    ASSERT_EQ(shown.size(), 2u) << "a new trip raises it again";
    EXPECT_EQ(window.Children().ActiveKind(), 12);

    ASSERT_EQ(InvReset(2), 0u);
    Ticks(4);
    Command("alarm 2 16");
    Ticks(4);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[2].noShown) << "the diagnosis window is active: OK only";
    EXPECT_EQ(shown[2].yesText, QStringLiteral("OK"));
    EXPECT_EQ(window.Children().ActiveKind(), 12);
    window.LineControl();
}

TEST_F(AlarmPopupDrive, APopUpClosedWithoutAnAnswerPopsUpAgainAtTheNextPoll)
{
    struct Case {
        const char* name;
        Close how;
        std::size_t popUps;
    };
    for (const Case& c : {Case{"gone with the window beneath, unanswered: it comes again", Close::Gone, 2},
                          Case{"its close box answers No: once", Close::CloseBox, 1}}) {
        SCOPED_TRACE(c.name);
        shown.clear();
        frmMainFlame window;
        Configure({0, 1, 2});
        SystemData().CurrentStation = 2;
        window.LineControl();
        ASSERT_EQ(LinkSession().OnlineFlag, -1);
        Command("alarm 2 16");
        closeFirst = c.how;
        Ticks(6);
        EXPECT_EQ(shown.size(), c.popUps);
        window.LineControl();
        Command("alarm 2 0");
    }
}

}  // namespace
