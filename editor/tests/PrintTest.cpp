// Printing a document to PDF files and reading them back: the print dialog's
// controls, the machine-information page in a fixed-pitch font, the grid's header,
// page numbers, page range and block, the Range Check ticks, the tool-bar Print and a
// file that cannot be written.
#include "WindowFixture.h"

#include "editor/EditorTexts.h"
#include "editor/windows/PrintDocument.h"
#include "editor/windows/frmPrFile.h"
#include "editor/windows/frmPrint.h"
#include "grid/testsupport/PdfPages.h"
#include "grid/testsupport/PrintSetupTexts.h"
#include "grid/view/GridView.h"
#include "platform/qt/QtTranslations.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Prints through the real dialog code and printer, with the session's Modal hook standing in for
// the user. Open has to come before Answer, because it starts the main window whose session holds
// the hook. A print of one part goes to out.pdf. With both parts the machine page goes there and
// the grid to out-2.pdf.
class PrintTest : public WindowFixture {
protected:
    // The shipped file opened, its printer writing out.pdf.
    frmPrFile& Open(const char* shipped = "files/us/VXH200.INE")
    {
        MDIfrmVellum& w = Start(Shipped(shipped));
        w.Session().Printer->Printer().setOutputFormat(QPrinter::PdfFormat);
        w.Session().Printer->Printer().setOutputFileName(Temp(QStringLiteral("out.pdf")));
        return *w.ActiveDocument();
    }
    // The dialog answered: `set` changes its controls, then OK.
    void Answer(const std::function<void(frmPrint&)>& set)
    {
        // The hook runs later, when the print opens its dialog, so it keeps its own copy of the
        // function.
        main->Session().Modal = [set](QDialog& dialog) {
            // The cast to a reference throws if a different dialog turns up, so the wrong dialog
            // cannot be answered by mistake.
            auto& print = dynamic_cast<frmPrint&>(dialog);
            set(print);
            // Ok() runs after the changes, so it confirms them, and its result is returned as if
            // the dialog had been run.
            print.Ok();
            return print.result();
        };
    }
};

TEST_F(PrintTest, TheDialogOpensWithBothPartsAllAndItsControlsFollowTheChoice)
{
    frmPrFile& doc = Open();
    // Filled inside the hook and compared after the print. It would still be empty if the dialog
    // had never been opened.
    std::vector<bool> seen;
    main->Session().Modal = [&](QDialog& dialog) {
        auto& print = dynamic_cast<frmPrint&>(dialog);
        EXPECT_EQ(print.windowTitle(), doc.windowTitle());
        EXPECT_EQ(print.PrinterName()->text(), QStringLiteral("PDF"));
        EXPECT_TRUE(print.Part(0)->isChecked());
        EXPECT_TRUE(print.Part(1)->isChecked());
        EXPECT_TRUE(print.Option(0)->isChecked());
        EXPECT_EQ(print.PageBox(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(print.PageBox(1)->text(), QStringLiteral("1"));
        // Taken before the clicks below change the controls: no block is selected and the pages
        // option is not chosen, so both are off.
        seen = {print.Option(1)->isEnabled(), print.PageBox(0)->isEnabled()};
        // Unchecks the parameter part, which turns the range options off. The second click brings
        // them back, except the one for a block.
        print.Part(1)->click();
        EXPECT_FALSE(print.Option(0)->isEnabled());
        EXPECT_FALSE(print.Option(3)->isEnabled());
        print.Part(1)->click();
        EXPECT_TRUE(print.Option(0)->isEnabled());
        EXPECT_FALSE(print.Option(1)->isEnabled()) << "no block selected";
        print.Option(3)->click();
        EXPECT_TRUE(print.PageBox(0)->isEnabled());
        EXPECT_TRUE(print.PageBox(1)->isEnabled());
        EXPECT_EQ(print.size(), print.minimumSize()) << "fixed size";
        print.reject();
        return print.result();
    };
    PrintDocument(main->Session(), doc);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_EQ(main->Session().Print, PrintSettings{}) << "a cancelled dialog changes nothing";
    EXPECT_FALSE(QFile::exists(Temp(QStringLiteral("out.pdf"))));
}

TEST_F(PrintTest, FilePrintShowsTheDialogForItsDocument)
{
    frmPrFile& doc = Open();
    QString shown;
    main->Session().Modal = [&shown](QDialog& dialog) {
        shown = dynamic_cast<frmPrint&>(dialog).windowTitle();
        // Only the title is of interest, so the dialog is turned down and nothing is printed.
        return static_cast<int>(QDialog::Rejected);
    };
    QAction* print = nullptr;
    for (QAction* action : doc.Menus().at(0)->actions()) {
        // Found by its shortcut, so the test does not depend on the entry's position or wording.
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P)) {
            print = action;
        }
    }
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    EXPECT_EQ(shown, doc.windowTitle());
}

TEST_F(PrintTest, ToolBarPrintBeforeAnyDialogWritesNothing)
{
    Open();
    // No print dialog has been confirmed in this session, so the button has no chosen parts to
    // print. It ends without a file and without a message.
    main->Button(2)->click();
    EXPECT_FALSE(QFile::exists(Temp(QStringLiteral("out.pdf"))));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintTest, TheMachinePageKeepsItsIndentAndColumnsInAFixedPitchFont)
{
    frmPrFile& doc = Open();
    // Without margins, positions count from the left edge of the paper, and a word's X divided by
    // the character width is its column.
    main->Session().Printer->Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    main->Session().Font = EditorFont{.Name = QStringLiteral("DejaVu Sans Mono"), .Size = 10};
    // Setting the session's font is not enough: the open document takes it over here.
    doc.ApplyFont();
    Answer([](frmPrint& print) { print.Part(1)->setChecked(false); });
    PrintDocument(main->Session(), doc);
    EXPECT_EQ(main->Session().Print.Parts, (std::array<std::int16_t, 2>{1, 0}));
    // With a single part there is no second file.
    EXPECT_FALSE(QFile::exists(Temp(QStringLiteral("out-2.pdf"))));
    const std::vector<PdfPage> pages = ReadPdfWords(Temp(QStringLiteral("out.pdf")));
    ASSERT_EQ(pages.size(), 1U);
    const PdfPage& page = pages[0];
    const PdfWord* type = page.Find(QStringLiteral("Type:"));
    ASSERT_NE(type, nullptr);
    // The label has five characters and the font gives them all the same width, so a fifth of the
    // word is the width of one character.
    const double pitch = (type->Right - type->X) / 5;
    // The words of the line that holds `label`, by their character column.
    const auto columns = [&page, pitch](const QString& label) {
        std::map<int, QString> at;
        const PdfWord* first = page.Find(label);
        for (const PdfWord& w : page.Words) {
            if (first != nullptr && OnOneLine(w, *first)) {
                at[static_cast<int>(std::lround(w.X / pitch))] = w.Text;
            }
        }
        return at;
    };
    const MachineInfo& info = main->Session().Slots.Info(doc.Slot());
    const QString title = doc.windowTitle();
    EXPECT_EQ(columns(QStringLiteral("File")).at(10), QStringLiteral("File"));
    // The font may draw f and i as one ligature, which reads back as the single character U+FB01,
    // so it is split again before comparing.
    EXPECT_EQ(columns(QStringLiteral("File")).at(30).replace(QChar(0xFB01), QStringLiteral("fi")), title);
    // The whole map is compared, so the line may hold nothing beyond the label at 10 and the value
    // at 30.
    EXPECT_EQ(columns(QStringLiteral("Type:")),
              (std::map<int, QString>{{10, "Type:"}, {30, QString::fromStdString(info.Name)}}));
    EXPECT_EQ(columns(QStringLiteral("Rated")).at(30), QStringLiteral("Rated"));
    EXPECT_EQ(columns(QStringLiteral("VFD")).at(10), QStringLiteral("VFD"));
    const std::map<int, QString> count = columns(QStringLiteral("Count:"));
    EXPECT_EQ(count.at(10), QStringLiteral("Parameter"));
    EXPECT_EQ(count.at(30), QString::number(doc.Grid().MaxRows()));
    const std::map<int, QString> capacity = columns(QString::fromStdString(info.Capacity.at(0)));
    // The ten spaces of indent and the 20 characters of the first column put the two values at 10
    // and 30.
    EXPECT_EQ(capacity.begin()->first, 10);
    EXPECT_EQ(std::next(capacity.begin())->first, 30);
}

TEST_F(PrintTest, BothPartsGoToTwoFilesAndTheGridHasItsHeaderAndCentredPageNumbers)
{
    frmPrFile& doc = Open();
    // Changes nothing, so OK confirms the dialog as it opens: both parts and the whole grid.
    Answer([](frmPrint&) {});
    PrintDocument(main->Session(), doc);
    ASSERT_TRUE(QFile::exists(Temp(QStringLiteral("out.pdf"))));
    const std::vector<PdfPage> pages = ReadPdfWords(Temp(QStringLiteral("out-2.pdf")));
    ASSERT_GE(pages.size(), 4U);
    const QString label = QStringLiteral("File name:") + doc.windowTitle();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        const PdfWord* file = page.Find(QStringLiteral("File"));
        ASSERT_NE(file, nullptr) << p;
        EXPECT_LT(file->X, 40) << "at the left";
        EXPECT_TRUE(page.Text().replace(QChar(0xFB01), QStringLiteral("fi")).contains(label)) << p;
        const PdfWord* number = nullptr;
        for (const PdfWord& w : page.Words) {
            // The footer is looked for in the lowest 60 units of the page. The last word found
            // there has to be the page number.
            if (w.Y > page.Height - 60) {
                number = &w;
            }
        }
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->Text, QString::number(p + 1));
        // The middle of the number is compared with the middle of the page, since its left edge
        // moves with the count of digits.
        EXPECT_NEAR((number->X + number->Right) / 2, page.Width / 2, 2);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintTest, PagesTwoToFourGiveThreePagesAndASelectionPrintsItsBlock)
{
    frmPrFile& doc = Open();
    Answer([](frmPrint& print) {
        print.Part(0)->setChecked(false);
        print.Option(3)->setChecked(true);
        print.PageBox(0)->setText(QStringLiteral("2"));
        print.PageBox(1)->setText(QStringLiteral("4"));
    });
    PrintDocument(main->Session(), doc);
    // The confirmed choice is kept in the session, as the parts, the range type and both page
    // numbers.
    EXPECT_EQ(main->Session().Print, (PrintSettings{.Parts = {0, 1}, .RangeType = 3, .PageFrom = 2, .PageTo = 4}));
    std::vector<PdfPage> pages = ReadPdfWords(Temp(QStringLiteral("out.pdf")));
    // Pages 2 to 4 include both ends, which makes three.
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_NE(pages[0].Find(QStringLiteral("2")), nullptr);

    // Indexes count from 0: rows 4 to 6 and column 1 here are rows 5 to 7 and column 2 in the
    // grid's own counting, which the check below uses.
    doc.View().selectionModel()->select(QItemSelection(doc.Grid().index(4, 1), doc.Grid().index(6, 1)),
                                        QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(doc.BlockSelected());
    Answer([](frmPrint& print) {
        EXPECT_TRUE(print.Option(1)->isEnabled());
        // The dialog opens with both parts checked again, so the machine page has to be taken out
        // a second time. Otherwise the grid would go to out-2.pdf.
        print.Part(0)->setChecked(false);
        print.Option(1)->setChecked(true);
    });
    PrintDocument(main->Session(), doc);
    pages = ReadPdfWords(Temp(QStringLiteral("out.pdf")));
    ASSERT_EQ(pages.size(), 1U);
    // The printed lines, each as its words from the left: a block row is its row number
    // and its name, nothing of column 1 between them.
    std::vector<std::pair<PdfWord, std::map<double, QString>>> lines;  // a word of the line, its words
    // Puts the words into lines. A word joins the first line whose anchor is at its height, or
    // starts a new one. The map sorts by X, so the words come out from left to right whatever
    // their order in the PDF.
    for (const PdfWord& word : pages[0].Words) {
        auto line =
            std::find_if(lines.begin(), lines.end(), [&word](const auto& l) { return OnOneLine(l.first, word); });
        if (line == lines.end()) {
            // insert returns the place of the new line, which stays usable even when the vector
            // has moved its contents to grow.
            line = lines.insert(lines.end(), {word, {}});
        }
        line->second[word.X] = QString(word.Text).replace(QChar(0xFB01), QStringLiteral("fi"));
    }
    QStringList printed;
    for (const auto& [anchor, words] : lines) {
        QStringList texts;
        for (const auto& [x, text] : words) {
            texts << text;
        }
        printed << texts.join(QLatin1Char(' '));
    }
    const auto rowLine = [&doc](int row) {
        // The printed words are joined by single spaces, so simplified() brings the cell's text to
        // the same form.
        return QString::number(row) + QLatin1Char(' ') + doc.Grid().Text(2, row).simplified();
    };
    for (int row = 5; row <= 7; ++row) {
        EXPECT_TRUE(printed.contains(rowLine(row)))
            << rowLine(row).toStdString() << " in " << printed.join(" | ").toStdString();
    }
    EXPECT_FALSE(printed.contains(rowLine(8))) << "row 8 is outside";
}

TEST_F(PrintTest, AnUnwritableFileShowsTheBoxAndSkipsTheGrid)
{
    frmPrFile& doc = Open();
    const QString path = Temp(QStringLiteral("missing/out.pdf"));
    main->Session().Printer->Printer().setOutputFileName(path);
    Answer([](frmPrint&) {});
    PrintDocument(main->Session(), doc);
    // One box for two parts: when the machine page fails, the grid is not tried.
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Title, doc.windowTitle());
    EXPECT_EQ(boxes[0].Text,
              QStringLiteral("Could not print on %1.\nThe folder of the file does not exist or cannot be "
                             "written. Choose another file with Setting.")
                  .arg(path));
    EXPECT_FALSE(QFile::exists(Temp(QStringLiteral("missing/out-2.pdf"))));
    // The second part's -2 name must not stay in the printer, or the next print would start from
    // it.
    EXPECT_EQ(main->Session().Printer->Printer().outputFileName(), path);
}

// A machine without printers: the printer writes PDF and no file is chosen. The print
// says what is missing; the set-up offers the PDF file, and the file chosen there prints.
TEST_F(PrintTest, WithNothingChosenThePrintSaysSoAndTheFileChosenInTheSetUpPrints)
{
    frmPrFile& doc = Open();
    for (const int language : {kEditorEnglish, kEditorJapanese}) {
        SCOPED_TRACE(language);
        SetEditorLanguageBase(language);
        // A new printer for each language, so that the file chosen in the first round is gone and
        // the second starts with none.
        main->Session().Printer = std::make_unique<ChosenPrinter>(std::make_unique<QPrinter>());
        main->Session().Printer->Printer().setOutputFormat(QPrinter::PdfFormat);
        // The second attempt shows that a refused print leaves nothing behind that would let the
        // next one through.
        for (int attempt = 0; attempt < 2; ++attempt) {
            boxes.clear();
            Answer([](frmPrint&) {});
            PrintDocument(main->Session(), doc);
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].Text, EditorText(334));
        }
        const QString chosen = Temp(QStringLiteral("chosen%1.pdf").arg(language));
        bool fileOffered = false;
        // Takes the place of Qt's set-up dialog: it notes whether printing to a file is offered,
        // enters the file name and accepts.
        main->Session().Printer->SetDialogRunner([&](QPrintDialog& dialog) {
            fileOffered = dialog.testOption(QAbstractPrintDialog::PrintToFile);
            dialog.printer()->setOutputFileName(chosen);
            return int(QDialog::Accepted);
        });
        boxes.clear();
        // The set-up runs inside the print dialog and before its OK, so the same print already
        // uses the chosen file.
        Answer([](frmPrint& print) { print.PrinterSetup(); });
        PrintDocument(main->Session(), doc);
        EXPECT_TRUE(fileOffered);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(ReadPdfWords(chosen).size(), 1U) << "the machine information page";
        // The grid's file takes its name from the chosen one, with -2 before the extension.
        EXPECT_FALSE(ReadPdfWords(Temp(QStringLiteral("chosen%1-2.pdf").arg(language))).empty()) << "the grid";
    }
    SetEditorLanguageBase(kEditorEnglish);
}

// The print dialog and Qt's set-up and printer properties dialogs its Setting opens, in
// each language: in Japanese no English text; the texts Qt's catalogue lacks come from
// the editor's string table.
TEST_F(PrintTest, ThePrintDialogsSpeakTheEditorsLanguage)
{
    constexpr int kFirstSuppliedText = 337;  // the texts of kSuppliedQtTexts in the string table
    frmPrFile& doc = Open();
    for (const int language : {kEditorJapanese, kEditorEnglish}) {
        SCOPED_TRACE(language);
        SetEditorLanguageBase(language);
        QStringList own;
        main->Session().Modal = [&own](QDialog& dialog) {
            own = DialogTexts(dialog);
            // Reading the texts is enough, so the dialog is turned down and no file is needed.
            return static_cast<int>(QDialog::Rejected);
        };
        PrintDocument(main->Session(), doc);
        const QStringList setUp = PrintSetupTexts(*main->Session().Printer);
        // The lower bounds keep the language checks from passing on lists that are empty or nearly
        // so.
        ASSERT_GT(own.size(), 10);
        ASSERT_GT(setUp.size(), 40) << "the set-up and the properties dialogs";
        for (std::size_t i = 0; i < kSuppliedQtTexts.size(); ++i) {
            // The string table has to hold these texts in the order of kSuppliedQtTexts: entry i
            // is text 337 + i.
            EXPECT_TRUE(setUp.contains(EditorText(kFirstSuppliedText + static_cast<int>(i))))
                << kSuppliedQtTexts[i].Source;
        }
        if (language == kEditorJapanese) {
            // Joined and compared with an empty string, so a failure names the English texts it
            // found.
            EXPECT_EQ(EnglishTexts(own).join(QStringLiteral(" | ")).toStdString(), "");
            EXPECT_EQ(EnglishTexts(setUp).join(QStringLiteral(" | ")).toStdString(), "");
        }
    }
    SetEditorLanguageBase(kEditorEnglish);
}

// In Japanese, in the Japanese font a Japanese desktop gives the editor's font, both
// parts read back from their PDF files whole: the file, model, code and option names,
// whose digits follow letters, and the Japanese texts.
TEST_F(PrintTest, AJapanesePrintoutReadsBackWhole)
{
    // Set before Open, so that the main window starts in Japanese.
    SetEditorLanguageBase(kEditorJapanese);
    frmPrFile& doc = Open("files/jp/VQM440.INV");
    MDIfrmVellum& w = *main;
    w.Session().Font = EditorFont{.Name = QStringLiteral("Noto Sans CJK JP"), .Size = 12};
    doc.ApplyFont();
    Answer([](frmPrint&) {});
    PrintDocument(w.Session(), doc);
    struct Part {
        const char* file;
        QStringList words;
    };
    const QString file = QStringLiteral("VQM440.INV");
    const Part parts[] = {
        {"out.pdf",
         {file, QStringLiteral("VQ-M440"), QStringLiteral("M4"), QStringLiteral("00F7"), QStringLiteral("OPT-AX1"),
          QStringLiteral("OPT-CC1"), EditorText(203)}},
        {"out-2.pdf", {file, doc.Grid().Text(2, 0)}},
    };
    // Makes sure the title really holds the file name that is then looked for in both files.
    ASSERT_TRUE(doc.windowTitle().contains(file)) << doc.windowTitle().toStdString();
    for (const Part& part : parts) {
        SCOPED_TRACE(part.file);
        const std::vector<PdfPage> pages = ReadPdfWords(Temp(QString::fromLatin1(part.file)));
        ASSERT_FALSE(pages.empty());
        const QString text = pages[0].Text();
        for (const QString& word : part.words) {
            // Looks in the text of the whole page, so it does not matter how the reader splits it
            // into words.
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// A Japanese page's text layer names the ideographs the page draws, none as the radical
// the Japanese face shares a glyph with.
TEST_F(PrintTest, AJapanesePageHoldsTheIdeographsItDraws)
{
    SetEditorLanguageBase(kEditorJapanese);
    frmPrFile& doc = Open("files/jp/VQM440.INV");
    const char* const names[] = {"パラメータ一覧", "日付", "出力周波数", "停止選択", "多段速度設定(高速)", "MRS入力選択"};
    for (int row = 1; row <= int(std::size(names)); ++row) {
        // Puts the names into column 2 of the first rows, which print on the first page. The loop
        // counts rows from 1 and the index from 0.
        ASSERT_TRUE(doc.Grid().setData(doc.Grid().index(row - 1, 1), QString::fromUtf8(names[row - 1])));
    }
    Answer([](frmPrint& print) { print.Part(0)->setChecked(false); });
    PrintDocument(main->Session(), doc);
    const std::vector<PdfPage> pages = ReadPdfWords(Temp(QStringLiteral("out.pdf")));
    ASSERT_FALSE(pages.empty());
    const QString text = pages[0].Text();
    for (const char* word : {"一覧", "日付", "出力", "停止", "高速", "入力"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();
    }
    // A radical can look the same as its ideograph on paper but is another character, so searching
    // or copying the text would go wrong.
    EXPECT_EQ(RadicalsIn(text).toStdString(), "");
    // No font is set in this test, so this also confirms that the page used the Japanese face that
    // shares those glyphs.
    EXPECT_TRUE(PdfFontNames(Temp(QStringLiteral("out.pdf"))).contains(QStringLiteral("NotoSansCJKjp-Regular")));
    EXPECT_TRUE(boxes.empty());
    SetEditorLanguageBase(kEditorEnglish);
}

// The model's Range Check column printed: a tick in exactly the rows whose box is ticked,
// in English and in Japanese with a Japanese font.
class RangeCheckPrintTest : public PrintTest, public ::testing::WithParamInterface<int> {
protected:
    // Done here and not at the end of the test, because a failed ASSERT leaves the test early and
    // the language would carry over to the next one.
    void TearDown() override
    {
        SetEditorLanguageBase(kEditorEnglish);
        PrintTest::TearDown();
    }
};

TEST_P(RangeCheckPrintTest, TheRangeCheckColumnPrintsItsTicks)
{
    const bool japanese = GetParam() == kEditorJapanese;
    SetEditorLanguageBase(GetParam());
    frmPrFile& doc = Open(japanese ? "files/jp/VQM440.INV" : "files/us/VQM440.INE");
    MDIfrmVellum& w = *main;
    if (japanese) {
        w.Session().Font = EditorFont{.Name = QStringLiteral("Noto Sans CJK JP"), .Size = 10};
        doc.ApplyFont();
    }
    // Only the grid is printed, so it goes to out.pdf.
    Answer([](frmPrint& print) { print.Part(0)->setChecked(false); });
    PrintDocument(w.Session(), doc);
    const std::vector<PdfPage> pages = ReadPdfWords(Temp(QStringLiteral("out.pdf")));
    ASSERT_FALSE(pages.empty());
    // Each grid line by its row number, its leftmost word.
    std::set<int> printed;
    std::set<int> marked;
    for (const PdfPage& page : pages) {
        // Tries each word as the start of a grid line. It counts if it is a number, nothing on its
        // line is further left, and the line has at least one more word. The page number stands
        // alone on its line and drops out by the last condition.
        for (const PdfWord& first : page.Words) {
            std::vector<const PdfWord*> line;
            for (const PdfWord& word : page.Words) {
                if (OnOneLine(word, first)) {
                    line.push_back(&word);
                }
            }
            bool ok = false;
            const int row = first.Text.toInt(&ok);
            const bool leftmost = std::all_of(line.begin(), line.end(), [&first](const PdfWord* word) {
                return word->X >= first.X;
            });
            if (!ok || !leftmost || line.size() < 2) {
                continue;
            }
            printed.insert(row);
            for (const PdfWord* word : line) {
                // U+2713 is the check mark as it reads back from the PDF.
                if (word->Text == QString(QChar(0x2713))) {
                    marked.insert(row);
                }
            }
        }
    }
    const GridModel& grid = doc.Grid();
    std::set<int> ticked;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        // A ticked box is stored as the text 1 in column 4.
        if (grid.Text(4, row) == QLatin1String("1")) {
            ticked.insert(row);
        }
    }
    // Without this, a row whose line was not recognised would look like a row without a tick.
    EXPECT_EQ(static_cast<int>(printed.size()), grid.MaxRows());
    // The file needs both ticked and unticked rows. Otherwise printing no ticks, or ticks
    // everywhere, could pass the comparison.
    ASSERT_FALSE(ticked.empty());
    ASSERT_LT(static_cast<int>(ticked.size()), grid.MaxRows());
    EXPECT_EQ(marked, ticked);
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RangeCheckPrintTest, ::testing::Values(kEditorEnglish, kEditorJapanese));

}  // namespace
