/*
 * Cuts the text of a table into records of a fixed item count and converts single items to typed
 * values. A failed conversion does not stop the row: it yields 0 and leaves an error number
 * behind, so ParseTableRows can build the whole row first and then check Error() once before
 * keeping it.
 */
#include "app/core/TableFile.h"

#include "app/core/FileErrors.h"
#include "app/core/TextDecode.h"
#include "modelfile/CommaFields.h"
#include "modelfile/CommaItems.h"

// Line ends are not looked at here; only the item count separates records, so `fields` must be
// positive or the loop would make no progress. With 3 fields and 7 items, two records are stored
// and the third fails at its second item, leaving those two in `records`.
int SplitTableRecords(const std::string& bytes, int fields, std::vector<TableRecord>& records)
{
    CommaFieldReader reader(bytes);
    records.clear();
    while (!reader.AtEnd()) {
        TableRecord record;
        for (int f = 0; f < fields; ++f) {
            auto item = reader.Next();
            if (!item) {
                return kErrInputPastEnd;
            }
            record.emplace_back(*item);
        }
        records.push_back(std::move(record));
    }
    return 0;
}

void TableFields::Fail(int number)
{
    // Later failures must not hide the first, which is the one reported for the record.
    if (error_ == 0) {
        error_ = number;
    }
}

double TableFields::Number(int i)
{
    auto value = WholeNumber(record_[static_cast<std::size_t>(i)]);
    if (!value) {
        Fail(kErrTypeMismatch);
        // The 0.0 fits every target type, so a type mismatch is not followed by an overflow.
        return 0.0;
    }
    return *value;
}

std::int16_t TableFields::Integer(int i)
{
    auto value = ToInteger(Number(i));
    if (!value) {
        Fail(kErrOverflow);
    }
    return value.value_or(0);
}

std::int32_t TableFields::Long(int i)
{
    auto value = ToLong(Number(i));
    if (!value) {
        Fail(kErrOverflow);
    }
    return value.value_or(0);
}

std::uint8_t TableFields::Byte(int i)
{
    auto value = ToByte(Number(i));
    if (!value) {
        Fail(kErrOverflow);
    }
    return value.value_or(0);
}

float TableFields::Single(int i)
{
    return static_cast<float>(Number(i));
}

std::int16_t TableFields::LeadingInteger(int i)
{
    // Bypasses Number(), so text without a leading number raises no type mismatch; only the range
    // can fail.
    auto value = ToInteger(LeadingNumber(record_[static_cast<std::size_t>(i)]));
    if (!value) {
        Fail(kErrOverflow);
    }
    return value.value_or(0);
}

QString TableFields::Text(int i) const
{
    return DecodeQString(record_[static_cast<std::size_t>(i)], codePage_);
}
