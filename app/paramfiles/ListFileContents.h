// What a list file holds once read, whatever its kind: the rows with their values, the
// sides that hold data, the layout, and the rows that were refused in whole or in part.
#pragma once

#include "app/core/StationRecords.h"

#include <QStringList>

// The rows in Values and ExtraValues (same index), which sides hold data (bit 1 present,
// bit 2 updated), the layout, and the number fields, as the file writes them, of the
// rows that were left out or lost a value because a field held no number or the row
// had another number of fields than the layout's, once a row in file order.
struct ListFileContents {
    StationData Record;
    int FoundColumns = 0;
    bool OldLayout = false;
    QStringList BadRows;
};

// Stores one data row given as its twenty fields (blank ones empty) into the contents:
// a row without a number is left out (named in BadRows when its number field holds
// anything), a value field that holds no number gives no value and names the row, and a
// present field that holds the list's "There is a changed value" is no value.
void StoreListRow(const QStringList& fields, ListFileContents& contents);

// Names a data row left out or stored without one of its values in BadRows by its
// number field `number`; a blank number names nothing.
void NameBadRow(const QString& number, ListFileContents& contents);
