// File > Print of every window printed as its picture (the data display, the meters,
// the oscilloscope, the trace and the machine analyzer), in English and Japanese: the
// page holds every word the window paints, as text, inside the picture's box - the
// whole window scaled to fit, nothing of it cut. A value waiting for a fresh read
// prints faded, in these pictures and in the VFD status grid's printout alike.
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/link/LinkSession.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/shell/PrintCommand.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmPrintForm.h"
#include "app/core/testsupport/PaintedTexts.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/shell/tests/PrintFixtures.h"
#include "app/trace/widgets/frmTrace.h"
#include "grid/print/ChosenPrinter.h"
#include "grid/testsupport/PdfPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The picture's box on the page in points: 700 twips from the left, 9660 twips wide.
constexpr double kBoxLeft = 35;
constexpr double kBoxRight = 35 + 483;

// A text as compared with the PDF's: the PDF gives the full-width tilde back as the wave
// dash, of the same glyph, which compatibility normalisation and the tilde fold together.
QString Readable(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).replace(QChar(0x301C), QLatin1Char('~'));
}

class MonitorPrintTest : public MonitorFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ResetShell();
        MonitorFixture::SetUp();
        Settings().LanguageBase = GetParam();
        WriteNeedleTable();
        printer = std::make_unique<ChosenPrinter>(MakePdfPrinter(Pdf()));
        command = std::make_unique<PrintCommand>(*printer);
        command->SetFormRunner([](frmPrintForm& form) { form.cmdOK->click(); });
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        ResetAnalyzerState();
        ResetShell();
    }

    [[nodiscard]] QString Pdf() const { return QString::fromStdString(folder.dir.File("out.pdf")); }

    std::unique_ptr<ChosenPrinter> printer;
    std::unique_ptr<PrintCommand> command;
};

// A station and an item chosen in a row of a monitoring window, as the user does.
void Pick(MonitorFormBase& window, int row, int station, const QString& item)
{
    window.StationBox(row).setText(QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0')));
    emit window.StationBox(row).editingFinished();
    const int index = window.ItemList(row).findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    window.ItemList(row).setCurrentIndex(index);
    emit window.ItemList(row).activated(index);
}

MonitorReading Reading(float value, const char* text, const char* unit)
{
    MonitorReading reading;
    reading.value = value;
    reading.text = QString::fromLatin1(text);
    reading.unitText = QString::fromLatin1(unit);
    return reading;
}

std::unique_ptr<QWidget> DataDisplay()
{
    auto drive = std::make_unique<ScriptedMonitorDrive>();
    drive->monitors[{0, 1537}] = Reading(1234.5f, "1234.50", "Hz");
    drive->monitors[{0, 1538}] = Reading(87.25f, "87.25", "A");
    auto window = std::make_unique<frmMoniData>(std::move(drive));
    Pick(*window, 0, 0, QStringLiteral("Output frequency"));
    Pick(*window, 1, 0, QStringLiteral("Output current"));
    window->Board().blnStartFlag = true;
    window->Board().Tick();
    return window;
}

std::unique_ptr<QWidget> Meters()
{
    auto window = std::make_unique<frmMater>(std::make_unique<ScriptedMonitorDrive>());
    Pick(*window, 0, 0, QStringLiteral("Output frequency"));
    window->FullScaleBox(0).setText(QStringLiteral("120"));
    emit window->FullScaleBox(0).editingFinished();
    return window;
}

std::unique_ptr<QWidget> Oscilloscope(const QString& odt)
{
    OsiroState run;
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        run.Channels[0].Samples[static_cast<std::size_t>(i)] = static_cast<float>(i % 400) * 0.5f;
    }
    run.Channels[0].ItemName = QStringLiteral("Output frequency");
    run.Channels[0].Station = 0;
    run.Channels[0].MonitorNo = 1;
    run.View = {400, 0};
    EXPECT_EQ(SaveOdtFile(odt, run, 1252), 0);
    auto window = std::make_unique<frmOsiro>(std::make_unique<ScriptedMonitorDrive>());
    EXPECT_TRUE(window->LoadFile(odt));
    return window;
}

std::unique_ptr<QWidget> Trace()
{
    TraceHooks hooks;
    hooks.SetUiReady = [](int) {};
    hooks.ShowBusyWindow = [](int, const QString&, const QString&) {};
    hooks.ApplyUiFont = [](QWidget&) {};
    hooks.UpdateCommandState = [](QWidget&) {};
    hooks.ChildActivated = [](int) {};
    hooks.FileItemEnabled = [](int) { return false; };
    hooks.FileOpen = [] {};
    hooks.FileSave = [](bool) {};
    hooks.PrintActiveWindow = [](QWidget&) {};
    hooks.CommonKeyDown = [](int, Qt::KeyboardModifiers) { return false; };
    hooks.StationSpinEnabled = [] { return true; };
    hooks.SetStationSpinEnabled = [](bool) {};
    hooks.SetTraceDataLoaded = [](bool) {};
    return std::make_unique<frmTrace>(TraceSetupHooks{hooks, {}});
}

std::unique_ptr<QWidget> Analyzer(const QString& hdt)
{
    AnalyzerResultTable result{{0.0, 30.0, 15.0}};
    for (int k = 0; k < 100; ++k) {
        const double f = 0.1 * std::pow(2000.0, k / 99.0);
        result.push_back({f, 40.0 - 20.0 * std::log10(f), -90.0});
    }
    QFile file(hdt);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = WriteAnalyzerFileBytes(result, AnalyzerRawTable{});
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    auto window = std::make_unique<frmAnalyzer>(AnalyzerWindowHooks());
    EXPECT_TRUE(window->LoadAnalyzerData(hdt));
    return window;
}

struct Kind {
    int kind;
    QSize size;  // as the user left it; 0 its smallest
    std::function<std::unique_ptr<QWidget>()> make;
};

TEST_P(MonitorPrintTest, EveryWordOfThePrintedWindowIsOnThePageInsideThePicture)
{
    const QString odt = folder.Path("run.odt");
    const QString hdt = folder.Path("run.hdt");
    const Kind kinds[] = {
        {WkDataDisplay, {}, DataDisplay},
        {WkDataDisplay, {1100, 600}, DataDisplay},
        {WkMeters, {}, Meters},
        {WkOscilloscope, {}, [&odt] { return Oscilloscope(odt); }},
        {WkTraceDisplay, {900, 600}, Trace},
        {WkMachineAnalyzer, {900, 600}, [&hdt] { return Analyzer(hdt); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        std::unique_ptr<QWidget> window = k.make();
        TagWindow(*window, k.kind, QStringLiteral("Printed"));
        window->resize(k.size.isEmpty() ? window->minimumSize() : k.size);
        window->show();
        const QStringList painted = PaintedWords(*window);
        ASSERT_GT(painted.size(), 5);
        boxes.boxes.clear();  // what opening the window said (a station without its model file)

        command->PrintActiveWindow(*window);
        const std::vector<PdfPage> pages = ReadPdfWords(Pdf());
        ASSERT_EQ(pages.size(), 1U);
        const PdfPage& page = pages[0];
        for (const QString& word : painted) {
            const bool inside = std::any_of(page.Words.begin(), page.Words.end(), [&word](const PdfWord& w) {
                return Readable(w.Text).contains(Readable(word)) && w.X >= kBoxLeft - 1 && w.Right <= kBoxRight + 1;
            });
            EXPECT_TRUE(inside) << "\"" << word.toStdString()
                                << "\" not inside the picture in: " << page.Text().toStdString();
        }
        for (const MessageBoxRequest& box : boxes.boxes) {
            ADD_FAILURE() << box.message.toStdString();
        }
        boxes.boxes.clear();
    }
}

// The data display's value panels (present and maximum value) are printed whole.
TEST_P(MonitorPrintTest, TheDataDisplayPrintsItsMaximumValueColumn)
{
    std::unique_ptr<QWidget> window = DataDisplay();
    TagWindow(*window, WkDataDisplay, QStringLiteral("Printed"));
    window->resize(window->minimumSize());
    command->PrintActiveWindow(*window);
    const std::vector<PdfPage> pages = ReadPdfWords(Pdf());
    ASSERT_EQ(pages.size(), 1U);
    const QString text = Readable(pages[0].Text());
    for (const QString& heading : {LoadText(2024), LoadText(2025)}) {
        for (const QString& word : heading.split(QLatin1Char(' '))) {
            EXPECT_TRUE(text.contains(Readable(word))) << word.toStdString() << " in " << text.toStdString();
        }
    }
    EXPECT_TRUE(text.contains(QStringLiteral("1234.50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("87.25"))) << text.toStdString();
}

// The darkest grey of the printed word `text` on the first page of `pdf`.
int PrintedInk(const QString& pdf, const QString& text)
{
    const std::vector<PdfPage> pages = ReadPdfWords(pdf);
    const PdfWord* word = pages.empty() ? nullptr : pages[0].Find(text);
    if (word == nullptr) {
        ADD_FAILURE() << "no word " << text.toStdString() << " in: " << (pages.empty() ? "" : pages[0].Text().toStdString());
        return -1;
    }
    const QImage page = RenderPdfPages(pdf).at(0);
    int darkest = 255;
    for (int y = int(word->Y); y <= int(word->Bottom); ++y) {
        for (int x = int(word->X); x <= int(word->Right); ++x) {
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
    }
    return darkest;
}

// A value read more than three seconds ago (every window reads it more often than
// that) prints faded: the data display's and the meters' pictures and the VFD status
// grid, whose printout has no colours, print it grey; a fresh one prints black.
TEST_P(MonitorPrintTest, AValueWaitingForAFreshReadPrintsFaded)
{
    struct Case {
        int kind;
        const char* word;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<void(QWidget&)> showAges;
    };
    const auto monitorAges = [](QWidget& w) { static_cast<MonitorFormBase&>(w).ShowAges(); };
    const Case cases[] = {
        {WkDataDisplay, "1234.50Hz", DataDisplay, monitorAges},
        {WkMeters, "56.50Hz",
         [] {
             auto drive = std::make_unique<ScriptedMonitorDrive>();
             drive->monitors[{0, 1537}] = Reading(56.5f, "56.50", "Hz");
             auto window = std::make_unique<frmMater>(std::move(drive));
             Pick(*window, 0, 0, QStringLiteral("Output frequency"));
             window->Board().blnStartFlag = true;
             window->Board().Tick();
             window->ShowAges();
             return std::unique_ptr<QWidget>(std::move(window));
         },
         monitorAges},
        {WkHealthCheck, "47.25Hz",
         [] {
             auto link = std::make_unique<ScriptedDiagnosisLink>();
             MonitorReading reading = Reading(47.25f, "47.25", "Hz");
             link->stationMonitors[{0, 1537}] = reading;
             auto window = std::make_unique<frmStatsChk>(DiagnosisHooks{}, std::move(link));
             window->SampleNext();
             return std::unique_ptr<QWidget>(std::move(window));
         },
         [](QWidget& w) { static_cast<frmStatsChk&>(w).ShowAges(); }},
    };
    LinkSession().OnlineFlag = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<QWidget> window = c.make();
        TagWindow(*window, c.kind, QStringLiteral("Printed"));
        // Not shown, so never activated: no tick reads it again while the print's
        // boxes come and go.
        window->resize(window->minimumSize().expandedTo(QSize(900, 500)));
        command->PrintActiveWindow(*window);
        EXPECT_LT(PrintedInk(Pdf(), QString::fromLatin1(c.word)), 64) << "read now";
        clock.now += 60000;
        c.showAges(*window);
        command->PrintActiveWindow(*window);
        const int faded = PrintedInk(Pdf(), QString::fromLatin1(c.word));
        EXPECT_GT(faded, 96) << "waiting";
        EXPECT_LT(faded, 224) << "still readable";
        boxes.boxes.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MonitorPrintTest, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
