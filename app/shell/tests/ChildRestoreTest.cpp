// Every kind of child window opened maximised in the main window and restored, in
// either language over the shipped models: it comes back at least at its designed
// size and its least size, with a content area, and every button of it inside that area;
// a parameter list with its six columns whole in their shares and about fifteen rows,
// its form unscrolled with its texts and buttons whole, and on every tab each Present
// Setting text whole in its cell (also "There is a changed value" of a pending program
// step); the VFD status restored or cascaded with every heading in at most three lines
// and its widest values whole. The trace parameter sheet opened beside other windows
// shows its notice and buttons; the tuning parameter dialog shows every row and column
// of each series.
#include "BasicSettingsSystem.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/diagnosis/HealthCheck.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/shell/ChildWindowHost.h"
#include "app/views/ListFormBase.h"
#include "grid/GridCell.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"
#include "platform/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <iterator>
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

// The parameter lists, whose grids share their width 3 : 20 : 8 : 8 : 8 : 8.
constexpr int kListKinds[] = {WkAllList,         WkFunctionalList, WkIndividualList1,
                               WkIndividualList2, WkBasicSettings2, WkTraceSettings2};
constexpr double kColumnShares[] = {3, 20, 8, 8, 8, 8};
constexpr int kPresentColumn = 5;

class ChildRestore : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        UseShippedModels(GetParam());
        // The monitor items, as the program reads them at its start: the VFD status's columns.
        Settings().MoniDatFileName =
            GetParam() == kLanguageJapanese ? QStringLiteral("MONIDATJ.TBL") : QStringLiteral("MONIDATE.TBL");
        int errNo = 0;
        ASSERT_TRUE(ReadMonitorItemTable(errNo)) << errNo;
    }
    void TearDown() override
    {
        References().MonitorItems.clear();
        References().MonitorItemsLoaded = 0;
        ForgetShippedSystem();
        Settings().LanguageBase = kLanguageEnglish;
    }

    std::unique_ptr<frmMainFlame> Start()
    {
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{0, "VQ-P340", 1.5f}, {1, "VQ-M440", 2.2f}});
        auto window = StartOnSystem(path);
        // A program step not yet written: its rows say so in their Present Setting.
        for (StationData& station : SystemData().StationParams) {
            station.ProgramUpdated[0].Direction = 1;
        }
        return window;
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

// The grid view `window` shows (the functional list's selected tab).
const GridView* ShownGrid(const QWidget& window)
{
    const GridView* view = nullptr;
    for (const GridView* v : window.findChildren<GridView*>()) {
        if (v->isVisibleTo(&window)) {
            view = v;
        }
    }
    return view;
}

// Each row's Present Setting text inside its cell, on as many lines as its cell wraps.
// Returns how many rows have one.
int ExpectPresentTextsWhole(const GridView& view)
{
    const GridModel& grid = view.Model();
    const int width = view.horizontalHeader()->sectionSize(kPresentColumn - 1) - 2 * static_cast<int>(kCellMarginPixels);
    int texts = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const QString text = grid.Text(kPresentColumn, r);
        if (text.isEmpty()) {
            continue;
        }
        ++texts;
        const QModelIndex at = grid.index(r - 1, kPresentColumn - 1);
        const int flags = at.data(GridModel::WrapRole).toBool() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRectF need = QFontMetricsF(grid.Font()).boundingRect(QRectF(0, 0, width, 1 << 20), flags, text);
        const int height = view.rowHeight(r - 1) - 2 * static_cast<int>(kCellMarginPixels);
        // A row's height is its texts' rounded to whole pixels.
        EXPECT_TRUE(need.width() <= width && need.height() <= height + 0.5)
            << "row " << r << " '" << text.toStdString() << "' needs " << need.width() << " x " << need.height()
            << " px, has " << width << " x " << height;
    }
    return texts;
}

// The list's grid shown (the functional list's selected tab) scrolled to its left with
// every heading whole and the columns in their shares, and between fourteen and
// seventeen rows of one line high; the form whole in its frame with its texts and buttons.
void ExpectListShownWhole(const QMdiSubWindow& sub)
{
    const auto* frame = qobject_cast<const QAbstractScrollArea*>(sub.widget());
    ASSERT_NE(frame, nullptr);
    const QWidget& form = *frame->findChild<ListFormBase*>();
    EXPECT_LE(form.width(), frame->viewport()->width()) << "the form scrolls sideways";
    EXPECT_LE(form.height(), frame->viewport()->height()) << "the form scrolls";
    const QStringList cut = ClippedTexts(form) + CutTexts(form);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    const GridView* view = ShownGrid(sub);
    ASSERT_NE(view, nullptr);
    const QHeaderView& header = *view->horizontalHeader();
    const GridModel& grid = view->Model();
    ASSERT_EQ(header.count(), 6);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    int total = 0;
    for (int c = 0; c < 6; ++c) {
        total += header.sectionSize(c);
    }
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c + 1);
        const int left = header.sectionViewportPosition(c);
        EXPECT_GE(left, 0);
        EXPECT_LE(left + header.sectionSize(c), view->viewport()->width()) << "out of view";
        EXPECT_GE(header.sectionSize(c), TwipsToPixels(grid.HeadingWidth(c + 1), grid.Dpi())) << "heading cut";
        EXPECT_NEAR(header.sectionSize(c), total * kColumnShares[c] / 55.0, 1.5) << "out of its share";
    }
    const int line =
        std::max(TwipsToPixels(grid.MaxTextRowHeight(0), grid.Dpi()), view->verticalHeader()->minimumSectionSize());
    const double rows = static_cast<double>(view->viewport()->height()) / line;
    EXPECT_GE(rows, 14.0);
    EXPECT_LE(rows, 17.0);
    // Of a list longer than that, as many rows show whole (a name may take two lines).
    if (grid.MaxRows() > 17) {
        int whole = 0;
        for (int r = 0; r < grid.MaxRows(); ++r) {
            const QRect at = view->visualRect(grid.index(r, 0));
            whole += view->viewport()->rect().contains(at) ? 1 : 0;
        }
        EXPECT_GE(whole, 14);
        EXPECT_LE(whole, 17);
    }
}

// The VFD status whole in its window: its form with its texts and buttons, the grid
// unscrolled with every configured station's row and every column in view, each heading
// whole in at most kHealthHeadingLines lines, and each item's widest texts whole in its
// cells.
void ExpectStatusShownWhole(const QMdiSubWindow& sub)
{
    auto* form = sub.findChild<frmStatsChk*>();
    ASSERT_NE(form, nullptr);
    const QStringList cut = ClippedTexts(*form) + CutTexts(*form);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    const GridView& view = form->View();
    GridModel& grid = form->Grid();
    const QHeaderView& header = *view.horizontalHeader();
    const QStringList headings = ClippedHeadings(header);
    EXPECT_TRUE(headings.isEmpty()) << headings.join(QLatin1Char('\n')).toStdString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    EXPECT_LE(header.height(), kHealthHeadingLines * QFontMetrics(grid.HeadingFont()).lineSpacing() + 2 * margin);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    const std::vector<MonitorItem>& items = form->Sampler().Items();
    ASSERT_EQ(grid.MaxCols(), static_cast<int>(items.size()) + 1);
    const QFontMetrics metrics(grid.Font());
    int rows = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (grid.RowHidden(r)) {
            continue;
        }
        ++rows;
        for (int c = 1; c <= grid.MaxCols(); ++c) {
            EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(grid.index(r - 1, c - 1))))
                << "row " << r << " column " << c << " out of view";
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int col = static_cast<int>(i) + 2;
            const int room = header.sectionSize(col - 1) - 2 * static_cast<int>(kCellMarginPixels);
            for (const QString& text : HealthCellSamples(static_cast<int>(i), items[i])) {
                grid.SetText(col, r, text);
                EXPECT_LE(metrics.horizontalAdvance(text), room) << "'" << text.toStdString() << "' in column " << col;
            }
        }
    }
    EXPECT_EQ(rows, 2) << "the configured stations";
    EXPECT_EQ(items.size(), 9U) << "the shipped table's health items";
}

// The windows whose restored grids are checked further, each with its check.
struct ShownWhole {
    int Kind;
    void (*Expect)(const QMdiSubWindow&);
};
constexpr ShownWhole kShownWhole[] = {
    {WkAllList, ExpectListShownWhole},         {WkFunctionalList, ExpectListShownWhole},
    {WkIndividualList1, ExpectListShownWhole}, {WkIndividualList2, ExpectListShownWhole},
    {WkBasicSettings2, ExpectListShownWhole},  {WkTraceSettings2, ExpectListShownWhole},
    {WkHealthCheck, ExpectStatusShownWhole},
};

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
        for (const ShownWhole& whole : kShownWhole) {
            if (whole.Kind == kind) {
                whole.Expect(*sub);
            }
        }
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

// The program keeps its own font and gives its windows one with Japanese glyphs in
// Japanese: the lists show about fifteen rows of the window's font, and every tab of
// the functional list its Present Setting texts whole.
TEST_P(ChildRestore, TheListsRestoreWithFifteenRowsInTheWindowsFont)
{
    auto window = Start();
    for (const int kind : kListKinds) {
        SCOPED_TRACE(kind);
        CloseAll(*window);
        QMdiSubWindow* sub = window->Children().Open(kind);
        ASSERT_NE(sub, nullptr);
        QApplication::processEvents();
        sub->showNormal();
        QApplication::processEvents();
        ExpectListShownWhole(*sub);
        const GridView* shown = ShownGrid(*sub);
        ASSERT_NE(shown, nullptr);
        int texts = ExpectPresentTextsWhole(*shown);
        if (auto* tabs = sub->findChild<QTabWidget*>()) {
            for (int tab = 1; tab < tabs->count(); ++tab) {
                if (!tabs->isTabVisible(tab)) {
                    continue;
                }
                SCOPED_TRACE(tabs->tabText(tab).toStdString());
                tabs->setCurrentIndex(tab);
                QApplication::processEvents();
                texts += ExpectPresentTextsWhole(*ShownGrid(*sub));
            }
            EXPECT_GT(texts, 0) << "no Present Setting text to look at";
        }
    }
    boxes.boxes.clear();
}

// Cascaded with the system settings window, the VFD status takes its normal size: every
// heading and value whole.
TEST_P(ChildRestore, TheVfdStatusCascadedShowsItsHeadingsAndValuesWhole)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    QMdiSubWindow* sub = window->Children().Open(WkHealthCheck);
    ASSERT_NE(sub, nullptr);
    QApplication::processEvents();
    window->MdiArea()->cascadeSubWindows();
    QApplication::processEvents();
    ASSERT_FALSE(sub->isMaximized());
    ExpectWholeWhenRestored(*sub);
    ExpectStatusShownWhole(*sub);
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

// The trace parameter sheet opened beside the trace window and the system settings
// window, not maximised: its notice and its OK and NG buttons show in its window.
TEST_P(ChildRestore, TheTraceSheetOpenedBesideOtherWindowsShowsItsNoticeAndButtons)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    window->MdiArea()->currentSubWindow()->showNormal();
    ASSERT_NE(window->Children().Open(WkTraceDisplay), nullptr);
    QMdiSubWindow* sheet = window->Children().Open(WkTraceSettings2);
    ASSERT_NE(sheet, nullptr);
    QApplication::processEvents();
    ASSERT_FALSE(sheet->isMaximized());
    ExpectWholeWhenRestored(*sheet);
    ExpectListShownWhole(*sheet);
    const auto* frame = qobject_cast<const QAbstractScrollArea*>(sheet->widget());
    ASSERT_NE(frame, nullptr);
    const QWidget& shown = *frame->viewport();
    for (const char* name : {"Label1", "Label2", "Label3", "cmdOK", "cmdNG"}) {
        const auto* control = sheet->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        const QRect at(control->mapTo(&shown, QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisibleTo(sheet)) << name;
        EXPECT_TRUE(shown.rect().contains(at)) << name << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                               << at.height() << " outside " << shown.width() << "x" << shown.height();
    }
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

// The tuning parameter dialog's list whole in its dialog: every row and every column
// in view, nothing to scroll, its headings, texts and buttons whole.
void ExpectTuningDialogWhole(const QWidget& host, const frmATuneDialog1& dialog)
{
    const GridView& view = dialog.View(0);
    const GridModel& grid = view.Model();
    const QRect shown = view.viewport()->rect();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    for (int r = 0; r < grid.MaxRows(); ++r) {
        for (int c = 0; c < grid.MaxCols(); ++c) {
            if (!view.isColumnHidden(c)) {
                EXPECT_TRUE(shown.contains(view.visualRect(grid.index(r, c)))) << "row " << r + 1 << " column " << c + 1;
            }
        }
    }
    const QStringList cut = ClippedHeadings(*view.horizontalHeader()) + ClippedTexts(host) + CutTexts(host);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The tuning parameter dialog that Check opens, for a series of eight tuning parameters
// and one of seven.
TEST_P(ChildRestore, TheTuningParameterDialogShowsEveryRowAndColumn)
{
    const ScopedAppFont font(WindowFontFor(GetParam() == kLanguageJapanese));
    auto window = Start();
    for (const int rows : {8, 7}) {
        SCOPED_TRACE(rows);
        CloseAll(*window);
        QMdiSubWindow* sub = window->Children().Open(WkAutoTuning);
        ASSERT_NE(sub, nullptr);
        auto* tune = sub->findChild<frmAutoTune*>();
        ASSERT_NE(tune, nullptr);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* host = QApplication::activeModalWidget();
            ASSERT_NE(host, nullptr);
            auto* dialog = host->findChild<frmATuneDialog1*>();
            ASSERT_NE(dialog, nullptr);
            QApplication::processEvents();
            seen = true;
            EXPECT_EQ(dialog->Grid().MaxRows(), rows);
            ExpectTuningDialogWhole(*host, *dialog);
            dialog->OkButton()->click();
        });
        tune->Check();
        EXPECT_TRUE(seen);
        window->StepStation(true);
    }
    boxes.boxes.clear();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ChildRestore, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
