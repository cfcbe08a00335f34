// The system-settings printout: every configured station's number, model, options,
// motor capacity and poles, four stations side by side per block under the page
// header, a rule between blocks.
#pragma once

#include <QString>

#include <vector>

class LineDocument;
struct PageHeaderFacts;

// One station's column of the printout.
struct SystemPrintRow {
    QString Station;  // two digits
    QString ModelText;
    QString Option1;  // as stored, not trimmed
    QString Option2;
    QString Option3;
    QString CapacityText;  // "0.40 kW"; empty when the value is missing or not set
    QString PolesText;     // "4 P" for the series that have it; else empty
};

// The configured stations in ascending order, from the station table and the
// present values of their capacity and poles parameters.
[[nodiscard]] std::vector<SystemPrintRow> CollectSystemPrintRows();

// The page header, then the blocks of up to four stations.
void PrintSystemSettings(LineDocument& page, const std::vector<SystemPrintRow>& rows, const PageHeaderFacts& facts);
