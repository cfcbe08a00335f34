// The trace parameter sheet as a window: opened from the settings dialog it offers
// no new values where the settings hold 9999, OK writes nothing OFFLINE, when the
// confirmation is cancelled or on an empty sheet (saying there is no write data) and
// closes the sheet either way, NG goes back to the settings dialog, and a station
// change refills the sheet once.
#include "app/core/ConfiguredStations.h"
#include "app/core/StringTable.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/params/ListRows.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"
#include "app/trace/testsupport/TraceSetupFixture.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Opens the sheet on a configured station without a drive. Block writes are recorded in `batches`
// instead of being run, so an empty list proves that OK wrote nothing. The session is offline
// unless a test sets OnlineFlag to -1, and TearDown resets it so that the flag does not reach the
// next test.
class TraceSheetTest : public TraceSetupFixture {
protected:
    void TearDown() override
    {
        ResetLinkSession();
        TraceSetupFixture::TearDown();
    }
    // Gives the caller the shown sheet to own. The `setup` hooks are handed over here, so a test
    // that needs one sets it before calling Open.
    std::unique_ptr<frmTraceSet2> Open()
    {
        ListHooks hooks;
        hooks.Batch = [this](ListWindow&, BatchOperation op, bool) {
            batches.push_back(op);
            return BatchAnswer{};
        };
        auto sheet = std::make_unique<frmTraceSet2>(ListFormContext{panel, hooks}, setup);
        sheet->resize(900, 600);
        sheet->show();
        return sheet;
    }
    // The first lines of the boxes shown.
    std::vector<QString> Messages() const
    {
        std::vector<QString> texts;
        for (const auto& b : boxes.boxes) {
            texts.push_back(b.message.section(QStringLiteral("\r\n"), 0, 0));
        }
        return texts;
    }

    FakePanel panel;
    TraceSetupHooks setup;
    BoxRecorder boxes;
    std::vector<BatchOperation> batches;
};

TEST_F(TraceSheetTest, OpenedFromTheSettingsDialogItOffersNoNewValuesWhereTheSettingsHold9999)
{
    Configure();
    TraceSetupHooks hooks;
    std::unique_ptr<frmTraceSet2> sheet;
    hooks.OpenSheet = [this, &sheet] { sheet = Open(); };
    // ShowTraceSettings blocks in the dialog's modal loop, so the user's part is queued beforehand
    // and runs once the dialog is the active modal widget. View Parameter then ends the dialog and
    // leads to the OpenSheet hook, which fills `sheet`.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QComboBox& ch1 = dialog->ChannelList(1);
        ch1.setCurrentIndex(ch1.findData(5));
        dialog->ViewParameterButton().click();
    });
    ShowTraceSettings(hooks);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), LoadText(192));
    // The flag stays set while the user moves from the dialog to the sheet; it goes back to 0 when
    // OK closes the sheet or the dialog is cancelled.
    EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
    GridModel& grid = sheet->Grid();
    // Row n shows Pr.519 + n, so 17 rows are Pr.520 to Pr.536. Row 1 is channel 1 with the source
    // 5 picked above, and rows 2 to 10 are Pr.521 to Pr.529, the channels left at 9999.
    ASSERT_EQ(grid.MaxRows(), 17);
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("5"));
    for (int row = 2; row <= 10; ++row) {
        EXPECT_EQ(grid.Text(5, row), QStringLiteral("9999")) << row;
        EXPECT_EQ(grid.Text(6, row), QStringLiteral("9999")) << row;
        // Values are stored by the position of the parameter's definition, not by its number,
        // hence the lookup.
        const ParamValue& v = SystemData().StationParams[0].Values[static_cast<std::size_t>(
            FindParamDefPosition(519 + row))];
        EXPECT_FLOAT_EQ(v.Updated, 9999.0f) << row;
    }
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("Label3"))->text(), LoadText(4256));
    EXPECT_EQ(sheet->NgButton().text(), QStringLiteral("NG"));
}

TEST_F(TraceSheetTest, EveryColumnHeadingReadsWholeInANarrowSheet)
{
    for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
        Settings().LanguageBase = language;
        // Language and font are both in place before the sheet is built, so its texts and column
        // widths are measured with what it will show.
        const ScopedAppFont font(WindowFontFor(language == kLanguageJapanese));
        auto sheet = Open();
        QApplication::processEvents();
        EXPECT_EQ(ClippedTexts(*sheet), QStringList()) << language;
        // Narrower than its columns the sheet scrolls sideways; no heading is cut.
        for (const int width : {900, 640, 480, 360, 240}) {
            sheet->resize(width, 500);
            QApplication::processEvents();
            const QHeaderView& header = *sheet->View(0).horizontalHeader();
            EXPECT_EQ(ClippedHeadings(header), QStringList()) << language << " " << width;
            const QFontMetrics metrics(sheet->Grid().Font());
            // A heading may wrap and still count as whole, so this one is also compared with the
            // width of its text on a single line.
            EXPECT_GT(header.sectionSize(5), metrics.horizontalAdvance(LoadText(1028)))
                << language << " " << width << ": \"Updated Val\" on one line";
        }
    }
    // The loop ends with Japanese set, so English is put back for whatever runs next.
    Settings().LanguageBase = kLanguageEnglish;
}

// The sheet at its smallest shows its texts, the notice's heading and its buttons whole
// inside its panel, and its grid a few rows above the panel.
void ExpectWholeAtLeastSize(const frmTraceSet2& sheet)
{
    // The checks below mean something only at the minimum size. A failed ASSERT leaves this helper
    // but not the calling test, which goes on with its next step.
    ASSERT_EQ(sheet.size(), sheet.minimumSize());
    EXPECT_EQ(ClippedTexts(sheet), QStringList());
    const auto* panel = sheet.findChild<QWidget*>(QStringLiteral("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->geometry().top(), 0);
    EXPECT_LE(panel->geometry().bottom(), sheet.rect().bottom());
    for (const char* name : {"Label1", "Label2", "Label3", "cmdOK", "cmdNG"}) {
        const auto* part = panel->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(panel->rect().contains(part->geometry())) << name;
    }
    const auto* notice = panel->findChild<QLabel*>(QStringLiteral("Label2"));
    EXPECT_EQ(notice->text(), LoadText(4255));
    // The notice's heading must end before Label3 begins and OK before NG, since parts that each
    // fit inside the panel could still overlap.
    EXPECT_LE(notice->geometry().right(), panel->findChild<QLabel*>(QStringLiteral("Label3"))->x());
    EXPECT_LT(sheet.OkButton().geometry().right(), sheet.NgButton().x());
    const GridView& view = sheet.View(0);
    int rows = 0;
    for (int r = 0; r < 3; ++r) {
        rows += view.rowHeight(r);
    }
    // A first row taller than the default shows that its text has wrapped, so the three rows are
    // summed from their real heights and not from the default.
    EXPECT_GT(view.rowHeight(0), view.verticalHeader()->defaultSectionSize()) << "names wrap";
    EXPECT_LT(view.geometry().bottom(), panel->geometry().top()) << "the grid above the panel";
    EXPECT_GE(view.viewport()->height(), rows) << "three rows";
}

// Made as small as it goes, on its own and in the main window's area after it opened
// maximised and was restored, in either language.
TEST_F(TraceSheetTest, AtItsSmallestTheSheetShowsItsNoticeWhole)
{
    Configure();
    for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
        SCOPED_TRACE(language);
        Settings().LanguageBase = language;
        const ScopedAppFont font(WindowFontFor(language == kLanguageJapanese));
        auto sheet = Open();
        QApplication::processEvents();
        sheet->resize(sheet->minimumSize());
        QApplication::processEvents();
        ExpectWholeAtLeastSize(*sheet);

        QMdiArea area;
        area.resize(1200, 900);
        area.show();
        // Enlarged again first, so that reaching the minimum inside the area is the result of the
        // resize there and not left over from the check above.
        sheet->resize(900, 600);
        QMdiSubWindow* sub = area.addSubWindow(sheet.get());
        sub->showMaximized();
        QApplication::processEvents();
        sub->showNormal();
        QApplication::processEvents();
        EXPECT_GE(sheet->width(), sheet->minimumWidth());
        EXPECT_GE(sheet->height(), sheet->minimumHeight());
        // Asks for far less than the sheet can take; the sub-window has to stop where the sheet is
        // at its minimum size.
        sub->resize(1, 1);
        QApplication::processEvents();
        ExpectWholeAtLeastSize(*sheet);
        // addSubWindow made the sheet a child of the sub-window. It is taken out again because the
        // area is destroyed before `sheet` and would delete it, leaving the unique_ptr to delete
        // it a second time.
        sub->setWidget(nullptr);
    }
    Settings().LanguageBase = kLanguageEnglish;
}

TEST_F(TraceSheetTest, OkOfflineWritesNothingAndClosesTheSheet)
{
    Configure();
    auto sheet = Open();
    sheet->OkButton().click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages().front().contains(QStringLiteral("Off Line"), Qt::CaseInsensitive)) << Messages().front().toStdString();
    EXPECT_TRUE(batches.empty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
}

TEST_F(TraceSheetTest, OkAnsweredWithCancelAtTheConfirmationWritesNothing)
{
    Configure();
    // Online and with polling running, OK gets as far as the confirmation. Polling is switched on
    // beforehand so that the check at the end can show it is still on after the cancel.
    LinkSession().OnlineFlag = -1;
    InstallPolling(std::make_unique<FakePollingHost>());
    EnablePolling(true);
    auto sheet = Open();
    // The box is answered with 2, its Cancel; the answer 1 would go on to the block write.
    boxes.answers = {2};
    sheet->OkButton().click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(batches.empty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(PollingTimerEnabled());
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
}

// A model without the trace parameters shows an empty sheet, whose OK says that there
// is nothing to write, writes nothing and closes the sheet.
TEST_F(TraceSheetTest, OkOnAnEmptySheetSaysThereWasNoWriteData)
{
    Configure({}, QStringLiteral("VQ-M320"));
    LinkSession().OnlineFlag = -1;
    InstallPolling(std::make_unique<FakePollingHost>());
    EnablePolling(true);
    auto sheet = Open();
    ASSERT_EQ(sheet->Grid().MaxRows(), 0);
    sheet->OkButton().click();
    // One box in all: the confirmation is not asked when there are no rows to write.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("There was no write data"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Block Write"));
    EXPECT_TRUE(batches.empty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(PollingTimerEnabled());
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
}

TEST_F(TraceSheetTest, NgGoesBackToTheSettingsDialog)
{
    Configure();
    std::vector<bool> spins;
    setup.Window.SetStationSpinEnabled = [&spins](bool enabled) { spins.push_back(enabled); };
    auto sheet = Open();
    int dialogs = 0;
    // The look for the dialog is put off by two turns of the event loop, so that it falls inside
    // the dialog's modal loop. If no dialog is up by then nothing is counted, and the wait below
    // fails after its 10 s.
    QTimer::singleShot(0, [&dialogs] {
        QTimer::singleShot(0, [&dialogs] {
            if (auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget())) {
                ++dialogs;
                EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
                // The modal loop has to be ended from within, or the wait below would not get
                // control back.
                dialog->CancelButton().click();
            }
        });
    });
    sheet->NgButton().click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&dialogs] { return dialogs == 1; }, 10000));
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);
    EXPECT_EQ(spins, std::vector<bool>{false});  // one station: nothing to change to
}

TEST_F(TraceSheetTest, AStationChangeRefillsTheSheetOnce)
{
    Configure();
    StationInfo& second = SystemData().StationTable.Station[1];
    // The second station is a copy of the first, so it has the same model and the same rows. The
    // station list is rebuilt before the parameter data, which is made for ConfiguredCount
    // stations.
    second = SystemData().StationTable.Station[0];
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    auto sheet = Open();
    ASSERT_EQ(sheet->Grid().Text(6, 12), QStringLiteral("1"));
    SystemData().CurrentStation = 1;
    float mode = 3.0f;
    // Row 12 is Pr.531. Changing the live setting from 1 to 3 lets the text show whether the sheet
    // was really filled again.
    SetTraceParam(531, TraceParams(), mode);
    sheet->RefreshForStation();
    ASSERT_TRUE(QTest::qWaitFor([&sheet] { return !sheet->Reading(); }, 10000));
    EXPECT_EQ(sheet->ShownStation(), 1);
    EXPECT_EQ(sheet->Grid().Text(6, 12), QStringLiteral("3"));
    // The working value now differs from both the live setting and the sheet. A second refresh for
    // the same station must do nothing: another fill would put the working value back to 3 or
    // bring the 4 into the grid.
    SetWork(531, 4.0f);
    sheet->RefreshForStation();
    EXPECT_FLOAT_EQ(Work(531), 4.0f);
    EXPECT_EQ(sheet->Grid().Text(6, 12), QStringLiteral("3"));
}

}  // namespace
