/*
 * Prints the settings in two steps. CollectSystemPrintRows turns each configured station into a
 * row of finished texts, and PrintSystemSettings lays the rows out in blocks, taking the station
 * values from the rows alone. BlockLines ties the steps together: it pairs each label with the row
 * member printed beside it, and its order is the order of the lines in a block.
 */
#include "app/shell/SystemPrintout.h"

#include "app/core/ModelFiles.h"
#include "app/core/StationRecords.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/StationParamAccess.h"
#include "app/shell/PrintHeaders.h"
#include "grid/LineDocument.h"

#include <array>

namespace {

constexpr int kStationsPerBlock = 4;
constexpr double kLabelX = 500;
// One position for each station of a block. Raising kStationsPerBlock alone would leave the added
// positions at 0, left of the labels.
constexpr std::array<double, kStationsPerBlock> kValueX = {3000, 5000, 7000, 9000};
constexpr int kCapacityParam = 80;
constexpr int kCapacityParamAlt = 98;  // the series that keep the capacity there
constexpr int kPolesParam = 81;

// The present value of a parameter, when the station has it and it is set.
std::optional<float> PresentValue(int station, int paramNo)
{
    float present = 0;
    // A value equal to kNoValue counts as missing, so the printout shows a blank and not the
    // marker as a figure.
    if (!GetStationParam(station, paramNo, present) || present == kNoValue) {
        return std::nullopt;
    }
    return present;
}

// An option name as stored, 16 characters; code 0 of a slot never written shows as blanks.
QString OptionText(const StationInfo& info, std::size_t slot)
{
    return info.OptionName[slot].Text().replace(QChar(0), QLatin1Char(' '));
}

using RowText = QString SystemPrintRow::*;

// Value points to a member of SystemPrintRow, so a single loop can print any line for any station.
struct BlockLine {
    QString Label;
    RowText Value;
};

std::vector<BlockLine> BlockLines()
{
    const QString option = LoadText(91);
    return {{LoadText(8), &SystemPrintRow::Station},
            {LoadText(87), &SystemPrintRow::ModelText},
            {option + QLatin1Char('1'), &SystemPrintRow::Option1},
            {option + QLatin1Char('2'), &SystemPrintRow::Option2},
            {option + QLatin1Char('3'), &SystemPrintRow::Option3},
            {LoadText(1074), &SystemPrintRow::CapacityText},
            {LoadText(1075), &SystemPrintRow::PolesText}};
}

}  // namespace

std::vector<SystemPrintRow> CollectSystemPrintRows()
{
    std::vector<SystemPrintRow> rows;
    for (int station = 0; station < kStationCount; ++station) {
        const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        const QString model = info.ModelName.Trimmed();
        // An empty model name marks a station as not configured. Skipping it closes the rows up:
        // stations 0, 3 and 7 become rows 0, 1 and 2, so a row's index is not its station number.
        if (model.isEmpty()) {
            continue;
        }
        const int series = GetSeriesCode(model);
        SystemPrintRow row{TwoDigitStation(station),
                           MakeStationModelText(station),
                           OptionText(info, 0),
                           OptionText(info, 1),
                           OptionText(info, 2),
                           {},
                           {}};
        // The capacity is read from parameter 98 for the series N3 and M3J and from 80 for the
        // others.
        const int capacityParam = series == kSeriesN3 || series == kSeriesM3J ? kCapacityParamAlt : kCapacityParam;
        if (const auto capacity = PresentValue(station, capacityParam)) {
            row.CapacityText = QString::number(static_cast<double>(*capacity), 'f', 2) + QStringLiteral(" kW");
        }
        // Other series keep an empty text here. Their poles line is printed all the same, so the
        // columns stay aligned.
        if (series == kSeriesK3 || series == kSeriesP3) {
            if (const auto poles = PresentValue(station, kPolesParam)) {
                row.PolesText = GeneralNumber(*poles) + QStringLiteral(" P");
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void PrintSystemSettings(LineDocument& page, const std::vector<SystemPrintRow>& rows, const PageHeaderFacts& facts)
{
    PrintViewHeader(page, facts);
    const std::vector<BlockLine> lines = BlockLines();
    const std::size_t count = rows.size();
    // Six stations give blocks starting at 0 and 4, the second holding rows 4 and 5.
    for (std::size_t first = 0; first < count; first += kStationsPerBlock) {
        for (const BlockLine& line : lines) {
            page.SetX(kLabelX);
            page.Print(line.Label, false);
            const std::size_t last = std::min(count, first + kStationsPerBlock);
            for (std::size_t i = first; i < last; ++i) {
                page.SetX(kValueX[i - first]);
                // The flag is true just for the last station of the block, row 3 or row 5 when
                // there are six; the label and the values before it pass false and share its line.
                page.Print(rows[i].*line.Value, i + 1 == last);
            }
        }
        // The rule comes only when another block follows: with four stations 0 + 4 < 4 fails and
        // none is drawn, with five it holds.
        if (first + kStationsPerBlock < count) {
            page.SetX(kLabelX);
            page.Rule(page.Metrics().Width - kLabelX);
        }
        page.Print(QString());
    }
}
