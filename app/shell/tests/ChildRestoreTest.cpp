// Every kind of child window opened maximised in the main window and restored, in
// either language over the shipped models: it comes back at least at its designed
// size and its least size, with a content area, and every button of it inside that area.
#include "BasicSettingsSystem.h"
#include "app/core/ReferenceRows.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/shell/ChildWindowHost.h"
#include "platform/Units.h"
#include "platform/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace {

// The kinds that open as windows (the two trace dialogs are dialogs).
constexpr int kWindowKinds[] = {WkSystemSettings,  WkAllList,          WkFunctionalList, WkIndividualList1,
                                WkIndividualList2, WkBasicSettings1,   WkBasicSettings2, WkDataDisplay,
                                WkMeters,          WkOscilloscope,     WkAlarmHistory,   WkHealthCheck,
                                WkAlarmDiagnosis,  WkNoAlarmDiagnosis, WkTestRun,        WkAutoTuning,
                                WkTraceDisplay,    WkTraceSettings2,   WkMachineAnalyzer};

// The kinds whose windows have a designed size, in twips.
struct Designed {
    int Kind;
    int Width;
    int Height;
};
constexpr Designed kDesigned[] = {{WkSystemSettings, 9480, 6795}, {WkMeters, 9480, 6075}};

class ChildRestore : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { UseShippedModels(GetParam()); }
    void TearDown() override
    {
        ForgetShippedSystem();
        Settings().LanguageBase = kLanguageEnglish;
    }

    std::unique_ptr<frmMainFlame> Start()
    {
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{0, "VQ-P340", 1.5f}, {1, "VQ-M440", 2.2f}});
        return StartOnSystem(path);
    }

    // Every child closed, without the question about computed values left unsaved.
    static void CloseAll(frmMainFlame& window)
    {
        SystemData().ListModified = 0;
        window.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window.Children().Count(), 0) << window.Children().ActiveKind();
    }

    BoxRecorder boxes;
    TempDir dir;
};

// The restored window at its designed and least size inside the main window's area,
// its content area shown and every button it shows inside that area.
void ExpectWholeWhenRestored(const QMdiSubWindow& sub)
{
    const QWidget* content = sub.widget();
    ASSERT_NE(content, nullptr);
    const QRect room = sub.mdiArea()->viewport()->rect();
    EXPECT_TRUE(room.contains(sub.geometry())) << "in the area " << room.width() << "x" << room.height() << " at "
                                               << sub.x() << "," << sub.y() << " " << sub.width() << "x"
                                               << sub.height();
    const QRect area = sub.contentsRect();
    EXPECT_GE(area.width(), content->minimumSizeHint().width());
    EXPECT_GE(area.height(), content->minimumSizeHint().height());
    EXPECT_GE(area.width(), content->minimumWidth());
    EXPECT_GE(area.height(), content->minimumHeight());
    EXPECT_TRUE(area.contains(content->geometry())) << "content cut off";
    const QRect shown = area & content->geometry();
    EXPECT_GT(shown.height(), 100) << "a title bar without its window";
    EXPECT_GT(shown.width(), 100);
    for (const QAbstractButton* button : content->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&sub) || button->text().isEmpty()) {
            continue;
        }
        const QRect at(button->mapTo(&sub, QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(at)) << button->objectName().toStdString() << " '" << button->text().toStdString()
                                       << "' at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                       << at.height() << " outside " << area.width() << "x" << area.height();
    }
}

// Each kind opened maximised as the only window; first the system settings window the
// main window opens as it starts.
TEST_P(ChildRestore, EveryKindOpenedMaximisedRestoresWhole)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    for (const int kind : kWindowKinds) {
        SCOPED_TRACE(kind);
        QMdiSubWindow* sub = window->MdiArea()->currentSubWindow();
        if (kind != WkSystemSettings) {
            CloseAll(*window);
            sub = window->Children().Open(kind);
        }
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(window->Children().ActiveKind(), kind);
        QApplication::processEvents();
        ASSERT_TRUE(sub->isMaximized());
        sub->showNormal();
        QApplication::processEvents();
        ExpectWholeWhenRestored(*sub);
        for (const Designed& d : kDesigned) {
            if (d.Kind == kind) {
                EXPECT_EQ(sub->widget()->size(), QSize(TwipsToPixels(d.Width), TwipsToPixels(d.Height))
                                                     .expandedTo(sub->widget()->minimumSizeHint())
                                                     .expandedTo(sub->widget()->minimumSize()));
            }
        }
    }
    boxes.boxes.clear();
}

// The trace parameter sheet opened over the maximised trace window is maximised with
// it; restored, both show whole.
TEST_P(ChildRestore, TheTraceSheetOverTheMaximisedTraceWindowRestoresWhole)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    CloseAll(*window);
    QMdiSubWindow* trace = window->Children().Open(WkTraceDisplay);
    ASSERT_NE(trace, nullptr);
    QMdiSubWindow* sheet = window->Children().Open(WkTraceSettings2);
    ASSERT_NE(sheet, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(sheet->isMaximized());
    sheet->showNormal();
    QApplication::processEvents();
    ExpectWholeWhenRestored(*sheet);
    window->MdiArea()->setActiveSubWindow(trace);
    if (trace->isMaximized()) {
        trace->showNormal();
    }
    QApplication::processEvents();
    ExpectWholeWhenRestored(*trace);
    boxes.boxes.clear();
}

// A window opened while the system settings window the program starts with is
// maximised is maximised with it; restored, both show whole inside the area.
TEST_P(ChildRestore, AWindowOpenedOverTheMaximisedSystemSettingsRestoresInsideTheArea)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    for (const int kind : {WkTraceDisplay, WkMachineAnalyzer, WkBasicSettings1}) {
        SCOPED_TRACE(kind);
        QMdiSubWindow* settings = window->MdiArea()->currentSubWindow();
        ASSERT_EQ(window->Children().ActiveKind(), WkSystemSettings);
        settings->showMaximized();
        QMdiSubWindow* sub = window->Children().Open(kind);
        ASSERT_NE(sub, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(sub->isMaximized());
        sub->showNormal();
        QApplication::processEvents();
        ExpectWholeWhenRestored(*sub);
        window->MdiArea()->setActiveSubWindow(settings);
        if (settings->isMaximized()) {
            settings->showNormal();
        }
        QApplication::processEvents();
        ExpectWholeWhenRestored(*settings);
        SystemData().ListModified = 0;
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    boxes.boxes.clear();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ChildRestore, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
