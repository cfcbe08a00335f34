/*
 * Turns the table files on disk into the row vectors held by References(). Each reader hands its
 * loaded flag, path, vector and parser to ReadOnce, which reads the bytes, has the parser decode
 * them in the language's code page and sets the flag only on success. ReadReferenceTables runs the
 * readers through ReadAllReferenceTables and ends the program when the failure mask is not zero.
 * The paths are built from Settings(), so the settings have to be read first. GetAlarmTexts later
 * searches the alarm rows in memory.
 */
#include "app/core/ReferenceTables.h"

#include "app/core/AnalyzerAlarmTable.h"
#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ProgramFolders.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/TableFile.h"
#include "app/core/TraceTables.h"
#include "app/core/TroubleTable.h"

namespace {

// Reads one table once: parses the file and marks it loaded.
template <typename Row, typename Parse>
bool ReadOnce(int& loaded, const QString& path, std::vector<Row>& table, int& errNo, Parse parse)
{
    // -1 is the loaded mark: a later call then touches neither the file nor the table. With any
    // other value the file is read.
    if (loaded == -1) {
        return true;
    }
    std::string bytes;
    int error = ReadFileBytes(path, bytes);
    if (error == 0) {
        error = parse(bytes, LanguageCodePage(), table);
    }
    if (error != 0) {
        // The flag keeps its value on this path, so a later call tries the file again. errNo is
        // written only on failure.
        errNo = error;
        return false;
    }
    loaded = -1;
    return true;
}

}  // namespace

int ParseAlarmTable(const std::string& bytes, int codePage, std::vector<AlarmInfo>& table)
{
    // The number after the bytes is the count of fields in a row. The braces fill AlarmInfo in
    // declaration order, so field order in the file and member order in the struct must change
    // together.
    return ParseTableRows(bytes, 5, codePage, table, [](TableFields& f) {
        return AlarmInfo{f.LeadingInteger(0), f.LeadingInteger(1), f.Text(2), f.Text(3), f.Text(4)};
    });
}

int ParseMonitorItemTable(const std::string& bytes, int codePage, std::vector<MonitorItem>& table)
{
    return ParseTableRows(bytes, 8, codePage, table, [](TableFields& f) {
        return MonitorItem{f.Integer(0), f.Text(1),    f.Text(2),    f.Byte(3),
                           f.Byte(4),    f.Integer(5), f.Integer(6), f.Integer(7)};
    });
}

int ParseNakErrTable(const std::string& bytes, int codePage, std::vector<NakErrInfo>& table)
{
    return ParseTableRows(bytes, 4, codePage, table, [](TableFields& f) {
        return NakErrInfo{f.Integer(0), f.Long(1), f.Text(2), f.Text(3)};
    });
}

int ParseTerminalTable(const std::string& bytes, int codePage, std::vector<TerminalName>& table)
{
    return ParseTableRows(bytes, 2, codePage, table, [](TableFields& f) {
        return TerminalName{f.Integer(0), f.Text(1)};
    });
}

bool ReadAlarmTable(int& errNo)
{
    return ReadOnce(References().AlarmTableLoaded, JoinPath(LanguageFolder(), Settings().AlarmFileName),
                    References().AlarmTable, errNo, ParseAlarmTable);
}

bool ReadMonitorItemTable(int& errNo)
{
    return ReadOnce(References().MonitorItemsLoaded, JoinPath(LanguageFolder(), Settings().MoniDatFileName),
                    References().MonitorItems, errNo, ParseMonitorItemTable);
}

bool ReadNakErrTable(int& errNo)
{
    return ReadOnce(References().NakErrTableLoaded, JoinPath(LanguageFolder(), Settings().NakErrFileName),
                    References().NakErrTable, errNo, ParseNakErrTable);
}

bool ReadInputTerminalTable(int& errNo)
{
    // Terminal names come from the program folder itself, while the alarm, monitor and
    // communication-error tables come from the language folder.
    return ReadOnce(References().InputTerminalsLoaded, JoinPath(Settings().ProgramDir, Settings().InputFileName),
                    References().InputTerminals, errNo, ParseTerminalTable);
}

bool ReadOutputTerminalTable(int& errNo)
{
    return ReadOnce(References().OutputTerminalsLoaded, JoinPath(Settings().ProgramDir, Settings().OutputFileName),
                    References().OutputTerminals, errNo, ParseTerminalTable);
}

int ReadAllReferenceTables(int& errNo)
{
    using Reader = bool (*)(int&);
    // Each reader owns one bit of the mask that the failure box shows. No reader uses 32.
    static const std::pair<Reader, int> kReaders[] = {
        {ReadAlarmTable, 1},   {ReadInputTerminalTable, 2}, {ReadMonitorItemTable, 4}, {ReadOutputTerminalTable, 8},
        {ReadNakErrTable, 16}, {ReadTroubleTable, 64},      {ReadTraceTables, 128},    {ReadAnalyzerAlarmTable, 256},
    };
    int mask = 0;
    // A failure does not stop the loop, so one mask can name several tables. If the alarm and
    // trace tables both fail, the mask is 1 + 128 = 129, the box title ends in 81, and errNo holds
    // the trace tables' error.
    for (const auto& [reader, bit] : kReaders) {
        if (!reader(errNo)) {
            mask += bit;
        }
    }
    return mask;
}

void ReadReferenceTables(const std::function<void()>& closeSplash)
{
    int errNo = 0;
    const int mask = ReadAllReferenceTables(errNo);
    if (mask == 0) {
        return;
    }
    // Calling an empty std::function would throw, and the default argument is empty.
    if (closeSplash) {
        closeSplash();
    }
    StandardMessageBox(ErrorDescription(errNo), QStringLiteral("TableRead Err.") + QString::number(mask, 16).toUpper(),
                       0);
    throw ProgramEnd();
}

void GetAlarmTexts(int code, QString& shortName, QString* name, QString* explanation, int* helpId)
{
    const AlarmInfo* found = nullptr;
    // The loop runs on after a match, which is what lets a later row of the same code win; leaving
    // early would change the texts.
    for (const AlarmInfo& row : References().AlarmTable) {
        if (row.Code == code) {
            found = &row;
        }
    }
    shortName = found ? found->ShortName : QStringLiteral("unk");
    if (name) {
        *name = found ? found->Name : QStringLiteral("Unknown");
    }
    if (explanation) {
        *explanation = found ? found->Explanation : QStringLiteral("Unknown Alarm");
    }
    if (helpId) {
        *helpId = found ? found->HelpId : 1;
    }
}
