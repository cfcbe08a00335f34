// The text layer of printed PDF files: a font's radical twins, the ToUnicode maps
// mended to name the ideographs and the letters of ligatures, the file's cross-reference
// table kept true to the bytes, Japanese prints that read back with the ideographs they
// draw, English ones with the letters their ligatures join, digits the Japanese font
// draws after Latin letters given their text, and a print that replaces its file whole.
#include "grid/GridModel.h"
#include "grid/HeaderCodes.h"
#include "grid/PagePicture.h"
#include "grid/print/GridPrint.h"
#include "grid/print/LinePrint.h"
#include "grid/print/PdfTextLayer.h"
#include "grid/print/RadicalTwins.h"
#include "grid/print/ToUnicodeMap.h"
#include "grid/testsupport/PdfPages.h"
#include "platform/testsupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString kJapanese = QStringLiteral("Noto Sans CJK JP");

// 一 丨 丶 and 高 as the tests' fonts would have them.
const RadicalTwins kTwins = {{0x2F00, 0x4E00}, {0x2F01, 0x4E28}, {0x2F02, 0x4E36}, {0x2FBC, 0x9AD8}};

// Destinations that are twins give way to their ideographs, ligatures (presentation
// forms of letters, in any font) to their letters.
TEST(ToUnicodeMap, EveryTwinAndLigatureIsReplacedAndNothingElse)
{
    const struct {
        const char* map;
        const char* mended;
    } cases[] = {
        {"1 beginbfchar\n<0003> <2FBC>\nendbfchar\n", "1 beginbfchar\n<0003> <9AD8>\nendbfchar\n"},
        {"1 beginbfrange\n<0005> <0005> <2F00>\nendbfrange\n", "1 beginbfrange\n<0005> <0005> <4E00>\nendbfrange\n"},
        {"1 beginbfrange\n<0001> <0003> [<2F00> <89A7> <2FBC> ]\nendbfrange\n",
         "1 beginbfrange\n<0001> <0003> [<4E00> <89A7> <9AD8> ]\nendbfrange\n"},
        // Consecutive destinations that hold a twin become an array of them.
        {"2 beginbfrange\n<0000> <0000> <0000>\n<0010> <0013> <2EFF>\nendbfrange\n",
         "2 beginbfrange\n<0000> <0000> <0000>\n<0010> <0013> [<2EFF> <4E00> <4E28> <4E36>]\nendbfrange\n"},
        {"1 beginbfrange\n<0020> <0029> <0041>\nendbfrange\n", nullptr},
        // A source code in the radicals' block, a radical without a twin, a longer code.
        {"1 beginbfrange\n<2F00> <2F00> <0041>\nendbfrange\n", nullptr},
        {"1 beginbfchar\n<0001> <2E80>\nendbfchar\n", nullptr},
        {"1 beginbfchar\n<0001> <D840DC0B>\nendbfchar\n", nullptr},
        {"/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n", nullptr},
        // A ligature becomes its letters, a destination of several code units.
        {"1 beginbfchar\n<0003> <FB01>\nendbfchar\n", "1 beginbfchar\n<0003> <00660069>\nendbfchar\n"},
        {"1 beginbfrange\n<0005> <0005> <FB02>\nendbfrange\n",
         "1 beginbfrange\n<0005> <0005> <0066006C>\nendbfrange\n"},
        {"1 beginbfrange\n<0001> <0004> [<0061> <FB03> <FB04> <2FBC>]\nendbfrange\n",
         "1 beginbfrange\n<0001> <0004> [<0061> <006600660069> <00660066006C> <9AD8>]\nendbfrange\n"},
        {"1 beginbfrange\n<0010> <0017> <FAFF>\nendbfrange\n",
         "1 beginbfrange\n<0010> <0017> [<FAFF> <00660066> <00660069> <0066006C> <006600660069> <00660066006C> "
         "<00730074> <00730074>]\nendbfrange\n"},
        {"1 beginbfchar\n<0001> <FB13>\nendbfchar\n", "1 beginbfchar\n<0001> <05740576>\nendbfchar\n"},
        // Codes of the block that stand for no letters, the block after it.
        {"1 beginbfchar\n<0001> <FB07>\n<0002> <FB1E>\n<0003> <FB50>\nendbfchar\n", nullptr},
    };
    for (const auto& c : cases) {
        const QByteArray map = c.map;
        EXPECT_EQ(MendToUnicodeMap(map, kTwins), c.mended ? QByteArray(c.mended) : map) << c.map;
    }
    EXPECT_EQ(MendToUnicodeMap("1 beginbfchar\n<0003> <2FBC>\nendbfchar\n", {}),
              QByteArray("1 beginbfchar\n<0003> <2FBC>\nendbfchar\n"));
    EXPECT_EQ(MendToUnicodeMap("1 beginbfchar\n<0003> <FB01>\nendbfchar\n", {}),
              QByteArray("1 beginbfchar\n<0003> <00660069>\nendbfchar\n"));
}

// The Japanese face draws 高, 一 and 力 with the glyphs of their Kangxi radicals, 戸 with
// that of the door radical (whose compatibility form would be 戶), and two supplement
// radicals with one glyph.
TEST(RadicalTwins, TheJapaneseFaceNamesTheIdeographsItDrawsForItsRadicals)
{
    const RadicalTwins twins = RadicalTwinsOf(QRawFont::fromFont(QFont(kJapanese)));
    const std::map<char16_t, char16_t> expected = {{0x2FBC, 0x9AD8}, {0x2F00, 0x4E00}, {0x2F12, 0x529B},
                                                   {0x2F3E, 0x6238}, {0x2EAB, 0x7F52}, {0x2EB2, 0x7F52}};
    for (const auto& [radical, ideograph] : expected) {
        const auto twin = twins.find(radical);
        ASSERT_NE(twin, twins.end()) << std::hex << int(radical);
        EXPECT_EQ(int(twin->second), int(ideograph)) << std::hex << int(radical);
    }
    for (const auto& [radical, ideograph] : twins) {
        EXPECT_TRUE(radical >= kFirstRadical && radical <= kLastRadical);
        EXPECT_TRUE((ideograph >= 0x3400 && ideograph <= 0x4DBF) || (ideograph >= 0x4E00 && ideograph <= 0x9FFF));
    }
    EXPECT_TRUE(RadicalTwinsOf(QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")))).empty());
    EXPECT_TRUE(RadicalTwinsOf(QRawFont()).empty());
}

// A PDF file of numbered objects with its cross-reference table, as Qt writes one.
QByteArray MakePdf(const std::vector<QByteArray>& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<<\n/Size " + QByteArray::number(qulonglong(objects.size() + 1)) +
           "\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray Stream(const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// Every object where the cross-reference table says, every plain stream as long as its
// Length, startxref at the table.
void ExpectConsistent(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    ASSERT_GE(startxref, 0);
    const qsizetype xref = pdf.mid(startxref + 10).split('\n').at(0).toLongLong();
    ASSERT_EQ(pdf.mid(xref, 5), QByteArray("xref\n"));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines.at(1).split(' ').at(1).toInt();
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = lines.at(2 + n);
        if (entry.endsWith("n ")) {
            EXPECT_TRUE(pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj"))
                << "object " << n;
        }
    }
    static const QRegularExpression stream(QStringLiteral("/Length (\\d+) >>\\nstream\\n"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = stream.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(pdf.mid(m.capturedEnd() + m.captured(1).toLongLong(), 10), QByteArray("\nendstream")) << m.captured(0).toStdString();
    }
}

TEST(PdfTextLayer, AMapThatGrowsMovesTheObjectsAfterIt)
{
    const QByteArray map = "/CIDInit /ProcSet findresource begin\n2 beginbfrange\n<0000> <0000> <0000>\n"
                           "<0001> <0004> <2EFF>\n<0005> <0005> <2FBC>\nendbfrange\nendcmap\n";
    const QByteArray other = "/CIDInit\n1 beginbfchar\n<0001> <2FBC>\nendbfchar\n";
    const std::vector<QByteArray> objects = {
        "<< /Type /Catalog >>",
        "<< /Type /Font\n/Subtype /Type0\n/BaseFont /TwinFont-Regular\n/ToUnicode 3 0 R>>",
        Stream(map),
        "<< /Type /Font /BaseFont /PlainFont /ToUnicode 5 0 R >>",
        Stream(other),
        "<< /Length 6 0 R /Filter /FlateDecode >>\nstream\nx\nendstream",
    };
    const QByteArray pdf = MakePdf(objects);
    ExpectConsistent(pdf);
    std::vector<QByteArray> asked;
    const QByteArray mended = MendPdfTextLayer(pdf, [&asked](const QByteArray& font) {
        asked.push_back(font);
        return font == "TwinFont-Regular" ? kTwins : RadicalTwins();
    });
    EXPECT_EQ(asked, (std::vector<QByteArray>{"TwinFont-Regular", "PlainFont"}));
    ASSERT_NE(mended, pdf);
    ExpectConsistent(mended);
    EXPECT_TRUE(mended.contains("<0001> <0004> [<2EFF> <4E00> <4E28> <4E36>]\n<0005> <0005> <9AD8>\n"));
    EXPECT_TRUE(mended.contains("<0001> <2FBC>\n")) << "the other font has no twins";
    const qsizetype grown = mended.size() - pdf.size();
    EXPECT_EQ(grown, qsizetype(sizeof("[<2EFF> <4E00> <4E28> <4E36>]") - sizeof("<2EFF>")));
}

// Files whose structure is not that of Qt's writer are left as they are.
TEST(PdfTextLayer, AFileOfAnotherMakeComesBackAsItCame)
{
    const QByteArray map = "1 beginbfchar\n<0001> <2FBC>\nendbfchar\n";
    const auto twins = [](const QByteArray&) { return kTwins; };
    const QByteArray good = MakePdf({"<< /BaseFont /F /ToUnicode 2 0 R >>", Stream(map)});
    ASSERT_NE(MendPdfTextLayer(good, twins), good);
    QByteArray moved = good;
    moved.replace("%PDF-1.4\n", "%PDF-1.4\n%\n");  // every offset one byte off
    const QByteArray compressed = MakePdf(
        {"<< /BaseFont /F /ToUnicode 2 0 R >>", "<< /Length 37 /Filter /FlateDecode >>\nstream\n" + map + "\nendstream"});
    const QByteArray indirect =
        MakePdf({"<< /BaseFont /F /ToUnicode 2 0 R >>", "<< /Length 3 0 R >>\nstream\n" + map + "\nendstream", "37"});
    for (const QByteArray& pdf : {moved, compressed, indirect, QByteArray("%PDF-1.4\n"), QByteArray()}) {
        EXPECT_EQ(MendPdfTextLayer(pdf, twins), pdf) << pdf.left(200).toStdString();
    }
}

// The ideographs the Japanese face shares with radicals, as headings, lists and
// messages print them.
const QStringList kWords = {QString::fromUtf8("全パラメータ一覧"), QString::fromUtf8("日付:"),
                            QString::fromUtf8("出力周波数"),       QString::fromUtf8("停止選択"),
                            QString::fromUtf8("多段速度設定(高速)"), QString::fromUtf8("MRS入力選択"),
                            QString::fromUtf8("戸")};

// Prints `lines` in `font` to the PDF file `path`: on a grid, the first as its page
// header and the others as the rows of its one column, or as the lines of a text page.
void PrintLines(const QString& path, const QFont& font, const QStringList& lines, bool grid)
{
    auto printer = MakePdfPrinter(path);
    if (grid) {
        GridModel model;
        model.SetFont(font);
        model.SetMaxCols(1);
        model.SetMaxRows(static_cast<int>(lines.size()) - 1);
        model.SetText(1, 0, QString::fromUtf8("名称"));
        for (int row = 1; row < lines.size(); ++row) {
            model.SetText(1, row, lines.at(row));
        }
        GridPrintSettings settings;
        settings.Header = QStringLiteral("/l") + HeaderLiteral(lines.at(0));
        settings.MarginTop = 500;
        settings.MarginLeft = 500;
        ASSERT_EQ(PrintGrid(*printer, model, settings), PrintOutcome::Printed);
    } else {
        LineDocument doc = NewLineDocument(*printer, font);
        doc.SetY(500);
        for (const QString& line : lines) {
            doc.SetX(500);
            doc.Print(line);
        }
        ASSERT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Printed);
    }
}

class JapaneseTextLayer : public ::testing::TestWithParam<bool> {
protected:
    TempDir dir;
};

TEST_P(JapaneseTextLayer, APrintReadsBackWithTheIdeographsItDraws)
{
    const QString path = QString::fromStdString(dir.File("japanese.pdf"));
    ASSERT_NO_FATAL_FAILURE(PrintLines(path, QFont(kJapanese, 10), kWords, GetParam()));
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    const QString text = pages[0].Text();
    for (const QString& word : kWords) {
        EXPECT_NE(pages[0].Find(word), nullptr) << word.toStdString() << " in " << text.toStdString();
    }
    EXPECT_EQ(RadicalsIn(text).toStdString(), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectConsistent(file.readAll());
}

INSTANTIATE_TEST_SUITE_P(GridAndLines, JapaneseTextLayer, ::testing::Bool());

class EnglishTextLayer : public JapaneseTextLayer {};

// English texts in the print font of the Japanese face, whose Latin family joins f and
// i, f and l, ... into one glyph: they read back letter by letter.
TEST_P(EnglishTextLayer, LigaturesReadBackAsTheirLetters)
{
    const QStringList lines = {QStringLiteral("/home/user/files/J.INV"), QStringLiteral("100 V/F1 (first frequency)"),
                               QStringLiteral("821 Speed setting filter 2"),
                               QStringLiteral("offset baffle affine flow")};
    const QString path = QString::fromStdString(dir.File("english.pdf"));
    ASSERT_NO_FATAL_FAILURE(PrintLines(path, QFont(kJapanese, 10), lines, GetParam()));
    ASSERT_TRUE(PdfFontNames(path).contains(QStringLiteral("DejaVuSans"))) << "the Latin family that joins them";
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    const QString text = pages[0].Text();
    for (const QString& line : lines) {
        for (const QString& word : line.split(QLatin1Char(' '))) {
            EXPECT_NE(pages[0].Find(word), nullptr) << word.toStdString() << " in " << text.toStdString();
        }
    }
    for (char16_t ligature = 0xFB00; ligature <= 0xFB06; ++ligature) {
        EXPECT_FALSE(text.contains(QChar(ligature))) << std::hex << int(ligature) << " in " << text.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectConsistent(file.readAll());
}

INSTANTIATE_TEST_SUITE_P(GridAndLines, EnglishTextLayer, ::testing::Bool());

// Codes the map names, and entries put in for codes it does not.
TEST(ToUnicodeMap, CodesWithoutTextGetTheirOwnEntries)
{
    const QByteArray map = "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<0053> <0058> <0030>]\nendbfrange\n"
                           "1 beginbfrange\n<0006> <0007> <0041>\nendbfrange\n1 beginbfchar\n<0009> <0031>\nendbfchar\n"
                           "endcmap\n";
    EXPECT_EQ(NamedCodes(map), (std::set<char16_t>{0, 1, 2, 3, 6, 7, 9}));
    EXPECT_EQ(WithNamedCodes(map, {}), map);
    EXPECT_EQ(WithNamedCodes(map, {{4, 0x31}, {5, 0x39}}),
              map.left(map.size() - 8) + "2 beginbfchar\n<0004> <0031>\n<0005> <0039>\nendbfchar\nendcmap\n");
    std::map<char16_t, char16_t> many;
    for (char16_t code = 0x10; code < 0x10 + 150; ++code) {
        many.emplace(code, 0x41);
    }
    const QByteArray added = WithNamedCodes(map, many);
    EXPECT_TRUE(added.contains("\n100 beginbfchar\n<0010> <0041>\n")) << "at most a hundred entries a section";
    EXPECT_TRUE(added.contains("endbfchar\n50 beginbfchar\n<0074> <0041>\n"));
    EXPECT_EQ(NamedCodes(added).size(), 7U + 150U);
}

// Letters and digits in the Japanese face as a window draws them (its hard copy prints
// the window's picture): after Latin letters the face draws digits of Latin height,
// glyphs its character map does not reach, and they read back as the digits.
TEST(JapaneseTextLayer, DigitsAfterLettersInThePictureOfAWindowReadBack)
{
    const QStringList words = {QStringLiteral("STF/X10"),   QStringLiteral("STR/X11"),  QStringLiteral("RES/X9"),
                               QStringLiteral("AU1"),       QStringLiteral("x2345"),    QStringLiteral("JOG678"),
                               QString::fromUtf8("局番00"), QString::fromUtf8("入力X0")};
    const QFont font(kJapanese, 10);
    PagePicture picture;
    picture.Size = QSizeF(400, 40.0 * words.size());
    {
        QPainter painter(&picture.Drawing);
        painter.setFont(font);
        for (qsizetype i = 0; i < words.size(); ++i) {
            painter.drawText(QPointF(10, 30 + 40.0 * i), words.at(i));
        }
    }
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("window.pdf"));
    auto printer = MakePdfPrinter(path);
    LineDocument doc = NewLineDocument(*printer, font);
    ASSERT_TRUE(doc.PrintImageInBox(picture, QRectF(700, 700, 6000, 8000)));
    ASSERT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Printed);
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    for (const QString& word : words) {
        EXPECT_NE(pages[0].Find(word), nullptr) << word.toStdString() << " in " << pages[0].Text().toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectConsistent(file.readAll());
}

// A print over a file replaces it whole and leaves nothing beside it; one that cannot
// be written leaves the folder as it was.
TEST(PrintJob, APrintReplacesItsFileWholeAndLeavesNothingBeside)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("out.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    auto printer = MakePdfPrinter(path);
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    LineDocument doc = NewLineDocument(*printer, font);
    doc.Print(QStringLiteral("new"));
    ASSERT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Printed);
    EXPECT_EQ(printer->outputFileName(), path);
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files), QStringList{"out.pdf"});
    const std::vector<PdfPage> pages = ReadPdfWords(path);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(pages[0].Find(QStringLiteral("new")), nullptr);

    const QString missing = QString::fromStdString(dir.File("none/out.pdf"));
    printer->setOutputFileName(missing);
    EXPECT_EQ(PrintLineDocument(*printer, font, doc), PrintOutcome::Failed);
    EXPECT_EQ(printer->outputFileName(), missing);
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"out.pdf"});
}

}  // namespace
