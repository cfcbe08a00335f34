// Child windows tiled against a simulated VQ-P340 station, ONLINE, in both languages
// and on two screen heights: every window kind, three and four at a time, reads as
// whole as it does maximised, no label squeezed below its text's height and no text
// cut off by an edge (what does not fit scrolls); the test run window tiled with the
// system settings and the data display keeps its running method and its warning of a
// running motor readable.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/diagnosis/testrun/testsupport/ShippedStationDrive.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/frmMainFlame.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <tuple>
#include <vector>

namespace {

class TiledWindows : public ShippedStationDrive, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        ShippedStationDrive::SetUp();
        Settings().LanguageBase = std::get<0>(GetParam());
        BuildConstantTables();
    }
    void TearDown() override
    {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        ShippedStationDrive::TearDown();
    }

    // The main window at the screen's height, shown and active.
    frmMainFlame& Window()
    {
        window_ = std::make_unique<frmMainFlame>();
        window_->resize(1280, std::get<1>(GetParam()));
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    // Opens the windows of `kinds` (those open before closed) and tiles them.
    void OpenTiled(frmMainFlame& window, const std::vector<int>& kinds)
    {
        for (QMdiSubWindow* sub : window.MdiArea()->subWindowList()) {
            sub->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int kind : kinds) {
            window.OpenChild(kind);
            EXPECT_NE(window.Children().WindowOf(kind), nullptr) << "kind " << kind;
        }
        window.Menus().Tile->trigger();
        QApplication::processEvents();
    }

    // The labels and buttons of a window whose texts do not read whole, squeezed below
    // their height or cut off by an edge: their class, name and text.
    static QStringList Unreadable(const QWidget& form)
    {
        QStringList out;
        for (const QString& line : SqueezedTexts(form) + CutTexts(form)) {
            out << line.section(QStringLiteral("' "), 0, 0);
        }
        return out;
    }

    BoxRecorder boxes_;
    std::unique_ptr<frmMainFlame> window_;
};

// Every kind on the lower screen, where the windows are lowest.
class TiledKinds : public TiledWindows {};

TEST_P(TiledWindows, TheTestRunWindowKeepsItsRunningMethodAndWarningReadable)
{
    frmMainFlame& window = Window();
    OpenTiled(window, {0, 7, 14});
    auto* form = qobject_cast<frmTestDrive*>(window.Children().WindowOf(14));
    ASSERT_NE(form, nullptr);
    const QSize viewport = window.MdiArea()->viewport()->size();
    EXPECT_LT(SubWindowOf(*form)->height(), viewport.height() / 2);
    const QGroupBox* method = nullptr;
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        if (box->title() == LoadText(4000)) {
            method = box;
        }
    }
    ASSERT_NE(method, nullptr);
    const QLabel* warning = nullptr;
    for (const QLabel* label : method->findChildren<QLabel*>()) {
        if (label->text().startsWith(LoadText(4003))) {
            warning = label;
        }
    }
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(SqueezedTexts(*method).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GE(warning->height(), warning->fontMetrics().height());
}

TEST_P(TiledKinds, EveryKindThreeAndFourAtATimeShowsItsTextsAsMaximised)
{
    const std::vector<std::vector<int>> sets = {
        {0, 7, 14},   {1, 2, 3},    {4, 5, 6},    {8, 9, 10},      {11, 12, 13},    {15, 16, 18},
        {19, 10, 11}, {0, 1, 5, 7}, {2, 6, 8, 9}, {3, 10, 12, 14}, {4, 11, 13, 15}, {16, 18, 19, 7},
    };
    frmMainFlame& window = Window();
    for (const std::vector<int>& kinds : sets) {
        OpenTiled(window, kinds);
        std::vector<QStringList> tiled;
        for (int kind : kinds) {
            const QWidget* form = window.Children().WindowOf(kind);
            tiled.push_back(form != nullptr ? Unreadable(*form) : QStringList());
        }
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (const QWidget* form = window.Children().WindowOf(kinds[i])) {
                SubWindowOf(*form)->showMaximized();
                QApplication::processEvents();
            }
            // A window that another's activation closed is not compared.
            const QWidget* form = window.Children().WindowOf(kinds[i]);
            if (form == nullptr) {
                continue;
            }
            const QStringList maximised = Unreadable(*form);
            QStringList added;
            for (const QString& text : tiled[i]) {
                if (!maximised.contains(text)) {
                    added << text;
                }
            }
            EXPECT_EQ(added.join(QLatin1Char('\n')).toStdString(), "") << "kind " << kinds[i] << " of " << kinds.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesTwoScreens, TiledWindows,
                         ::testing::Combine(::testing::Values(kLanguageEnglish, kLanguageJapanese),
                                            ::testing::Values(1024, 900)));
INSTANTIATE_TEST_SUITE_P(BothLanguages, TiledKinds,
                         ::testing::Combine(::testing::Values(kLanguageEnglish, kLanguageJapanese), ::testing::Values(900)));

}  // namespace
