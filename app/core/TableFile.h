// Reading a comma-separated reference table: the whole file as records of a fixed
// number of items, and the conversion of one record's items into typed fields with
// the run-time error numbers a failed conversion gives.
#pragma once

#include "app/core/FileErrors.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

using TableRecord = std::vector<std::string>;

// Splits `bytes` into records of `fields` items until the data ends; 0, or
// kErrInputPastEnd when the data ends inside a record.
[[nodiscard]] int SplitTableRecords(const std::string& bytes, int fields, std::vector<TableRecord>& records);

// Typed fields of one record; the first failed conversion is kept in Error().
class TableFields {
public:
    TableFields(const TableRecord& record, int codePage) : record_(record), codePage_(codePage) {}

    // A whole-number field (a number rounded half to even; empty reads 0).
    [[nodiscard]] std::int16_t Integer(int i);
    [[nodiscard]] std::int32_t Long(int i);
    [[nodiscard]] std::uint8_t Byte(int i);
    [[nodiscard]] float Single(int i);
    // The leading number of the text, rounded half to even into an Integer.
    [[nodiscard]] std::int16_t LeadingInteger(int i);
    [[nodiscard]] QString Text(int i) const;

    // 0 while every conversion succeeded, else the first error number.
    [[nodiscard]] int Error() const { return error_; }

private:
    [[nodiscard]] double Number(int i);
    void Fail(int number);

    const TableRecord& record_;
    int codePage_;
    int error_ = 0;
};

// Parses `bytes` into rows of `fields` items each, converted by `convert`
// (TableFields& -> Row); 0 with `table` replaced, or the error number with `table`
// unchanged.
template <typename Row, typename Convert>
[[nodiscard]] int ParseTableRows(const std::string& bytes, int fields, int codePage, std::vector<Row>& table,
                                 Convert convert)
{
    std::vector<TableRecord> records;
    if (int error = SplitTableRecords(bytes, fields, records); error != 0) {
        return error;
    }
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (const TableRecord& record : records) {
        TableFields f(record, codePage);
        Row row = convert(f);
        if (f.Error() != 0) {
            return f.Error();
        }
        rows.push_back(std::move(row));
    }
    table = std::move(rows);
    return 0;
}

// Reads the file at `path` and parses it like ParseTableRows.
template <typename Row, typename Convert>
[[nodiscard]] int ReadTableRows(const QString& path, int fields, int codePage, std::vector<Row>& table, Convert convert)
{
    std::string bytes;
    if (int error = ReadFileBytes(path, bytes); error != 0) {
        return error;
    }
    return ParseTableRows(bytes, fields, codePage, table, convert);
}
