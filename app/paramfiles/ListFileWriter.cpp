/*
 * Turns a list window's rows into file bytes and saves them. ParameterFileBytes puts the station's
 * header lines before the rows and quotes the fields; CommaFileBytes writes the rows alone. Both
 * collect UTF-8 text in a CommaFieldWriter and convert it in one go at the end, so the bytes are
 * complete before Write opens the way to the disk.
 */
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
#include "modelfile/CommaFields.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <QFile>

namespace {

constexpr int kUnexpectedError = 500;

void HeaderLines(CommaFieldWriter& out)
{
    const int station = SystemData().CurrentStation;
    if (station < 0 || station >= kStationCount) {
        return;
    }
    const StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    // The reader finds the model by position, on the second of these lines, so their order and
    // number must stay in step with its kModelLine and kHeaderLines.
    for (const QString& field : {info.SwVersion.Text(), info.ModelName.Text(), ValueText(info.Capacity),
                                 info.OptionName[0].Text(), info.OptionName[1].Text(), info.OptionName[2].Text()}) {
        out.Quoted(field.toStdString());
        out.EndLine();
    }
}

// The rows, every field quoted or (`quoted` false) bare unless it holds a comma.
void Rows(CommaFieldWriter& out, const GridModel& grid, bool oldLayout, bool quoted)
{
    for (const QStringList& fields : ListFileRows(grid, ListStationData(), oldLayout, Settings().LanguageBase)) {
        for (const QString& field : fields) {
            const std::string text = field.toStdString();
            if (quoted) {
                out.Quoted(text);
            } else {
                out.Field(text);
            }
        }
        out.EndLine();
    }
}

std::string Encoded(const CommaFieldWriter& out)
{
    // ReadListFile decodes with LanguageCodePage as well; both sides have to use the same page for
    // the text to come back unchanged.
    return platform::EncodeCodePage(out.Bytes(), LanguageCodePage());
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
    CommaFieldWriter out;
    HeaderLines(out);
    Rows(out, grid, oldLayout, true);
    return Encoded(out);
}

std::string CommaFileBytes(const GridModel& grid, bool oldLayout)
{
    CommaFieldWriter out;
    Rows(out, grid, oldLayout, false);
    return Encoded(out);
}

bool SaveListFile(ListWindow& window, const QString& path, int oldFormat)
{
    // 1 chooses the old layout; 0 and other values give the new one.
    return Write(path, ParameterFileBytes(window.Grid(), oldFormat == 1));
}

bool SaveListCsv(ListWindow& window, const QString& path, int oldFormat)
{
    return Write(path, CommaFileBytes(window.Grid(), oldFormat == 1));
}

void ReportListFileError(int errorNumber, const QString& path)
{
    // The error is recorded before the message is shown, since message 500 carries its number and
    // text.
    SetRuntimeError(errorNumber, ErrorDescription(errorNumber) + QStringLiteral(": ") + path);
    (void)ShowMessage(kUnexpectedError);
}
