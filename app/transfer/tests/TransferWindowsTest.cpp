// The windows of the list commands on the offscreen platform: the result list and
// its check box, the initialisation dialog's choice behind its confirmation, and
// the batch window's Cancel.
#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListFill.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmRWErr.h"
#include "platform/testsupport/TempDir.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(TransferWindows, TheResultListShowsTheFailuresAndKeepsTheCheckBox)
{
    Settings().LanguageBase = kLanguageEnglish;
    TempDir dir;
    Settings().SettingsFile = QString::fromStdString((dir.Path() / "keldarin.ini").string());
    Settings().PrAutoCheck = QStringLiteral("1");
    const std::vector<BatchFailure> failures = {{7, "Acceleration time", "12.5", "9.9"},
                                                {8, "Deceleration time", "", "80010004"}};
    frmRWErr check(BatchOperation::Check, failures);
    EXPECT_EQ(check.windowTitle(), QStringLiteral("Check Error"));
    EXPECT_EQ(check.List().MaxRows(), 2);
    EXPECT_EQ(check.List().Clip({1, 0, 4, 1}),
              QStringLiteral("NO.\tName\tInside PC\tVFD Side\r\n7\tAcceleration time\t12.5\t9.9"));
    auto* box = check.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    check.accept();
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    QString stored;
    ASSERT_TRUE(
        IniRead(Settings().SettingsFile, QString::fromLatin1(kSectionUserSet), QStringLiteral("PrAutoCheck"), stored));
    EXPECT_EQ(stored, QStringLiteral("0"));

    frmRWErr write(BatchOperation::Write, failures);
    EXPECT_EQ(write.windowTitle(), QStringLiteral("Write Error"));
    EXPECT_EQ(write.findChild<QCheckBox*>(), nullptr);
    Settings().SettingsFile.clear();
}

TEST(TransferWindows, InitialisationIsChosenOnlyAfterTheConfirmation)
{
    ListModelFixture model;
    model.Configure();
    BoxRecorder boxes;
    frmParamInit dialog;
    EXPECT_TRUE(dialog.Option(2).isEnabled());
    dialog.Option(1).setChecked(true);
    boxes.answers = {2};
    dialog.accept();
    EXPECT_EQ(dialog.Choice(), 3);
    boxes.answers = {1};
    dialog.accept();
    EXPECT_EQ(dialog.Choice(), 1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1230));

    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-L320"));
    frmParamInit l3;
    EXPECT_FALSE(l3.Option(2).isEnabled());
}

TEST(TransferWindows, CancelStopsTheBatchAfterTheRowInHand)
{
    ListModelFixture model;
    model.Configure();
    BoxRecorder boxes;
    FakeListWindow window;
    SetupGridColumns(window.grid);
    FillList(window, true);
    frmAllrw batch(BatchOperation::Check);
    EXPECT_EQ(batch.windowTitle(), QStringLiteral("Block Check"));
    batch.Cancel();
    const BatchOutcome outcome = batch.Run(window, false);
    EXPECT_LE(outcome.Failures.size(), 1u);
    EXPECT_FALSE(batch.isVisible());
}

}  // namespace
