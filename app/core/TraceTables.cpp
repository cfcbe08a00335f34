/*
 * Loads the five trace tables into the shared References() and looks rows up in them. Each parser
 * only states its item count and how a record becomes a row; ParseTableRows does the rest and
 * replaces a table only on success. Lookups try the wanted series first and then series 0, and
 * where several rows match, the first in file order wins. The indexes they return stay meaningful
 * only until the table is read again.
 */
#include "app/core/TraceTables.h"

#include "app/core/Language.h"
#include "app/core/ProgramFolders.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/TableFile.h"

namespace {

// A read error returns before the parser runs, so the table is untouched in that case too.
template <typename Row, typename Parse>
int ReadInto(const QString& path, std::vector<Row>& table, Parse parse)
{
    std::string bytes;
    int error = ReadFileBytes(path, bytes);
    return error != 0 ? error : parse(bytes, LanguageCodePage(), table);
}

// The first row index matching `match` for the series, else for series 0; -1.
template <typename Row, typename Match>
int FindForSeries(const std::vector<Row>& table, int model, Match match)
{
    // The whole table is searched for the series before series 0 gets a turn, so a specific row
    // wins even when it stands later. With model 37, a match for series 0 at index 0 and one for
    // series 37 at index 3, the result is 3.
    for (int m : {model, 0}) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].Model == m && match(table[i])) {
                return static_cast<int>(i);
            }
        }
        // For model 0 the second pass would only repeat the first.
        if (model == 0) {
            break;
        }
    }
    return -1;
}

}  // namespace

int ParseTraceStatusTable(const std::string& bytes, int codePage, std::vector<TraceStatusRow>& table)
{
    // The item count must exceed the highest index used in the lambda, as items are fetched
    // without a bounds check. The braces evaluate from left to right, so the leftmost bad field
    // decides the error number.
    return ParseTableRows(bytes, 5, codePage, table, [](TableFields& f) {
        return TraceStatusRow{f.Integer(0), f.Text(1), f.Long(2), f.Integer(3), f.Integer(4)};
    });
}

int ParseTraceTriggerTable(const std::string& bytes, int codePage, std::vector<TraceTriggerRow>& table)
{
    return ParseTableRows(bytes, 4, codePage, table, [](TableFields& f) {
        return TraceTriggerRow{f.Integer(0), f.Text(1), f.Text(2), f.Integer(3)};
    });
}

int ParseTraceTerminalTable(const std::string& bytes, int codePage, std::vector<TraceTerminalRow>& table)
{
    return ParseTableRows(bytes, 3, codePage, table, [](TableFields& f) {
        return TraceTerminalRow{f.Integer(0), f.Text(1), f.Integer(2)};
    });
}

bool ReadTraceTables(int& errNo)
{
    const QString language = LanguageFolder();
    // The first three tables come from the language folder, the two terminal tables from the
    // program folder. Each later read runs only while `error` is still 0.
    int error = ReadInto(JoinPath(language, Settings().TraceStatFileName), References().TraceStatusTable,
                         ParseTraceStatusTable);
    if (error == 0) {
        error = ReadInto(JoinPath(language, Settings().TraceTrig1FileName), References().TraceTrigger1Table,
                         ParseTraceTriggerTable);
    }
    if (error == 0) {
        error = ReadInto(JoinPath(language, Settings().TraceTrig2FileName), References().TraceTrigger2Table,
                         ParseTraceTriggerTable);
    }
    if (error == 0) {
        error = ReadInto(JoinPath(Settings().ProgramDir, Settings().TraceDiFileName), References().TraceInputTable,
                         ParseTraceTerminalTable);
    }
    if (error == 0) {
        error = ReadInto(JoinPath(Settings().ProgramDir, Settings().TraceDoFileName), References().TraceOutputTable,
                         ParseTraceTerminalTable);
    }
    if (error != 0) {
        errNo = error;
        return false;
    }
    return true;
}

int FindTraceStatus(int code, int model)
{
    return FindForSeries(References().TraceStatusTable, model, [&](const TraceStatusRow& r) { return r.Code == code; });
}

QString GetTriggerName(const std::vector<TraceTriggerRow>& table, int code, int model)
{
    for (int m : {model, 0}) {
        for (const TraceTriggerRow& row : table) {
            if (row.Code == code && row.Model == m) {
                if (!row.Name.isEmpty()) {
                    return row.Name;
                }
                // Leaves only the row loop. An unnamed first match ends the search in this series,
                // even if a later row of the same code has a name, and series 0 is tried next.
                // FindForSeries would stop at the unnamed row instead.
                break;
            }
        }
        if (model == 0) {
            break;
        }
    }
    return QString();
}

int FindTerminalEntry(const std::vector<TraceTerminalRow>& table, int mask, int model)
{
    return FindForSeries(table, model, [&](const TraceTerminalRow& r) { return r.Mask == mask; });
}

std::vector<TriggerListEntry> TriggerListEntries(const std::vector<TraceTriggerRow>& table, int model, int& selected)
{
    std::vector<TriggerListEntry> entries;
    selected = -1;
    int last = -1;
    for (const TraceTriggerRow& row : table) {
        // Only neighbouring rows are compared, so the codes 1, 1, 2, 1 would list code 1 twice;
        // the rows of one code must stand together.
        if (row.Code == last) {
            continue;
        }
        // Set before the name is checked, so an unnamed code is looked up once and not again for
        // each row of its run.
        last = row.Code;
        QString name = GetTriggerName(table, row.Code, model);
        if (name.isEmpty()) {
            continue;
        }
        entries.push_back({name, row.Code});
        // `selected` counts in `entries`, not in `table`, because skipped rows make the two
        // differ.
        if (row.Code == 9999 && selected < 0) {
            selected = static_cast<int>(entries.size()) - 1;
        }
    }
    return entries;
}
