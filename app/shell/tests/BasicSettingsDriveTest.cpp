// The basic settings from the answers to the drive, through both servers against a
// simulated 2.2 kW drive of series 247: the thirteen items answered in window 1,
// Confirm, ONLINE, and the command bar's Block Write on window 2's list. Each computed
// value is what the drive then holds, and window 2 shows it as the present value with
// its Updated cell empty.
#include "BasicSettingsSystem.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ParamDefinitions.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainStrips.h"
#include "app/views/frmAutoSet2.h"
#include "grid/GridModel.h"
#include "platform/testsupport/TempDir.h"

#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <map>
#include <sstream>

namespace {

const std::vector<BasicAnswer> kAnswers = {
    {1, nullptr, {0}}, {2, "2.2", {}},  {3, "4", {}}, {4, "60", {}},  {5, "5.00", {}},       {6, "400", {}},
    {7, nullptr, {1}}, {8, "1800", {}}, {9, "5", {}}, {10, "10", {}}, {12, nullptr, {2, 1}}, {13, nullptr, {0}},
};

class BasicSettingsDrive : public LinkDrive {
protected:
    BasicSettingsDrive()
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        drivesimArguments_ = {"--models", std::string(source != nullptr ? source : "") + "/data/files/us", "--station",
                              "0:VQ-M440@2.2"};
        // The station always answers: a reply a busy machine holds up is waited for.
        replyTimeOut_ = kDefaultTimeOut;
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        UseShippedModels();
        path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{0, "VQ-M440", 2.2f}});
    }
    void TearDown() override
    {
        window.reset();
        ForgetShippedSystem();
        LinkDrive::TearDown();
    }

    // The value station 0 of drivesim holds for `paramNo` (9999 as such).
    double DriveValue(int paramNo)
    {
        std::istringstream in(drive_->Command("get 0 " + std::to_string(paramNo)));
        std::string ok;
        std::string rawWord;
        std::string decimalsWord;
        long raw = -1;
        int decimals = 0;
        in >> ok >> rawWord >> raw >> decimalsWord >> decimals;
        if (ok != "ok") {
            return -2.0;
        }
        return raw == 0xFFFF ? 9999.0 : static_cast<double>(raw) / std::pow(10.0, decimals);
    }

    static ParamValue& Value(int paramNo)
    {
        return SystemData().StationParams.at(0).Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }

    BoxRecorder boxes;
    TempDir dir;
    QString path;
    std::unique_ptr<frmMainFlame> window;
};

TEST_F(BasicSettingsDrive, TheAnswersReachTheDriveByBlockWriteOfWindowTwo)
{
    window = StartOnSystem(path);
    window->Menus().BasicSettings->trigger();
    auto* first = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(first, nullptr);
    AnswerBasicSettings(*first, kAnswers);
    boxes.answers = {1};
    ASSERT_TRUE(first->Confirm());
    ASSERT_EQ(window->Children().ActiveKind(), 6);
    auto* second = qobject_cast<frmAutoSet2*>(window->Children().WindowOf(6));
    ASSERT_NE(second, nullptr);
    GridModel& grid = second->Grid();

    // The computed values, by parameter, as window 2 lists them.
    std::map<int, float> computed;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (!grid.Text(6, row).isEmpty()) {
            const int n = grid.Text(1, row).toInt();
            computed[n] = Value(n).Updated;
        }
    }
    ASSERT_GE(computed.size(), 5u);
    ASSERT_EQ(computed.count(78), 1u);
    EXPECT_FLOAT_EQ(computed[78], 1.0f);

    window->LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    boxes.boxes.clear();
    boxes.answers = {1};
    // A list of failed parameters would wait for its OK: it is closed and counted.
    int failureLists = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&failureLists] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && QLatin1String(modal->metaObject()->className()) == QLatin1String("frmRWErr")) {
            ++failureLists;
            modal->close();
        }
    });
    watch.start(50);
    window->Strips().Buttons[kCmdBlockWrite]->click();
    QApplication::processEvents();
    watch.stop();
    EXPECT_EQ(failureLists, 0);
    std::vector<QString> messages;
    for (const auto& box : boxes.boxes) {
        messages.push_back(box.message.section(QStringLiteral("\r\n"), 0, 0));
    }
    EXPECT_EQ(messages, (std::vector<QString>{LoadText(1251), LoadText(1262)}));

    for (const auto& [n, value] : computed) {
        EXPECT_NEAR(DriveValue(n), value, 0.001) << "Pr." << n;
        EXPECT_FLOAT_EQ(Value(n).Present, value) << "Pr." << n;
        EXPECT_FLOAT_EQ(Value(n).Updated, -1.0f) << "Pr." << n;
    }
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const int n = grid.Text(1, row).toInt();
        if (computed.count(n) != 0) {
            EXPECT_FALSE(grid.Text(5, row).isEmpty()) << "Pr." << n;
            EXPECT_NEAR(grid.Text(5, row).toDouble(), computed[n], 0.001) << "Pr." << n;
        }
        EXPECT_TRUE(grid.Text(6, row).isEmpty()) << "Pr." << n;
    }
    window->LineControl();
}

}  // namespace
