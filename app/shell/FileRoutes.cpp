/*
 * Answers from tables and path text what File Open and File Save do for a form, which dialog they
 * show and which writer fits a chosen path. A form name leads to a route, and the route's view
 * kind leads to the filter text and extension of its dialog. After the dialog, OpenNameFits judges
 * a name to open, and ListWriterFor picks the writer of a list save. No state is kept between
 * calls.
 */
#include "app/shell/FileRoutes.h"

#include "app/core/StringTable.h"

#include <array>

namespace {

struct FormRoute {
    const char* Form;
    FileRoute Route;
};

constexpr FileRoute kList{OpenAction::CopyFromFile, SaveAction::ListOrSystem, FileKind::None};

FileRoute View(FileKind kind)
{
    // The last field is SaveToKnownFile, which is true only for the monitor and oscilloscope
    // views.
    return {OpenAction::ViewFile, SaveAction::ViewFile, kind, kind == FileKind::Monitor || kind == FileKind::Oscillo};
}

// The form names of kinds 0 to 20.
constexpr std::array<const char*, 21> kFormNames = {
    "frmSysEdit",   "frmAlllist",  "frmKinoulist", "frmKobetulist1", "frmKobetulist2", "frmAutoSet1", "frmAutoSet2",
    "frmMoniData",  "frmMater",    "frmOsiro",     "frmAlmRireki",   "frmStatsChk",    "frmArarmOn",  "frmArarmOff",
    "frmTestDrive", "frmAutoTune", "frmTrace",     "frmTraceSet1",   "frmTraceSet2",   "frmAnalyzer", "frmTraceScale",
};

// Filter is the string-table number that LoadText turns into the dialog's filter text.
struct ViewFile {
    FileKind Kind;
    int Filter;
    const char* Ext;
};

constexpr std::array<ViewFile, 6> kViewFiles = {{
    {FileKind::Monitor, 126, "MDT"},
    {FileKind::Meter, 127, "MMT"},
    {FileKind::Oscillo, 128, "ODT"},
    {FileKind::Alarm, 129, "ADT"},
    {FileKind::Trace, 131, "TDT"},
    {FileKind::Analyzer, 132, "HDT"},
}};

// The pointer leads into the constant table and stays valid. A kind that isn't a view, such as
// None, gives null, which the dialog builders turn into an empty spec.
const ViewFile* ViewFileOf(FileKind kind)
{
    for (const ViewFile& v : kViewFiles) {
        if (v.Kind == kind) {
            return &v;
        }
    }
    return nullptr;
}

// The flags are distinct bits, each added once, so a sum acts like a bitwise or: 4096 + 1024 + 4 =
// 5124 for opening a system file, and 5126 with the overwrite prompt for saving one. Adding the
// same flag twice would set a different bit.
constexpr int kOpenSystemFlags = kFlagFileMustExist + kFlagExtensionDiffers + kFlagHideReadOnly;
constexpr int kOpenViewFlags = kFlagFileMustExist + kFlagExtensionDiffers;
constexpr int kSaveSystemFlags = kOpenSystemFlags + kFlagOverwritePrompt;
constexpr int kSaveViewFlags = kOpenViewFlags + kFlagOverwritePrompt;

}  // namespace

FileRoute FileRouteFor(const QString& formName)
{
    // frmAutoSet1 is the mixed case: it opens through the copy command like the lists but saves
    // the system file directly.
    const FormRoute routes[] = {
        {"frmSysEdit", {OpenAction::SystemFile, SaveAction::SystemFile, FileKind::None}},
        {"frmAutoSet1", {OpenAction::CopyFromFile, SaveAction::SystemFile, FileKind::None}},
        {"frmAlllist", kList},
        {"frmKinoulist", kList},
        {"frmKobetulist1", kList},
        {"frmKobetulist2", kList},
        {"frmAutoSet2", kList},
        {"frmMoniData", View(FileKind::Monitor)},
        {"frmMater", View(FileKind::Meter)},
        {"frmOsiro", View(FileKind::Oscillo)},
        {"frmAlmRireki", View(FileKind::Alarm)},
        {"frmTrace", View(FileKind::Trace)},
        {"frmAnalyzer", View(FileKind::Analyzer)},
    };
    for (const FormRoute& r : routes) {
        // The comparison is exact, letter case included; an unlisted form such as frmStatsChk
        // falls through to a route with no action.
        if (formName == QLatin1String(r.Form)) {
            return r.Route;
        }
    }
    return {};
}

QString FormNameOfKind(int kind)
{
    // The kind indexes the name table directly, so the table's order must follow the kind numbers:
    // 8 gives frmMater, while -1 and 21 give an empty name.
    if (kind < 0 || kind >= static_cast<int>(kFormNames.size())) {
        return {};
    }
    return QString::fromLatin1(kFormNames[static_cast<std::size_t>(kind)]);
}

FileDialogSpec SystemOpenDialog()
{
    return {LoadText(124), 1, QStringLiteral("DSF"), kOpenSystemFlags, QString()};
}

FileDialogSpec SystemSaveDialog(const QString& proposed)
{
    return {LoadText(124), 1, QStringLiteral("DSF"), kSaveSystemFlags, proposed};
}

FileDialogSpec ListSaveDialog(const QString& listFile, const QString& systemFile)
{
    const QString filter = LoadText(125) + QLatin1Char('|') + LoadText(133);
    // A remembered list file starts the dialog on the third filter entry with PRM as the default
    // extension; without one it starts on the first entry with DSF.
    if (!listFile.isEmpty()) {
        return {filter, 3, QStringLiteral("PRM"), kSaveSystemFlags, listFile};
    }
    return {filter, 1, QStringLiteral("DSF"), kSaveSystemFlags, systemFile};
}

FileDialogSpec ViewOpenDialog(FileKind view)
{
    const ViewFile* v = ViewFileOf(view);
    if (v == nullptr) {
        return {};
    }
    return {LoadText(v->Filter), 1, QString::fromLatin1(v->Ext), kOpenViewFlags, QString()};
}

FileDialogSpec ViewSaveDialog(FileKind view, const QString& proposed)
{
    const ViewFile* v = ViewFileOf(view);
    if (v == nullptr) {
        return {};
    }
    return {LoadText(v->Filter), 1, QString::fromLatin1(v->Ext), kSaveViewFlags, proposed};
}

FileKind ListWriterFor(const QString& path)
{
    // The four characters include the dot, so "set.prm" gives ".PRM", but "set.xlsx" gives "XLSX"
    // and goes to the system file's writer.
    const QString end = path.right(4).toUpper();
    if (end == QLatin1String(".TXT") || end == QLatin1String(".CSV")) {
        return FileKind::ListCsv;
    }
    if (end == QLatin1String(".XLS")) {
        return FileKind::ListXls;
    }
    if (end == QLatin1String(".PRM")) {
        return FileKind::ListPrm;
    }
    return FileKind::System;
}

QString FileTitle(const QString& path)
{
    // Both separators count, whichever comes last. With neither, both searches give -1 and mid(0)
    // returns the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool OpenNameFits(const QString& path, const QString& defaultExt)
{
    const QString title = FileTitle(path);
    // The dot is searched in the title only, so one in a folder name doesn't count:
    // "C:/v1.2/plant" is refused for DSF, and "C:/v1.2/plant.dsf" fits.
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return false;
    }
    return title.mid(dot + 1).compare(defaultExt, Qt::CaseInsensitive) == 0;
}
