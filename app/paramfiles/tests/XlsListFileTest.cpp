// The spreadsheet kind of the list files: the sheet of each layout with its texts and
// row colours, read back like the text kinds, the list left as it was, a one-row new
// sheet, and the external readers and writers of workbooks where they are installed.
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"
#include "ListFilesFixture.h"

#include "grid/GridColor.h"
#include "grid/xls/XlsFile.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Rows alternate between these two fills, starting with white on the first sheet row.
const QColor kCyan(192, 255, 255);
const QColor kWhite(255, 255, 255);

class XlsListFileTest : public ListFilesTest {
protected:
    // The title must be set before the export, because the sheet takes its name from it. EXPECT is
    // used since an ASSERT cannot stand in a function that returns a value.
    QString Export(const std::string& name, int oldFormat)
    {
        const QString path = QString::fromStdString(dir.File(name));
        SystemData().SavedFileTitle = QString::fromStdString(name);
        EXPECT_TRUE(ExportListXls(window, path, oldFormat));
        return path;
    }
    // Only the last part of the path is used, so the file must lie directly in the test's
    // temporary folder.
    SheetCells Read(const QString& path)
    {
        std::string bytes = dir.Read(path.section(QLatin1Char('/'), -1).toStdString());
        SheetCells sheet;
        SheetError error = SheetError::None;
        EXPECT_TRUE(ReadXlsBytes(bytes, sheet, error));
        return sheet;
    }
    // The system's Python, which carries the Debian packages of its modules.
    static QString Python()
    {
        const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        return system.isEmpty() ? QStringLiteral("python3") : system;
    }
    // Gives the program's standard output, or a text starting with FAILED when it does not start,
    // runs longer than two minutes or exits with a code other than 0. Callers test for that
    // prefix, both to skip a missing tool and to fail a broken run.
    static QString Run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(XlsListFileTest, NewSheetHoldsTheRowsFromItsFirstRowInTheirColours)
{
    const QString path = Export("new list.xls", 0);
    const SheetCells sheet = Read(path);
    EXPECT_EQ(sheet.Name, QStringLiteral("new list.xls"));
    // One sheet row per parameter and no title row, so Pr.201 is at index 3.
    ASSERT_EQ(sheet.Rows.size(), 7U);
    const auto& pr201 = sheet.Rows[3];
    ASSERT_EQ(pr201.size(), 20U);
    EXPECT_EQ(pr201[0].Text, QStringLiteral("201"));
    EXPECT_EQ(pr201[4].Text, QStringLiteral("There is a changed value"));  // the list's text where the present value is none
    // Cells 4 and 5 are the first pair, 6 and 7 the first step field, so cell 8 is the present
    // side of the second field, 30.5.
    EXPECT_EQ(pr201[8].Text, QStringLiteral("30.5"));
    for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
        const QColor colour = r % 2 == 0 ? kWhite : kCyan;
        for (std::size_t c = 0; c < sheet.Rows[r].size(); ++c) {
            EXPECT_EQ(sheet.Rows[r][c].Fill, colour) << r << "," << c;
        }
    }
    EXPECT_EQ(sheet.Rows[1][4].Text, QStringLiteral("60"));  // the station's value, not the list's "60.00"
    EXPECT_EQ(window.grid.Text(5, 2), QStringLiteral("60.00"));  // the list stays as it was
    // The sheet has 20 columns, but the window's own grid must still have its six after the
    // export.
    EXPECT_EQ(window.grid.MaxCols(), 6);
}

TEST_F(XlsListFileTest, EachLayoutReadsBackLikeTheTextFile)
{
    // The comma file of the same list serves as the reference: both readers must find the same
    // columns and parameters in each layout.
    for (const int oldFormat : {0, 1}) {
        const QString xls = Export("list.xls", oldFormat);
        ListFileContents fromText;
        ASSERT_EQ(ParseListText(QString::fromStdString(CommaFileBytes(window.grid, oldFormat == 1)), false, {}, fromText),
                  ListFileError::None);
        const ListFileRead read = ReadListFile(xls, ListFileKind::Xls);
        ASSERT_TRUE(read.Read);
        EXPECT_EQ(read.OldLayout, oldFormat);
        EXPECT_EQ(read.FoundColumns, fromText.FoundColumns);
        // A successful read leaves its record in FileParams, from where the comparison takes it.
        const StationData& file = SystemData().FileParams.at(0);
        ASSERT_EQ(file.Values.size(), fromText.Record.Values.size());
        for (std::size_t i = 0; i < file.Values.size(); ++i) {
            EXPECT_EQ(file.Values[i].ParamNo, fromText.Record.Values[i].ParamNo);
            // Updated values and extra pairs are compared for the new layout only; for the old one
            // the check stops at the parameter numbers.
            if (oldFormat == 0) {
                EXPECT_EQ(file.Values[i].Updated, fromText.Record.Values[i].Updated) << i;
                EXPECT_EQ(file.ExtraValues[i].Value, fromText.Record.ExtraValues[i].Value) << i;
            }
        }
    }
}

TEST_F(XlsListFileTest, SavedThenCopiedIntoTheSameStationGivesTheSameCells)
{
    const SheetCells first = Read(Export("round.xls", 0));
    // Updated values, the step and the second updated value of Pr.902 are wiped and the list
    // refilled, so the second export can match only if the copy brings them back. Pr.0's 1.5, for
    // example, is gone until then.
    for (ParamValue& v : model.Data().Values) {
        v.Updated = -1.0f;
    }
    model.Data().ProgramUpdated[0] = ProgramStep{};
    ExtraArray(902)[1] = -1.0f;
    Fill();
    const ListFileRead read = ReadListFile(QString::fromStdString(dir.File("round.xls")), ListFileKind::Xls);
    ASSERT_TRUE(read.Read);
    // The layout found by the reader is passed on, so the copy treats the record as the kind of
    // file it came from.
    ASSERT_TRUE(CopyFileColumn(window, 0, SystemData().FileParams.at(0), 1, read.OldLayout == 1).Copied);
    Fill();
    const SheetCells second = Read(Export("round.xls", 0));
    // Cells compare by text and fill, so the row colours have to match as well.
    EXPECT_EQ(second.Rows, first.Rows);
}

TEST_F(XlsListFileTest, OneRowNewSheetStaysNew)
{
    // Only Pr.0 is left, and its cells after the sixth are empty. The reader must still recognise
    // the new layout, although no later column holds a text.
    window.grid.SetMaxRows(1);
    const ListFileRead read = ReadListFile(Export("one.xls", 0), ListFileKind::Xls);
    ASSERT_TRUE(read.Read);
    EXPECT_EQ(read.OldLayout, 0);
    EXPECT_EQ(SystemData().FileParams.at(0).Values.size(), 1U);
}

TEST_F(XlsListFileTest, ANonWorkbookIsReportedWithItsReason)
{
    dir.Write("text.xls", "NO.,Name\r\n");
    // An empty record is put in place first, so the last check shows that a failed read stored no
    // values in it.
    SystemData().FileParams.assign(1, StationData{});
    EXPECT_FALSE(ReadListFile(QString::fromStdString(dir.File("text.xls")), ListFileKind::Xls).Read);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_TRUE(boxes.boxes[0].message.contains(LoadText(2640))) << boxes.boxes[0].message.toStdString();
    EXPECT_TRUE(SystemData().FileParams.at(0).Values.empty());
}

TEST_F(XlsListFileTest, XlrdSeesOneSheetItsNameAndTheFills)
{
    if (Run(Python(), {QStringLiteral("-c"), QStringLiteral("import xlrd")}).startsWith("FAILED")) {
        GTEST_SKIP() << "python3-xlrd is not installed";
    }
    const QString path = Export("xlrd list.xls", 0);
    // Prints the sheet count, name and size, then one line per row with the cell texts joined by
    // bars and the fill colours after them. The workbook is opened with formatting_info because
    // xlrd otherwise does not load the cell formats and colours.
    const QString script = QStringLiteral(
        "import sys, xlrd\n"
        "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
        "s = b.sheet_by_index(0)\n"
        "print(b.nsheets, s.name, s.nrows, s.ncols)\n"
        "for r in range(s.nrows):\n"
        "  fills = []\n"
        "  for c in range(s.ncols):\n"
        "    xf = b.xf_list[s.cell_xf_index(r, c)]\n"
        "    fills.append(str(b.colour_map.get(xf.background.pattern_colour_index)) if xf.background.fill_pattern else '-')\n"
        "  print('|'.join(str(s.cell_value(r, c)) for c in range(s.ncols)), ' '.join(fills))\n");
    const QStringList lines = Run(Python(), {QStringLiteral("-c"), script, path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One summary line and seven rows. Empty parts are skipped, since the final line break would
    // otherwise add a ninth entry.
    ASSERT_EQ(lines.size(), 8) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("1 xlrd list.xls 7 20"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0|Torque boost|0.1%|4|6|1.5|")));
    // Each of the 20 cells must carry the row's fill, the empty ones included: white for the first
    // row, cyan for the second.
    EXPECT_TRUE(lines[1].endsWith(QStringList(20, QStringLiteral("(255, 255, 255)")).join(QLatin1Char(' '))));
    EXPECT_TRUE(lines[2].endsWith(QStringList(20, QStringLiteral("(192, 255, 255)")).join(QLatin1Char(' '))));
}

TEST_F(XlsListFileTest, LibreOfficeShowsTheCellsAndItsSheetsReadBack)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "LibreOffice is not installed";
    }
    const QString path = Export("calc.xls", 1);
    const QString out = QString::fromStdString(dir.Path().string());
    // A profile inside the temporary folder keeps the run apart from the user's own LibreOffice
    // settings and from an instance that is already open. The output has the input's base name
    // with the new extension.
    const auto convert = [&](const QString& to, const QString& file) {
        return Run(soffice, {QStringLiteral("-env:UserInstallation=file://") + out + QStringLiteral("/profile"),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"),
                             out, file});
    };
    ASSERT_FALSE(convert(QStringLiteral("csv"), path).startsWith("FAILED"));
    const std::string csv = dir.Read("calc.csv");
    // The cells are texts, so 6.0 and 60.00 keep their zeros. As numbers they would come out as 6
    // and 60.
    EXPECT_TRUE(csv.starts_with("0,Torque boost,0.1%,4,6.0,1.5\n1,Maximum frequency,0.01Hz,120,60.00,\n"
                                "79,\"Mode, selection\",1,0,0,2\n"))
        << csv;

    // A sheet LibreOffice writes holds numbers as numbers: they read back as number texts.
    dir.Write("numbers.csv", "NO.,Name,Min,Factory,Present,Updated\n1,A,0.01,120,60,50.5\n");
    ASSERT_FALSE(convert(QStringLiteral("xls"), QString::fromStdString(dir.File("numbers.csv"))).startsWith("FAILED"));
    SheetCells sheet = Read(QString::fromStdString(dir.File("numbers.xls")));
    ASSERT_EQ(sheet.Rows.size(), 2U);
    EXPECT_EQ(sheet.Rows[1][5].Text, QStringLiteral("50.5"));
    EXPECT_EQ(sheet.Rows[1][4].Text, QStringLiteral("60"));
}

TEST_F(XlsListFileTest, SheetsOfThePerlWriterReadBack)
{
    if (Run(QStringLiteral("perl"), {QStringLiteral("-MSpreadsheet::WriteExcel"), QStringLiteral("-e1")}).startsWith("FAILED")) {
        GTEST_SKIP() << "Spreadsheet::WriteExcel is not installed";
    }
    const QString path = QString::fromStdString(dir.File("perl.xls"));
    // Builds two rows by hand: numbers with a yellow fill on 50.5, then 79 with the text x as its
    // updated value and a blank cell that has only a format.
    const QString script = QStringLiteral(
        "use Spreadsheet::WriteExcel; my $b = Spreadsheet::WriteExcel->new($ARGV[0]); my $s = $b->add_worksheet('P');"
        "my $f = $b->add_format(bg_color => 'yellow', pattern => 1);"
        "$s->write(0, 0, 1); $s->write(0, 4, 60); $s->write(0, 5, 50.5, $f); $s->write(1, 0, 79); $s->write(1, 5, 'x');"
        "$s->write_blank(1, 6, $f); $b->close();");
    ASSERT_FALSE(Run(QStringLiteral("perl"), {QStringLiteral("-e"), script, path}).startsWith("FAILED"));
    const SheetCells sheet = Read(path);
    EXPECT_EQ(sheet.Name, QStringLiteral("P"));
    ASSERT_EQ(sheet.Rows.size(), 2U);
    EXPECT_EQ(sheet.Rows[0][0].Text, QStringLiteral("1"));
    EXPECT_EQ(sheet.Rows[0][5], (SheetCell{"50.5", QColor(255, 255, 0)}));
    // A blank cell with a format must be read as an empty text that keeps its fill.
    EXPECT_EQ(sheet.Rows[1][6], (SheetCell{"", QColor(255, 255, 0)}));
    const ListFileRead read = ReadListFile(path, ListFileKind::Xls);
    ASSERT_TRUE(read.Read);
    EXPECT_FLOAT_EQ(SystemData().FileParams.at(0).Values.at(0).Updated, 50.5f);
    // The x is no number, so row 79 is listed as bad while the read as a whole succeeds and still
    // delivers 50.5 for Pr.1.
    EXPECT_EQ(read.BadRows, QStringList{"79"});
}

}  // namespace
