// File > Print of the data display, the meters and the oscilloscope: the hard copy takes the window's own
// painted state - its picture of the fixed area holds the window's pixels, and the
// printed page differs from that of a blank window of the same kind.
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/shell/PrintCommand.h"
#include "app/shell/ProgramPrinter.h"
#include "app/shell/ShellState.h"
#include "app/shell/WindowCapture.h"
#include "app/shell/frmPrintForm.h"
#include "app/shell/tests/PrintFixtures.h"
#include "grid/testsupport/PdfPages.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class MonitorPrintTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        ResetShell();
        MonitorFixture::SetUp();
        WriteNeedleTable();
        printer = std::make_unique<ProgramPrinter>(MakePdfPrinter(Pdf()));
        command = std::make_unique<PrintCommand>(*printer);
        command->SetFormRunner([](frmPrintForm& form) { form.cmdOK->click(); });
    }
    void TearDown() override { ResetShell(); }

    [[nodiscard]] QString Pdf() const { return QString::fromStdString(folder.dir.File("out.pdf")); }
    QImage PrintedPage(QWidget& window)
    {
        command->PrintActiveWindow(window);
        const std::vector<QImage> pages = RenderPdfPages(Pdf());
        return pages.empty() ? QImage() : pages.front();
    }

    std::unique_ptr<ProgramPrinter> printer;
    std::unique_ptr<PrintCommand> command;
};

struct Kind {
    int kind;
    std::function<std::unique_ptr<QWidget>()> make;
};

TEST_F(MonitorPrintTest, HardCopiesOfTheMonitoringWindowsShowTheirPaintedWindows)
{
    // An oscilloscope run: CH1 output frequency of station 0 rising over the view.
    OsiroState run;
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        run.Channels[0].Samples[static_cast<std::size_t>(i)] = static_cast<float>(i % 400) * 0.5f;
    }
    run.Channels[0].ItemName = QStringLiteral("Output frequency");
    run.Channels[0].Station = 0;
    run.Channels[0].MonitorNo = 1;
    run.View = {400, 0};
    const QString odt = folder.Path("run.odt");
    ASSERT_EQ(SaveOdtFile(odt, run, 1252), 0);
    const Kind kinds[] = {
        {WkDataDisplay, [] { return std::make_unique<frmMoniData>(std::make_unique<ScriptedMonitorDrive>()); }},
        {WkMeters, [] { return std::make_unique<frmMater>(std::make_unique<ScriptedMonitorDrive>()); }},
        {WkOscilloscope,
         [&odt] {
             auto scope = std::make_unique<frmOsiro>(std::make_unique<ScriptedMonitorDrive>());
             EXPECT_TRUE(scope->LoadFile(odt));
             return scope;
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        std::unique_ptr<QWidget> window = k.make();
        TagWindow(*window, k.kind, QStringLiteral("Monitor"));
        window->resize(700, 450);

        // The grab of the area 9660 x 6120 twips (644 x 408 pixels) is the window's own picture.
        const QImage area = GrabFormArea(*window, QSizeF(9660, 6120));
        ASSERT_EQ(area.size(), QSize(644, 408));
        const QImage own = window->grab().toImage().convertToFormat(area.format());
        int differing = 0;
        int coloured = 0;
        for (int y = 0; y < area.height(); y += 2) {
            for (int x = 0; x < area.width(); x += 2) {
                differing += area.pixel(x, y) != own.pixel(x, y) ? 1 : 0;
                coloured += area.pixelColor(x, y) != area.pixelColor(0, 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(coloured, 500) << "controls drawn, not one plain colour";

        // The printed page of the window against that of a blank window of its kind.
        const QImage printed = PrintedPage(*window);
        QWidget blank;
        TagWindow(blank, k.kind, QStringLiteral("Monitor"));
        blank.resize(700, 450);
        blank.setAutoFillBackground(true);
        blank.setPalette(QPalette(Qt::white));
        const QImage empty = PrintedPage(blank);
        ASSERT_FALSE(printed.isNull());
        ASSERT_EQ(printed.size(), empty.size());
        int changed = 0;
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x) {
                changed += printed.pixel(x, y) != empty.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 2000);
        for (const MessageBoxRequest& box : boxes.boxes) {
            ADD_FAILURE() << box.message.toStdString();
        }
    }
}

}  // namespace
