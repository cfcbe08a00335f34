#include "app/paramfiles/ListFileWriter.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/params/ListWindow.h"
#include "grid/GridModel.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <QFile>

namespace {

constexpr int kUnexpectedError = 500;

QString Quoted(const QString& field)
{
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// A field of a comma-separated file: bare, or quoted when it holds a comma so that
// it stays one field.
QString Bare(const QString& field)
{
    return field.contains(QLatin1Char(',')) ? Quoted(field) : field;
}

QString Line(const QStringList& fields, QString (*form)(const QString&))
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields) {
        out << form(f);
    }
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString HeaderLines()
{
    const int station = SystemData().CurrentStation;
    if (station < 0 || station >= kStationCount) {
        return {};
    }
    const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    QString text;
    for (const QString& field : {info.SwVersion.Text(), info.ModelName.Text(), ValueText(info.Capacity),
                                 info.OptionName[0].Text(), info.OptionName[1].Text(), info.OptionName[2].Text()}) {
        text += Quoted(field) + QStringLiteral("\r\n");
    }
    return text;
}

std::string Encoded(const QString& text)
{
    return platform::EncodeCodePage(text.toStdString(), LanguageCodePage());
}

QString Rows(const GridModel& grid, bool oldLayout, QString (*form)(const QString&))
{
    QString text;
    for (const QStringList& fields : ListFileRows(grid, ListStationData(), oldLayout, Settings().LanguageBase)) {
        text += Line(fields, form);
    }
    return text;
}

bool Write(const QString& path, const std::string& bytes)
{
    if (platform::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        return true;
    }
    ReportListFileError(kErrPathFileAccess, path);
    return false;
}

}  // namespace

std::string ParameterFileBytes(const GridModel& grid, bool oldLayout)
{
    return Encoded(HeaderLines() + Rows(grid, oldLayout, Quoted));
}

std::string CommaFileBytes(const GridModel& grid, bool oldLayout)
{
    return Encoded(Rows(grid, oldLayout, Bare));
}

bool SaveListFile(ListWindow& window, const QString& path, int oldFormat)
{
    return Write(path, ParameterFileBytes(window.Grid(), oldFormat == 1));
}

bool SaveListCsv(ListWindow& window, const QString& path, int oldFormat)
{
    return Write(path, CommaFileBytes(window.Grid(), oldFormat == 1));
}

void ReportListFileError(int errorNumber, const QString& path)
{
    SetRuntimeError(errorNumber, ErrorDescription(errorNumber) + QStringLiteral(": ") + path);
    (void)ShowMessage(kUnexpectedError);
}
