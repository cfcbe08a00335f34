// A line document printed to a PDF file: texts at their twips, rules and pictures
// where the document put them, pages as the document broke them.
#include "grid/print/LinePrint.h"
#include "grid/testsupport/PdfPages.h"
#include "platform/testsupport/TempDir.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// Allows 7 levels either way around the fill of (0, 128, 0), so green from 121 to 135 passes and a
// small colour shift in rendering does not fail the test.
bool Green(const QColor& c)
{
    return c.red() < 8 && c.green() > 120 && c.green() < 136 && c.blue() < 8;
}

TEST(LinePrint, TextsRulesAndPicturesAtTheirTwips)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("lines.pdf"));
    auto printer = MakePdfPrinter(path);
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    LineDocument doc = NewLineDocument(*printer, font);
    // Twips are twentieths of a point, so a page 595 points wide measures 11900, give or take one
    // point.
    EXPECT_NEAR(doc.Metrics().Width, 595 * 20, 20);
    EXPECT_GT(doc.Metrics().LineHeight, 200);
    EXPECT_LT(doc.Metrics().LineHeight, 320);
    doc.SetY(500);
    doc.SetX(500);
    // The false keeps Y where it is, so "Value" lands on the same line; its own Print then moves
    // down, which puts the rule one line height below 500.
    doc.Print(QStringLiteral("Left"), false);
    doc.SetX(3000);
    doc.Print(QStringLiteral("Value"));
    doc.SetX(500);
    doc.Rule(5100);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    ASSERT_TRUE(doc.PrintImageInBox(PictureOfImage(picture), QRectF(5700, 2000, 2000, 2000)));
    // Stops as soon as a second page exists, so the "more" that opened it is expected at that
    // page's top, Y near 0.
    while (doc.Pages().size() < 2) {
        doc.Print(QStringLiteral("more"));
    }
    ASSERT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Printed);

    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 2U);
    const PdfWord* left = pages[0].Find(QStringLiteral("Left"));
    const PdfWord* value = pages[0].Find(QStringLiteral("Value"));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(left->X, 25, 1.0);
    EXPECT_NEAR(left->Y, 25, 2.0);
    EXPECT_NEAR(value->X, 150, 1.0);
    ASSERT_NE(pages[1].Find(QStringLiteral("more")), nullptr);
    EXPECT_NEAR(pages[1].Find(QStringLiteral("more"))->Y, 0, 2.0);

    const QImage page = RenderPdfPages(path).at(0);
    // One rendered pixel is one point: with a line height of 280, (500 + 280) / 20 gives row 39.
    // Rows 38 to 40 are searched because rounding may shift a thin rule.
    const int ruleY = static_cast<int>(std::lround((500 + doc.Metrics().LineHeight) / 20));
    int dark = 0;
    for (int y = ruleY - 1; y <= ruleY + 1; ++y) {
        dark += page.pixelColor(150, y).lightness() < 160 ? 1 : 0;
    }
    EXPECT_GE(dark, 1) << "the rule under the first line";
    EXPECT_EQ(page.pixelColor(300, ruleY + 10), QColor(Qt::white));
    EXPECT_TRUE(Green(page.pixelColor(5700 / 20 + 5, 2000 / 20 + 5)));
    EXPECT_TRUE(Green(page.pixelColor(5700 / 20 + 95, 2000 / 20 + 45)));
    // The 100 by 50 picture fills the box's width, 100 pixels, but only 50 of its height: row 145
    // is green, row 155 is still inside the box yet white.
    EXPECT_EQ(page.pixelColor(5700 / 20 + 5, 2000 / 20 + 55), QColor(Qt::white)) << "half as high as wide";
}

TEST(LinePrint, AFileThatCannotBeWrittenFails)
{
    TempDir dir;
    // The folder "none" is not created, so the output file cannot be opened.
    auto printer = MakePdfPrinter(QString::fromStdString(dir.File("none/lines.pdf")));
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    LineDocument doc = NewLineDocument(*printer, font);
    doc.Print(QStringLiteral("x"));
    EXPECT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Failed);
}

}  // namespace
