/*
 * Exercises the machine analyzer window from its defaults through runs, typed markers, graph
 * scales and files, with the drive and the message boxes replaced by recorders. Each test starts
 * with a freshly opened window whose hooks log result announcements in presence and run parameters
 * in runs, while runResult decides whether a run succeeds. The analyzer state, settings, link and
 * station data are global, so SetUp fills them before the window opens and TearDown clears them
 * after it is gone. Many checks count the recorded boxes: a started run leaves exactly one, its
 * confirmation, and anything beyond that is an error message.
 */
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/PaintedTexts.h"
#include "app/link/LinkSession.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/widgets/AnalyzerGraphPainter.h"
#include "app/analyzer/widgets/AnalyzerGraphPanel.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/analyzer/testsupport/BodeFixture.h"
#include "platform/font/JapaneseFamily.h"
#include "platform/testsupport/FileSizeLimit.h"
#include "platform/testsupport/TempDir.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>


namespace {

constexpr char kOutOfRange[] = "The setting value is out of range.";

class frmAnalyzerTest : public ::testing::Test {
protected:
    // The globals are set before Open() because the window is built on them; station 2 is the one
    // the recorded runs are expected to carry.
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        LinkSession().OnlineFlag = -1;
        SystemData().ConfiguredCount = 1;
        SystemData().CurrentStation = 2;
        ResetAnalyzerState();
        window = Open();
    }
    // The window is destroyed first, so that it never lives on over a state that has been reset
    // under it.
    void TearDown() override
    {
        window.reset();
        ResetAnalyzerState();
        LinkSession().OnlineFlag = 0;
        SystemData().ConfiguredCount = 0;
        SystemData().CurrentStation = 0;
        ResetSettings();
    }

    // The hooks capture the fixture, so a window must not outlive it. A test can call this again
    // after a reset to get a second window.
    std::unique_ptr<frmAnalyzer> Open()
    {
        AnalyzerWindowHooks hooks;
        hooks.ResultPresent = [this](bool present) { presence.push_back(present); };
        // 1 is the answer that OK gives on the start sheet, so a run goes ahead without the sheet
        // being opened.
        hooks.Run.Confirm = [](const QString&) { return 1; };
        hooks.Run.Analyzer = [this](int station, int mode, int torque, int stroke, AnalyzerResultTable& result) {
            runs.push_back({station, mode, torque, stroke});
            // A run fills the raw table as far as it gets, and gives a result only on success.
            AnalyzerState().AnalyzerCond.Data = RampSamples();
            if (runResult) {
                result = *runResult;
            }
            return runResult.has_value();
        };
        auto form = std::make_unique<frmAnalyzer>(std::move(hooks));
        form->setWindowTitle(QStringLiteral("Machine Analyzer Operation"));
        form->resize(1000, 700);
        form->show();
        form->activateWindow();
        // Focus changes and key clicks reach the boxes reliably only in an active window, and most
        // tests here depend on them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    // Runs with the answers queued for the start's boxes.
    void Run()
    {
        boxes.answers = {1};
        window->Start();
        // An unused answer is dropped, so that it cannot reply to a box raised later in the test.
        boxes.answers.clear();
    }
    // Goes through key clicks because QLineEdit marks its text as modified by typing but not by
    // setText, and the window tells an edited box from one it filled itself. Selecting everything
    // first makes the new text replace the old.
    void Type(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
    // Row 0 of the result holds the marker frequencies and the curve's points start at row 1.
    // Column 1 belongs to marker box 1, column 2 is the anti-resonance.
    double Marker(int column) const { return (*window->View().Result())[0][static_cast<std::size_t>(column)]; }
    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    BoxRecorder boxes;
    TempDir dir;
    std::unique_ptr<frmAnalyzer> window;
    // One entry for each announcement of whether a result is present, in order.
    std::vector<bool> presence;
    std::vector<std::array<int, 4>> runs;  // station, mode, torque, stroke
    // What the next run delivers; empty makes the run fail.
    std::optional<AnalyzerResultTable> runResult = TwoInertiaResult();
};

TEST_F(frmAnalyzerTest, TheWindowOpensWithItsDefaultsAndNoResult)
{
    EXPECT_EQ(presence, std::vector<bool>{false});
    EXPECT_EQ(window->TorqueBox()->text(), QStringLiteral("50"));
    EXPECT_EQ(window->StrokeBox()->text(), QStringLiteral("10"));
    EXPECT_EQ(window->InputTabs()->currentIndex(), 0);
    EXPECT_EQ(window->InputTabs()->tabText(1), QStringLiteral("Stml Mo&de"));
    EXPECT_TRUE(window->ModeButton(0)->isChecked());
    EXPECT_FALSE(window->CautionLabel()->isEnabled());
    EXPECT_TRUE(window->StartButton()->font().bold());
    EXPECT_EQ(window->StartButton()->text(), QStringLiteral("Sta&rt"));
    EXPECT_EQ(window->GraphPanel()->DivisionBox(BodeGraph::Gain)->currentText(), QStringLiteral("20"));
    EXPECT_EQ(window->GraphPanel()->DivisionBox(BodeGraph::Phase)->currentText(), QStringLiteral("45"));
    EXPECT_TRUE(window->FreqBox(1)->text().isEmpty());
    EXPECT_FALSE(window->FileNameLabel()->isVisible());

    // A box that gets the focus has its whole text selected.
    window->StrokeBox()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->StrokeBox()->selectedText(), QStringLiteral("10"));

    // The caution belongs to mode 1 alone: it is enabled on choosing that mode and disabled again
    // on going back to mode 0.
    QTest::mouseClick(window->ModeButton(1), Qt::LeftButton);
    EXPECT_TRUE(window->CautionLabel()->isEnabled());
    QTest::mouseClick(window->ModeButton(0), Qt::LeftButton);
    EXPECT_FALSE(window->CautionLabel()->isEnabled());
}

TEST_F(frmAnalyzerTest, ARunShowsItsResultWithTheReadoutsAndTheSaveItems)
{
    // A load that fails must not announce anything: the presence list checked below holds just the
    // false from opening and the true from the run.
    ASSERT_TRUE(window->LoadAnalyzerData(Path("missing.hdt")) == false);
    boxes.boxes.clear();
    Run();
    ASSERT_EQ(runs.size(), 1u);
    // Station 2 comes from SetUp, and mode 0, torque 50 and stroke 10 are the window's defaults.
    EXPECT_EQ(runs[0], (std::array<int, 4>{2, 0, 50, 10}));
    EXPECT_EQ(presence, (std::vector<bool>{false, true}));
    EXPECT_EQ(window->FreqBox(1)->text(), QStringLiteral("28"));
    EXPECT_EQ(window->FreqBox(0)->text(), QStringLiteral("20"));
    EXPECT_TRUE(window->GainLabel(1)->text().endsWith(QStringLiteral("dB")));
    EXPECT_TRUE(window->PhaseLabel(0)->text().endsWith(QStringLiteral("deg")));
    // The window filled this box itself, so leaving it must not count as an edit that stores the
    // rounded 28 over the exact marker.
    EXPECT_FALSE(window->FreqBox(1)->isModified());
    EXPECT_FALSE(window->FileNameLabel()->isVisible());

    const QImage picture = window->GraphPanel()->grab().toImage();
    const AnalyzerGraphPlace at = PlaceAnalyzerGraph(window->GraphPanel()->size(), BodeGraph::Phase);
    // The marker's column is computed with the painter's own functions, so the check follows the
    // panel's size; the pixel just inside the top edge must have the resonance colour.
    const int x = at.Plot.left() + FreqToX(Marker(1), at.Graph.width());
    EXPECT_EQ(picture.pixelColor(x, at.Plot.top() + 1), kResonanceColour);

    // A failed run says so and leaves the result and its read-outs.
    runResult.reset();
    Run();
    EXPECT_EQ(boxes.boxes.back().message, QStringLiteral("Operation being cancelled or abnormally aborted."));
    // The old result stays complete: the marker row and 300 points.
    EXPECT_EQ(window->View().Result()->size(), 301u);
    EXPECT_EQ(window->FreqBox(1)->text(), QStringLiteral("28"));
}

// At the window's least size, in the window's font and in one with Japanese glyphs, the
// frequency labels under both graphs keep apart (1k and 2k lie close there).
TEST_F(frmAnalyzerTest, AtItsLeastSizeNoTwoFrequencyLabelsOverlap)
{
    const QStringList frequencies = {"0.1", "1", "10", "100", "1k", "2k"};
    // Glyph widths differ between the two families, so labels that keep apart in one could still
    // collide in the other.
    for (const QString& family : {window->font().family(), JapaneseFamily(window->font().family())}) {
        SCOPED_TRACE(family.toStdString());
        QFont font = window->font();
        font.setFamily(family);
        window->setFont(font);
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
        // Without this a resize that did not take effect would let the test pass at a roomier
        // size.
        ASSERT_EQ(window->size(), window->minimumSize());
        std::vector<PaintedText> labels;
        for (const PaintedText& text : PaintedTexts(*window->GraphPanel())) {
            if (frequencies.contains(text.Text)) {
                labels.push_back(text);
            }
        }
        EXPECT_GE(labels.size(), 8u) << "the ends and a few decades under each graph";
        // Starting j behind i compares each pair once and never a label with itself.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(labels[i].Box.intersects(labels[j].Box))
                    << labels[i].Text.toStdString() << " and " << labels[j].Text.toStdString();
            }
        }
    }
}

// The marker keeps the typed value while its box shows a rounded one: 12.34 is stored as it is and
// shown as 12. Text that is no number is stored as 0. A marker without a read-out, such as 0 or
// 1500, is accepted all the same and shows centred dashes in the box and in both labels.
TEST_F(frmAnalyzerTest, TypedMarkersAreStoredAndReadOutAsTheirBoxesShowThem)
{
    runResult = TwoInertiaResult(0.5);
    Run();
    const AnalyzerResultTable& result = *window->View().Result();
    const struct {
        const char* text;
        double stored;
        const char* frequency;
        bool centred;
    } cases[] = {
        {"0", 0.0, "----", true},          {"abc", 0.0, "----", true},     {"1500", 1500.0, "----", true},
        {"0.2", 0.2, "0.20", false},       {"12.34", 12.34, "12", false},  {"1215", 1215.0, "1215", false},
    };
    for (const auto& c : cases) {
        Type(*window->FreqBox(1), QString::fromLatin1(c.text));
        EXPECT_TRUE(window->ValidateMarker(1)) << c.text;
        EXPECT_EQ(Marker(1), c.stored) << c.text;
        EXPECT_EQ(window->FreqBox(1)->text(), QString::fromLatin1(c.frequency)) << c.text;
        EXPECT_EQ(window->FreqBox(1)->alignment().testFlag(Qt::AlignHCenter), c.centred) << c.text;
        if (c.centred) {
            EXPECT_EQ(window->GainLabel(1)->text(), QStringLiteral("----"));
            EXPECT_EQ(window->PhaseLabel(1)->text(), QStringLiteral("----"));
        }
    }
    // Below the first point the read-out takes the first point.
    Type(*window->FreqBox(0), QStringLiteral("0.2"));
    window->ValidateMarkerInputs();
    // Row 1 is the first point and its column 1 the gain, which the label shows rounded to whole
    // dB.
    EXPECT_EQ(window->GainLabel(0)->text(), QString::number(std::round(result[1][1])) + QStringLiteral("dB"));
    // The single box is the run's confirmation, so none of the inputs so far was refused.
    EXPECT_TRUE(boxes.boxes.size() == 1u);

    // A refused value leaves the marker at 1215, the last one accepted above, and the text stays
    // selected so that typing replaces it.
    Type(*window->FreqBox(1), QStringLiteral("2000.5"));
    EXPECT_FALSE(window->ValidateMarker(1));
    EXPECT_EQ(boxes.boxes.back().message, QString::fromLatin1(kOutOfRange));
    EXPECT_EQ(Marker(1), 1215.0);
    EXPECT_TRUE(window->FreqBox(1)->hasFocus());
    EXPECT_EQ(window->FreqBox(1)->selectedText(), QStringLiteral("2000.5"));
}

// The box shows 12 for a stored 12.34, so storing its text again on every Enter or focus change
// would turn the marker into 12. Only an edit may store.
TEST_F(frmAnalyzerTest, LeavingOrEnteringAnUneditedMarkerBoxStoresNothing)
{
    Run();
    const double antiResonance = Marker(2);
    Type(*window->FreqBox(1), QStringLiteral("12.34"));
    QTest::keyClick(window->FreqBox(1), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->FreqBox(1)->hasFocus());
    EXPECT_EQ(Marker(1), 12.34);
    EXPECT_EQ(window->FreqBox(1)->text(), QStringLiteral("12"));

    // Enter in either box, and the focus on the read-out panel or the input tabs,
    // keep both markers as they are.
    QTest::keyClick(window->FreqBox(0), Qt::Key_Return);
    QTest::keyClick(window->FreqBox(1), Qt::Key_Return);
    window->ReadoutPanel()->setFocus(Qt::MouseFocusReason);
    window->InputTabs()->tabBar()->setFocus(Qt::MouseFocusReason);
    window->FreqBox(1)->setFocus();
    window->TorqueBox()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Marker(1), 12.34);
    EXPECT_EQ(Marker(2), antiResonance);
    EXPECT_TRUE(boxes.boxes.size() == 1u) << "only the start's confirmation";

    ASSERT_TRUE(window->SaveAnalyzerData(Path("edited.hdt")));
    // The marker row follows straight after the tag line, whose 24 characters and line end put it
    // at offset 26; it must carry the exact 12.34 and not the displayed 12.
    EXPECT_EQ(dir.Read("edited.hdt").substr(0, 60).find("0,12.34,"), std::string("KELDAR Analyser Data,1.0\r\n").size());
}

// Each bad value is refused twice, on leaving its box and again by Start, and the analyzer hook
// must never be reached.
TEST_F(frmAnalyzerTest, TorqueAndStrokeOutOfRangeKeepTheFocusAndStartNothing)
{
    const struct {
        QLineEdit* box;
        const char* text;
    } cases[] = {{window->TorqueBox(), "0"},
                 {window->TorqueBox(), "101"},
                 {window->TorqueBox(), "12345"},
                 {window->StrokeBox(), "1001"}};
    for (const auto& c : cases) {
        Type(*c.box, QString::fromLatin1(c.text));
        QTest::keyClick(c.box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_FALSE(boxes.boxes.empty()) << c.text;
        EXPECT_EQ(boxes.boxes.back().message, QString::fromLatin1(kOutOfRange));
        EXPECT_TRUE(c.box->hasFocus()) << c.text;
        EXPECT_EQ(c.box->selectedText(), QString::fromLatin1(c.text));
        boxes.boxes.clear();
        window->Start();
        // One box means the range message alone: the confirmation is not asked for once an input
        // is refused.
        EXPECT_EQ(boxes.boxes.size(), 1u) << "the start refuses it too";
        boxes.boxes.clear();
        // The default is put back so that the next case has just one bad box.
        c.box->setText(c.box == window->TorqueBox() ? QStringLiteral("50") : QStringLiteral("10"));
    }
    EXPECT_TRUE(runs.empty());

    // Two rejected boxes do not take the focus from each other: the one left says so.
    Type(*window->StrokeBox(), QStringLiteral("0"));
    Type(*window->TorqueBox(), QStringLiteral("0"));
    QTest::keyClick(window->TorqueBox(), Qt::Key_Tab);
    // Several rounds of events give two boxes that keep pulling the focus back the chance to show
    // it, as extra messages or as focus in the wrong box.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(window->TorqueBox()->hasFocus());
    boxes.boxes.clear();
    window->StrokeBox()->setText(QStringLiteral("10"));

    // 0.6 passes and reaches the run as torque 1, whereas the 0 above was refused.
    Type(*window->TorqueBox(), QStringLiteral("0.6"));
    QTest::keyClick(window->TorqueBox(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.boxes.empty());
    Run();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0][2], 1);
}

// The top lies three divisions above the centre, rounded to the division. With the centre at 20, a
// division of 60 would give 20 + 180 = 200 and is expected as 180, a multiple of 60. Going back to
// 20 gives 20 + 60 = 80 again, which works only if the centre itself was kept at 20 and not
// recomputed from the rounded top.
TEST_F(frmAnalyzerTest, DivisionBoxesKeepTheCentreAndTakeOnlyTheirEntries)
{
    AnalyzerGraphPanel& panel = *window->GraphPanel();
    QComboBox& gain = *panel.DivisionBox(BodeGraph::Gain);
    // Setting a combo box's index from code does not emit activated, so the user's choice is
    // imitated by emitting the signal directly.
    emit gain.activated(gain.findText(QStringLiteral("60")));
    EXPECT_EQ(window->View().Scale(BodeGraph::Gain).Top, 180);
    EXPECT_EQ(gain.currentText(), QStringLiteral("60"));
    emit gain.activated(gain.findText(QStringLiteral("20")));
    EXPECT_EQ(window->View().Scale(BodeGraph::Gain).Top, 80);

    gain.setFocus();
    gain.lineEdit()->selectAll();
    // 7 is not among the entries, so typing it must change neither the text nor the scale.
    QTest::keyClicks(&gain, QStringLiteral("7"));
    EXPECT_EQ(gain.currentText(), QStringLiteral("20"));
    EXPECT_EQ(window->View().Scale(BodeGraph::Gain), (GraphScale{80, 20, 20}));

    // A click on a graph puts the focus into its division box.
    for (const BodeGraph g : {BodeGraph::Phase, BodeGraph::Gain}) {
        QTest::mouseClick(&panel, Qt::LeftButton, {}, PlaceAnalyzerGraph(panel.size(), g).Plot.center());
        EXPECT_TRUE(panel.DivisionBox(g)->hasFocus());
    }

    // Up shifts the visible range down by one division and Down raises it by one: the two Downs
    // take the top from 90 to 180 and the centre from -45 to 45.
    QTest::mouseClick(panel.UpButton(BodeGraph::Phase), Qt::LeftButton);
    EXPECT_EQ(window->View().Scale(BodeGraph::Phase), (GraphScale{90, 45, -45}));
    QTest::mouseClick(panel.DownButton(BodeGraph::Phase), Qt::LeftButton);
    QTest::mouseClick(panel.DownButton(BodeGraph::Phase), Qt::LeftButton);
    EXPECT_EQ(window->View().Scale(BodeGraph::Phase), (GraphScale{180, 45, 45}));
}

TEST_F(frmAnalyzerTest, OptimisationFitsBothGraphsOnlyWithAResult)
{
    // Without a result the button leaves the default scale in place.
    QTest::mouseClick(window->OptimizeButton(), Qt::LeftButton);
    EXPECT_EQ(window->View().Scale(BodeGraph::Gain), (GraphScale{80, 20, 20}));
    // Row 0 holds markers, so its 10 and 5 must not be fitted as gain and phase. The points' gain
    // of 3.3 gets a top of 5 with division 5, and their phase of -100 a top of -90 with division
    // 30, in each case the next multiple above the value.
    runResult = AnalyzerResultTable{{0.0, 10.0, 5.0}, {1.0, 3.3, -100.0}, {2.0, 3.3, -100.0}};
    Run();
    QTest::mouseClick(window->OptimizeButton(), Qt::LeftButton);
    EXPECT_EQ(window->View().Scale(BodeGraph::Gain), (GraphScale{5, 5, -10}));
    EXPECT_EQ(window->View().Scale(BodeGraph::Phase), (GraphScale{-90, 30, -180}));
    EXPECT_EQ(window->GraphPanel()->DivisionBox(BodeGraph::Gain)->currentText(), QStringLiteral("5"));
    EXPECT_EQ(window->GraphPanel()->DivisionBox(BodeGraph::Phase)->currentText(), QStringLiteral("30"));
}

TEST_F(frmAnalyzerTest, ARunSavesAs559LinesAndSaveLoadSaveIsIdentical)
{
    // Saving without a result counts as success but creates no file.
    EXPECT_TRUE(window->SaveAnalyzerData(Path("none.hdt")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.hdt"))) << "no result, no file";
    Run();
    ASSERT_TRUE(window->SaveAnalyzerData(Path("run.hdt")));
    const std::string bytes = dir.Read("run.hdt");
    EXPECT_EQ(bytes, WriteAnalyzerFileBytes(TwoInertiaResult(), RampSamples()));
    // The tag line, 301 result rows and the END line make 303, which leaves 256 lines for the raw
    // samples.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 559);
    EXPECT_TRUE(window->FileNameLabel()->isVisible());
    EXPECT_EQ(window->FileNameLabel()->text(), Path("run.hdt"));

    // Window and analyzer state are both thrown away, so what is checked after the load can only
    // have come from the file.
    window.reset();
    ResetAnalyzerState();
    presence.clear();
    window = Open();
    ASSERT_TRUE(window->LoadAnalyzerData(Path("run.hdt")));
    EXPECT_EQ(presence, (std::vector<bool>{false, true}));
    EXPECT_EQ(AnalyzerState().AnalyzerCond.Data, RampSamples());
    EXPECT_EQ(window->FreqBox(1)->text(), QStringLiteral("28"));
    ASSERT_TRUE(window->SaveAnalyzerData(Path("again.hdt")));
    EXPECT_EQ(dir.Read("again.hdt"), bytes);
    EXPECT_EQ(boxes.boxes.size(), 1u) << "only the start's confirmation";
}

TEST_F(frmAnalyzerTest, ABadFileChangesNothingAndAFailedSaveKeepsTheOldFile)
{
    Run();
    dir.Write("bad.hdt", "KELDAR Analyser Data,1.0\r\n0,1,2\r\n0.1,3,4\r\nEND\r\n1,2,3,40000,5,6\r\n");
    EXPECT_FALSE(window->LoadAnalyzerData(Path("bad.hdt")));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    // Still the run's 301 rows and not the two of the file, so nothing was stored before the whole
    // file had been accepted.
    EXPECT_EQ(window->View().Result()->size(), 301u);
    EXPECT_EQ(AnalyzerState().AnalyzerCond.Data, RampSamples());
    EXPECT_FALSE(window->FileNameLabel()->isVisible());

    dir.Write("old.hdt", "old contents");
    bool saved = true;
    {
        const FileSizeLimit limit;
        // If the limit were not in force the save would succeed and the test would say nothing
        // about a failed one.
        ASSERT_TRUE(limit.Active());
        saved = window->SaveAnalyzerData(Path("old.hdt"));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.Read("old.hdt"), "old contents");
    // The confirmation, the refused load and the failed save have each raised one box.
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_FALSE(window->FileNameLabel()->isVisible());
}

}  // namespace
