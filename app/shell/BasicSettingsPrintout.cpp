/*
 * Lays out one page from top to bottom: the header, then the rows with their rules, then the two
 * diagrams to the right. The steps share the page's current position, so their order decides where
 * things land. Positions are in the page's units, with the columns and margins fixed by the
 * constants below.
 */
#include "app/shell/BasicSettingsPrintout.h"

#include "app/core/StringTable.h"
#include "app/shell/PrintHeaders.h"
#include "app/views/BasicRowCheck.h"
#include "grid/LineDocument.h"
#include "platform/CodePage.h"

#include <QRectF>

#include <cmath>

namespace {

constexpr std::size_t kOptionBytes = 6;
constexpr double kLeft = 500;
constexpr double kTop = 500;
constexpr double kDateFromRight = 2000;
constexpr double kValueX = 2700;
constexpr double kRuleLength = 5100;
constexpr double kPictureX = 5700;
constexpr double kPictureGap = 200;

void PrintHeader(LineDocument& page, const BasicSettingsPage& content, const PageHeaderFacts& facts, int codePage)
{
    page.SetY(kTop);
    page.SetX(kLeft);
    page.Print(facts.Title + QString(10, QLatin1Char(' ')), false);
    // Taken while the title's line is still open, so that the options further down start directly
    // under the station text.
    const double optionX = std::round(page.CurrentX());
    page.Print(LoadText(80) + TwoDigitStation(facts.Station), false);
    page.SetX(page.Metrics().Width - kDateFromRight);
    page.Print(LoadText(81) + facts.Date);
    QString options = LoadText(89);
    for (const QString& name : content.Options) {
        options += OptionPiece(name, codePage);
    }
    page.SetX(optionX);
    page.Print(options);
    PrintFileCommentHeader(page, facts.FileName, facts.Comment);
}

void PrintRow(LineDocument& page, const BasicSettingsPage& content, int row)
{
    const auto& [item, value] = content.Rows[static_cast<std::size_t>(row)];
    page.SetX(kLeft);
    page.Print(item.trimmed(), false);
    page.SetX(kValueX);
    const QString shown = value.trimmed();
    // An empty value prints without its unit, but the call is still made so that the row's line is
    // ended.
    page.Print(shown.isEmpty() ? QString() : shown + QLatin1Char(' ') + BasicSettingUnit(row));
}

}  // namespace

QString OptionPiece(const QString& name, int codePage)
{
    // Padding before encoding guarantees at least six bytes to cut. With five single-byte letters
    // and then a double-byte character, that character fills bytes 6 and 7, so five bytes are kept
    // and one blank is added at the end.
    const std::string bytes =
        platform::EncodeCodePage((name.trimmed() + QString(kOptionBytes, QLatin1Char(' '))).toStdString(), codePage);
    const std::size_t kept = platform::SafePrefixLength(bytes, kOptionBytes, codePage);
    return QString::fromStdString(platform::DecodeCodePage(bytes.substr(0, kept), codePage)) +
           QString(static_cast<qsizetype>(kOptionBytes - kept), QLatin1Char(' '));
}

bool PrintBasicSettings(LineDocument& page, const BasicSettingsPage& content, const PageHeaderFacts& facts,
                        int codePage)
{
    PrintHeader(page, content, facts, codePage);
    // Remembered before the rows move the position on, so that the first diagram starts level with
    // the first row.
    const double top = page.CurrentY();
    for (int row = 0; row < kBasicSettingsRows; ++row) {
        PrintRow(page, content, row);
        page.SetX(kLeft);
        page.Rule(kRuleLength);
        page.Print(QString());
    }
    // The second diagram is not tried when the first fails; the header and rows are already on the
    // page by then. With a system box 3000 high, the graph starts 3200 below the first row.
    return page.PrintImageInBox(content.System.Image, QRectF(QPointF(kPictureX, top), content.System.Box)) &&
           page.PrintImageInBox(content.Graph.Image,
                        QRectF(QPointF(kPictureX, top + content.System.Box.height() + kPictureGap), content.Graph.Box));
}
