// The decisions of the machine information dialog without widgets: the boxes and
// capacity rows a record shows, the rows' order, and the checks and storing of OK.
#pragma once

#include "modelfile/MachineInfo.h"

#include <QString>

#include <vector>

struct CapacityRow {
    QString Capacity;
    QString Current;

    bool operator==(const CapacityRow&) const = default;
};

// What the dialog's boxes and grid hold.
struct MachineForm {
    QString Name;
    QString TypeCode;
    QString VCapacity;
    QString Code;
    std::vector<CapacityRow> Rows;
    QString Options;

    bool operator==(const MachineForm&) const = default;
};

// The box OK refused and moves the focus to; None when the record was stored.
// Capacities: no row holds two numbers (the focus stays).
enum class MachineField { None, Name, Code, Voltage, Capacities, Options };

// The boxes for `info`: texts as stored, rows sorted, the options joined by ","
// (empty for the single entry "xx"). Missing rated currents show empty.
[[nodiscard]] MachineForm MachineFormOf(const MachineInfo& info);
// Rows in ascending capacity order, each row's current moving with it.
void SortCapacities(std::vector<CapacityRow>& rows);
// Checks the boxes and, when every check passes, stores them into `info`
// (Paramater and SoftWareVersion kept). The machine code is one to four
// hexadecimal digits, the voltage code a decimal number within 16 bits once
// rounded, the options free of line breaks.
[[nodiscard]] MachineField StoreMachineForm(const MachineForm& form, MachineInfo& info);
// The box of the add-capacity dialog whose text is no number: 0 the capacity, 1 the
// rated current, -1 when both are numbers.
[[nodiscard]] int RefusedCapacityBox(const QString& capacity, const QString& current);
