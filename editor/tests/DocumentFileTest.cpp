// Opening and saving model definition files through the editor's grid rows: every
// shipped file byte for byte, refused saves that leave the file alone, the reader's
// cases, and edited files as the shared reader of the main program takes them.
#include "editor/DocumentFile.h"
#include "editor/EditorTexts.h"
#include "modelfile/ModelFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <sys/stat.h>

namespace {

// If the variable is not set, the result is an empty string and the shipped folders are looked for
// under the root; the check for 24 files then fails instead of passing on an empty list.
QString ProgramDir()
{
    return QString::fromLocal8Bit(qgetenv("KELDARE_PROGRAM_DIR"));
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first, and the QFile closes when the helper
// returns, so the bytes are on disk for the next step. ASSERT_TRUE needs a function returning void
// and leaves this helper alone, not the calling test.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Turns the records read into the rows that a save takes. Row 0 here is the row that messages call
// "Row 1", and column c sits at index c - 1.
std::vector<RowCells> Cells(const OpenedFile& opened)
{
    std::vector<RowCells> rows;
    for (const EditorRecord& r : opened.Records) {
        rows.push_back(RecordToCells(r));
    }
    return rows;
}

QStringList ShippedFiles()
{
    QStringList files;
    for (const char* folder : {"files/jp", "files/us"}) {
        const QDir dir(ProgramDir() + "/" + folder);
        for (const QString& name : dir.entryList({"*.INV", "*.INE"}, QDir::Files, QDir::Name)) {
            files.push_back(dir.filePath(name));
        }
    }
    return files;
}

class DocumentFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // The language is set by a free function and not held per test, and checks below compare
        // English texts such as "Row 3, column", so it is set anew before each test.
        SetEditorLanguageBase(kEditorEnglish);
    }

    QString Path(const QString& name) const { return temp.filePath(name); }

    // Opens `path`, saves the rows to `out` and reopens that.
    OpenedFile RoundTrip(const QString& path, const QString& out)
    {
        OpenedFile opened;
        QString error;
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        // A failed read is thus reported, and the save still runs with whatever was opened.
        EXPECT_TRUE(ReadDocumentFile(path, MachineInfo{}, opened, error)) << error.toStdString();
        EXPECT_TRUE(WriteDocumentFile(out, opened.Info, Cells(opened), error)) << error.toStdString();
        return opened;
    }

    // The folder and all the files in it are removed when the fixture is destroyed.
    QTemporaryDir temp;
};

void ExpectShippedFilesRoundTrip(DocumentFileTest& test, const QStringList& files)
{
    // The count comes first, because with an empty list the loop below would check nothing and
    // still pass.
    ASSERT_EQ(files.size(), 24);
    for (const QString& path : files) {
        const QString out = test.Path(QFileInfo(path).fileName());
        (void)test.RoundTrip(path, out);
        // Comparing bytes also covers line ends, the text encoding and the spelling of numbers,
        // which a comparison of parsed records could miss.
        EXPECT_EQ(Bytes(out), Bytes(path)) << path.toStdString();
    }
}

TEST_F(DocumentFileTest, EveryShippedFileSavesByteForByteFromItsRows)
{
    ExpectShippedFilesRoundTrip(*this, ShippedFiles());
}

TEST_F(DocumentFileTest, EveryShippedFileSavesByteForByteUnderADecimalCommaLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // In this locale the C number functions expect a comma, so strtod would stop at the point and
    // read "0.01" as 0. A null result leaves the locale unchanged, so the skip has nothing to
    // restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale";
    }
    ExpectShippedFilesRoundTrip(*this, ShippedFiles());
    // The locale belongs to the whole process and must be put back for later tests. This line is
    // reached even when an assertion in the helper fails, since that leaves the helper alone.
    std::setlocale(LC_ALL, saved.c_str());
}

// This is the valid starting point for the refusal tests: Capacity and ICapacity have the same
// length and Option is not empty. Breaking either rule is refused with a reason of its own.
MachineInfo Info()
{
    MachineInfo info;
    info.Name = "VQ-T100";
    info.VCapacity = "2";
    info.Code = "0025";
    info.Capacity = {"0.4", "0.75"};
    info.ICapacity = {"2.5", "4"};
    info.Option = {"xx"};
    info.SoftWareVersion = "1";
    return info;
}

// Builds a row that passes the save's checks. The column constants count from 1 and the array from
// 0, hence the "- 1"; kColMin1 without it is the second of the three increments.
RowCells Row(const char* pr, const char* name, const char* range, const char* conds)
{
    RowCells cells{};
    cells[kColPr - 1] = pr;
    cells[kColName - 1] = QString::fromUtf8(name);
    cells[kColRange - 1] = range;
    cells[kColRangeCheck - 1] = "1";
    cells[kColMin1 - 1] = "0.01";
    cells[kColMin1] = "No";
    cells[kColMin1 + 1] = "No";
    cells[kColFactory - 1] = "60";
    cells[kColHelpId - 1] = "1000";
    // Four hexadecimal digits are saved as a signed 16-bit number: 0x8001 is 32769, and 32769 -
    // 65536 gives the -32767 expected in the file below.
    cells[kColFuncCode - 1] = "8001";
    cells[kColConds - 1] = conds;
    return cells;
}

TEST_F(DocumentFileTest, EditedRowsReachTheSharedReaderOfTheMainProgram)
{
    // The minus sign is both a sign and a separator, and these rows mix the two: "-400-400" runs
    // from -400 to 400, "-10--5" from -10 to -5, and the first minus in "1e-05-0.5" belongs to the
    // exponent.
    const std::vector<RowCells> rows = {
        Row("535", "トレース", "-400-400", "OP=OPT-RS"),
        Row("1", "Max", "", "MODE=1,160=-10--5"),
        Row("2", "Min", "1e-05-0.5,9999", ""),
    };
    QString error;
    const QString path = Path("EDITED.INV");
    ASSERT_TRUE(WriteDocumentFile(path, Info(), rows, error)) << error.toStdString();
    const QByteArray bytes = Bytes(path);
    EXPECT_TRUE(bytes.contains("Paramater=3\r\n[Paramater]\r\n"));
    EXPECT_TRUE(bytes.contains(",1,1,-400,400,OP,0,OPT-RS\r\n"));
    // Traced from the second row: two conditions, parameter 1, help number 1000, an empty unit,
    // each "No" written as -1, then the range check 1 and a count of 0 ranges. MODE=1 becomes
    // "MODE,0,1", and the range on 160 becomes "160,2,-10,-5".
    EXPECT_TRUE(bytes.contains("\r\n2,1,1000,Max,,0.01,-1,-1,60,-32767,1,0,MODE,0,1,160,2,-10,-5\r\n"));

    ModelFileContents model;
    std::string reason;
    // The code page follows from the file name, so the name given here must have the same ending
    // as the file written. The view points into bytes, which has to live until the parser returns.
    ASSERT_TRUE(ParseModelFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                               ModelFileCodePage("EDITED.INV"), model, reason))
        << reason;
    ASSERT_EQ(model.Records.size(), 3u);
    const ParamRecord& first = model.Records[0];
    EXPECT_EQ(first.Name, "トレース");
    EXPECT_EQ(first.ParamNo, 535);
    EXPECT_EQ(first.FunctionMask, -32767);
    ASSERT_EQ(first.Ranges.size(), 1u);
    EXPECT_EQ(first.Ranges[0].Min, -400.0f);
    EXPECT_EQ(first.Ranges[0].Max, 400.0f);
    EXPECT_EQ(first.Conds[0].Value, "OPT-RS");
    const ParamRecord& second = model.Records[1];
    EXPECT_EQ(second.RangeCount, 0);
    EXPECT_TRUE(second.Ranges.empty());
    ASSERT_EQ(second.Conds.size(), 2u);
    EXPECT_EQ(second.Conds[1].Value, "-10");
    EXPECT_EQ(second.Conds[1].Extra, "-5");
    EXPECT_EQ(model.Records[2].Ranges[0].Min, 1e-05f);
    EXPECT_FALSE(first.NumberFault);

    OpenedFile back;
    ASSERT_TRUE(ReadDocumentFile(path, MachineInfo{}, back, error));
    // Reading the file back must give the cell text as typed, so the two signs have to survive
    // being split into numbers and joined again.
    EXPECT_EQ(Cells(back)[0][kColRange - 1], QStringLiteral("-400-400"));
    EXPECT_EQ(Cells(back)[1][kColConds - 1], QStringLiteral("MODE=1,160=-10--5"));
}

// Increments spelt otherwise than the editor would ("0.10", ".1", "1.0") are saved as
// they were read, so the main program reads the same scaling; "0.0001" is refused.
TEST_F(DocumentFileTest, AnUnchangedFileKeepsItsIncrementsAsWritten)
{
    const QString path = Path("SPELT.INE");
    const QByteArray head = "[Inverter]\r\nName=VQ-T100\r\nTypeCode=\r\nVCapacity=2\r\nCode=0025\r\n"
                            "Capacity0=0.4\r\nICapacity0=2.5\r\nOption0=xx\r\nSoftWareVersion=1\r\n"
                            "Paramater=3\r\n[Paramater]\r\n";
    Write(path, head + "0,1,1001,Max,Hz,0.10,-1,-1,60,1,0,1,0,120\r\n"
                       "0,2,1002,Min,Hz,.1,1.0,-1,0,1,0,1,0,120\r\n"
                       "0,3,1003,Base,Hz,0.01,-1,-1,60,1,0,1,0,400\r\n");
    const QString out = Path("SPELT2.INE");
    const OpenedFile opened = RoundTrip(path, out);
    EXPECT_EQ(Bytes(out), Bytes(path));

    std::vector<RowCells> rows = Cells(opened);
    // One cell of a file that has just been saved without trouble is changed, so the refusal can
    // come from this increment alone.
    rows[2][kColMin1 - 1] = "0.0001";
    QString error;
    EXPECT_FALSE(WriteDocumentFile(out, opened.Info, rows, error));
    // Messages count rows from 1, so rows[2] is "Row 3". The column headings are texts 100 plus
    // the column number, as the refusal test below also relies on.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Row 3, column \"%1\"").arg(EditorText(105)))) << error.toStdString();
    EXPECT_EQ(Bytes(out), Bytes(path));
}

TEST_F(DocumentFileTest, RefusedSavesLeaveTheFileAsItWas)
{
    const QString path = Path("OLD.INE");
    Write(path, "old bytes\r\n");
    // Runs one refused save and checks the reason's text and the untouched bytes. A column of 0
    // means that the refusal concerns the machine information, so no row or column is expected at
    // the start of the message.
    const auto refused = [&](const MachineInfo& info, const RowCells& row, int reason, int col = 0) {
        QString error;
        EXPECT_FALSE(WriteDocumentFile(path, info, {row}, error));
        EXPECT_TRUE(error.contains(EditorText(reason))) << error.toStdString();
        if (col != 0) {
            EXPECT_TRUE(error.startsWith(QStringLiteral("Row 1, column \"%1\"").arg(EditorText(100 + col))))
                << error.toStdString();
        }
        EXPECT_EQ(Bytes(path), QByteArray("old bytes\r\n"));
    };
    const RowCells good = Row("1", "Max", "0-400", "");
    const struct {
        int col;
        const char* text;
        int reason;
    } cells[] = {
        {kColName, "a,b", 303},       {kColName, "a\nb", 303},   {kColUnit, "\"Hz", 304},    {kColName, " Max", 305},
        {kColName, "名前", 306},      {kColPr, "70000", 307},    {kColPr, "1.5", 307},       {kColHelpId, "x", 308},
        {kColFuncCode, "12345", 309}, {kColFuncCode, "G1", 309}, {kColConds, "OP=\"A", 304},
        {kColPr, "", 307},            {kColFactory, "abc", 331}, {kColFactory, "", 331},  {kColFactory, "1e40", 331},
        {kColRange, "abc", 332},      {kColRange, "5-1", 332},   {kColRange, "1e40-2", 332},
        {kColConds, "garbage", 333},  {kColConds, "MODE=1,x", 333}, {kColMin1, "0.0001", 330}, {kColMin1 + 1, "", 330},
        {kColMin1 + 2, "0.5", 330},
    };
    // Each case starts from a fresh copy of the good row and spoils one cell, so no other cell can
    // cause the refusal. Among the values are "G1", which is not hexadecimal, "5-1", whose ends
    // are reversed, and 1e40, which is beyond the largest float.
    for (const auto& c : cells) {
        RowCells row = good;
        row[static_cast<std::size_t>(c.col - 1)] = QString::fromUtf8(c.text);
        refused(Info(), row, c.reason, c.col);
    }
    MachineInfo noLists = Info();
    noLists.Option.clear();
    refused(noLists, good, 310);
    MachineInfo fewCurrents = Info();
    // One current is removed, leaving two capacities against one current; the lists are matched by
    // position and must be equally long.
    fewCurrents.ICapacity.pop_back();
    refused(fewCurrents, good, 311);
    MachineInfo japanese = Info();
    // The same kind of text is accepted in an .INV file above, but this path ends in .INE, where a
    // Japanese name is refused.
    japanese.Name = "ブイキュー";
    refused(japanese, good, 306);
}

// A save through a window's guard asks, after the checks, before it writes over a
// file whose bytes changed since the window read it, however soon and at whatever
// size; No leaves the file and asks again at the next save, and a window's own saves
// one after another ask nothing.
TEST_F(DocumentFileTest, ASaveAsksBeforeWritingOverAFileChangedSinceItWasRead)
{
    const QString path = Path("GUARD.INE");
    QString error;
    ASSERT_TRUE(WriteDocumentFile(path, Info(), {Row("1", "Max", "0-300", "")}, error));
    const QByteArray original = Bytes(path);
    // "0,300" becomes "0,310" with the length unchanged, so a guard that compared sizes would miss
    // it. The ASSERT_NE after it makes sure that the replacement found its text.
    const QByteArray sameSize = QByteArray(original).replace("0,300\r\n", "0,310\r\n");
    ASSERT_NE(sameSize, original);
    const struct {
        const char* change;
        std::function<void()> make;
        bool asked;
    } cases[] = {
        {"none", [] {}, false},
        {"the same bytes written again", [&] { Write(path, original); }, false},
        {"other bytes of the same size", [&] { Write(path, sameSize); }, true},
        {"removed", [&] { QFile::remove(path); }, false},
    };
    for (const auto& c : cases) {
        for (const bool yes : {false, true}) {
            // Every pass writes the original again and reads it anew, so neither the file nor the
            // stamp carries over from the case before.
            Write(path, original);
            OpenedFile opened;
            ASSERT_TRUE(ReadDocumentFile(path, MachineInfo{}, opened, error));
            c.make();
            const QByteArray before = Bytes(path);
            int asked = 0;
            // The guard joins the stamp taken at the read with the question to ask. It is passed
            // by pointer and lives across several saves, because a save that succeeds has to renew
            // the stamp in it.
            DiskGuard guard{opened.Stamp, [&asked, yes] {
                                ++asked;
                                return yes;
                            }};
            const bool written = WriteDocumentFile(path, opened.Info, {Row("1", "Max", "0-400", "")}, error, &guard);
            EXPECT_EQ(asked, c.asked ? 1 : 0) << c.change;
            // A declined save returns false with an empty error, which lets a caller tell the
            // user's No from a failure that needs a message. The stamp must stay as it was, so the
            // next save asks again and the count reaches 2.
            if (c.asked && !yes) {
                EXPECT_FALSE(written) << c.change;
                EXPECT_TRUE(error.isEmpty()) << c.change;
                EXPECT_EQ(Bytes(path), before) << c.change;
                EXPECT_FALSE(WriteDocumentFile(path, opened.Info, {Row("1", "Max", "0-400", "")}, error, &guard));
                EXPECT_EQ(asked, 2) << c.change;
                continue;
            }
            ASSERT_TRUE(written) << c.change << " " << error.toStdString();
            EXPECT_TRUE(Bytes(path).contains("0,400\r\n")) << c.change;
            asked = 0;
            // After the first save the guard must hold the stamp of the bytes just written. With
            // the old stamp, the save of 0-500 would take the window's own 0-400 for a change from
            // outside.
            for (const char* range : {"0-500", "0-600"}) {
                ASSERT_TRUE(WriteDocumentFile(path, opened.Info, {Row("1", "Max", range, "")}, error, &guard));
            }
            EXPECT_EQ(asked, 0) << c.change;
            EXPECT_TRUE(Bytes(path).contains("0,600\r\n")) << c.change;
        }
    }
}

// The question is the last step: a refused save says why without it, and a save
// under another file's name (the file dialog confirms that one) does not ask.
TEST_F(DocumentFileTest, ARefusedSaveOrAnotherFileAsksNothing)
{
    const QString path = Path("GUARD.INE");
    QString error;
    ASSERT_TRUE(WriteDocumentFile(path, Info(), {Row("1", "Max", "0-300", "")}, error));
    OpenedFile opened;
    ASSERT_TRUE(ReadDocumentFile(path, MachineInfo{}, opened, error));
    Write(path, "changed by another program\r\n");
    Write(Path("OTHER.INE"), "another file\r\n");
    int asked = 0;
    // The question answers No, so a save that did ask would fail as well as raise the count.
    DiskGuard guard{opened.Stamp, [&asked] {
                        ++asked;
                        return false;
                    }};
    // The file has changed, so a question would be due, but "x" is no parameter number and the row
    // check comes first. The user is not asked about a save that cannot happen.
    EXPECT_FALSE(WriteDocumentFile(path, opened.Info, {Row("x", "Max", "0-400", "")}, error, &guard));
    EXPECT_EQ(error, RefusalMessage(SaveRefusal{1, kColPr, 307}));
    // OTHER.INE also holds bytes that the guard has never seen, yet the stamp belongs to
    // GUARD.INE, so it is not compared.
    ASSERT_TRUE(WriteDocumentFile(Path("OTHER.INE"), opened.Info, {Row("1", "Max", "0-400", "")}, error, &guard));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Bytes(path), QByteArray("changed by another program\r\n"));
    // The guard now holds the other file, so the first is another file to it.
    EXPECT_TRUE(WriteDocumentFile(path, opened.Info, {Row("1", "Max", "0-400", "")}, error, &guard));
    EXPECT_EQ(asked, 0);
}

TEST_F(DocumentFileTest, ASaveThatCannotWriteFailsAndKeepsTheFile)
{
    // A plain file stands where the path needs a folder, so creating NEW.INE fails for any user,
    // root included.
    Write(Path("FOLDER"), "a file, not a folder");
    QString error;
    EXPECT_FALSE(WriteDocumentFile(Path("FOLDER/NEW.INE"), Info(), {Row("1", "Max", "0-400", "")}, error));
    EXPECT_EQ(error, EditorText(312));
    EXPECT_EQ(Bytes(Path("FOLDER")), QByteArray("a file, not a folder"));
}

TEST_F(DocumentFileTest, ASaveIntoAReadOnlyFolderFailsAndKeepsTheFile)
{
    // Permission bits do not stop root, so the save would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const QString path = Path("RO/OLD.INE");
    ASSERT_TRUE(QDir(temp.path()).mkdir("RO"));
    Write(path, "old bytes\r\n");
    // The old file has to be written before the folder loses its write permission. The file keeps
    // its own mode, so the failure comes from the folder alone.
    ASSERT_EQ(chmod(Path("RO").toLocal8Bit().constData(), 0555), 0);
    QString error;
    EXPECT_FALSE(WriteDocumentFile(path, Info(), {Row("1", "Max", "0-400", "")}, error));
    EXPECT_EQ(error, EditorText(312));
    EXPECT_EQ(Bytes(path), QByteArray("old bytes\r\n"));
    // The permission is given back so that the temporary folder can delete its contents.
    chmod(Path("RO").toLocal8Bit().constData(), 0755);
}

TEST_F(DocumentFileTest, OneRowPerRecordReadWhateverTheCount)
{
    const QByteArray head = "[Inverter]\r\nName=VQ-T100\r\nCapacity0=0.4\r\nICapacity0=2.5\r\nOption0=xx\r\n";
    const QByteArray record = "0,1,1000,Max,Hz,0.01,-1,-1,60,0,1,1,0,400\r\n";
    // The count in the file is a lower limit: 2 announced with 4 present gives 4 rows, while 3
    // announced with 2 present is refused as cut short. A null count leaves the line out, which is
    // accepted; "x" is refused.
    const struct {
        const char* count;
        int records;
        bool opens;
        int rows;
    } cases[] = {{"2", 2, true, 2},  {"2", 3, true, 3},     {"2", 4, true, 4},
                 {"3", 2, false, 0}, {nullptr, 1, true, 1}, {"x", 1, false, 0}};
    for (const auto& c : cases) {
        QByteArray bytes = head;
        if (c.count) {
            bytes += QByteArray("Paramater=") + c.count + "\r\n";
        }
        bytes += "[Paramater]\r\n";
        for (int i = 0; i < c.records; ++i) {
            bytes += record;
        }
        Write(Path("CASE.INE"), bytes);
        OpenedFile opened;
        QString error;
        EXPECT_EQ(ReadDocumentFile(Path("CASE.INE"), MachineInfo{}, opened, error), c.opens) << bytes.constData();
        if (c.opens) {
            EXPECT_EQ(static_cast<int>(opened.Records.size()), c.rows);
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST_F(DocumentFileTest, AFileWithoutNameOrSectionOrAtAllSaysWhy)
{
    Write(Path("NONAME.INE"), "[Inverter]\r\nCapacity0=1\r\n[Paramater]\r\n0,1,1,A,,1,-1,-1,0,0,0,0\r\n");
    OpenedFile opened;
    QString error;
    ASSERT_TRUE(ReadDocumentFile(Path("NONAME.INE"), MachineInfo{}, opened, error));
    EXPECT_EQ(opened.Records.size(), 1u);
    // The section does hold Capacity0=1, but without a Name it is not taken over, while the record
    // still is.
    EXPECT_TRUE(opened.Info.Capacity.empty());

    Write(Path("NOSECTION.INE"), "[Inverter]\r\nName=A\r\n");
    EXPECT_FALSE(ReadDocumentFile(Path("NOSECTION.INE"), MachineInfo{}, opened, error));
    EXPECT_FALSE(error.isEmpty());
    // The message from the previous read is cleared, since otherwise it would satisfy the next
    // check by itself.
    error.clear();
    EXPECT_FALSE(ReadDocumentFile(Path("MISSING.INE"), MachineInfo{}, opened, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DocumentFileTest, TheUntitledDocumentSavedReadsBack)
{
    MachineInfo info;
    // Two empty entries in each list keep the save's rules: no list is empty and the capacities
    // match the currents in number. Blank values are no reason to refuse.
    info.Capacity = {"", ""};
    info.ICapacity = info.Capacity;
    info.Option = info.Capacity;
    QString error;
    ASSERT_TRUE(WriteDocumentFile(Path("NEW.INV"), info, {Row("7", "Acc", "0-3600", "")}, error));
    OpenedFile opened;
    ASSERT_TRUE(ReadDocumentFile(Path("NEW.INV"), MachineInfo{}, opened, error)) << error.toStdString();
    ASSERT_EQ(opened.Records.size(), 1u);
    EXPECT_EQ(opened.Records[0].Pr, QStringLiteral("7"));
}

}  // namespace
