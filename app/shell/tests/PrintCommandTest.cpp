// File > Print end to end into PDF files read back: every kind of window at the
// positions of its printout, in English and Japanese; Cancel in the options and in the
// printing window; failures shown as message 400; every name of a shipped model's
// all list printed whole; the ticks of a check-box column.
#include "app/shell/PrintCommand.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/TextDecode.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/widgets/UiFamily.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmPrint.h"
#include "app/shell/frmPrintForm.h"
#include "app/shell/tests/PrintFixtures.h"
#include "grid/print/ChosenPrinter.h"
#include "grid/testsupport/PdfPages.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Prints windows through PrintCommand into a PDF file and checks the words and pixels read back
// from it. The fixture puts a data folder, a printer writing to out.pdf and the command together,
// and a form runner answers the options dialog by pressing OK. Print() runs the command and
// returns the pages, whose word positions are in points; where rules and pictures matter, the same
// file is also rendered to an image. Derived fixtures change the language, add a current station
// or take the output file away. Shell and system data are global, so they are reset when a test
// ends.
class PrintCommandTest : public ::testing::Test {
protected:
    explicit PrintCommandTest(int language = kLanguageEnglish) : folder(language)
    {
        ResetShell();
        WriteModels(folder);
        printer = std::make_unique<ChosenPrinter>(MakePdfPrinter(Pdf()));
        command = std::make_unique<PrintCommand>(*printer);
        // Called in place of asking a user. isVisibleTo() answers for the file-name box relative
        // to the form, so the result holds whether or not the form itself is on the screen.
        command->SetFormRunner([this](frmPrintForm& form) {
            ++forms;
            fileNameShown = form.txtFileName->isVisibleTo(&form);
            form.cmdOK->click();
        });
    }
    ~PrintCommandTest() override
    {
        ResetShell();
        ResetSystemData();
    }

    [[nodiscard]] QString Pdf() const { return QString::fromStdString(folder.dir.File("out.pdf")); }
    std::vector<PdfPage> Print(QWidget& window)
    {
        command->PrintActiveWindow(window);
        return ReadPdfWords(Pdf());
    }

    // The order of these members matters: Pdf() builds its path from the folder, which therefore
    // comes first, and the command stands after the printer it is built on, so it is destroyed
    // before it.
    DataFolder folder;
    BoxRecorder boxes;
    std::unique_ptr<ChosenPrinter> printer;
    std::unique_ptr<PrintCommand> command;
    int forms = 0;
    bool fileNameShown = false;
};

const PdfWord& Word(const PdfPage& page, const QString& text)
{
    const PdfWord* word = page.Find(text);
    // A missing word is recorded as a failure without leaving the test, and the static empty word
    // gives the caller a reference that stays valid. A found word is a reference into the page, so
    // the page must outlive it.
    if (word == nullptr) {
        ADD_FAILURE() << "no word " << text.toStdString() << " in: " << page.Text().toStdString();
        static const PdfWord none;
        return none;
    }
    return *word;
}

// The colour within a few steps of each channel (the rendering smooths pictures).
bool Near(const QColor& seen, const QColor& wanted)
{
    // A channel of 251 still counts as 255, and 250 does not.
    return std::abs(seen.red() - wanted.red()) <= 4 && std::abs(seen.green() - wanted.green()) <= 4 &&
           std::abs(seen.blue() - wanted.blue()) <= 4;
}

// Rows of the rendered page between y1 and y2 (points) that hold a dark pixel at x.
std::vector<int> DarkRows(const QImage& page, int x, int y1, int y2)
{
    std::vector<int> rows;
    // The rows are clipped to the page, with y2 left out, but x is not clipped and must lie on it.
    // Callers pass word positions in points as pixels, so this relies on a rendering of one pixel
    // a point.
    for (int y = std::max(0, y1); y < std::min(page.height(), y2); ++y) {
        if (page.pixelColor(x, y).lightness() < 128) {
            rows.push_back(y);
        }
    }
    return rows;
}

// The words in the foot of the page, under the last grid row.
std::vector<PdfWord> FootOf(const PdfPage& page)
{
    std::vector<PdfWord> foot;
    for (const PdfWord& w : page.Words) {
        // The last 45 points of the page count as the foot; a word there is returned whether it is
        // a page number or text of the grid.
        if (w.Y > page.Height - 45) {
            foot.push_back(w);
        }
    }
    return foot;
}

std::vector<StationSpec> FiveStations()
{
    // Five stations fill one block of four and start a second. The numbers in the inner pairs are
    // a parameter and its value: station 5 has both 80 and 98, to show that its capacity is taken
    // from 98 (1.50) and not from 80 (9.00), and three stations have an 81 while poles are
    // expected for two.
    return {{0, "VQ-L320", 0.4f, {"OPA", "", ""}, {{80, 0.4f}, {81, 4.0f}}},
            {1, "VQ-K340", 11.0f, {}, {{80, 11.0f}, {81, 4.0f}}},
            {5, "VQ-N320", 1.5f, {}, {{80, 9.0f}, {98, 1.5f}}},
            {7, "VQ-L320", 0.4f, {}, {{80, -1.0f}}},
            {31, "VQ-P320", 3.7f, {}, {{80, 3.7f}, {81, 6.0f}}}};
}

TEST_F(PrintCommandTest, SystemSettingsInBlocksOfFour)
{
    ConfigureStations(FiveStations());
    SystemData().CurrentSystemFile = QStringLiteral("/data/plant.sys");
    QWidget window;
    TagWindow(window, WkSystemSettings, QStringLiteral("SysTitle"));
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    const PdfPage& page = pages[0];
    EXPECT_NEAR(Word(page, "SysTitle").X, 25, 1);
    EXPECT_NEAR(Word(page, "SysTitle").Y, 25, 2);
    const PdfWord* date = nullptr;
    for (const PdfWord& w : page.Words) {
        if (w.Text.startsWith(QLatin1String("Date:"))) {
            date = &w;
        }
    }
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->X, page.Width - 100, 1);
    EXPECT_NEAR(Word(page, "Name:/data/plant.sys").Y - Word(page, "SysTitle").Y, 12, 3) << "file-name line next";

    std::vector<const PdfWord*> nodes;
    for (const PdfWord& w : page.Words) {
        // Each block opens with a Node line, so two of them show that the fifth station went into
        // a second block.
        if (w.Text == QLatin1String("Node")) {
            nodes.push_back(&w);
        }
    }
    ASSERT_EQ(nodes.size(), 2U) << "two blocks";
    const std::vector<PdfWord> first = WordsOnLineOf(page, *nodes[0]);
    const std::vector<PdfWord> second = WordsOnLineOf(page, *nodes[1]);
    ASSERT_EQ(first.size(), 5U);
    // The labels stand at 25 and the four stations from 150 on, 100 points apart; station 31 opens
    // the second block and so is back at 150.
    const double xs[] = {25, 150, 250, 350, 450};
    const char* stations[] = {"Node", "00", "01", "05", "07"};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(first[i].X, xs[i], 1) << i;
        EXPECT_EQ(first[i].Text, QString::fromLatin1(stations[i]));
    }
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[1].Text, "31");
    EXPECT_NEAR(second[1].X, 150, 1);

    EXPECT_NEAR(Word(page, "0.40").X, 150, 1);
    EXPECT_NEAR(Word(page, "11.00").X, 250, 1);
    EXPECT_NEAR(Word(page, "1.50").X, 350, 1) << "series 85 from Pr.98";
    EXPECT_EQ(page.Find("9.00"), nullptr);
    EXPECT_NEAR(Word(page, "3.70").X, 150, 1);
    EXPECT_NEAR(Word(page, "Option1").X, 25, 1);
    EXPECT_NEAR(Word(page, "OPA").X, 150, 1);
    int poles = 0;
    // P is the unit printed after a number of poles. Stations 0, 1 and 31 have a parameter 81, so
    // a count of two shows that the series decides whether it is printed.
    for (const PdfWord& w : page.Words) {
        poles += w.Text == QLatin1String("P") ? 1 : 0;
    }
    EXPECT_EQ(poles, 2) << "poles for series 165 and 37 only";
    EXPECT_NEAR(WordsOnLineOf(page, Word(page, "11.00"))[0].X, 25, 1);

    const QImage picture = RenderPdfPages(Pdf()).at(0);
    const double lastOfFirst = WordsOnLineOf(page, Word(page, "11.00")).front().Y;
    // The search looks at x 500, from 8 points under the capacity line to the second Node line.
    // Below that line the same x must stay empty, as one station at 150 does not reach it and the
    // last block has no rule.
    const std::vector<int> between = DarkRows(picture, 500, int(lastOfFirst) + 8, int(nodes[1]->Y));
    EXPECT_FALSE(between.empty()) << "a rule between the blocks";
    EXPECT_TRUE(DarkRows(picture, 500, int(nodes[1]->Y) + 2, int(page.Height)).empty()) << "none after the last";
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PrintCommandTest, SystemSettingsWithoutStationsIsTheHeaderOnly)
{
    Shell().PrintComment = QString();
    QWidget window;
    TagWindow(window, WkSystemSettings, QStringLiteral("SysTitle"));
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    // The title's line holds as many words as the page, so there is no other line of text: no file
    // name, comment or block. The pixel check from y 40 down rules out a line drawn without text.
    EXPECT_EQ(WordsOnLineOf(pages[0], Word(pages[0], "SysTitle")).size(), pages[0].Words.size())
        << "the title line only";
    EXPECT_TRUE(DarkRows(RenderPdfPages(Pdf()).at(0), 500, 40, 800).empty());
}

TEST_F(PrintCommandTest, BasicSettingsRowsUnitsOptionsAndDiagrams)
{
    ConfigureStations({{3, "VQ-L320", 0.4f, {"ABCD", "ABCDEFGH", ""}, {}}});
    SystemData().CurrentStation = 3;
    GridFixture window(WkBasicSettings1, QStringLiteral("Basic"), 2, 13);
    for (int row = 0; row < 14; ++row) {
        // Row 0 is filled as well, so fourteen rows are printed. Rows 7 and 12 get a name and no
        // value, to show that a row without a value also prints no unit.
        window.grid.SetText(1, row, QStringLiteral("item%1").arg(row));
        window.grid.SetText(2, row, row == 7 || row == 12 ? QString() : QString::number(row * 10));
    }
    BlocksWindow system(WkBasicSettings1, QStringLiteral("Basic"), QSize(330, 210));
    BlocksWindow graph(WkBasicSettings1, QStringLiteral("Basic"), QSize(328, 123));
    window.pictures = {&system, &graph};
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    const PdfPage& page = pages[0];
    const PdfWord& node = Word(page, "Node:03");
    const PdfWord& option = Word(page, "Option:ABCD");
    EXPECT_NEAR(option.X, node.X, 1) << "the option line starts under Node:";
    EXPECT_EQ(WordsOnLineOf(page, option).size(), 2U);
    // The second option is set as ABCDEFGH and is printed cut to six characters; the third is
    // blank and adds no word.
    EXPECT_EQ(WordsOnLineOf(page, option)[1].Text, "ABCDEF");
    for (int row = 0; row < 14; ++row) {
        const PdfWord& item = Word(page, QStringLiteral("item%1").arg(row));
        EXPECT_NEAR(item.X, 25, 1);
        const std::vector<PdfWord> line = WordsOnLineOf(page, item);
        if (row == 7 || row == 12) {
            EXPECT_EQ(line.size(), 1U) << row;
            continue;
        }
        ASSERT_GE(line.size(), 2U) << row;
        EXPECT_NEAR(line[1].X, 135, 1);
        EXPECT_EQ(line[1].Text, QString::number(row * 10));
    }
    // The value cells were given just 30 and 80, so the units are added by the print according to
    // the row.
    EXPECT_EQ(WordsOnLineOf(page, Word(page, "item3")).back().Text, "P");
    EXPECT_EQ(WordsOnLineOf(page, Word(page, "item8")).back().Text, "r/min");

    const QImage picture = RenderPdfPages(Pdf()).at(0);
    const double top = Word(page, "item0").Y;
    for (int row = 0; row < 14; ++row) {
        const PdfWord& item = Word(page, QStringLiteral("item%1").arg(row));
        // The rule is looked for within 8 points under each row's text at x 26 and 279, just
        // inside its ends, and must be gone at 282.
        EXPECT_FALSE(DarkRows(picture, 26, int(item.Bottom), int(item.Bottom) + 8).empty()) << "rule under " << row;
        EXPECT_FALSE(DarkRows(picture, 279, int(item.Bottom), int(item.Bottom) + 8).empty());
        EXPECT_TRUE(DarkRows(picture, 282, int(item.Bottom), int(item.Bottom) + 8).empty()) << "the rule ends at 280";
    }
    // The system diagram at (285, top), 3960 x 2520 twips; the graph 200 twips under it.
    EXPECT_TRUE(Near(picture.pixelColor(287, int(top) + 2), QColor(Qt::red)));
    // 20 twips are a point, so the diagram is 198 x 126 points and ends at x 483. The offset 190,
    // 118 is inside its far corner and 200 is past its right edge; the graph starts 126 + 10
    // points under the top.
    EXPECT_TRUE(Near(picture.pixelColor(285 + 190, int(top) + 118), QColor(Qt::yellow)));
    EXPECT_TRUE(Near(picture.pixelColor(285 + 200, int(top) + 2), QColor(Qt::white)));
    EXPECT_TRUE(Near(picture.pixelColor(287, int(top) + 126 + 10 + 2), QColor(Qt::red)));
}

TEST_F(PrintCommandTest, HardCopiesAreTheWholeWindowWithItsProportions)
{
    // The expected sizes come from fitting the window into 483 x 306 points: 400 x 100 is scaled
    // by 483/400 to 120.75 high, 100 x 400 by 306/400 to 76.5 wide. Small windows are enlarged
    // too, so 200 x 100 becomes 483 x 241.5.
    struct Case {
        int kind;
        QSize size;
        QRect control;  // a control on the window; empty none
        double width;   // points
        double height;
    };
    // A monitor window larger than the box is printed whole, scaled to fit, as a trace
    // window; a window with controls as far as its controls reach (with their margin).
    for (const Case& c : {Case{WkTraceDisplay, {400, 100}, {}, 483, 120.75},
                          Case{WkTraceDisplay, {100, 400}, {}, 76.5, 306},
                          Case{WkDataDisplay, {1288, 408}, {}, 483, 153},
                          Case{WkOscilloscope, {200, 100}, {}, 483, 241.5},
                          Case{WkMeters, {322, 816}, {}, 120.75, 306},
                          Case{WkDataDisplay, {1200, 900}, {10, 10, 580, 290}, 483, 250.125}}) {
        SCOPED_TRACE(c.kind);
        BlocksWindow window(c.kind, QStringLiteral("Window"), c.size);
        QWidget control(&window);
        // With a control the picture stops near it. The whole 1200 x 900 would come out 408 x 306,
        // so the expected 483 x 250.125 shows that the empty part right of and below the control
        // was left out.
        control.setGeometry(c.control);
        control.setVisible(!c.control.isEmpty());
        // A child widget is visible in Qt only when its parent is, so the window is shown before
        // it is printed.
        window.show();
        Print(window);
        const QImage picture = RenderPdfPages(Pdf()).at(0);
        std::vector<int> rows;
        // The picture starts at x 35, so the column at 37 is just inside it, and starting at y 50
        // passes over the head of the page. The first and last coloured rows give the height, both
        // counted in.
        for (int y = 50; y < picture.height(); ++y) {
            if (!Near(picture.pixelColor(37, y), QColor(Qt::white))) {
                rows.push_back(y);
            }
        }
        ASSERT_FALSE(rows.empty());
        const int top = rows.front();
        EXPECT_NEAR(rows.back() - top + 1, c.height, 2);
        int right = 36;
        while (right < picture.width() && !Near(picture.pixelColor(right, top + 2), QColor(Qt::white))) {
            ++right;
        }
        EXPECT_NEAR(right - 35, c.width, 2);
        if (c.control.isEmpty()) {
            EXPECT_TRUE(Near(picture.pixelColor(35 + int(c.width) - 3, top + int(c.height) - 3), QColor(Qt::yellow)))
                << "the window's far corner is on the page";
        }
    }
}

TEST_F(PrintCommandTest, ZeroHeightCaptureShowsMessage400)
{
    BlocksWindow window(WkTraceDisplay, QStringLiteral("Trace"), QSize(200, 0));
    command->PrintActiveWindow(window);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QLatin1String("Print error")))
        << boxes.boxes[0].message.toStdString();
}

class ListPrintTest : public PrintCommandTest {
protected:
    ListPrintTest()
    {
        // The station, file and comment set here are what a list can print in its head: Node:05,
        // Name:plant.sys and comment1.
        ConfigureStations({{5, "VQ-L320", 0.4f, {}, {}}});
        SystemData().CurrentStation = 5;
        SystemData().CurrentSystemFile = QStringLiteral("plant.sys");
        SystemData().StationTable.Comment.Assign(QStringLiteral("comment1"));
    }
};

TEST_F(ListPrintTest, AllListOfAThousandRows)
{
    ListFixture window(WkAllList, QStringLiteral("AllList"), 1000);
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_GT(pages.size(), 10U);
    // Counts across the page breaks: each name found must be the next one, so a row lost, repeated
    // or out of order fails, and 1001 at the end means that all thousand came.
    int next = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        const PdfWord& title = Word(page, "AllList");
        EXPECT_NEAR(title.X, 25, 1);
        const PdfWord& node = Word(page, "Node:05");
        const std::vector<PdfWord> centre = WordsOnLineOf(page, node);
        // The node and the model are centred as one piece, from the start of the first word to the
        // end of the second, while the date shares their line at the right margin.
        EXPECT_NEAR((node.X + Word(page, MakeStationModelText(5)).Right) / 2, page.Width / 2, 3);
        EXPECT_NEAR(centre.back().Right, page.Width - 25, 1) << "the date right";
        EXPECT_TRUE(std::any_of(centre.begin(), centre.end(),
                                [](const PdfWord& w) { return w.Text.startsWith(QLatin1String("Date:")); }));
        EXPECT_NEAR(Word(page, "Name:plant.sys").Y - title.Y, 12, 3);
        EXPECT_NEAR(Word(page, "comment1").X, 25, 1);
        const std::vector<PdfWord> foot = FootOf(page);
        ASSERT_EQ(foot.size(), 1U);
        const PdfWord& number = foot[0];
        EXPECT_EQ(number.Text, QString::number(p + 1));
        EXPECT_NEAR((number.X + number.Right) / 2, page.Width / 2, 1.5);
        for (const PdfWord& w : page.Words) {
            if (w.Text.startsWith(QLatin1String("name"))) {
                EXPECT_EQ(w.Text, QStringLiteral("name%1").arg(next));
                ++next;
            }
        }
    }
    EXPECT_EQ(next, 1001);
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(fileNameShown);
    EXPECT_EQ(window.grid.ColumnWidth(2), 0) << "the grid keeps its widths";
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Shell().PrintCancel, -1) << "the printing window closed";
}

// The all list of the shipped VQ-M440 model printed in the language of its file: every
// name prints whole, however long.
class ShippedListPrintTest : public PrintCommandTest, public ::testing::WithParamInterface<int> {
protected:
    ShippedListPrintTest() : PrintCommandTest(GetParam()) { ConfigureStations({{0, "VQ-L320", 0.4f, {}, {}}}); }
};

TEST_P(ShippedListPrintTest, EveryNameOfTheAllListPrintsWhole)
{
    const bool english = GetParam() == kLanguageEnglish;
    // KELDARE_SOURCE_DIR must name the source tree, as the model files are read from it. Each
    // language has its own file and its own code page, 1252 or 932.
    QFile file(QString::fromLocal8Bit(qgetenv("KELDARE_SOURCE_DIR")) +
               (english ? QStringLiteral("/data/files/us/VQM440.INE") : QStringLiteral("/data/files/jp/VQM440.INV")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = DecodeQString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                       english ? 1252 : 932);
    // The records after the section line: condition count, number, help topic, name, ...
    const QStringList lines = text.mid(text.indexOf(QStringLiteral("[Paramater]"))).split(QStringLiteral("\r\n"));
    QStringList names;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() > 3) {
            names << fields[3].simplified();
        }
    }
    // Without this, a section read wrongly could give no names and the loops below would have
    // nothing to compare.
    ASSERT_GT(names.size(), 100);
    ListFixture window(WkAllList, QStringLiteral("AllList"), static_cast<int>(names.size()));
    for (int row = 1; row <= names.size(); ++row) {
        window.grid.SetText(1, row, QStringLiteral("Pr"));
        window.grid.SetText(2, row, names[row - 1]);
        window.grid.SetText(3, row, QStringLiteral("Hz"));
    }
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_FALSE(pages.empty());
    // Each grid line read back by its place: the name between the words of the columns
    // on either side, "Pr" and "Hz" (letters, as the Japanese font's text loses some
    // digits). Compatibility forms go back to their letters (the ligature fi).
    const auto plain = [](const QString& text) {
        // Words read from a page come without the blanks between them, so both the wanted and the
        // printed name lose theirs before they are compared.
        return text.normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
    };
    QStringList printed;
    for (const PdfPage& page : pages) {
        for (const PdfWord& pr : page.Words) {
            if (pr.Text != QLatin1String("Pr")) {
                continue;
            }
            // Keyed by x, so the pieces are joined from left to right whatever order the file
            // holds them in. A line with no Hz after its Pr adds nothing and shows up as a wrong
            // count below.
            std::map<double, QString> line;
            for (const PdfWord& w : page.Words) {
                if (OnOneLine(w, pr) && w.X > pr.X) {
                    line[w.X] = w.Text;
                }
            }
            QString name;
            for (const auto& [x, text] : line) {
                if (text == QLatin1String("Hz")) {
                    printed << plain(name);
                    break;
                }
                name += text;
            }
        }
    }
    QStringList cut;
    for (const QString& n : names) {
        // A name that occurs twice is found even when one of its rows is lost, which is why the
        // number of names is compared as well.
        if (!printed.contains(plain(n))) {
            cut << n;
        }
    }
    EXPECT_EQ(printed.size(), names.size());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " names cut: " << cut.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.boxes.empty());
}

// The parameter is the language, which the fixture hands to the base constructor, so the folder is
// written and the model file chosen for the same one.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedListPrintTest, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

TEST_F(ListPrintTest, FunctionalListPrintsItsTabCaptionLine)
{
    GridFixture window(WkFunctionalList, QStringLiteral("Functional"), 6, 10);
    window.caption = QStringLiteral("TabCaption");
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    const PdfWord& tab = Word(pages[0], "TabCaption");
    EXPECT_NEAR(tab.X, 25 + 3, 4) << "after the blank before /l";
    EXPECT_GT(tab.Y, Word(pages[0], "comment1").Y);
}

TEST_F(ListPrintTest, AlarmHistoryHasTheDirectionLineAndNoPageNumbers)
{
    GridFixture window(WkAlarmHistory, QStringLiteral("Alarms"), 8, 200);
    Shell().CurrentAlarmFile = QStringLiteral("a.adt");
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_GT(pages.size(), 1U);
    for (const PdfPage& page : pages) {
        const PdfWord& arrow = Word(page, "<------------------------>");
        // New and Old stand at the ends of the arrow's line, so their outer edges give its centre.
        // That is half of 25 plus the page width, not the middle of the page, as only the left
        // margin counts.
        EXPECT_NEAR((Word(page, "New").X + Word(page, "Old").Right) / 2, (25 + page.Width) / 2, 3)
            << "centred between the left margin and the right edge (no right margin)";
        EXPECT_GT(arrow.Y, Word(page, "Alarms").Y);
        EXPECT_EQ(page.Find(QStringLiteral("Node:05")), nullptr);
        EXPECT_NEAR(Word(page, "H2").X - Word(page, "H1").X, 50, 1) << "columns of 1000 twips";
        // Grid text may reach the foot here, so the words are not counted; each has to be more
        // than 60 points from the middle, where a page number would be.
        for (const PdfWord& w : FootOf(page)) {
            EXPECT_GT(std::abs((w.X + w.Right) / 2 - page.Width / 2), 60) << "no page number at the foot";
        }
    }
    EXPECT_NEAR(Word(pages[0], "Name:a.adt").Y - Word(pages[0], "Alarms").Y, 12, 3);
}

TEST_F(ListPrintTest, HealthCheckOpensTheOptionsWithoutAFileName)
{
    GridFixture window(WkHealthCheck, QStringLiteral("Health"), 7, 5);
    window.caption = QStringLiteral("DiagnosisData");
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_FALSE(fileNameShown);
    EXPECT_NEAR(Word(pages[0], "DiagnosisData").X, 25, 1);
    // The system file is set by the fixture, so the missing name line comes from the kind of
    // window. The options leave out the box for the name in the same case.
    EXPECT_EQ(pages[0].Find(QStringLiteral("Name:plant.sys")), nullptr);
}

TEST_F(ListPrintTest, CancelInThePrintingWindowStopsTheListSilently)
{
    ListFixture window(WkAllList, QStringLiteral("AllList"), 1000);
    // The full print comes first to give a page count to compare with; the second print writes
    // over the same file.
    const std::size_t full = Print(window).size();
    int passes = 0;
    QTimer clicker;
    // A timer of 0 ms fires when the print lets events run while its window is up. The third such
    // pass presses Cancel, and testing for exactly 3 presses it once.
    QObject::connect(&clicker, &QTimer::timeout, [this, &passes] {
        if (frmPrint* printing = command->PrintingWindow(); printing && ++passes == 3) {
            printing->cmdCancel->click();
        }
    });
    clicker.start(0);
    const std::vector<PdfPage> pages = Print(window);
    EXPECT_LT(pages.size(), full);
    EXPECT_GE(pages.size(), 1U);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Shell().PrintCancel, -1);
}

TEST_F(ListPrintTest, AFailedListPrintShowsMessage400AndClosesThePrintingWindow)
{
    printer->Printer().setOutputFileName(QString::fromStdString(folder.dir.File("none/out.pdf")));
    ListFixture window(WkAllList, QStringLiteral("AllList"), 10);
    command->PrintActiveWindow(window);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_EQ(boxes.boxes[0].message,
              QStringLiteral("Print error(Error NO.482)\r\nThe folder of the output file does not exist or cannot be "
                             "written. Choose another file with Settings."));
    EXPECT_EQ(Shell().PrintCancel, -1);
    EXPECT_TRUE(command->PrintingWindow() == nullptr || !command->PrintingWindow()->isVisible());
}

TEST_F(ListPrintTest, CancelInTheOptionsPrintsNothingAndKeepsTheTypedTexts)
{
    // The texts are typed before Cancel is pressed, and they must be kept although nothing is
    // printed. The box's line feed is stored as carriage return and line feed.
    command->SetFormRunner([](frmPrintForm& form) {
        form.txtFileName->setText(QStringLiteral("typed.sys"));
        form.txtComment->setPlainText(QStringLiteral("one\ntwo"));
        form.cmdCancel->click();
    });
    ListFixture window(WkAllList, QStringLiteral("AllList"), 10);
    command->PrintActiveWindow(window);
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_EQ(Shell().PrintFileName, "typed.sys");
    EXPECT_EQ(Shell().PrintComment, "one\r\ntwo");
    EXPECT_EQ(command->PrintingWindow(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListPrintTest, ClosingTheOptionsOtherwiseIsCancel)
{
    // reject() is how Qt ends a dialog on Escape, without a click on the Cancel button.
    command->SetFormRunner([](frmPrintForm& form) { form.reject(); });
    ListFixture window(WkAllList, QStringLiteral("AllList"), 10);
    command->PrintActiveWindow(window);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(ListPrintTest, TraceWindowKeepsTheTextsOfTheLastPrint)
{
    // The fixture has plant.sys as the system file, so finding kept.tdt in the form shows that a
    // trace window starts from the texts of the last print and not from that file.
    Shell().PrintFileName = QStringLiteral("kept.tdt");
    Shell().PrintComment = QStringLiteral("kept");
    QString name;
    command->SetFormRunner([&name](frmPrintForm& form) {
        name = form.txtFileName->text();
        form.cmdOK->click();
    });
    BlocksWindow window(WkTraceDisplay, QStringLiteral("Trace"), QSize(100, 100));
    const std::vector<PdfPage> pages = Print(window);
    EXPECT_EQ(name, "kept.tdt");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(pages[0].Find(QStringLiteral("Name:kept.tdt")), nullptr);
}

TEST_F(ListPrintTest, CommentOf128CharactersAtMost)
{
    QString kept;
    command->SetFormRunner([&kept](frmPrintForm& form) {
        // 60 letters, a line break and 100 letters. The break grows to two characters, which makes
        // 162; 128 are kept, that is 60 + 2 + 66.
        form.txtComment->setPlainText(QString(60, QLatin1Char('a')) + QLatin1Char('\n') +
                                      QString(100, QLatin1Char('b')));
        form.cmdOK->click();
        kept = form.Comment();
    });
    GridFixture window(WkTestRun, QStringLiteral("Test"), 1, 1);
    command->PrintActiveWindow(window);
    EXPECT_EQ(kept.size(), 128);
    EXPECT_TRUE(kept.startsWith(QString(60, QLatin1Char('a')) + QStringLiteral("\r\nbbb")));
    EXPECT_FALSE(QFile::exists(Pdf())) << "a window in no row prints nothing";
}

TEST_F(ListPrintTest, TheSetUpChoiceStaysTheProgramsPrinter)
{
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    const QString chosen = QString::fromStdString(folder.dir.File("chosen.pdf"));
    // Takes the place of the print dialog: it writes the file name on the dialog's printer and
    // reports OK, as a user's choice would.
    printer->SetDialogRunner([&chosen](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(chosen);
        return int(QDialog::Accepted);
    });
    QString device;
    QString port;
    command->SetFormRunner([&](frmPrintForm& form) {
        form.cmdSet->click();
        device = form.lblPrinterName->text();
        port = form.lblPort->text();
        form.cmdOK->click();
    });
    ListFixture window(WkAllList, QStringLiteral("AllList"), 10);
    command->PrintActiveWindow(window);
    EXPECT_EQ(device, "PDF");
    EXPECT_EQ(port, chosen);
    EXPECT_TRUE(QFile::exists(chosen)) << "the print went to the chosen printer";
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), systemDefault) << "nothing changed outside the program";

    printer->SetDialogRunner([](QPrintDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(printer->Setup(nullptr));
    EXPECT_TRUE(boxes.boxes.empty()) << "a cancelled set-up shows nothing";
}

class JapanesePrintTest : public PrintCommandTest {
protected:
    JapanesePrintTest() : PrintCommandTest(kLanguageJapanese) {}
};

// Printed in the Japanese font, the pages read back whole: the model and the
// capacity, whose digits follow letters, too.
TEST_F(JapanesePrintTest, SystemSettingsAndBasicSettingsInJapanese)
{
    ConfigureStations({{0, "VQ-L320", 0.4f, {QString::fromUtf8("表示器付"), "", ""}, {{80, 0.4f}}}});
    QWidget window;
    TagWindow(window, WkSystemSettings, QString::fromUtf8("システム設定"));
    std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(pages[0].Find(MakeStationModelText(0)), nullptr) << pages[0].Text().toStdString();
    EXPECT_NE(pages[0].Find(QStringLiteral("0.40")), nullptr) << pages[0].Text().toStdString();
    EXPECT_NEAR(Word(pages[0], QString::fromUtf8("システム設定")).X, 25, 1);
    EXPECT_NEAR(Word(pages[0], QString::fromUtf8("局番")).X, 25, 1);
    EXPECT_NEAR(Word(pages[0], "00").X, 150, 1);
    const std::vector<PdfWord> capacity = WordsOnLineOf(pages[0], Word(pages[0], QString::fromUtf8("モータ容量")));
    ASSERT_FALSE(capacity.empty());
    EXPECT_NEAR(capacity.front().X, 25, 1);
    EXPECT_EQ(capacity.back().Text, "kW");
    // The unit ends the line and starts between 150 and 190, so value and unit stay inside the
    // first station's column; a second one would start at 250.
    EXPECT_GT(capacity.back().X, 150);
    EXPECT_LT(capacity.back().X, 190);
    EXPECT_TRUE(boxes.boxes.empty());

    GridFixture basic(WkBasicSettings1, QString::fromUtf8("基本設定"), 2, 13);
    basic.grid.SetText(1, 2, QString::fromUtf8("モータ容量"));
    basic.grid.SetText(2, 2, QStringLiteral("0.4"));
    BlocksWindow picture(WkBasicSettings1, QString::fromUtf8("基本設定"), QSize(330, 210));
    basic.pictures = {&picture, &picture};
    pages = Print(basic);
    ASSERT_EQ(pages.size(), 1U);
    const PdfWord* option = nullptr;
    for (const PdfWord& w : pages[0].Words) {
        if (w.Text.startsWith(QString::fromUtf8("オプション:"))) {
            option = &w;
        }
    }
    ASSERT_NE(option, nullptr);
    EXPECT_NEAR(option->X, Word(pages[0], QString::fromUtf8("局番:00")).X, 1) << "the option line under the station";
    const std::vector<PdfWord> row = WordsOnLineOf(pages[0], Word(pages[0], QString::fromUtf8("モータ容量")));
    ASSERT_FALSE(row.empty());
    EXPECT_NEAR(row.front().X, 25, 1);
    EXPECT_EQ(row.back().Text, "kW");
    EXPECT_GT(row.back().X, 135);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A Japanese list's text layer names the ideographs the page draws (its title, the
// date's label and the names), none as the radical the Japanese face shares a glyph with.
TEST_F(JapanesePrintTest, TheTextLayerHoldsTheIdeographsThePageDraws)
{
    ConfigureStations({{0, "VQ-L320", 0.4f, {}, {}}});
    const char* const names[] = {"出力周波数", "停止選択", "多段速度設定(高速)", "MRS入力選択"};
    ListFixture window(WkAllList, QString::fromUtf8("全パラメータ一覧"), static_cast<int>(std::size(names)));
    for (int row = 1; row <= window.grid.MaxRows(); ++row) {
        window.grid.SetText(2, row, QString::fromUtf8(names[row - 1]));
    }
    const std::vector<PdfPage> pages = Print(window);
    ASSERT_EQ(pages.size(), 1U);
    const QString text = pages[0].Text();
    // Some radicals look the same as ideographs but are other characters: 一 is U+4E00 and its
    // radical is U+2F00. contains() finds only the ideograph, and the check after the loop reports
    // radicals left elsewhere in the text.
    for (const char* word : {"一覧", "日付", "出力", "停止", "高速", "入力"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();
    }
    EXPECT_EQ(RadicalsIn(text).toStdString(), "");
    EXPECT_TRUE(PdfFontNames(Pdf()).contains(QStringLiteral("NotoSansCJKjp-Regular")));
    EXPECT_TRUE(boxes.boxes.empty());
}

// Whatever font is configured, the pages draw their Japanese text in the Japanese face:
// the system settings in the windows' font, a grid in its own, which it takes from the
// application's font.
TEST_F(JapanesePrintTest, JapaneseTextIsDrawnInTheJapaneseFace)
{
    ConfigureStations({{0, "VQ-L320", 0.4f, {QString::fromUtf8("表示器付"), "", ""}, {{80, 0.4f}}}});
    const QFont application = QApplication::font();
    const QString configuredBefore = Settings().UiFontName;
    // The faces with Japanese glyphs the last print embeds.
    const auto faces = [this] {
        // The same face can be embedded more than once in a file, so repeats are dropped and one
        // name is expected.
        QStringList cjk = PdfFontNames(Pdf()).filter(QStringLiteral("CJK"));
        cjk.removeDuplicates();
        return cjk.join(QLatin1Char(' ')).toStdString();
    };
    for (const char* configured : {"", "DejaVu Sans"}) {
        SCOPED_TRACE(configured);
        Settings().UiFontName = QString::fromLatin1(configured);
        UseUiFamilyForApplication();
        QWidget window;
        TagWindow(window, WkSystemSettings, QString::fromUtf8("システム設定"));
        EXPECT_EQ(Print(window).size(), 1U);
        EXPECT_EQ(faces(), "NotoSansCJKjp-Regular");

        GridFixture list(WkAllList, QString::fromUtf8("全パラメータ一覧"), 2, 2);
        list.grid.SetText(2, 1, QString::fromUtf8("直流制動"));
        list.grid.SetText(2, 2, QString::fromUtf8("骨格"));
        EXPECT_EQ(Print(list).size(), 1U);
        EXPECT_EQ(faces(), "NotoSansCJKjp-Regular");
        // The font is put back in each pass and the setting after the loop. The checks in the loop
        // are EXPECT, which does not leave the test, so both are reached after a failure.
        QApplication::setFont(application);
    }
    Settings().UiFontName = configuredBefore;
}

class GridWindowPrintTest : public PrintCommandTest, public ::testing::WithParamInterface<int> {
protected:
    GridWindowPrintTest() : PrintCommandTest(GetParam()) {}
};

// The grid windows' prints hold every text of their grids whole, on the page's width:
// columns of texts wider than their usual width grow, and the grid is scaled to fit.
TEST_P(GridWindowPrintTest, EveryCellIsPrintedWholeAcrossOnePage)
{
    struct Case {
        int kind;
        int cols;
    };
    // Both texts are wider than a usual column. The date is read back as two words, so its time
    // can be counted once a column.
    const QString date = QStringLiteral("2026/12/16 10:20:30");
    const QString name = GetParam() == kLanguageJapanese ? QString::fromUtf8("過電流遮断（加速中）")
                                                         : QStringLiteral("Overcurrent trip during acceleration");
    for (const Case c : {Case{WkAlarmHistory, 8}, Case{WkHealthCheck, 7}, Case{WkAllList, 6}}) {
        SCOPED_TRACE(c.kind);
        GridFixture window(c.kind, QStringLiteral("Window"), c.cols, 4);
        for (int col = 1; col <= c.cols; ++col) {
            window.grid.SetText(col, 1, date);
            window.grid.SetText(col, 2, name + QString::number(col));
        }
        const std::vector<PdfPage> pages = Print(window);
        ASSERT_EQ(pages.size(), 1U) << "one page across";
        const PdfPage& page = pages[0];
        for (int col = 1; col <= c.cols; ++col) {
            EXPECT_NE(page.Find(QStringLiteral("H%1").arg(col)), nullptr) << col;
        }
        int times = 0;
        for (const PdfWord& w : page.Words) {
            times += w.Text == QStringLiteral("10:20:30") ? 1 : 0;
            EXPECT_LE(w.Right, page.Width + 0.5) << w.Text.toStdString();
        }
        EXPECT_EQ(times, c.cols) << "every time whole";
        const QString text = page.Text();
        for (int col = 1; col <= c.cols; ++col) {
            // The last word is enough, as it carries the column's number: acceleration3 for the
            // third. The Japanese name has no blanks, so there it is the whole text.
            const QString last = (name + QString::number(col)).split(QLatin1Char(' ')).last();
            EXPECT_TRUE(text.contains(last)) << last.toStdString() << " in " << text.toStdString();
        }
        // Each time ends before the next column's heading starts.
        std::vector<double> timeRights;
        for (const PdfWord& w : page.Words) {
            if (w.Text == QStringLiteral("10:20:30")) {
                timeRights.push_back(w.Right);
            }
        }
        std::sort(timeRights.begin(), timeRights.end());
        // The time in column 1 is compared with the heading of column 2, so index 0 goes with col
        // 2. The bound on the size is needed because the count above does not stop the test when a
        // time is missing.
        for (int col = 2; col <= c.cols && static_cast<std::size_t>(col - 2) < timeRights.size(); ++col) {
            const PdfWord* heading = page.Find(QStringLiteral("H%1").arg(col));
            ASSERT_NE(heading, nullptr);
            EXPECT_LT(timeRights[static_cast<std::size_t>(col - 2)], heading->X) << col;
        }
    }
}

// A check-box column of a printed grid: a tick in exactly the rows whose box is ticked,
// in the list and view prints of either language.
TEST_P(GridWindowPrintTest, ACheckBoxColumnPrintsItsTicks)
{
    const std::set<int> ticked = {1, 4, 5, 9};
    for (const int kind : {WkAlarmHistory, WkHealthCheck, WkAllList}) {
        SCOPED_TRACE(kind);
        GridFixture window(kind, QStringLiteral("Window"), 6, 10);
        for (int row = 1; row <= 10; ++row) {
            CellFormat box;
            box.Type = CellType::CheckBox;
            window.grid.SetFormat(3, row, box);
            window.grid.SetText(3, row, ticked.contains(row) ? QStringLiteral("1") : QStringLiteral("0"));
            window.grid.SetText(4, row, QStringLiteral("end"));
        }
        const std::vector<PdfPage> pages = Print(window);
        ASSERT_EQ(pages.size(), 1U);
        const PdfPage& page = pages[0];
        std::set<int> marked;
        for (int row = 1; row <= 10; ++row) {
            // The fixture's own cell finds the row, and a tick belongs to it when it is on the
            // same line. Comparing the sets then catches ticks too many as well as ticks missing.
            const PdfWord& first = Word(page, QStringLiteral("r%1").arg(row));
            for (const PdfWord& w : WordsOnLineOf(page, first)) {
                if (w.Text == QString(QChar(0x2713))) {
                    marked.insert(row);
                }
            }
        }
        EXPECT_EQ(marked, ticked) << page.Text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GridWindowPrintTest, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

// A machine without printers: the program's printer writes PDF and no file is chosen.
class NoPrinterTest : public PrintCommandTest, public ::testing::WithParamInterface<int> {
protected:
    NoPrinterTest() : PrintCommandTest(GetParam())
    {
        auto none = std::make_unique<QPrinter>(QPrinter::HighResolution);
        none->setOutputFormat(QPrinter::PdfFormat);
        // The printer is replaced first, since the new command is built on it. The base's form
        // runner goes with the old command, so a test has to set its own before it prints.
        printer = std::make_unique<ChosenPrinter>(std::move(none));
        command = std::make_unique<PrintCommand>(*printer);
    }
};

TEST_P(NoPrinterTest, APrintWithNothingChosenAsksForOneAndTheFileChosenAfterItPrints)
{
    GridFixture list(WkAlarmHistory, QStringLiteral("Alarms"), 8, 3);
    BlocksWindow picture(WkTraceDisplay, QStringLiteral("Trace"), QSize(200, 100));
    // Put together from the string table, so that the same test holds in both languages; 482 is
    // the error number of a print without a usable file.
    const QString asked =
        LoadText(82) + QStringLiteral("(") + LoadText(1159) + QStringLiteral("482)\r\n") + LoadText(4980);
    int n = 0;
    for (QWidget* window : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&picture)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // Each window gets its own file, chosen1.pdf and chosen2.pdf, so the second cannot pass on
        // what the first printed.
        const QString chosen = QString::fromStdString(folder.dir.File("chosen" + std::to_string(++n) + ".pdf"));
        command->SetFormRunner([](frmPrintForm& form) { form.cmdOK->click(); });
        // Twice, since the first refused print must leave the command able to ask again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            boxes.boxes.clear();
            command->PrintActiveWindow(*window);
            ASSERT_EQ(boxes.boxes.size(), 1U);
            EXPECT_EQ(boxes.boxes[0].message, asked);
        }
        // Settings: the PDF file, as the set-up dialog stores it on the printer.
        printer->SetDialogRunner([&chosen](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(chosen);
            return int(QDialog::Accepted);
        });
        command->SetFormRunner([](frmPrintForm& form) {
            form.cmdSet->click();
            form.cmdOK->click();
        });
        boxes.boxes.clear();
        command->PrintActiveWindow(*window);
        // The streamed text is worked out only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().message.toStdString();
        EXPECT_EQ(ReadPdfWords(chosen).size(), 1U) << "printed on the file chosen in Settings";

        // Back to nothing chosen for the next window.
        printer->SetDialogRunner([](QPrintDialog& dialog) {
            // Taking the file name away makes QPrinter return to the native format, so PDF is set
            // after it; in the other order the next window would not start from a PDF printer
            // without a file.
            dialog.printer()->setOutputFileName(QString());
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(printer->Setup(nullptr));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoPrinterTest, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
