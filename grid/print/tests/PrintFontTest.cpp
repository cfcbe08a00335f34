// Text printed in a Japanese font and read back from the PDF file: model names, file
// names and codes whose digits follow letters come back whole from both the grid print
// and the line print, the Japanese words too, in the font's size; the print font puts
// a Latin family before a proportional Japanese one and leaves other fonts as they are.
#include "grid/print/PrintFont.h"
#include "grid/GridModel.h"
#include "grid/print/GridPrint.h"
#include "grid/print/LinePrint.h"
#include "grid/testsupport/PdfPages.h"
#include "platform/testsupport/TempDir.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QStringList kWords = {QStringLiteral("VQM440.INV"), QStringLiteral("VQ-M440"), QStringLiteral("00F7"),
                            QStringLiteral("OPT-AX1"),    QString::fromUtf8("形式"), QString::fromUtf8("容量2.2K")};

const char* const kJapanese = "Noto Sans CJK JP";

// The words of `expected` that the page does not give back.
QStringList Missing(const std::vector<PdfPage>& pages, const QStringList& expected)
{
    QStringList missing;
    for (const QString& word : expected) {
        bool found = false;
        for (const PdfPage& page : pages) {
            found = found || page.Find(word) != nullptr;
        }
        if (!found) {
            missing << word;
        }
    }
    return missing;
}

TEST(PrintFont, AProportionalJapaneseFontTakesItsLatinTextFromALatinFamily)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kJapanese)));
    const QFont japanese(QString::fromLatin1(kJapanese), 10);
    const QFont print = PrintFont(japanese);
    ASSERT_EQ(print.families().size(), 2);
    EXPECT_FALSE(QFontDatabase::writingSystems(print.families().at(0)).contains(QFontDatabase::Japanese));
    EXPECT_EQ(print.families().at(1), QString::fromLatin1(kJapanese));
    EXPECT_EQ(print.pointSizeF(), 10);
    // The Japanese text keeps its Japanese glyphs' width.
    EXPECT_NEAR(QFontMetricsF(print).horizontalAdvance(QString::fromUtf8("形式")),
                QFontMetricsF(japanese).horizontalAdvance(QString::fromUtf8("形式")), 0.5);

    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Mono CJK JP")}) {
        SCOPED_TRACE(family.toStdString());
        const QFont font(family, 9);
        EXPECT_EQ(PrintFont(font), font) << "a Latin font, or a fixed-pitch one whose columns must stay";
    }
}

class PrintedJapaneseText : public ::testing::TestWithParam<const char*> {
protected:
    [[nodiscard]] QFont Font() const { return QFont(QString::fromLatin1(GetParam()), 10); }
    TempDir dir;
};

TEST_P(PrintedJapaneseText, TheGridPrintReadsBackWhole)
{
    GridModel model;
    model.SetFont(Font());
    model.SetMaxCols(static_cast<int>(kWords.size()));
    model.SetMaxRows(1);
    for (int col = 1; col <= model.MaxCols(); ++col) {
        model.SetText(col, 0, QStringLiteral("H%1").arg(col));
        model.SetText(col, 1, kWords.at(col - 1));
    }
    GridPrintSettings settings;
    settings.Header = QStringLiteral("/l") + kWords.at(0);
    const QString path = QString::fromStdString(dir.File("grid.pdf"));
    auto printer = MakePdfPrinter(path);
    ASSERT_EQ(PrintGrid(*printer, model, settings), PrintOutcome::Printed);
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(Missing(pages, kWords).join(QLatin1Char(' ')).toStdString(), "") << pages[0].Text().toStdString();
}

TEST_P(PrintedJapaneseText, TheLinePrintReadsBackWholeInTheFontsSize)
{
    const QString path = QString::fromStdString(dir.File("lines.pdf"));
    auto printer = MakePdfPrinter(path);
    LineDocument doc = NewLineDocument(*printer, Font());
    for (const QString& word : kWords) {
        doc.Print(word);
    }
    ASSERT_EQ(PrintLineDocument(*printer, Font(), doc), PrintOutcome::Printed);
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(Missing(pages, kWords).join(QLatin1Char(' ')).toStdString(), "") << pages[0].Text().toStdString();
    const PdfWord* japanese = pages[0].Find(kWords.at(4));
    ASSERT_NE(japanese, nullptr);
    EXPECT_NEAR(japanese->Right - japanese->X, 20, 1) << "two characters of 10 points";
}

INSTANTIATE_TEST_SUITE_P(Fonts, PrintedJapaneseText, ::testing::Values(kJapanese, "DejaVu Sans"));

}  // namespace
