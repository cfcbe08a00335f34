// A grid printed to a PDF file and read back: header and footer parts in their
// places, every row over the right number of pages, widths for paper only, shaded
// headers and cell colours, dim cells grey with or without them, ticks where check
// boxes are ticked, a stop before a page, and a printer that cannot start.
#include "grid/print/GridPrint.h"
#include "grid/GridModel.h"
#include "grid/testsupport/PdfPages.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Margins and column widths are set in twips, while words read back from the PDF are placed in
// points: a margin of 500 is 25 points.
constexpr double kPoint = 20.0;  // twips

// Holds a grid of three columns and 200 rows, with print settings that a test changes before it
// prints. The third column has a heading but no cell text, and the texts of the other two carry
// their row number, so a word on a page tells its row.
class GridPrintTest : public ::testing::Test {
protected:
    GridPrintTest()
    {
        model.SetMaxCols(3);
        model.SetMaxRows(200);
        model.SetText(1, 0, QStringLiteral("NO."));
        model.SetText(2, 0, QStringLiteral("Name"));
        model.SetText(3, 0, QStringLiteral("Value"));
        for (int r = 1; r <= 200; ++r) {
            model.SetText(1, r, QStringLiteral("P%1").arg(r));
            model.SetText(2, r, QStringLiteral("name%1").arg(r));
        }
        model.SetColumnWidth(1, 1000);
        model.SetColumnWidth(2, 2000);
        model.SetColumnWidth(3, 1000);
        // As the first test expects, /l, /c and /r start the left, middle and right parts, /n
        // starts a new line and /p gives the page number.
        settings.Header = QStringLiteral("/lTitle/cMiddle/rRight/n/lSecond");
        settings.Footer = QStringLiteral("/c /p");
        settings.MarginTop = settings.MarginLeft = settings.MarginRight = 500;
    }

    std::vector<PdfPage> Print(const PrintAbortQuery& abort = {}, PrintOutcome expected = PrintOutcome::Printed)
    {
        const QString path = QString::fromStdString(dir.File("grid.pdf"));
        auto printer = MakePdfPrinter(path);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method has one
        // to return. Repeated calls write to the same path, so an earlier result lives on just in
        // the pages returned.
        EXPECT_EQ(PrintGrid(*printer, model, settings, abort), expected);
        return ReadPdfWords(path);
    }

    TempDir dir;
    GridModel model;
    GridPrintSettings settings;
};

TEST_F(GridPrintTest, HeaderPartsRowsAndPageNumbers)
{
    const std::vector<PdfPage> pages = Print();
    ASSERT_GE(pages.size(), 3U);
    // Carried over from page to page, so a row lost or printed twice at a page break shows as a
    // gap or a repeat.
    int lastRowSeen = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        const PdfWord* title = page.Find(QStringLiteral("Title"));
        ASSERT_NE(title, nullptr) << "page " << p + 1;
        EXPECT_NEAR(title->X, 500 / kPoint, 1.5);
        EXPECT_NEAR(title->Y, 500 / kPoint, 2.0);
        const PdfWord* middle = page.Find(QStringLiteral("Middle"));
        ASSERT_NE(middle, nullptr);
        EXPECT_NEAR((middle->X + middle->Right) / 2, page.Width / 2, 1.5);
        const PdfWord* right = page.Find(QStringLiteral("Right"));
        ASSERT_NE(right, nullptr);
        EXPECT_NEAR(right->Right, page.Width - 500 / kPoint, 1.5);
        const PdfWord* second = page.Find(QStringLiteral("Second"));
        ASSERT_NE(second, nullptr);
        EXPECT_GT(second->Y, title->Y + 5);
        EXPECT_NE(page.Find(QStringLiteral("NO.")), nullptr) << "column headers on every page";
        const PdfWord* number = nullptr;
        for (const PdfWord& w : page.Words) {
            // The footer is sought in the lowest 100 points of the page; of several words there,
            // the last in page order is kept.
            if (w.Y > page.Height - 100) {
                number = &w;
            }
        }
        ASSERT_NE(number, nullptr) << "page number " << p + 1;
        EXPECT_EQ(number->Text, QString::number(p + 1));
        EXPECT_NEAR((number->X + number->Right) / 2, page.Width / 2, 1.5);
        for (const PdfWord& w : page.Words) {
            // The match is case-sensitive, so the heading "Name" is passed over; "name17" gives
            // row 17.
            if (w.Text.startsWith(QLatin1String("name"))) {
                const int row = w.Text.mid(4).toInt();
                EXPECT_EQ(row, lastRowSeen + 1);
                lastRowSeen = row;
            }
        }
    }
    EXPECT_EQ(lastRowSeen, 200);
}

TEST_F(GridPrintTest, PaperWidthsAndHiddenColumnsOnlyInThePrintout)
{
    // Column 1 is 3000 twips on paper, so the texts of the first two columns start 150 points
    // apart; the model's own 1000 would make it 50.
    settings.Widths = {{1, 3000}};
    model.SetColumnHidden(3, true);
    const std::vector<PdfPage> pages = Print();
    ASSERT_FALSE(pages.empty());
    const PdfWord* no = pages[0].Find(QStringLiteral("P1"));
    const PdfWord* name = pages[0].Find(QStringLiteral("name1"));
    ASSERT_NE(no, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->X - no->X, 3000 / kPoint, 1.0);
    EXPECT_EQ(pages[0].Find(QStringLiteral("Value")), nullptr);
    // The paper width must not be written back to the model.
    EXPECT_EQ(model.ColumnWidth(1), 1000);
}

// Texts wider than their columns: the columns grow to hold them, never cutting a text
// or running it into the next column; too wide for the page together, they go on
// further pages or, fitted, are scaled down onto the page's width.
TEST_F(GridPrintTest, NoTextIsCutAndFittedColumnsStayOnThePage)
{
    const QString longName = QStringLiteral("Acceleration/deceleration reference frequency");
    const QString longValue = QStringLiteral("2026/12/16 10:20:30");
    model.SetText(2, 1, longName);
    model.SetText(3, 1, longValue);
    // arg() fills all six markers, so this cell holds six times and, with the one in row 1, the
    // column has seven.
    model.SetText(3, 2, QStringLiteral("%1 %1 %1 %1 %1 %1").arg(longValue));
    struct Case {
        bool fit;
        bool onePageAcross;
    };
    // Unfitted, the grown columns push "Value" off the first page; fitted, all three columns are
    // on it.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fit);
        settings.FitWidth = c.fit;
        // 500 twips are 25 points, far less than the texts need, so the columns must grow.
        settings.Widths = {{2, 500}, {3, 500}};
        const std::vector<PdfPage> pages = Print();
        ASSERT_FALSE(pages.empty());
        const PdfPage& page = pages[0];
        const PdfWord* value = page.Find(QStringLiteral("Value"));
        ASSERT_NE(page.Find(QStringLiteral("Acceleration/deceleration")), nullptr);
        ASSERT_NE(page.Find(QStringLiteral("frequency")), nullptr);
        EXPECT_EQ(value != nullptr, c.onePageAcross);
        double rightOfNames = 0;
        for (const PdfWord& w : page.Words) {
            // The right margin of 25 points holds in both cases, with one point of slack.
            EXPECT_LE(w.Right, page.Width - 500 / kPoint + 1) << w.Text.toStdString();
            // Column 2 is known by its "name" texts and by the single words of the long name.
            if (w.Text.startsWith(QStringLiteral("name")) || longName.contains(w.Text)) {
                rightOfNames = std::max(rightOfNames, w.Right);
            }
        }
        if (value != nullptr) {
            EXPECT_LT(rightOfNames, value->X) << "the names stay in their column";
            int dates = 0;
            for (const PdfWord& w : page.Words) {
                dates += w.Text == QStringLiteral("10:20:30") ? 1 : 0;
            }
            EXPECT_EQ(dates, 7) << "every time of the value column is whole on the page";
        }
    }
}

TEST_F(GridPrintTest, HiddenRowsAreNotPrinted)
{
    for (int r = 2; r <= 200; ++r) {
        // Leaves rows 1 and 7 showing; rows 2 and 8, next to them, are the ones checked for
        // absence.
        model.SetRowHidden(r, r != 7);
    }
    const std::vector<PdfPage> pages = Print();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(pages[0].Find(QStringLiteral("name1")), nullptr);
    EXPECT_NE(pages[0].Find(QStringLiteral("name7")), nullptr);
    EXPECT_EQ(pages[0].Find(QStringLiteral("name2")), nullptr);
    EXPECT_EQ(pages[0].Find(QStringLiteral("name8")), nullptr);
}

TEST_F(GridPrintTest, ShadedHeadersAndCellColours)
{
    model.SetMaxRows(3);
    model.SetBackColor({2, 2, 2, 2}, QColor(Qt::red));
    model.SetLook([] {
        GridLook look;
        look.HeaderBack = QColor(0, 0, 255);
        return look;
    }());
    settings.Shadows = true;
    settings.Colour = true;
    const QString path = QString::fromStdString(dir.File("grid.pdf"));
    ASSERT_EQ(PrintGrid(*MakePdfPrinter(path), model, settings), PrintOutcome::Printed);
    const std::vector<PdfPage> words = ReadPdfWords(path);
    const std::vector<QImage> images = RenderPdfPages(path);
    ASSERT_EQ(images.size(), 1U);
    const PdfWord* name = words[0].Find(QStringLiteral("Name"));
    const PdfWord* row2 = words[0].Find(QStringLiteral("name2"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(row2, nullptr);
    // Three points right of the word, at half its height, lies cell background and not ink.
    // Positions in points serve directly as pixel positions in the rendered image.
    EXPECT_EQ(images[0].pixelColor(int(name->Right) + 3, int((name->Y + name->Bottom) / 2)), QColor(0, 0, 255));
    EXPECT_EQ(images[0].pixelColor(int(row2->Right) + 3, int((row2->Y + row2->Bottom) / 2)), QColor(255, 0, 0));

    settings.Colour = false;
    settings.Shadows = false;
    ASSERT_EQ(PrintGrid(*MakePdfPrinter(path), model, settings), PrintOutcome::Printed);
    const QImage plain = RenderPdfPages(path).at(0);
    // The words of the first printing still locate the cell, since turning colours off is expected
    // to leave the layout alone.
    EXPECT_EQ(plain.pixelColor(int(row2->Right) + 3, int((row2->Y + row2->Bottom) / 2)), QColor(Qt::white));
}

TEST_F(GridPrintTest, DimCellsPrintInTheDimColourWithOrWithoutCellColours)
{
    model.SetMaxRows(3);
    CellFormat dim = model.Format(2, 2);
    dim.Dim = true;
    model.SetFormat(2, 2, dim);
    const QString path = QString::fromStdString(dir.File("grid.pdf"));
    // The darkest grey of a word's ink.
    const auto ink = [](const QImage& page, const PdfWord& word) {
        // Starts at white and keeps the lowest grey, because the edges of letters blend with the
        // paper and an average would depend on their shape.
        int darkest = 255;
        for (int y = int(word.Y); y <= int(word.Bottom); ++y) {
            for (int x = int(word.X); x <= int(word.Right); ++x) {
                darkest = std::min(darkest, qGray(page.pixel(x, y)));
            }
        }
        return darkest;
    };
    for (const bool colour : {false, true}) {
        settings.Colour = colour;
        ASSERT_EQ(PrintGrid(*MakePdfPrinter(path), model, settings), PrintOutcome::Printed);
        const std::vector<PdfPage> words = ReadPdfWords(path);
        const QImage page = RenderPdfPages(path).at(0);
        const PdfWord* live = words[0].Find(QStringLiteral("name1"));
        const PdfWord* dimmed = words[0].Find(QStringLiteral("name2"));
        ASSERT_NE(live, nullptr);
        ASSERT_NE(dimmed, nullptr);
        // From 0 for black to 255 for white, live text must come out below 64 and dim text between
        // 96 and 200, so neither can pass for the other.
        EXPECT_LT(ink(page, *live), 64) << "colour " << colour;
        EXPECT_GT(ink(page, *dimmed), 96) << "colour " << colour;
        EXPECT_LT(ink(page, *dimmed), 200) << "colour " << colour;
    }
    // Model indexes count from 0 where cells count from 1: index(1, 1) is the dimmed cell in row 2
    // and column 2, index(0, 1) the live one above it.
    EXPECT_EQ(model.data(model.index(1, 1), Qt::ForegroundRole).value<QColor>(), model.Look().DimFore);
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::ForegroundRole).isValid());
}

TEST_F(GridPrintTest, StopBeforeAPageEndsTheDocumentThere)
{
    int asked = 0;
    // The query says no twice and yes the third time: asked before a page begins, it lets two
    // pages out and stops the third.
    const std::vector<PdfPage> pages = Print([&asked] { return ++asked > 2; }, PrintOutcome::Cancelled);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(pages.size(), 2U);
}

TEST_F(GridPrintTest, UseDataMaxStopsAtTheLastRowWithText)
{
    // Rows 201 to 5000 have no text; UseDataMax leaves them out, and without it they fill further
    // pages.
    model.SetMaxRows(5000);
    settings.UseDataMax = true;
    const std::vector<PdfPage> pages = Print();
    EXPECT_EQ(pages.size(), Print().size());
    settings.UseDataMax = false;
    EXPECT_GT(Print().size(), pages.size());
}

TEST_F(GridPrintTest, ABlockPrintsItsRowsAndColumnsOnly)
{
    settings.FirstRow = 40;
    settings.LastRow = 42;
    settings.FirstCol = 2;
    settings.LastCol = 2;
    const std::vector<PdfPage> pages = Print();
    ASSERT_EQ(pages.size(), 1U);
    const QString text = pages[0].Text();
    // The 41 and 42 between the names are the row headers of the following rows, so this one
    // string also shows that the rows are adjacent and in order.
    EXPECT_TRUE(text.contains(QLatin1String("name40 41 name41 42 name42"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("name39")));
    EXPECT_FALSE(text.contains(QLatin1String("name43")));
    EXPECT_FALSE(text.contains(QLatin1String("P40")));
    EXPECT_FALSE(text.contains(QLatin1String("Value")));
}

TEST_F(GridPrintTest, APageRangePrintsThosePagesUnderTheirNumbers)
{
    // The full printout has to come before the settings change, as the yardstick for the page
    // range.
    const std::vector<PdfPage> all = Print();
    ASSERT_GE(all.size(), 4U);
    settings.ByPages = true;
    settings.PageFrom = 2;
    settings.PageTo = 4;
    const std::vector<PdfPage> pages = Print();
    ASSERT_EQ(pages.size(), 3U);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The first page here, pages[0], must equal page 2 of the full printout, all[1]. The text
        // includes the footer, so the page must have kept its number.
        EXPECT_EQ(pages[p].Text(), all[p + 1].Text()) << "page " << p + 2;
    }
}

// A ticked check box prints a tick before its label, an unticked one its label alone, in
// a Latin font and in a Japanese one.
TEST_F(GridPrintTest, CheckBoxesPrintATickExactlyWhereTheyAreTicked)
{
    model.SetMaxRows(20);
    const std::set<int> ticked = {2, 5, 6, 9, 13};
    for (int r = 1; r <= 20; ++r) {
        CellFormat box;
        box.Type = CellType::CheckBox;
        // Rows 9 and 10 have labels, the first ticked and the second not, so a label is checked
        // with and without a tick.
        box.ButtonText = r == 9 || r == 10 ? QStringLiteral("Label") : QString();
        model.SetFormat(3, r, box);
        model.SetText(3, r, ticked.contains(r) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (const QString& family : {QFont().family(), QStringLiteral("Noto Sans CJK JP")}) {
        SCOPED_TRACE(family.toStdString());
        model.SetFont(QFont(family, 10));
        const std::vector<PdfPage> pages = Print();
        ASSERT_EQ(pages.size(), 1U);
        const PdfPage& page = pages[0];
        // Each row by its number in the row headers (the Japanese font's text loses the
        // digits that follow letters).
        const PdfWord* heading = page.Find(QStringLiteral("NO."));
        ASSERT_NE(heading, nullptr);
        std::set<int> marked;
        for (int r = 1; r <= 20; ++r) {
            // The number must end left of the first column's heading: this keeps out the centred
            // page number in the footer, which is also a plain "1".
            const auto number = std::find_if(page.Words.begin(), page.Words.end(), [&](const PdfWord& w) {
                return w.Text == QString::number(r) && w.Right <= heading->X;
            });
            ASSERT_NE(number, page.Words.end()) << r << " in " << page.Text().toStdString();
            QStringList line;
            for (const PdfWord& w : page.Words) {
                if (OnOneLine(w, *number) && w.X > number->Right) {
                    line << w.Text;
                }
            }
            if (line.contains(QString(QChar(0x2713)))) {
                marked.insert(r);
            }
            if (r == 9 || r == 10) {
                EXPECT_TRUE(line.contains(QStringLiteral("Label"))) << line.join(' ').toStdString();
            }
        }
        // Comparing whole sets catches a missing tick as well as one too many.
        EXPECT_EQ(marked, ticked) << page.Text().toStdString();
    }
}

TEST_F(GridPrintTest, AFileThatCannotBeWrittenFails)
{
    // The test does not create the folders of this path, so the printer has nowhere to write.
    auto printer = MakePdfPrinter(QString::fromStdString(dir.File("missing/folder/grid.pdf")));
    EXPECT_EQ(PrintGrid(*printer, model, settings), PrintOutcome::Failed);
}

}  // namespace
