// What a list file holds once read, whatever its kind: the rows with their values, the
// sides that hold data, the layout, and the fields left out because they held no number.
#pragma once

#include "app/core/StationRecords.h"

#include <QStringList>

// The rows in Values and ExtraValues (same index), which sides hold data (bit 1 present,
// bit 2 updated), the layout, and how many fields or rows were left out because they
// held no number.
struct ListFileContents {
    StationData Record;
    int FoundColumns = 0;
    bool OldLayout = false;
    int BadValues = 0;
};

// Stores one data row given as its twenty fields (blank ones empty) into the contents:
// a row without a number is left out (counted when its number field holds anything),
// and a present field that holds the list's "There is a changed value" is no value.
void StoreListRow(const QStringList& fields, ListFileContents& contents);
