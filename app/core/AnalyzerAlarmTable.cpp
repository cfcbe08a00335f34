/*
 * Loads the analyzer's error messages for the current language into References() and finds them by
 * code. Reading goes on to parsing only when the file error is 0, and either error is handed back
 * through errNo.
 */
#include "app/core/AnalyzerAlarmTable.h"

#include "app/core/Language.h"
#include "app/core/ProgramFolders.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/TableFile.h"

int ParseAnalyzerAlarmTable(const std::string& bytes, int codePage, std::vector<AnalyzerAlarmRow>& table)
{
    return ParseTableRows(bytes, 2, codePage, table, [](TableFields& f) {
        return AnalyzerAlarmRow{f.Integer(0), f.Text(1)};
    });
}

bool ReadAnalyzerAlarmTable(int& errNo)
{
    std::string bytes;
    int error = ReadFileBytes(JoinPath(LanguageFolder(), Settings().AnalyzAlarmFileName), bytes);
    if (error == 0) {
        error = ParseAnalyzerAlarmTable(bytes, LanguageCodePage(), References().AnalyzerAlarmTable);
    }
    if (error != 0) {
        errNo = error;
        return false;
    }
    return true;
}

QString GetAnalyzerErrorText(int code)
{
    // The second pass looks for code 0, the table's general message, when the code has no row of
    // its own. Among rows with the same code the first one wins.
    for (int c : {code, 0}) {
        for (const AnalyzerAlarmRow& row : References().AnalyzerAlarmTable) {
            if (row.Code == c) {
                return row.Message;
            }
        }
    }
    return QStringLiteral("Machine Analyzer Error!");
}
