/*
 * Checks the reading of the reference tables, first as text handed to each parser, then as files
 * read together. A parser returns 0 or an error number and replaces its table only on success.
 * ReadAllReferenceTables returns a bit mask of the tables that failed, with an error number beside
 * it, and ReadReferenceTables turns a mask other than 0 into one message box and the end of the
 * program. The tables and their loaded flags live in References(), which all tests share, so tests
 * that fill it directly clear up after themselves.
 */
#include "app/core/ReferenceTables.h"
#include "app/core/AnalyzerAlarmTable.h"
#include "app/core/FileErrors.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ReferenceData.h"
#include "app/core/TraceTables.h"
#include "app/core/TroubleTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWestern = platform::kCodePageWestern;

// Number fields of the alarm table are read loosely: &H10 is hexadecimal 16, 2.5 becomes 2 and 7x
// becomes 7. Quotes keep a comma inside its field.
TEST(ReferenceTablesTest, AlarmRowsWithHexCodesAndQuotedCommas)
{
    std::vector<AlarmInfo> table;
    ASSERT_EQ(ParseAlarmTable("&H10,3001,E.OC1,\"Overcurrent, accel\",Text\r\n2.5,7x,S,N,\"a,b\"\r\n", kWestern, table),
              0);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Code, 16);
    EXPECT_EQ(table[0].Name, "Overcurrent, accel");
    EXPECT_EQ(table[1].Code, 2);
    EXPECT_EQ(table[1].HelpId, 7);
    EXPECT_EQ(table[1].Explanation, "a,b");
}

// A line end after the last record is fine, but one more starts a record whose fields are missing.
// The failed parse leaves the two rows in place, whereas an empty text is a valid table with no
// rows and clears it.
TEST(ReferenceTablesTest, AnEmptyLastLineIsARecordCutShort)
{
    std::vector<TerminalName> table{{1, QStringLiteral("kept")}};
    EXPECT_EQ(ParseTerminalTable("0,RL\r\n1,RM\r\n", kWestern, table), 0);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(ParseTerminalTable("0,RL\r\n1,RM\r\n\r\n", kWestern, table), kErrInputPastEnd);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(ParseTerminalTable("", kWestern, table), 0);
    EXPECT_TRUE(table.empty());
}

// These fields are strict: x is a type mismatch, and 256 overflows a field that holds 255 at most.
// Neither failure touches the row read before.
TEST(ReferenceTablesTest, NumberFieldsMustBeNumbers)
{
    std::vector<MonitorItem> items;
    EXPECT_EQ(ParseMonitorItemTable("1,Freq,Hz,255,255,0,0,0\r\n", kWestern, items), 0);
    EXPECT_EQ(items[0].DispMode, 255);
    EXPECT_EQ(ParseMonitorItemTable("1,Freq,Hz,x,255,0,0,0\r\n", kWestern, items), kErrTypeMismatch);
    EXPECT_EQ(ParseMonitorItemTable("1,Freq,Hz,256,255,0,0,0\r\n", kWestern, items), kErrOverflow);
    EXPECT_EQ(items.size(), 1u);
    std::vector<NakErrInfo> nak;
    // Help numbers go beyond 16 bits, codes may be negative, and the last record needs no line
    // end.
    EXPECT_EQ(ParseNakErrTable("2001,100000,Time out,\"No answer, check\"\r\n-1,1,L,T", kWestern, nak), 0);
    EXPECT_EQ(nak[0].HelpId, 100000);
    EXPECT_EQ(nak[1].Code, -1);
}

// Code 5 occurs twice and the later row wins. An unknown code fills each output with a fixed text
// and sets the help number to 1, so no caller keeps values from an earlier call.
TEST(ReferenceTablesTest, AlarmTextsTakeTheLastRowOrTheUnknownTexts)
{
    References().AlarmTable = {{5, 10, "A", "First", "x"}, {5, 11, "B", "Second", "y"}};
    QString shortName, name, explanation;
    int help = 0;
    GetAlarmTexts(5, shortName, &name, &explanation, &help);
    EXPECT_EQ(shortName, "B");
    EXPECT_EQ(name, "Second");
    EXPECT_EQ(help, 11);
    GetAlarmTexts(6, shortName, &name, &explanation, &help);
    EXPECT_EQ(shortName, "unk");
    EXPECT_EQ(name, "Unknown");
    EXPECT_EQ(explanation, "Unknown Alarm");
    EXPECT_EQ(help, 1);
    References().AlarmTable.clear();
}

class ReferenceFilesTest : public ::testing::Test {
protected:
    // Gives each table the least that reads without error, one row apiece, so a test can then
    // spoil a single file and know where the failure comes from. TRBLE.TBL needs its extra first
    // line because the header is skipped. The last four files lie in the data folder itself, not
    // under files/us.
    void WriteAll()
    {
        folder.Write("files/us/ALARME.TBL", "1,1,S,N,E\r\n");
        folder.Write("files/us/MONIDATE.TBL", "1,F,Hz,255,255,0,0,0\r\n");
        folder.Write("files/us/NAKERRE.TBL", "0,1,N,T\r\n");
        folder.Write("files/us/TRBLE.TBL", "Mask,Text\r\n1,a\r\n");
        folder.Write("files/us/TrcStatE.TBL", "0,Stop,255,0,0\r\n");
        folder.Write("files/us/TrcTrg1E.TBL", "1,1,F,0\r\n");
        folder.Write("files/us/TrcTrg2E.TBL", "1,1,F,0\r\n");
        folder.Write("files/us/AnaAlrmE.TBL", "0,Err\r\n");
        folder.Write("INPUT.TBL", "0,RL\r\n");
        folder.Write("OUTPUT.TBL", "0,RUN\r\n");
        folder.Write("TrcInput.TBL", "1,STF,0\r\n");
        folder.Write("TrcOutpt.TBL", "1,RUN,0\r\n");
    }
    DataFolder folder;
    BoxRecorder boxes;
};

TEST_F(ReferenceFilesTest, EveryTableReads)
{
    WriteAll();
    int errNo = 0;
    EXPECT_EQ(ReadAllReferenceTables(errNo), 0);
    EXPECT_EQ(References().MonitorItems.size(), 1u);
    EXPECT_EQ(References().TroubleA1.size(), 1u);
    EXPECT_EQ(References().TraceOutputTable.size(), 1u);
    EXPECT_EQ(References().AnalyzerAlarmTable.size(), 1u);
    EXPECT_NO_THROW(ReadReferenceTables());
    EXPECT_TRUE(boxes.standardBoxes.empty());
}

// 12 is 4 + 8, one bit for each of the two spoiled tables, and the box title shows it in
// hexadecimal as C. Only one error number is reported: here that of OUTPUT.TBL, whose last record
// lacks its name, not that of the missing file.
TEST_F(ReferenceFilesTest, MissingMonitorAndOutputTablesGiveMaskC)
{
    WriteAll();
    std::filesystem::remove(folder.dir.Path() / "files/us/MONIDATE.TBL");
    folder.Write("OUTPUT.TBL", "0,RUN\r\n1");
    int errNo = 0;
    EXPECT_EQ(ReadAllReferenceTables(errNo), 12);
    EXPECT_EQ(errNo, kErrInputPastEnd);
    // The first read marked these tables as loaded; resetting the flags makes the second call read
    // them from their files again.
    References().AlarmTableLoaded = References().NakErrTableLoaded = References().InputTerminalsLoaded = 0;
    EXPECT_THROW(ReadReferenceTables(), ProgramEnd);
    ASSERT_EQ(boxes.standardBoxes.size(), 1u);
    EXPECT_EQ(boxes.standardBoxes[0].title, "TableRead Err.C");
    EXPECT_EQ(boxes.standardBoxes[0].message, "Input past end of file");
}

// The mask in the name is hexadecimal: 16 is &H10. ALARME.TBL can vanish unnoticed because its
// loaded flag is still set, while clearing the NAK flag forces a new read, which fails and keeps
// the old row.
TEST_F(ReferenceFilesTest, MissingNakTableGivesMask10AndLoadedTablesAreNotReread)
{
    WriteAll();
    int errNo = 0;
    ASSERT_EQ(ReadAllReferenceTables(errNo), 0);
    std::filesystem::remove(folder.dir.Path() / "files/us/ALARME.TBL");
    EXPECT_TRUE(ReadAlarmTable(errNo));
    References().NakErrTableLoaded = 0;
    std::filesystem::remove(folder.dir.Path() / "files/us/NAKERRE.TBL");
    EXPECT_EQ(ReadAllReferenceTables(errNo), 16);
    EXPECT_EQ(errNo, kErrFileNotFound);
    EXPECT_EQ(References().NakErrTable.size(), 1u);
}

TEST_F(ReferenceFilesTest, MissingTraceOutputTableFailsAfterTheFirstFour)
{
    WriteAll();
    std::filesystem::remove(folder.dir.Path() / "TrcOutpt.TBL");
    // Emptied first so that one row afterwards proves these tables were read in this call. The
    // "old" row in the output table does the opposite job: it must survive the failure.
    References().TraceStatusTable.clear();
    References().TraceInputTable.clear();
    References().TraceOutputTable = {{7, QStringLiteral("old"), 0}};
    int errNo = 0;
    EXPECT_FALSE(ReadTraceTables(errNo));
    EXPECT_EQ(errNo, kErrFileNotFound);
    EXPECT_EQ(References().TraceStatusTable.size(), 1u);
    EXPECT_EQ(References().TraceInputTable.size(), 1u);
    ASSERT_EQ(References().TraceOutputTable.size(), 1u);
    EXPECT_EQ(References().TraceOutputTable[0].Name, "old");
    // The trace tables share one bit, 128, whichever of them fails.
    EXPECT_EQ(ReadAllReferenceTables(errNo), 128);
}

// Rows go to the first table until a separator line whose first field, blanks removed, is A2;
// later rows go to the second. Texts of the first table keep their leading blank, those of the
// second are trimmed. After the switch a2 is an ordinary row with mask 0.
TEST(TroubleTableTest, SeparatorSplitsTheTables)
{
    std::vector<DiagBitText> a1, a2;
    ASSERT_EQ(ParseTroubleTable("H,h\r\n1,one\r\n2,\" two, lead\"\r\n A2 ,x\r\n4,\"  four \"\r\na2,late\r\n", kWestern,
                                a1, a2),
              0);
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_EQ(a1[1].Mask, 2.0f);
    EXPECT_EQ(a1[1].Text, " two, lead");
    ASSERT_EQ(a2.size(), 2u);
    EXPECT_EQ(a2[0].Mask, 4.0f);
    EXPECT_EQ(a2[0].Text, "four");
    EXPECT_EQ(a2[1].Mask, 0.0f);
}

// The first line is skipped as the header even if it reads A2, and a lower-case a2 does not
// separate, so both rows stay in the first table.
TEST(TroubleTableTest, LowerCaseSeparatorAndHeaderSeparator)
{
    std::vector<DiagBitText> a1, a2;
    ASSERT_EQ(ParseTroubleTable("A2,h\r\n&H10,x\r\na2,y\r\n", kWestern, a1, a2), 0);
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_EQ(a1[0].Mask, 16.0f);
    EXPECT_EQ(a1[1].Mask, 0.0f);
    EXPECT_TRUE(a2.empty());
}

TEST(TroubleTableTest, ShortFilesFailAndLeaveTheTables)
{
    std::vector<DiagBitText> a1{{1, QStringLiteral("kept")}}, a2;
    EXPECT_EQ(ParseTroubleTable("", kWestern, a1, a2), kErrInputPastEnd);
    EXPECT_EQ(ParseTroubleTable("Header", kWestern, a1, a2), kErrInputPastEnd);
    EXPECT_EQ(ParseTroubleTable("H,h\r\n1,a\r\n\r\n", kWestern, a1, a2), kErrInputPastEnd);
    // Fields are taken in pairs without regard to line ends, so the third field starts a record
    // that has no text.
    EXPECT_EQ(ParseTroubleTable("H,h\r\n1,a,b\r\n", kWestern, a1, a2), kErrInputPastEnd);
    ASSERT_EQ(a1.size(), 1u);
    EXPECT_EQ(a1[0].Text, "kept");
}

// The row of the asked series wins, then the row of series 0, then -1. A trigger row with an empty
// name counts as no answer, so series 37 gets the common "Speed, cmd".
TEST(TraceTablesTest, LookupsFallBackToSeriesZero)
{
    ASSERT_EQ(
        ParseTraceStatusTable("1,Common,255,0,0\r\n1,Own,\"65280\",1,37\r\n", kWestern, References().TraceStatusTable),
        0);
    EXPECT_EQ(FindTraceStatus(1, 37), 1);
    EXPECT_EQ(FindTraceStatus(1, 85), 0);
    EXPECT_EQ(FindTraceStatus(2, 37), -1);
    std::vector<TraceTriggerRow> triggers;
    ASSERT_EQ(ParseTraceTriggerTable("5,5,,37\r\n5,5,\"Speed, cmd\",0\r\n", kWestern, triggers), 0);
    EXPECT_EQ(GetTriggerName(triggers, 5, 37), "Speed, cmd");
    EXPECT_EQ(GetTriggerName(triggers, 6, 37), "");
    std::vector<TraceTerminalRow> terminals;
    ASSERT_EQ(ParseTraceTerminalTable("32,ABC,0\r\n32,ALM,37\r\n", kWestern, terminals), 0);
    EXPECT_EQ(FindTerminalEntry(terminals, 32, 37), 1);
    EXPECT_EQ(FindTerminalEntry(terminals, 32, 0), 0);
    EXPECT_EQ(ParseTraceTerminalTable("x,ABC,0\r\n", kWestern, terminals), kErrTypeMismatch);
    References().TraceStatusTable.clear();
}

// Neighbouring rows with the same code give one entry and the nameless code 4 gives none, which
// leaves 1, 2, 9999 and 3 in file order. The selection is the position of 9999, not its code.
TEST(TraceTablesTest, TriggerListListsEachRunOnceAndSelects9999)
{
    std::vector<TraceTriggerRow> triggers;
    ASSERT_EQ(ParseTraceTriggerTable("1,1,A,0\r\n1,1,A2,0\r\n2,2,B,0\r\n9999,0,None,0\r\n3,3,C,0\r\n4,4,,0\r\n",
                                     kWestern, triggers),
              0);
    int selected = -1;
    std::vector<TriggerListEntry> entries = TriggerListEntries(triggers, 37, selected);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Code, 1);
    EXPECT_EQ(entries[2].Code, 9999);
    EXPECT_EQ(entries[3].Code, 3);
    EXPECT_EQ(selected, 2);
}

// Tries the code itself, then the row of code 0, then a built-in text, so an empty table still
// gives a message.
TEST(AnalyzerAlarmTableTest, FallsBackToCodeZeroThenTheFixedText)
{
    References().AnalyzerAlarmTable.clear();
    EXPECT_EQ(GetAnalyzerErrorText(3), "Machine Analyzer Error!");
    ASSERT_EQ(
        ParseAnalyzerAlarmTable("0,General\r\n3,\"Torque, too small\"\r\n", kWestern, References().AnalyzerAlarmTable),
        0);
    EXPECT_EQ(GetAnalyzerErrorText(3), "Torque, too small");
    EXPECT_EQ(GetAnalyzerErrorText(4), "General");
    References().AnalyzerAlarmTable.clear();
}

}  // namespace
