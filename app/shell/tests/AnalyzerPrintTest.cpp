// File > Print of the machine analyzer window: the page holds the window's picture,
// its graphs with the loaded curve and markers included.
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/core/Language.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/shell/PrintCommand.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmPrintForm.h"
#include "app/shell/tests/PrintFixtures.h"
#include "grid/print/ChosenPrinter.h"
#include "grid/testsupport/PdfPages.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Prints an analyzer window into a PDF in a temporary folder and reads the page back as an image,
// so the test can judge what reached the paper. The fixture joins a PDF printer, a print command
// and a form runner that clicks OK; PrintedPage takes a window along that path. The test prints
// one window without data and one with a loaded file, both at the same size, and compares the two
// pages.
class AnalyzerPrintTest : public ::testing::Test {
protected:
    AnalyzerPrintTest() : folder(kLanguageEnglish)
    {
        ResetShell();
        printer = std::make_unique<ChosenPrinter>(MakePdfPrinter(Pdf()));
        command = std::make_unique<PrintCommand>(*printer);
        command->SetFormRunner([](frmPrintForm& form) { form.cmdOK->click(); });
    }
    ~AnalyzerPrintTest() override
    {
        ResetAnalyzerState();
        ResetShell();
    }

    [[nodiscard]] QString Pdf() const { return QString::fromStdString(folder.dir.File("out.pdf")); }
    QImage PrintedPage(QWidget& window)
    {
        command->PrintActiveWindow(window);
        // Both prints go to the same out.pdf, so the page is rendered to an image before the next
        // print can replace it.
        const std::vector<QImage> pages = RenderPdfPages(Pdf());
        return pages.empty() ? QImage() : pages.front();
    }

    DataFolder folder;
    BoxRecorder boxes;
    // Declared before the command, which is built on it, so destruction in reverse order removes
    // the command first.
    std::unique_ptr<ChosenPrinter> printer;
    std::unique_ptr<PrintCommand> command;
};

// Pixels that are mostly red (the resonance marker) in a picture.
int Reddish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red must lead the stronger of green and blue by more than 40: (200, 100, 90) leads
            // by 100 and counts, while white, grey and black lead by 0.
            count += c.red() - std::max(c.green(), c.blue()) > 40 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(AnalyzerPrintTest, TheHardCopyIsTheWindowWithItsCurvesAndMarkers)
{
    AnalyzerResultTable result{{0.0, 30.0, 15.0}};
    for (int k = 0; k < 100; ++k) {
        // The exponent runs from 0 to 1, spacing the frequencies evenly on a log scale from 0.1 to
        // 200.
        const double f = 0.1 * std::pow(2000.0, k / 99.0);
        result.push_back({f, 40.0 - 20.0 * std::log10(f), -90.0});
    }
    folder.dir.Write("r.hdt", WriteAnalyzerFileBytes(result, AnalyzerRawTable{}));

    frmAnalyzer blank{AnalyzerWindowHooks()};
    TagWindow(blank, WkMachineAnalyzer, QStringLiteral("Machine Analyzer Operation"));
    blank.resize(900, 600);
    const QImage empty = PrintedPage(blank);

    frmAnalyzer window{AnalyzerWindowHooks()};
    TagWindow(window, WkMachineAnalyzer, QStringLiteral("Machine Analyzer Operation"));
    window.resize(900, 600);
    ASSERT_TRUE(window.LoadAnalyzerData(QString::fromStdString(folder.dir.File("r.hdt"))));
    const QImage printed = PrintedPage(window);
    ASSERT_FALSE(printed.isNull());
    // The pixel loop below reads both pages at the same coordinates. A blank print that failed is
    // a null image of size 0 x 0 and stops here too.
    ASSERT_EQ(printed.size(), empty.size());
    // With no red on the blank page, the red counted on the other one can only come from the
    // loaded data.
    EXPECT_EQ(Reddish(empty), 0);
    EXPECT_GT(Reddish(printed), 20) << "the marker lines are on the page";
    int changed = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            changed += printed.pixel(x, y) != empty.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 500);
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
