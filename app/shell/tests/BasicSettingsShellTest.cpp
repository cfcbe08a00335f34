// The two basic-settings windows in the main window over shipped models: answered and
// confirmed, "Pre. page" and a changed answer confirmed again, also after window 1 was
// closed and opened again; then the current station changed to a drive of another
// series. Window 2 computes the list of the new station (at once while it is the
// active window, else when it is activated again), window 1 shows the new station's
// answers, and a station of the same model, options and capacity only shows its values.
#include "BasicSettingsSystem.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefinitions.h"
#include "app/shell/ChildWindowHost.h"
#include "app/views/BasicDiagram.h"
#include "app/views/frmAutoSet2.h"
#include "grid/GridModel.h"
#include "platform/testsupport/TempDir.h"

#include <QMdiSubWindow>

#include <memory>

namespace {

constexpr int kRotationParam = 78;

// The answers of window 1 on the 2.2 kW drive of series 247 (its brake unit row is locked).
const std::vector<BasicAnswer> kAnswers = {
    {1, nullptr, {0}}, {2, "2.2", {}},  {3, "4", {}}, {4, "60", {}},  {5, "5.00", {}},       {6, "400", {}},
    {7, nullptr, {1}}, {8, "1800", {}}, {9, "5", {}}, {10, "10", {}}, {12, nullptr, {2, 1}}, {13, nullptr, {0}},
};

// Answers committed earlier for the 0.75 kW drives of series 191: reverse only.
BasicSetting SmallDriveAnswers()
{
    BasicSetting b;
    b.ApplyMotor = 0;
    b.MotorCapacity = 0.75f;
    b.MotorPoles = 4;
    b.RatedFrequency = 60.0f;
    b.RatedCurrent = 3.0f;
    b.RatedVoltage = 200.0f;
    b.ControlMethod = 0;
    b.MaxSpeed = 1700;
    b.AccelTime = 3.0f;
    b.DecelTime = 4.0f;
    b.BrakeUnit = 0;
    b.Application = 3;
    b.Rotation = 2;
    b.WiringLength = 1;
    return b;
}

class BasicSettingsShell : public ::testing::Test {
protected:
    void SetUp() override { UseShippedModels(); }
    void TearDown() override { ForgetShippedSystem(); }

    // Station 0 the 2.2 kW drive of series 247, stations 1 and 2 the same 0.75 kW drive
    // of series 191 with answers; the main window started on that system.
    std::unique_ptr<frmMainFlame> Start()
    {
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{0, "VQ-M440", 2.2f}, {1, "VQ-L320", 0.75f}, {2, "VQ-L320", 0.75f}});
        auto window = StartOnSystem(path);
        for (std::size_t i : {1, 2}) {
            SystemData().StationParams.at(i).Basic = SmallDriveAnswers();
        }
        return window;
    }

    // Window 1 answered and confirmed on station 0; window 2 open and active.
    frmAutoSet2& AnswerAndConfirm(frmMainFlame& window)
    {
        window.Menus().BasicSettings->trigger();
        auto* first = qobject_cast<frmAutoSet1*>(window.Children().ActiveWidget());
        EXPECT_NE(first, nullptr);
        AnswerBasicSettings(*first, kAnswers);
        boxes.answers = {1};
        EXPECT_TRUE(first->Confirm());
        EXPECT_EQ(window.Children().ActiveKind(), 6);
        return *qobject_cast<frmAutoSet2*>(window.Children().WindowOf(6));
    }

    static int RowOf(frmAutoSet2& second, int paramNo)
    {
        GridModel& grid = second.Grid();
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (grid.Text(1, row) == QString::number(paramNo)) {
                return row;
            }
        }
        return 0;
    }

    static ParamValue& Value(int station, int paramNo)
    {
        return SystemData()
            .StationParams.at(static_cast<std::size_t>(station))
            .Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }

    // The list numbers of window 2 with their Updated texts.
    static std::vector<std::pair<QString, QString>> Rows(frmAutoSet2& second)
    {
        std::vector<std::pair<QString, QString>> rows;
        for (int row = 1; row <= second.Grid().MaxRows(); ++row) {
            rows.emplace_back(second.Grid().Text(1, row), second.Grid().Text(6, row));
        }
        return rows;
    }

    BoxRecorder boxes;
    TempDir dir;
};

TEST_F(BasicSettingsShell, AChangedAnswerConfirmedAgainRefillsTheOpenWindowTwo)
{
    constexpr int kThermalParam = 9;
    auto window = Start();
    frmAutoSet2& second = AnswerAndConfirm(*window);
    // The electronic thermal relay at 110 % of the rated motor current.
    ASSERT_GT(RowOf(second, kThermalParam), 0);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kThermalParam)), QStringLiteral("5.50"));

    second.PreviousPage().click();
    auto* first = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(first, nullptr);
    first->SpecGrid().SetText(2, 5, QStringLiteral("4"));
    ASSERT_TRUE(first->Confirm());
    EXPECT_EQ(window->Children().WindowOf(6), &second);
    EXPECT_EQ(window->Children().ActiveKind(), 6);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kThermalParam)), QStringLiteral("4.40"));
    EXPECT_FLOAT_EQ(Value(0, kThermalParam).Updated, 4.4f);

    // Window 1 closed (its question answered No) and opened again: Confirm still refills window 2.
    boxes.answers = {7};
    SubWindowOf(*first)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->Children().WindowOf(5), nullptr);
    window->Menus().BasicSettings->trigger();
    first = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SpecGrid().Text(2, 5), QStringLiteral("4.00"));
    first->SpecGrid().SetText(2, 5, QStringLiteral("3"));
    boxes.answers = {1};
    ASSERT_TRUE(first->Confirm());
    EXPECT_EQ(window->Children().WindowOf(6), &second);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kThermalParam)), QStringLiteral("3.30"));
    EXPECT_FLOAT_EQ(Value(0, kThermalParam).Updated, 3.3f);
}

TEST_F(BasicSettingsShell, WindowTwoActiveComputesTheListOfAStationOfAnotherSeries)
{
    auto window = Start();
    frmAutoSet2& second = AnswerAndConfirm(*window);
    ASSERT_GT(RowOf(second, kRotationParam), 0);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kRotationParam)), QStringLiteral("1"));
    const auto before = Rows(second);
    Value(1, kRotationParam).Updated = 0.0f;

    boxes.boxes.clear();
    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 1);
    EXPECT_EQ(ListMatchesStation(6, 1), -1);
    ASSERT_GT(RowOf(second, kRotationParam), 0);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kRotationParam)), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(Value(1, kRotationParam).Updated, 2.0f);
    EXPECT_NE(Rows(second), before);
    // Every row shows what the calculation stored for the new station.
    for (int row = 1; row <= second.Grid().MaxRows(); ++row) {
        const float updated = Value(1, second.Grid().Text(1, row).toInt()).Updated;
        EXPECT_EQ(second.Grid().Text(6, row).isEmpty(), updated == -1.0f) << row;
    }
    EXPECT_TRUE(boxes.boxes.empty());

    // "Pre. page": window 1 shows the new station's answers.
    second.PreviousPage().click();
    auto* first = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SpecGrid().Text(2, 8), QStringLiteral("1700"));
    EXPECT_EQ(first->SpecGrid().Text(2, 12), QStringLiteral("Fan.Pump,REV"));
    EXPECT_TRUE(first->Diagram().ModelText().contains(QStringLiteral("VQ-L3")));
    EXPECT_EQ(SystemData().BasicEdit.at(1).MaxSpeed, 1700);

    // A station of the same model, options and capacity: its values shown, nothing computed.
    window->Children().Open(6);
    Value(2, kRotationParam).Updated = -1.0f;
    Value(2, kRotationParam).Present = 1.0f;
    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 2);
    EXPECT_FLOAT_EQ(Value(2, kRotationParam).Updated, -1.0f);
    EXPECT_EQ(second.Grid().Text(5, RowOf(second, kRotationParam)), QStringLiteral("1"));
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kRotationParam)), QString());
}

TEST_F(BasicSettingsShell, WindowOneActiveShowsTheNewStationAndWindowTwoComputesWhenActivated)
{
    auto window = Start();
    frmAutoSet2& second = AnswerAndConfirm(*window);
    second.PreviousPage().click();
    auto* first = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(first, nullptr);

    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 1);
    EXPECT_EQ(first->SpecGrid().Text(2, 8), QStringLiteral("1700"));
    EXPECT_EQ(first->Graph().Label(BasicLabel::Speed), QStringLiteral("1700"));
    // Window 2 still shows station 0's list until it is activated.
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kRotationParam)), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(Value(1, kRotationParam).Updated, -1.0f);

    window->Children().Open(6);
    EXPECT_EQ(second.Grid().Text(6, RowOf(second, kRotationParam)), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(Value(1, kRotationParam).Updated, 2.0f);
    EXPECT_EQ(ListMatchesStation(6, 1), -1);
}

}  // namespace
