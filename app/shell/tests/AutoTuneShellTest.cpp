// The auto-tuning window in the main window: Check opens the tuning parameter dialog
// modally over the main window's list hooks, the dialog's Help reaches the help viewer
// the main window installs, and a station not ready to tune is told why.
#include "MainWindowFixture.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/params/ParamHelp.h"
#include "grid/GridModel.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace {

using AutoTuneShell = MainWindowFixture;

TEST_F(AutoTuneShell, CheckOpensTheTuningParameterDialogAndItsHelpReachesTheViewer)
{
    auto window = Start({WriteSystem({0})});
    QMdiSubWindow* sub = OpenChild(*window, 15);
    ASSERT_NE(sub, nullptr);
    auto* tune = qobject_cast<frmAutoTune*>(window->Children().WindowOf(15));
    ASSERT_NE(tune, nullptr);
    int rows = 0;
    int first = 0;
    bool modal = false;
    long shown = 0;
    QTimer::singleShot(0, [&] {
        QWidget* active = QApplication::activeModalWidget();
        ASSERT_NE(active, nullptr);
        auto* dialog = active->findChild<frmATuneDialog1*>();
        ASSERT_NE(dialog, nullptr);
        modal = true;
        rows = dialog->Grid().MaxRows();
        first = dialog->Grid().Text(1, 1).toInt();
        dialog->HelpButton()->click();
        if (auto* viewer = window->findChild<QDialog*>(QLatin1String(kHelpViewerName))) {
            shown = viewer->property("helpContext").toLongLong();
            viewer->close();
        }
        dialog->OkButton()->click();
    });
    tune->Check();
    EXPECT_TRUE(modal);
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(shown, ParamHelpId(9));
    // Nothing was read: the box after the dialog says which values keep FWD off.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(4079));
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(LoadText(4143))) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("Pr.96 holds no value")))
        << boxes.boxes[0].message.toStdString();
}

}  // namespace
